// How the battle window shows what the battle's rules do: cards slide from
// field to field, explosions stand over the struck units, the clock and the
// turn move on, and the messages of the battle open their dialogs.
#pragma once

#include "combat/battle_layout.h"
#include "combat/battle_observer.h"
#include "platform/bitmap.h"

class TF_COMBAT;
class Canvas;

class BattleShow : public BattleObserver {
  public:
    explicit BattleShow(TF_COMBAT& window) : window_(window) {}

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

    // Puts the field as the records have it: an attacker still waiting before
    // its target goes back to its field, the struck unit shows its new
    // strength, and every field frame takes its colour.
    void Settle();

    // The field's clean background with its unit's card over it.
    void DrawField(const BattleField& field);

  private:
    Canvas& canvas();
    void PutCleanBackground(const BattleField& field);
    void CleanBackground(const BattleField& field, Bitmap& into);
    // Slides the card of a unit from one point to another; under holds what
    // lies under the card at the start, and under it at the end afterwards.
    void Slide(const BattleCell& unit, ScreenPoint from, ScreenPoint to, u8 step, Bitmap& under);
    // The card of the mover slides to one field width before its target.
    void ApproachTarget(const BattleField& mover, const BattleField& target);
    void TakeBackFromStop();
    void Explode(const BattleCell& shown, const BattleField& target, u16 striker, int pause);
    void AnimateBreakthrough(u16 striker, u8 hitSide);
    void AnimateConversion(const BattleCell& shown, const BattleField& target, u16 converter);

    TF_COMBAT& window_;
    // An attacker's card stands before its target until the outcome is shown.
    struct Approach {
        bool Active = false;
        BattleField Mover;
        BattleField Target;
        ScreenPoint Stop;
        Bitmap Under;
    } approach_;
};
