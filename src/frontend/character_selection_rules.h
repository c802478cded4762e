// The character selection's strip of portraits: the cast it offers, which
// portrait a click picks, when it may scroll and how the slide moves; the
// ready-made agency names; the names offered from the name file.
#pragma once

#include "core/game_records.h"
#include "frontend/name_file.h"

#include <array>
#include <string>

constexpr int VisiblePortraits = 5;
constexpr int PortraitSize = 100;
constexpr int PortraitStep = 120; // a portrait and the gap after it
constexpr int PortraitTop = 85;
// The strip on the window, right and bottom edges included.
constexpr int StripLeft = 67, StripTop = 80, StripRight = 667, StripBottom = 190;

// Entry 0 the number of characters, entries 1..20 their catalogue numbers.
using CharacterListTable = BoundedArray<u16, 0, 20>;
// The starting characters are catalogue types 1..CharacterCount.
void BuildCharacterList(CharacterListTable& list);

// The left edge of visible portrait k (1..5).
constexpr int PortraitLeft(int k) {
    return 77 + PortraitStep * (k - 1);
}
// The offset that centres a picture side in its portrait square.
constexpr int CentredInPortrait(int size) {
    return (PortraitSize - size) / 2;
}

// Whether a point of the window lies on the strip.
constexpr bool InsideCharacterStrip(int x, int y) {
    return x >= StripLeft && x <= StripRight && y >= StripTop && y <= StripBottom;
}
// The list entry that a click at (x, y) picks: the strip's first pixels
// count for the first portrait; 0 outside the strip and on a portrait
// without a character.
u8 PortraitAtPoint(const CharacterListTable& list, u8 firstVisible, int x, int y);

bool CanScrollBack(u8 firstVisible);
bool CanScrollForward(const CharacterListTable& list, u8 firstVisible);

enum class ScrollDirection : u8 { Back = 1, Forward = 2 };
// Where the 600-pixel window into the slide bitmap starts in each of the three frames.
std::array<int, 3> ScrollFrameOffsets(ScrollDirection direction);

// The agency names to choose from; the last one is empty.
extern const std::array<const char*, 16> AgencyNameChoices;

// The name file as the edits take it: without Error the names, else what
// went wrong, and the edits keep what they hold.
struct NameFileOffer {
    NameFileNames Names;
    std::string Error;
};
NameFileOffer ReadNameFileOffer();
