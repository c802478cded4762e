// The strip of small unit pictures along the bottom of the campaign screens,
// with the agency's profit line.
#include "campaign/side_panel_rules.h"
#include "campaign/unit_card_rules.h"
#include "campaign/windows/panel_drawing.h"
#include "campaign/windows/side_panels.h"
#include "core/agency_profit.h"
#include "core/game_files.h"
#include "core/text_helpers.h"
#include "core/unit_type.h"
#include "platform/bitmap.h"
#include "platform/canvas_state.h"

#include <string>

namespace {
constexpr int ProfitLineEnd = 577;
constexpr int BoxSize = 25, BoxPitch = 28;

// The strip's pictures are small: a quarter of a large picture, half of a small one.
void LoadStripPicture(const UnitType& type, Bitmap& picture) {
    std::string path = UnitPicturePath(type);
    if (!GameFileExists(path)) path = BlankUnitPicture;
    picture.LoadFromGameFile(path);
    picture.LoadFromGameFile(path, picture.Width() > 55 ? 4 : 2);
}

void DrawUnitBox(Canvas& canvas, int left, int top, u16 typeNumber) {
    SolidBox(canvas, {left, top, left + BoxSize, top + BoxSize}, Black);
    Bitmap picture;
    LoadStripPicture(UnitCatalogue[typeNumber], picture);
    if (picture.Empty()) return;
    canvas.Draw(left + (BoxSize - picture.Width()) / 2, top + (BoxSize - picture.Height()) / 2, picture);
}

// Yellow text on an opaque background of the colour.
void BandText(Canvas& canvas, int x, int y, const std::string& text, Colour background) {
    canvas.Brush.Style = BrushStyle::Solid;
    canvas.Brush.Color = background;
    canvas.TextOut(x, y, text);
}
} // namespace

void DrawEscortPanel(Canvas& canvas, u16 x, u16 y, u8 location) {
    if (location == 0) {
        Bitmap frame;
        frame.LoadFromGameFile("\\SLI\\SCR\\LABEL\\labESC.BMP");
        frame.Transparent = true;
        frame.SetTransparentColour(White);
        canvas.Draw(x, y - 15, frame);
    }
    const CanvasStateGuard keep(canvas);
    SetCanvasFont(canvas, "ARIAL", 8, 0, Yellow);
    if (location == 0)
        BandText(canvas, x + 27, y + 22, std::string("  ") + AgencyWord + " Escort Units  ", Blue);
    const std::string profit =
        std::string("  ") + AgencyWord + " Profit: " + FormatMoney(ComputeProfit()).Str() + " ";
    BandText(canvas, x + ProfitLineEnd - canvas.TextWidth(profit), y + 22, profit, Green);

    int n = 0;
    for (const u8 slot : StripUnitSlots(location)) {
        DrawUnitBox(canvas, x + 28 + BoxPitch * n, y - 4, AgencyUnits[slot].TypeNumber);
        ++n;
    }
}
