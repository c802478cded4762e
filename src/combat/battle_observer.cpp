/*
 * Keeps the one observer that the battle rules report to, with a silent default so that callers
 * need no null check.
 */
#include "combat/battle_observer.h"

namespace {
BattleObserver silent;
BattleObserver* current = &silent;
} // namespace

BattleObserver& Shown() {
    return *current;
}

void SetBattleObserver(BattleObserver* observer) {
    current = observer ? observer : &silent;
}

void ShowCodedMessage(i32 code, i32 param1, i32 param2) {
    GameState.MessageCode = code;
    GameState.MessageParam1 = param1;
    GameState.MessageParam2 = param2;
    Shown().CodedMessage();
}
