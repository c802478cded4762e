/*
 * Passes each battle event to the wrapped observer through Guard, which stops a standard exception
 * from reaching the battle's rules. Events are forwarded at once and in the order they arrive,
 * with their arguments unchanged.
 */
#include "combat/guarded_observer.h"

#include <exception>

// Runs the step once and does not retry it, so whatever it did before throwing stays done. The
// lambdas capture by reference, which holds because the step is finished before Guard returns.
// Exceptions not derived from std::exception still pass through.
template <class Step> void GuardedObserver::Guard(Step&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        // An empty report function is allowed; the error is then dropped.
        if (report_) report_(error.what());
    }
}

void GuardedObserver::UnitMoved(BattleField from, BattleField to) {
    Guard([&] { shown_.UnitMoved(from, to); });
}
void GuardedObserver::UnitsSwapped(BattleField a, BattleField b) {
    Guard([&] { shown_.UnitsSwapped(a, b); });
}
void GuardedObserver::UnitLeftField(BattleField from) {
    Guard([&] { shown_.UnitLeftField(from); });
}
void GuardedObserver::UnitAttacked(BattleField attacker, BattleField defender) {
    Guard([&] { shown_.UnitAttacked(attacker, defender); });
}
void GuardedObserver::UnitDestroyed(BattleField field) {
    Guard([&] { shown_.UnitDestroyed(field); });
}
void GuardedObserver::ConversionTried(BattleField converter, BattleField target, bool converted) {
    Guard([&] { shown_.ConversionTried(converter, target, converted); });
}
void GuardedObserver::Breakthrough(BattleField mover, u8 hitSide) {
    Guard([&] { shown_.Breakthrough(mover, hitSide); });
}
void GuardedObserver::ClockAdvanced() {
    Guard([&] { shown_.ClockAdvanced(); });
}
void GuardedObserver::TurnChanged() {
    Guard([&] { shown_.TurnChanged(); });
}
void GuardedObserver::CodedMessage() {
    Guard([&] { shown_.CodedMessage(); });
}
void GuardedObserver::Message(const std::string& text) {
    Guard([&] { shown_.Message(text); });
}
void GuardedObserver::TutorialChapter(int chapter) {
    Guard([&] { shown_.TutorialChapter(chapter); });
}
