// The piles of banknotes that show the profit of a sale: which notes, how
// many, and where each pile starts.
#pragma once

#include "core/game_records.h"

#include <string>

// Each note is laid out as if it were this wide.
constexpr int BanknoteWidth = 200;
constexpr int FirstPileTop = 3, SecondPileTop = 68;

struct BanknotePile {
    std::string Note; // "DOL10" .. "DOL100000"; empty for no pile
    int Count = 0;
    int Left = 0;
};

struct BanknoteLayout {
    int Spacing = 30; // pixels between the notes of a pile
    BanknotePile First;
    BanknotePile Second; // Count 0 when there is no second pile
};

// The notes for a profit in a window of the given width. The profit counts
// in whole tens; below 10 dollars no note is shown, and above 200,000,000 the
// piles stay as large as they are for that amount.
BanknoteLayout PlanBanknotes(i32 profit, int windowWidth);
