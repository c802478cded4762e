// The small pictures many windows draw and the two shared drawing surfaces,
// made once at start-up before any window exists; they live until the end.
#pragma once

#include "platform/bitmap.h"
#include "platform/image_list.h"

constexpr int ExplosionCellSize = 42;

extern Bitmap EstablishGlyph;   // the hub's station button without a station here
extern Bitmap VisitGlyph;       // ... with one
extern Bitmap UnitCardBitmap;   // 74 x 104, purple see-through; DrawUnitCard draws into it
extern Bitmap UnitSpriteBitmap; // 74 x 104, the battle window's picture under a sliding card
extern Bitmap ExchangeBitmap;   // the sale-price panel's background; the main menu's Exit frees it

extern ImageList SymbolImages;      // unit-card symbols, 28 x 20
extern ImageList ExplosionImages;   // battle explosions, 42 x 42, white see-through
extern ImageList RankImages;        // experience insignia, 15 x 31
extern ImageList FlagImages;        // country flags, 20 x 13, cell FlagNumber - 1
extern ImageList ArrowImages;       // the hub's region arrows, 20 x 20
extern ImageList StationIcons;      // 15 x 15, magenta see-through
extern ImageList SmallStationIcons; // 12 x 12, magenta see-through

// Creates every bitmap and image list above from the game folder. A picture
// that cannot be read throws an error naming its file.
void LoadSharedImages();
