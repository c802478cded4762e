// The agency panel in the lower right corner and the clock inside it.
#include "campaign/side_panel_rules.h"
#include "campaign/unit_card_rules.h"
#include "campaign/windows/panel_drawing.h"
#include "campaign/windows/side_panels.h"
#include "campaign/windows/unit_card.h"
#include "core/game_clock.h"
#include "core/text_helpers.h"
#include "core/unit_type.h"
#include "platform/bitmap.h"
#include "platform/canvas_state.h"

#include <string>

namespace {
// These are offsets from the panel's corner, so the portrait box spans x + 146 to x + 196 and y +
// 21 to y + 71. DrawAgencyPanel writes that lower edge as a plain 71, so a change to PortraitTop
// or PortraitBox has to be carried over there.
constexpr int PortraitLeft = 146, PortraitTop = 21, PortraitBox = 50;
constexpr u16 DefaultClockX = 715, DefaultClockY = 490;

// The own character's portrait has no stand-in: a missing file is the picture reader's error.
void DrawPortrait(Canvas& canvas, int x, int y) {
    const UnitType& character = UnitCatalogue[AgencyUnits[0].TypeNumber];
    const std::string path = UnitPicturePath(character);
    Bitmap portrait;
    portrait.LoadFromGameFile(path);
    // The size is known only after loading, so a picture wider than 55 is loaded a second time
    // with a divisor of 2. A width of 100 becomes 50 and fills the box, while one of 55 keeps its
    // size and starts 2 pixels left of it.
    if (portrait.Width() > 55) portrait.LoadFromGameFile(path, 2);
    if (portrait.Empty()) return;
    canvas.Draw(x + PortraitLeft + (PortraitBox - portrait.Width()) / 2,
                y + PortraitTop + (PortraitBox - portrait.Height()) / 2, portrait);
}

void DrawNames(Canvas& canvas, int x, int y) {
    // Both names are drawn twice, first in navy one pixel right and down, then in yellow on top.
    // The navy copy has to come first, or it would cover the letters instead of shading them.
    SetCanvasFont(canvas, "ARIAL", 9, fsBold, Navy);
    ClearText(canvas, x + 16, y + 23, GameState.PlayerName.View());
    ClearText(canvas, x + 16, y + 38, GameState.AgencyName.View());
    canvas.Font.Color = Yellow;
    ClearText(canvas, x + 15, y + 22, GameState.PlayerName.View());
    ClearText(canvas, x + 15, y + 37, GameState.AgencyName.View());
}

void DrawCash(Canvas& canvas, int x, int y) {
    SolidBox(canvas, {x + 15, y + 55, x + 142, y + 71}, Yellow);
    SetCanvasFont(canvas, "ARIAL", 7, fsBold, Red);
    ClearText(canvas, x + 15, y + 54, "Cash");
    // Only the size changes here; the bold red set for the word "Cash" carries over to the amount.
    canvas.Font.Size = 12;
    ClearText(canvas, x + 41, y + 55, FormatMoney(GameState.Cash).View());
}

void DrawCargoAndSpeed(Canvas& canvas, int x, int y) {
    SolidBox(canvas, {x + 14, y + 126, x + 74, y + 154}, Green);
    SolidBox(canvas, {x + 76, y + 126, x + 136, y + 154}, Navy);
    SolidBox(canvas, {x + 138, y + 126, x + 198, y + 154}, Blue);
    SetCanvasFont(canvas, "ARIAL", 8, 0, Yellow);
    ClearText(canvas, x + 16, y + 126, "Free Cargo");
    ClearText(canvas, x + 77, y + 126, "Max. Cargo");
    ClearText(canvas, x + 140, y + 126, "Speed");
    SetCanvasFont(canvas, "ARIAL", 11, fsBold, Yellow);
    ClearText(canvas, x + 16, y + 138, FormatWeight(GameState.FreeCargo).View());
    ClearText(canvas, x + 77, y + 138, FormatWeight(GameState.MaxCargo).View());
    ClearText(canvas, x + 140, y + 138, std::to_string(GameState.TravelSpeed) + "mph");

    SolidBox(canvas, {x + 15, y + 157, x + 15 + CargoBarLength, y + 165}, Red);
    // The whole bar is painted red first and the free share is laid over it in green from the
    // left, so the red that stays visible is the cargo space in use. With no fill the bar stays
    // fully red.
    const int fill = CargoBarFill(GameState.FreeCargo, GameState.MaxCargo);
    if (fill > 0) SolidBox(canvas, {x + 15, y + 157, x + 15 + fill, y + 165}, Green);
}

void DrawLocation(Canvas& canvas, int x, int y) {
    SetCanvasFont(canvas, "ARIAL", 8, 0, Yellow);
    ClearText(canvas, x + 15, y + 170, "You are in:");
    const u8 country = GameState.CurrentCountry;
    DrawCountryFlag(canvas, x + 72, y + 170, country);
    // A country number outside the table leaves the name blank, since indexing with it would read
    // a record that does not exist.
    if (Countries.Contains(country)) ClearText(canvas, x + 98, y + 170, Countries[country].Name.View());
}
} // namespace

void DrawAgencyPanel(Canvas& canvas, u16 x, u16 y) {
    const CanvasStateGuard keep(canvas);
    Bitmap frame;
    frame.LoadFromGameFile("\\SLI\\SCR\\LABEL\\RAMme.BMP");
    frame.Transparent = true;
    canvas.Draw(x, y, frame);

    // The grey area goes over the frame picture and under everything else, so the calls below
    // depend on running after it.
    SolidBox(canvas, {x + 13, y + 20, x + 213, y + 200}, Grey);
    SolidBox(canvas, {x + PortraitLeft, y + PortraitTop, x + PortraitLeft + PortraitBox, y + 71}, Black);
    DrawPortrait(canvas, x, y);
    DrawNames(canvas, x, y);
    DrawCash(canvas, x, y);
    // The rank picture is chosen from the level of unit 0, the player's character. An index past
    // the end of the image list draws no badge.
    const u8 rank = RankCell(AgencyUnits[0].Level, 0);
    if (rank < RankImages.Count()) RankImages.Draw(canvas, x + 128, y + 21, rank);
    DrawCargoAndSpeed(canvas, x, y);
    DrawLocation(canvas, x, y);
    DrawCharacterStrengths(x + 14, y + 75, AgencyUnits[0].TypeNumber, canvas);
    DrawClockPanel(x + 115, y + 75, 1, canvas);
}

void DrawClockPanel(u16 x, u16 y, u8 withBackground, Canvas& canvas) {
    const CanvasStateGuard keep(canvas);
    // The pair 0, 1 is a marker for the default place, not a position. The default equals the
    // clock's place in an agency panel drawn at 600, 415: 600 + 115 = 715 and 415 + 75 = 490.
    if (x == 0 && y == 1) {
        x = DefaultClockX;
        y = DefaultClockY;
    }
    if (withBackground != 0) {
        Bitmap background;
        background.LoadFromGameFile("\\SLI\\SCR\\TRAM.bmp");
        canvas.Draw(x, y, background);
    }
    // The black box wipes the previous day and time, so the clock can be redrawn over itself
    // without loading the background picture again.
    SolidBox(canvas, {x + 8, y + 18, x + 73, y + 32}, Black);
    SetCanvasFont(canvas, "ARIAL", 11, fsBold, Yellow);
    ClearText(canvas, x + 8 + ClockDayShift(GameState.Day), y + 18, std::to_string(GameState.Day));
    ClearText(canvas, x + 37, y + 18, FormatClock().View());
}
