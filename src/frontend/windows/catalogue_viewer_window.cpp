/*
 * Paints a grid of tiles for one pair of category and subcategory, which the window remembers so
 * that a repaint brings back the same page. A button with a handler goes through Select, which
 * stores the pair and draws at once; FormPaint draws from the stored pair. The drawing wipes the
 * client area first and reads the catalogue again, so no tile outlives a change of category.
 */
#include "frontend/windows/catalogue_viewer_window.h"

#include "campaign/unit_card_rules.h"
#include "core/colours.h"
#include "core/text_helpers.h"
#include "core/unit_type.h"
#include "frontend/catalogue_viewer_rules.h"
#include "platform/bitmap.h"

#include <string>

TF_ALL* F_ALL = nullptr;

namespace {
// Ten tiles to a row above the buttons; the pictures at a quarter of their size.
constexpr int TileWidth = 80, TileHeight = 60, TilesPerRow = 10;
constexpr int ButtonTop = 500;
} // namespace

TF_ALL::TF_ALL()
    : Form({"TF_ALL", "F_ALL", FormKind::Plain, 800, 536}), btArmy(*this, "Army"), btAir(*this, "Air"),
      btSec(*this, "Security"), btLaw(*this, "Law"), btPol(*this, "Police"), btBIO(*this, "Bio"),
      BTspy(*this, "Spy"), btKri(*this, "Criminals"), btVOJ(*this, "Military"), Button1(*this, "Button1") {
    int left = 5;
    for (Button* button :
         {&btArmy, &btAir, &btSec, &btLaw, &btPol, &btBIO, &BTspy, &btKri, &btVOJ, &Button1}) {
        // Ten buttons at a step of 79: the last starts at x 716 and ends at 791, inside the 800
        // wide form.
        button->SetBounds(left, ButtonTop, 75, 28);
        left += 79;
    }
    btArmy.OnClick = [this] { Select(2, 0); };
    btAir.OnClick = [this] { Select(3, 0); };
    btSec.OnClick = [this] { Select(4, 1); };
    btLaw.OnClick = [this] { Select(4, 3); };
    btPol.OnClick = [this] { Select(5, 0); };
    btBIO.OnClick = [this] { Select(5, 7); };
    BTspy.OnClick = [this] { Select(7, 0); };
}

void TF_ALL::FormActivate() {
    // Activation returns to this pair, so an earlier choice does not survive it.
    ShownCategory = 5;
    ShownSubcategory = 2;
}

void TF_ALL::FormPaint() {
    DrawCatalogueTiles(ShownCategory, ShownSubcategory);
}

void TF_ALL::Select(u8 category, u8 subcategory) {
    ShownCategory = category;
    ShownSubcategory = subcategory;
    DrawCatalogueTiles(category, subcategory);
}

void TF_ALL::DrawCatalogueTiles(u8 category, u8 subcategory) {
    ::Canvas& canvas = Canvas();
    canvas.Brush.Style = BrushStyle::Solid;
    canvas.Brush.Color = Silver;
    canvas.FillRect({0, 0, ClientWidth(), ClientHeight()});
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.Font.Name = "Arial";
    canvas.Font.Size = 7;
    canvas.Font.Style = 0;
    int k = 0;
    for (const u16 number : CatalogueTypesToShow(category, subcategory)) {
        const UnitType& type = UnitCatalogue[number];
        // k counts the tiles drawn, not the type numbers, so the grid has no gaps: k 23 is column
        // 3 of row 2, at (242, 122). Row 7 begins at y 422 and ends at 482, above the buttons.
        const int x = 2 + TileWidth * (k % TilesPerRow), y = 2 + TileHeight * (k / TilesPerRow);
        ++k;
        Bitmap picture;
        picture.LoadFromGameFile(UnitPicturePath(type), 4);
        canvas.Draw(x, y, picture);
        canvas.Font.Color = Black;
        canvas.TextOut(x, y + 27, std::to_string(number));
        canvas.Font.Color = Yellow;
        canvas.TextOut(x, y + 37, type.Name.Str());
        canvas.Font.Color = Black;
        canvas.TextOut(x, y + 47, FormatMoney(static_cast<i32>(type.Price)).Str());
    }
}
