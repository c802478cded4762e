// Forwards what the battle's rules do to the observer that shows it, so that
// a failed drawing (a damaged or missing picture) is reported and the battle
// plays on: a turn the rules have begun is always finished.
#pragma once

#include "combat/battle_observer.h"

#include <functional>
#include <string>

class GuardedObserver : public BattleObserver {
  public:
    using Report = std::function<void(const std::string&)>;
    GuardedObserver(BattleObserver& shown, Report report) : shown_(shown), report_(std::move(report)) {}

    void UnitMoved(BattleField from, BattleField to) override;
    void UnitsSwapped(BattleField a, BattleField b) override;
    void UnitLeftField(BattleField from) override;
    void UnitAttacked(BattleField attacker, BattleField defender) override;
    void UnitDestroyed(BattleField field) override;
    void ConversionTried(BattleField converter, BattleField target, bool converted) override;
    void Breakthrough(BattleField mover, u8 hitSide) override;
    void ClockAdvanced() override;
    void TurnChanged() override;
    void CodedMessage() override;
    void Message(const std::string& text) override;
    void TutorialChapter(int chapter) override;

  private:
    template <class Step> void Guard(Step&& step);

    BattleObserver& shown_;
    Report report_;
};
