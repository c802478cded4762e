/*
 * Defines the pictures that the windows share and fills them in one call. The first picture that
 * fails ends the load with a PictureError, leaving those before it loaded and those after it not.
 */
#include "core/windows/shared_images.h"

#include "platform/jpeg_decoder.h"

#include <optional>
#include <string>

Bitmap EstablishGlyph;
Bitmap VisitGlyph;
Bitmap UnitCardBitmap;
Bitmap UnitSpriteBitmap;
Bitmap ExchangeBitmap;

// LoadSharedImages repeats these cell sizes when it replaces the lists, so change both places
// together.
ImageList SymbolImages(28, 20);
ImageList ExplosionImages(ExplosionCellSize, ExplosionCellSize);
ImageList RankImages(15, 31);
ImageList FlagImages(20, 13);
ImageList ArrowImages(20, 20);
ImageList StationIcons(15, 15);
ImageList SmallStationIcons(12, 12);

namespace {

// Loads a picture of the game folder; any failure names the file.
void LoadShared(Bitmap& bitmap, const std::string& path) {
    try {
        bitmap.LoadFromGameFile(path);
    } catch (const std::exception& error) {
        throw PictureError("Cannot read the picture " + path + ": " + error.what());
    }
    // A load that throws nothing but leaves the bitmap empty counts as a failure too.
    if (bitmap.Empty()) throw PictureError("Cannot read the picture " + path);
}

// One picture cut into a grid of cells. The list is held by reference, so the cells go into the
// shared list itself.
struct StripSource {
    ImageList& list;
    const char* path;
    int rows, columns;
    std::optional<Colour> transparent;
};

} // namespace

void LoadSharedImages() {
    LoadShared(EstablishGlyph, "\\SLI\\SCR\\BT\\nESTABLISH.BMP");
    LoadShared(VisitGlyph, "\\SLI\\SCR\\BT\\nVISIT.BMP");

    // The card and sprite bitmaps come from no file; they only get their size here, and the card
    // its transparent colour.
    UnitCardBitmap.SetSize(FieldSize, FieldSize + CardExtraHeight);
    UnitCardBitmap.SetTransparentColour(RGB(128, 0, 128));
    UnitCardBitmap.Transparent = true;
    UnitSpriteBitmap.SetSize(FieldSize, FieldSize + CardExtraHeight);

    // Scratch bitmap, loaded anew for each strip below.
    Bitmap strip(200, 200);
    LoadShared(ExchangeBitmap, "\\SLI\\SCR\\BERZA.BMP");

    // The lists start empty with their cell sizes.
    SymbolImages = ImageList(28, 20);
    ExplosionImages = ImageList(ExplosionCellSize, ExplosionCellSize);
    RankImages = ImageList(15, 31);
    FlagImages = ImageList(20, 13);
    ArrowImages = ImageList(20, 20);
    StationIcons = ImageList(15, 15);
    SmallStationIcons = ImageList(12, 12);
    const Colour magenta = RGB(255, 0, 255);
    // The grid must match the picture's layout: the flags, for example, are 17 rows of 7, or 119
    // cells.
    const StripSource strips[] = {
        {SymbolImages, "\\SLI\\il\\MR_SYMBOL.BMP", 4, 5, std::nullopt},
        {ExplosionImages, "\\SLI\\IL\\MR_BUM.BMP", 4, 6, RGB(255, 255, 255)},
        {RankImages, "\\SLI\\IL\\MR_CIN.BMP", 2, 6, std::nullopt},
        {FlagImages, "\\SLI\\IL\\MR_ZAS.BMP", 17, 7, std::nullopt},
        {ArrowImages, "\\SLI\\il\\MR_AROW.BMP", 1, 4, std::nullopt},
        {StationIcons, "\\SLI\\il\\MR_BAZE.BMP", 1, 5, magenta},
        {SmallStationIcons, "\\SLI\\il\\MR_BAZEml.BMP", 1, 5, magenta},
    };
    for (const StripSource& source : strips) {
        LoadShared(strip, source.path);
        // LoadShared already names the file when reading fails; this does the same for a picture
        // that was read but cannot be added.
        try {
            source.list.AddStrip(strip, source.rows, source.columns, source.transparent);
        } catch (const std::exception& error) {
            throw PictureError(std::string("The picture ") + source.path + ": " + error.what());
        }
    }
}
