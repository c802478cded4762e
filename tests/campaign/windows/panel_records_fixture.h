// The records and pictures the side panels read, for the tests of the
// screens that draw them: the catalogue and the countries, a fresh agency,
// the card pictures and flags of one colour each.
#pragma once

#include "../../frontend/windows/card_pictures_fixture.h"
#include "core/countries.h"
#include "core/game_reset.h"
#include "platform/picture_cache.h"

constexpr QRgb TestFlagColour = qRgb(200, 0, 200);

inline void BuildPanelTables() {
    BuildTestCatalogue();
    BuildCountryTable();
}

inline void PreparePanelRecords(const ScratchGameFolder& folder) {
    ClearPictureCache();
    ResetGameState();
    ResetAgencyUnits();
    ResetCargoHold();
    InitStatusColours();
    Settings.FontScale = 1.0;
    PrepareCardPictures(folder);
    Bitmap strip;
    strip.Assign(Plain(21 * 10, 14 * 12, TestFlagColour));
    FlagImages = ImageList(20, 13);
    FlagImages.AddStrip(strip, 12, 10);
}
