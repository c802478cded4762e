// The country panel (flag, name, level, status and the agency's standing)
// and the coloured badges it and other screens show.
#include "campaign/side_panel_rules.h"
#include "campaign/windows/panel_drawing.h"
#include "campaign/windows/side_panels.h"
#include "campaign/windows/unit_card.h"
#include "core/text_helpers.h"
#include "platform/canvas_state.h"

#include <string>

namespace {
// Text rows and badges sit on multiples of this height. The last badge starts at 6 * 16 = 96 and
// its shadow ends 14 lower, at 110, exactly where the silver background stops, so a larger value
// needs a taller background.
constexpr int CountryPanelLineHeight = 16;

// A badge of the width given; its text in bold "ariel" (the system's default
// face) centred on it.
void DrawBadge(Canvas& canvas, int x, int y, int width, int size, const std::string& text,
               const BadgeColours& colours) {
    SolidBox(canvas, {x, y, x + width, y + 12}, colours.Back);
    // The font must be set before the text is measured, because TextWidth depends on it. Text
    // wider than the badge sticks out evenly: 190 pixels in a badge of 170 start 10 pixels left of
    // it.
    SetCanvasFont(canvas, "ariel", size, fsBold, colours.Text);
    ClearText(canvas, x + (width - canvas.TextWidth(text)) / 2, y - 2, text);
}
} // namespace

void DrawStatusBadge(i8 value, Canvas& canvas, u16 x, u16 y, u8 mode) {
    const CanvasStateGuard keep(canvas);
    DrawBadge(canvas, x, y, 80, 8, StatusText(value, mode), BadgeColoursFor(value, mode));
}

void DrawRelationBadge(u8 country, i8 value, Canvas& canvas, u16 x, u16 y, u8 mode) {
    const CanvasStateGuard keep(canvas);
    // A black box of the badge's own size, moved 2 pixels right and down, is painted first and
    // shows past the badge as its shadow.
    SolidBox(canvas, {x + 2, y + 2, x + 172, y + 14}, Black);
    DrawBadge(canvas, x, y, 170, 9, RelationBadgeText(country, value, mode), BadgeColoursFor(value, mode));
}

void DrawCountryInfoPanel(u8 country, u16 x, u16 y, Canvas& canvas, u8 withBackground, u8 raiseTitle) {
    if (!Countries.Contains(country)) return;
    const CanvasStateGuard keep(canvas);
    const CountryRecord& record = Countries[country];
    // raiseTitle is a factor: 0 leaves the flag and name in place, 1 lifts them by 15 pixels. The
    // background starts at y - 1, so a raised title stands above it on whatever the screen shows
    // there.
    const int r = 15 * raiseTitle;
    const int line = CountryPanelLineHeight;
    if (withBackground != 0) SolidBox(canvas, {x - 1, y - 1, x + 187, y + 110}, Silver);

    SolidBox(canvas, {x - 1, y - 1 - r, x + 21, y + 14 - r}, Yellow);
    DrawCountryFlag(canvas, x, y - r, country);
    SetCanvasFont(canvas, "ARIAL", 12, fsBold, Navy);
    ClearText(canvas, x + 30, y - 2 - r, record.Name.View());

    SetCanvasFont(canvas, "ARIAL", 8, 0, Black);
    ClearText(canvas, x, y + line, "Country Level:");
    SetCanvasFont(canvas, "ARIAL", 12, fsBold, Black);
    ClearText(canvas, x + 162, y + 31, std::to_string(record.Level));
    DrawSquareBar(x, y + 41, 25, 3, 2, 5, Grey, canvas);
    DrawSquareBar(x, y + 34, 25, 10, 2, record.Level, Grey, canvas);

    SetCanvasFont(canvas, "ARIAL", 8, 0, Black);
    ClearText(canvas, x, y + 3 * line, "Country Political Status: ");
    // The same badge serves two values: mode 0 takes the country's political status, mode 1 its
    // attitude to the agency. Value and mode have to be changed together, since both the wording
    // and the colours are picked from the pair.
    DrawRelationBadge(country, static_cast<i8>(record.Status), canvas, x, y + 4 * line, 0);
    SetCanvasFont(canvas, "ARIAL", 8, 0, Black);
    ClearText(canvas, x, y + 5 * line, std::string(AgencyWord) + " Status in Country:");
    DrawRelationBadge(country, record.Attitude, canvas, x, y + 6 * line, 1);
}
