// An observer that keeps what the battle showed, for the tests to read.
#pragma once

#include "combat/battle_observer.h"

#include <string>
#include <vector>

// Counts or stores each event in the order it arrives, and draws nothing. Events not overridden
// here, such as UnitMoved, keep the base behaviour and leave no trace.
struct RecordingObserver : BattleObserver {
    std::vector<std::string> messages;
    std::vector<i32> codes;
    std::vector<BattleField> breakthroughs;
    std::vector<int> chapters;
    int attacks = 0, destroyed = 0, conversions = 0, turns = 0, clockTicks = 0, left = 0;

    void Message(const std::string& text) override { messages.push_back(text); }
    // The callback carries no code, so it is read from GameState at once, before a later message
    // can replace it.
    void CodedMessage() override { codes.push_back(GameState.MessageCode); }
    void Breakthrough(BattleField mover, u8) override { breakthroughs.push_back(mover); }
    void UnitAttacked(BattleField, BattleField) override { ++attacks; }
    void UnitDestroyed(BattleField) override { ++destroyed; }
    // Adding the bool counts successful conversions only; a failed try adds 0.
    void ConversionTried(BattleField, BattleField, bool converted) override { conversions += converted; }
    void TurnChanged() override { ++turns; }
    void ClockAdvanced() override { ++clockTicks; }
    void UnitLeftField(BattleField) override { ++left; }
    void TutorialChapter(int chapter) override { chapters.push_back(chapter); }
};
