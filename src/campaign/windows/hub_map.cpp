// The hub's map: the countries flood-filled in the colours of the mode, the
// legend, the region arrows, the marks of each country, and what the mouse
// points at.
#include "campaign/hub_map_rules.h"
#include "campaign/journey_rules.h"
#include "campaign/side_panel_rules.h"
#include "campaign/windows/flight_window.h"
#include "campaign/windows/hub_window.h"
#include "campaign/windows/journey.h"
#include "core/country_record.h"
#include "core/text_helpers.h"
#include "core/windows/shared_images.h"
#include "platform/canvas_helpers.h"
#include "platform/canvas_state.h"

namespace {
// Rows of 11 in a pitch of 14 leave 3 pixels of map showing between them.
constexpr int LegendRowHeight = 11, LegendPitch = 14, LegendWidth = 80;

// A name in yellow one pixel left and up of its black shadow at (x, y).
void MapLabel(Canvas& canvas, int x, int y, const std::string& text) {
    canvas.Brush.Style = BrushStyle::Clear;
    ShadowedText(canvas, x - 1, y - 1, text, Black, Yellow);
}

// Four ticks from inner to outer pixels away and the circle of the outer radius, in yellow.
void DrawCrossHair(Canvas& canvas, MapPoint p, int inner, int outer) {
    canvas.Pen = CanvasPen{Yellow, 1, PenMode::Copy};
    canvas.MoveTo(p.X, p.Y - outer);
    canvas.LineTo(p.X, p.Y - inner);
    canvas.MoveTo(p.X, p.Y + inner);
    canvas.LineTo(p.X, p.Y + outer);
    canvas.MoveTo(p.X - outer, p.Y);
    canvas.LineTo(p.X - inner, p.Y);
    canvas.MoveTo(p.X + inner, p.Y);
    canvas.LineTo(p.X + outer, p.Y);
    canvas.Brush.Style = BrushStyle::Clear;
    // The clear brush set above keeps the circle hollow; a solid one would cover the country being
    // marked.
    canvas.Ellipse(p.X - outer, p.Y - outer, p.X + outer, p.Y + outer);
}

void DrawCell(const ImageList& images, Canvas& canvas, int x, int y, int cell) {
    // Callers pass a number counted from 1 less one, so number 0 arrives as -1 and draws nothing
    // instead of reaching outside the list.
    if (cell >= 0 && cell < images.Count()) images.Draw(canvas, x, y, cell);
}
} // namespace

// Builds the map in two layers. MapBitmap takes the view's picture, the country fills, the legend
// and any region arrows; MapBackBuffer takes a copy of that and then the names, flags and
// stations. Only the finished copy goes to the window, so no half-drawn map is seen.
void Tf_mapa::DrawMap() {
    // The bitmap is empty before the first activation and after the hub closes, and then there is
    // nothing to draw on.
    if (MapBitmap.Empty()) return;
    const u8 view = GameState.MapView;
    SetRegionLabelCursors(view == WorldView ? 1 : 0);
    // The view's picture as loaded: text drawn again over the last paint's
    // smoothed letters would darken their edges at every paint.
    LoadMapBitmap(view);
    const u8 kind = MapColouringKind(GameState.MapColourMode);
    // Fills come first: they paint over everything up to a black outline and could run across a
    // legend or an arrow caption drawn earlier.
    ColourCountries(kind);
    DrawCountryStatusTable(kind, MapBitmap.Canvas());
    if (view == WorldView) {
        MapBackBuffer.Assign(MapBitmap);
        MarkWorldView();
    } else {
        DrawRegionArrows(view, MapBitmap.Canvas());
        MapBackBuffer.Assign(MapBitmap);
        MarkRegionView(MapSubMode(GameState.MapColourMode));
    }
    Canvas().Draw(0, 0, MapBackBuffer);
}

void Tf_mapa::ColourCountries(u8 kind) {
    ::Canvas& canvas = MapBitmap.Canvas();
    CanvasStateGuard keep(canvas);
    canvas.Brush.Style = BrushStyle::Solid;
    for (u8 k = 1; k <= LastMapCountry(); ++k) {
        if (!CountryInView(k, GameState.MapView)) continue;
        canvas.Brush.Color = CountryFillColour(k, kind);
        // A fill cannot cross a black outline, so a country in several separate parts needs a seed
        // in each. A seed placed outside its outline would colour the neighbour.
        for (const MapPoint& seed : CountrySeeds(k, GameState.MapView))
            canvas.FloodFill(seed.X, seed.Y, Black, FillStyle::Border);
    }
}

void Tf_mapa::MarkWorldView() {
    ::Canvas& canvas = MapBackBuffer.Canvas();
    CanvasStateGuard keep(canvas);
    const u8 current = GameState.CurrentCountry;
    // Both tests come before the lookup, so no cross-hair is drawn for country 0 or a number not
    // in the table.
    if (current != 0 && Countries.Contains(current))
        DrawCrossHair(canvas, {Countries[current].WorldX, Countries[current].WorldY}, 10, 20);
    for (u8 k = 1; k <= LastMapCountry(); ++k)
        if (const u8 type = StationTypeIn(k))
            DrawCell(SmallStationIcons, canvas, Countries[k].WorldX - 5, Countries[k].WorldY - 5, type - 1);
}

void Tf_mapa::MarkRegionView(u8 subMode) {
    // Region numbers and view numbers are the same series, which is what lets them be compared
    // here.
    for (u8 k = 1; k <= LastMapCountry(); ++k)
        if (Countries[k].Region == GameState.MapView) MarkRegionCountry(k, subMode);
}

void Tf_mapa::MarkRegionCountry(u8 country, u8 subMode) {
    ::Canvas& canvas = MapBackBuffer.Canvas();
    CanvasStateGuard keep(canvas);
    const CountryRecord& c = Countries[country];
    const MapPoint at = RegionLabelPoint(country);
    const int lx = at.X, ly = at.Y;

    SetCanvasFont(canvas, "Arial", 8, fsBold, Black);
    const std::string name = c.Name.Str();
    // Half the text's width is taken off to centre the name over the point, so the font has to be
    // set before it is measured.
    MapLabel(canvas, lx + 2 - canvas.TextWidth(name) / 2, ly - 5, name);

    if (subMode == StandardMode) {
        const u8 flag = EnsureFlagNumber(country);
        // The yellow plate covers this black one except for 2 pixels at the right and below, which
        // remain as its shadow.
        FillArea(canvas, {lx - 9, ly + 15, lx + 13, ly + 30}, Black);
        FillArea(canvas, {lx - 11, ly + 13, lx + 11, ly + 28}, Yellow);
        DrawCell(FlagImages, canvas, lx - 10, ly + 14, flag - 1);
    }

    // Each square takes 8 pixels with its gap, so 4 per level centres the row. Level 3 starts at
    // lx - 11, with squares at -11, -3 and 5, the last ending at 11.
    const int sx = lx + 1 - 4 * c.Level;
    // The yellow row goes first, one pixel right and down, so the navy row drawn over it keeps a
    // light edge.
    DrawLevelSquares(static_cast<u16>(sx + 1), static_cast<u16>(ly + 8), 6, 4, 2, c.Level, Yellow);
    DrawLevelSquares(static_cast<u16>(sx), static_cast<u16>(ly + 7), 6, 4, 2, c.Level, Navy);

    if (subMode == DetailMode) {
        SetCanvasFont(canvas, "Arial", 7, fsBold, Black);
        const std::string line = CountryStatusLine(country);
        if (!line.empty()) MapLabel(canvas, lx - canvas.TextWidth(line) / 2, ly + 25, line);

        const std::string standing = StatusText(c.Attitude, 1);
        const std::string badge = " " + standing + " ";
        // Measured on the bare word; the badge then starts 3 pixels further left to make room for
        // its leading space.
        const int x0 = lx - canvas.TextWidth(standing) / 2;
        canvas.Brush.Style = BrushStyle::Solid;
        canvas.Brush.Color = Black;
        canvas.Font.Color = Black;
        // Black text on a black brush gives a plain block, the shadow of the coloured badge drawn
        // next, one pixel left and up.
        canvas.TextOut(x0 - 2, ly + 14, badge);
        const BadgeColours colours = BadgeColoursFor(c.Attitude, 1);
        canvas.Brush.Color = colours.Back;
        canvas.Font.Color = colours.Text;
        canvas.TextOut(x0 - 3, ly + 13, badge);
    }

    if (const u8 type = StationTypeIn(country)) DrawCell(StationIcons, canvas, lx - 7, ly - 18, type - 1);
    if (country == GameState.CurrentCountry) DrawCrossHair(canvas, at, 30, 40);
}

void Tf_mapa::DrawLevelSquares(u16 x, u16 y, u8 size, u8 height, u8 gap, u8 count, Colour colour) {
    ::Canvas& canvas = MapBackBuffer.Canvas();
    CanvasStateGuard keep(canvas);
    for (int i = 0; i < count; ++i) {
        const int left = x + i * (size + gap);
        FillArea(canvas, {left, y, left + size, y + height}, colour);
    }
}

void Tf_mapa::DrawCountryStatusTable(u8 kind, ::Canvas& canvas) {
    CanvasStateGuard keep(canvas);
    const MapPoint corner = LegendCorner(GameState.MapView);
    const int left = corner.X, top = corner.Y;
    // Fills row r and returns its top: row 2 starts 28 pixels below the corner. The brush is left
    // clear so that the caption written next does not paint a box over the row's colour.
    auto row = [&](int r, Colour colour) {
        FillArea(canvas,
                 {left, top + LegendPitch * r, left + LegendWidth, top + LegendPitch * r + LegendRowHeight},
                 colour);
        canvas.Brush.Style = BrushStyle::Clear;
        return top + LegendPitch * r;
    };
    SetCanvasFont(canvas, "Arial", 8, 0, Black);
    row(0, Aqua);
    if (kind == PoliticalColouring) {
        canvas.TextOut(left + 1, top, "Country Status:");
        for (int status = 0; status <= 5; ++status) {
            const int rowTop = row(status + 1, Settings.StatusBackColour[status]);
            // Status 0 is written in yellow, the other five in black.
            canvas.Font.Color = status == 0 ? Yellow : Black;
            canvas.TextOut(left + 4, rowTop - 2, StatusText(static_cast<i8>(status), 0));
        }
        return;
    }
    canvas.TextOut(left, top, std::string(AgencyWord) + " Status:");
    const u8 classes[] = {1, 3, 5};
    for (int r = 1; r <= 3; ++r) {
        const u8 cls = classes[r - 1];
        const int rowTop = row(r, Settings.AttitudeBackColour[cls]);
        canvas.Font.Color = Settings.AttitudeTextColour[cls];
        // StatusText expects an attitude, not a class, so each class is turned into a sample
        // value: 1, 3 and 5 give -80, 0 and 80.
        canvas.TextOut(left + 4, rowTop - 2, StatusText(static_cast<i8>((cls - 3) * 40), 1));
    }
    // Blank rows, so this legend covers the same seven rows as the political one.
    for (int r = 4; r <= 6; ++r) row(r, Aqua);
}

void Tf_mapa::DrawRegionArrows(u8 view, ::Canvas& canvas) {
    CanvasStateGuard keep(canvas);
    SetCanvasFont(canvas, "Arial", 8, 0, Black);
    canvas.Brush.Style = BrushStyle::Clear;
    for (const RegionArrow& arrow : RegionArrows[view]) {
        // An X of 0 marks an unused place in the view's arrow table.
        if (arrow.X == 0) continue;
        DrawCell(ArrowImages, canvas, arrow.X - 10, arrow.Y - 10, arrow.Direction - 1);
        const std::string name = RegionName(arrow.TargetView);
        // The caption of a right arrow ends at the arrow's right side and grows to the left, away
        // from the map's edge: at X 580 a name 60 wide runs from 530 to 590. The others start at
        // the arrow's left side.
        const int x = arrow.Direction == ArrowRight ? arrow.X + 10 - canvas.TextWidth(name) : arrow.X - 10;
        canvas.TextOut(x, arrow.Y + 10, name);
    }
}

void Tf_mapa::FormMouseMove(u8, int x, int y) {
    const u8 view = GameState.MapView;
    // Negative places are ruled out before the casts, because -1 would become 65535 as a u16.
    const bool onArrow = view != WorldView && x >= 0 && y >= 0 &&
                         HitTestRegionArrow(view, static_cast<u16>(x), static_cast<u16>(y)) > 0;
    SetCursor(HoverOverCountry(view, x, y) || onArrow ? Cursor::Cross : Cursor::Default);
}

void Tf_mapa::FormMouseDown(MouseButton, u8, int x, int y) {
    // Clicks wait while the flight window is showing, so no second journey is opened then, and
    // until activation has set MapReady.
    if ((F_LET && F_LET->Visible()) || MapReady == 0) return;
    const u8 view = GameState.MapView;
    // Countries are tried before arrows, so where the two overlap the click opens the journey.
    if (const u8 country = PickCountryAt(view, x, y)) {
        OpenJourneyScreen(country);
        return;
    }
    if (view == WorldView || x < 0 || y < 0) return;
    // Slot 0 means no arrow was hit; another value is the index of the arrow whose target view
    // opens.
    if (const u8 slot = HitTestRegionArrow(view, static_cast<u16>(x), static_cast<u16>(y))) {
        GameState.MapView = RegionArrows[view][slot].TargetView;
        LoadMapBitmap(GameState.MapView);
        DrawMap();
    }
}
