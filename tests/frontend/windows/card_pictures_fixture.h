// The shared card bitmap, symbols and insignia that windows drawing unit
// cards need, made of plain colours, with the catalogue they read.
#pragma once

#include "../../campaign/card_test_records.h"
#include "../../platform/test_folder.h"
#include "campaign/unit_card_rules.h"
#include "core/windows/shared_images.h"

inline void PrepareCardPictures(const ScratchGameFolder& folder) {
    Bitmap strip;
    strip.Assign(Plain(29 * 5, 21 * 4, qRgb(10, 100, 200)));
    SymbolImages = ImageList(28, 20);
    SymbolImages.AddStrip(strip, 4, 5);
    strip.Assign(Plain(16 * 6, 32 * 2, qRgb(100, 200, 10)));
    RankImages = ImageList(15, 31);
    RankImages.AddStrip(strip, 2, 6);
    UnitCardBitmap.SetSize(FieldSize, FieldSize + CardExtraHeight);
    UnitCardBitmap.SetTransparentColour(CardPurple);
    UnitCardBitmap.Transparent = true;
    folder.Write("SLI/ROB/BLANK.bin", Plain(40, 40, qRgb(128, 128, 128)), "JPG");
}

inline bool NearColour(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) < 24 && std::abs(qGreen(a) - qGreen(b)) < 24 &&
           std::abs(qBlue(a) - qBlue(b)) < 24;
}
