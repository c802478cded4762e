// The game's coded messages: the lines and buttons of each message code. The
// caller puts the code and two parameters into GameState and opens the dialog.
#pragma once

#include "core/game_records.h"

#include <array>
#include <string>

// Codes the callers use.
constexpr u8 MessageSellUnit = 10;
constexpr u8 MessageSaleNoCargoSpace = 15;
constexpr u8 MessageSaleLastCargoPlane = 16;
constexpr u8 MessageRepairUnit = 20;
constexpr u8 MessageVersionBox = 100;
constexpr u8 MessageEnemyRetreated = 105;
constexpr u8 MessageEnemyLeftCountry = 110;
constexpr u8 MessageLastTurnOver = 115;
constexpr u8 MessageAgencyDead = 201;
constexpr u8 MessageStationDestroyed = 202;

// The answers in the dialog's Tag.
constexpr i32 MessageAnswerOk = 0;
constexpr i32 MessageAnswerYes = 1;
constexpr i32 MessageAnswerNo = 2;

struct CodedMessage {
    std::array<std::string, 5> Lines; // the labels LB1..LB5
    bool YesNo = true;                // YES and NO, else one OK
    bool ShowsCredits = false;        // the version box's credit and thanks lists
};

// The message of a code (the low byte of MessageCode), with the unit type,
// money, country or station type taken from MessageParam1 and MessageParam2.
// A code outside the list has empty lines and keeps YES and NO.
CodedMessage CodedMessageFor(u8 code);

// The credit and thanks lists of the version box.
std::string VersionBoxCredits();
