/*
 * Credits the stations' profit and paints the report of the day that has just ended. Showing the
 * form arms a flag, and the first activation after that pays the profit for the number of days in
 * Tag. Painting only reads the game's records, so it can be repeated without paying again.
 * FormPaint draws the frame and objective, then hands over to DrawStationProfits, which itself
 * goes on to the world news and the enemy activity.
 */
#include "campaign/windows/daily_report_window.h"

#include "campaign/daily_report_rules.h"
#include "campaign/station_prices.h"
#include "campaign/windows/side_panels.h"
#include "core/country_record.h"
#include "core/text_helpers.h"
#include "core/unit_categories.h"
#include "core/windows/shared_images.h"
#include "frontend/objective_text.h"
#include "platform/bitmap.h"
#include "platform/canvas_helpers.h"

#include <algorithm>

TF_noviDan* F_noviDan = nullptr;

namespace {

// The limit counts the 19 characters of "Mission Objective: " as well, which leaves 200 for the
// objective itself.
constexpr std::size_t ObjectiveLength = 219;
constexpr int MoneyRight = 505;

// Leaves both the pen and the drawing position set at the end point; FormPaint uses this to
// continue its corner with a bare LineTo.
void Line(Canvas& canvas, Colour colour, int x0, int y0, int x1, int y1) {
    canvas.Pen = CanvasPen{colour, 1, PenMode::Copy};
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x1, y1);
}

std::string StationTypeName(u8 type) {
    return StationTypes.Contains(type) ? StationTypes[type].Name.Str() : std::string();
}

} // namespace

TF_noviDan::TF_noviDan() : Form({"TF_noviDan", "F_noviDan", FormKind::Dialog, 515, 348}), btCLose(*this) {
    btCLose.SetBounds(448, 312, 57, 33);
    btCLose.OnClick = [this] { btCLoseClick(); };
}

void TF_noviDan::FormShow() {
    profitToCredit_ = true;
}

void TF_noviDan::FormActivate() {
    if (Settings.ReleaseMode != 0) btCLose.SetVisible(false);
    if (!profitToCredit_) return;
    // The flag is cleared before the profit is paid, so a repeated activation of the same showing
    // returns above and pays nothing.
    profitToCredit_ = false;
    CreditStationProfit(Tag);
}

void TF_noviDan::FormClick() {
    Close();
}

void TF_noviDan::btCLoseClick() {
    Close();
}

void TF_noviDan::FormPaint() {
    ::Canvas& canvas = Canvas();
    const int w = ClientWidth(), h = ClientHeight();
    // Runs up the left edge and ends in the top left corner, from where the next LineTo draws the
    // top edge in the same pen.
    Line(canvas, Black, 0, h - 1, 0, 0);
    canvas.LineTo(w, 0);
    // The shadow reaches one pixel further right than the shared frame's.
    DrawShadowFrame(canvas, static_cast<u16>(w + 1), static_cast<u16>(h));
    canvas.Brush = CanvasBrush{Blue, BrushStyle::Solid};
    canvas.FillRect({1, h - 25, w - 2, h - 2});

    // With a clear brush the text leaves the pixels between its letters alone, so the blue bar
    // stays visible behind the objective.
    canvas.Brush.Style = BrushStyle::Clear;
    DrawObjective();
    SetCanvasFont(canvas, "Arial", 12, fsBold, Black);
    // The day counter has already moved on when the report is painted: on day 12 it reads "End of
    // Day 11".
    canvas.TextOut(20, 5, "End of Day " + std::to_string(GameState.Day - 1));
    SetCanvasFont(canvas, "Arial", 10, fsBold, Black);
    canvas.TextOut(20, 20, "Daily Report");
    DrawStationProfits();
}

void TF_noviDan::DrawObjective() {
    ::Canvas& canvas = Canvas();
    const GameStateRecord& game = GameState;
    const std::string text =
        ("Mission Objective: " +
         BuildObjectiveText(game.MissionGoal, game.GoalTarget, game.GoalAmount, true, game.DeadlineDay))
            .substr(0, ObjectiveLength);
    SetCanvasFont(canvas, "Arial", 11, fsBold, Yellow);
    canvas.TextOut((ClientWidth() - canvas.TextWidth(text)) / 2, 324, text);
}

void TF_noviDan::DrawStationProfits() {
    ::Canvas& canvas = Canvas();
    SetCanvasFont(canvas, "Arial", 10, fsBold, Navy);
    canvas.TextOut(320, 15, "Profit for " + std::string(AgencyWord) + " " + StationWord + "s");
    SetCanvasFont(canvas, "Arial", 8, 0, Black);
    canvas.TextOut(320, 30, "Type");
    canvas.TextOut(380, 30, "Location");
    canvas.TextOut(455, 30, "Daily profit");
    Line(canvas, Grey, 20, 43, 515, 43);

    // The row height follows from the number of stations, so it has to be known before the first
    // row is placed. It is also passed on to DrawEnemyActivity.
    const int rowHeight = StationRowHeight(CountStations());
    int row = 0;
    i32 total = 0;
    for (const StationRecord& station : Stations) {
        if (station.Type == 0) continue;
        // The row number is raised before use, so the first station stands one row height below
        // the column titles at 30. With a height of 14 the rows would fall at 44, 58 and so on.
        // Unused records are skipped above and take up no row.
        const int y = 30 + ++row * rowHeight;
        // Station types count from 1 and the icons from 0; type 0 marks an unused record and never
        // gets here.
        StationIcons.Draw(canvas, 319, y, station.Type - 1);
        SetCanvasFont(canvas, "Arial", 8, 0, Black);
        canvas.TextOut(335, y, StationTypeName(station.Type));
        SetCanvasFont(canvas, "Arial", 8, fsBold, Black);
        canvas.TextOut(380, y, Countries[station.Country].Name.Str());
        const i32 profit = ComputeStationPrice(station.Country, station.Type, true);
        canvas.Font.Color = Green;
        TextEndingAt(canvas, MoneyRight, y, FormatMoney(profit).Str());
        total += profit;
    }

    // The rest of the report follows the dollar picture: a missing picture
    // ends the paint there.
    if (total > 0) {
        const int y = 30 + ++row * rowHeight;
        SetCanvasFont(canvas, "Arial", 8, fsBold, Black);
        canvas.TextOut(405, y + 4, "Total:");
        canvas.Font.Color = Green;
        // The total is the sum for one day, with the number of days written in front of it rather
        // than multiplied in: 3 days at a total of 500 show "3x" and the amount for 500.
        TextEndingAt(canvas, MoneyRight, y + 4, std::to_string(Tag) + "x " + FormatMoney(total).Str());
        Line(canvas, Black, 320, y, 515, y);
        Bitmap dollar;
        dollar.LoadFromGameFile("\\SLI\\SCR\\LOV\\GREENdolarM.BMP");
        canvas.Draw(366, y + 5, dollar);
    }
    Line(canvas, Black, 317, 15, 317, 322);
    DrawWorldNews();
    DrawEnemyActivity(rowHeight);
}

void TF_noviDan::DrawWorldNews() {
    ::Canvas& canvas = Canvas();
    SetCanvasFont(canvas, "Arial", 10, fsBold, Navy);
    canvas.TextOut(20, 48, "World News:");
    // Entry 0 holds no news; its OldStatus field carries the number of entries, which start at 1.
    // The cap at the last index keeps the loop inside the table.
    const int count = std::min<int>(WorldNews[0].OldStatus, WorldNews.Last);
    SetCanvasFont(canvas, "Arial", 8, fsBold, Black);
    if (count == 0) canvas.TextOut(20, 63, "None");
    for (int i = 1; i <= count; ++i) {
        const WorldNewsEntry& entry = WorldNews[i];
        // The rows are 14 pixels apart: the first has its line at 75, its badge at 64 and its text
        // at 62. The badge is 12 high and is drawn after the line, so it covers the line's left
        // end.
        Line(canvas, Black, 20, 61 + 14 * i, 300, 61 + 14 * i);
        DrawStatusBadge(static_cast<i8>(entry.NewStatus), canvas, 20, static_cast<u16>(50 + 14 * i), 0);
        SetCanvasFont(canvas, "Arial", 8, fsBold, Black);
        canvas.Brush.Style = BrushStyle::Clear;
        canvas.TextOut(104, 48 + 14 * i, WorldNewsText(entry));
    }
}

void TF_noviDan::DrawEnemyActivity(int rowHeight) {
    ::Canvas& canvas = Canvas();
    SetCanvasFont(canvas, "Arial", 10, fsBold, Navy);
    canvas.TextOut(20, 255, "Enemy Activity:");
    // An empty first log entry means that no enemy moved, shown as "None". A log with entries but
    // no sightings gets a different text below, telling the player that movement went unseen.
    if (EnemyMovementLog[0].Group == 0) {
        SetCanvasFont(canvas, "Arial", 8, fsBold, Black);
        canvas.TextOut(20, 255 + rowHeight, "None");
        return;
    }
    const std::vector<EnemySighting> sightings = EnemySightings();
    if (sightings.empty()) canvas.TextOut(10, 269, "No recorded enemy movement");
    int line = 0;
    for (const EnemySighting& sighting : sightings) {
        SetCanvasFont(canvas, "Arial", 8, 0, Black);
        // Each sighting uses two steps of 14, with the second line pulled up by 4 to keep the pair
        // together. The first pair stands at 269 and 279, the next at 297 and 307.
        canvas.TextOut(10, 255 + 14 * ++line, sighting.Observer);
        SetCanvasFont(canvas, "Arial", 8, fsBold, Black);
        canvas.TextOut(30, 255 + 14 * ++line - 4, sighting.Event);
    }
}
