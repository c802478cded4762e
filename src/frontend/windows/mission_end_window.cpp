/*
 * Paints one page of mission results straight onto the window, from GameState, the station and
 * unit tables and the records of destroyed units and robbed banks. FormPaint lays down the
 * background, then DrawMissionStatistics works through the sections at fixed pixel positions.
 * Painting also has a lasting effect: DrawScore stores the total in GameState.MissionScore. Tag,
 * which this class only reads, selects the title, decides whether the score has a time term, and
 * decides whether closing leads on to another window.
 */
#include "frontend/windows/mission_end_window.h"

#include "campaign/unit_card_rules.h"
#include "campaign/windows/side_panels.h"
#include "core/agency_profit.h"
#include "core/countries.h"
#include "core/game_files.h"
#include "core/text_helpers.h"
#include "core/unit_type.h"
#include "core/windows/shared_images.h"
#include "frontend/mission_statistics.h"
#include "frontend/windows/main_menu_window.h"
#include "frontend/windows/mission_objective.h"
#include "frontend/windows/pixel_fonts.h"
#include "frontend/windows/quick_help_window.h"
#include "frontend/windows/score_table_window.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/canvas_helpers.h"
#include "platform/canvas_state.h"

TF_pobeda* F_pobeda = nullptr;

namespace {
constexpr int RightEdge = 786;
// Handed to the quick help window through its Tag, which that window turns into a picture when it
// is activated.
constexpr int QuickHelpStatisticsPage = 4;

void DrawFlag(Canvas& canvas, int x, int y, u8 country) {
    // FlagNumber counts from 1 and the image list from 0, so flag 1 is cell 0. A FlagNumber of 0
    // gives -1 and draws nothing, as does a number past the end of the list.
    const int cell = Countries[country].FlagNumber - 1;
    if (cell >= 0 && cell < FlagImages.Count()) FlagImages.Draw(canvas, x, y, cell);
}

std::string ShortCountryName(u8 country) {
    // A name shorter than three characters comes back whole, as substr clips the count to what is
    // there.
    return std::string(Countries[country].Name.View().substr(0, 3));
}

std::string Money(i32 amount) {
    return FormatMoney(amount).Str();
}
} // namespace

TF_pobeda::TF_pobeda()
    : Form({"TF_pobeda", "F_pobeda", FormKind::FullScreen, 790, 502}), lbPOBEDA(*this), sbtHelp(*this, "?"),
      btMINIMIZE(*this, "_"), btClose(*this, "Close") {
    lbPOBEDA.SetFont(ArialPixels(19, fsBold, Yellow));
    lbPOBEDA.SetTransparent(true);
    lbPOBEDA.SetAutoSize(true);
    lbPOBEDA.SetBounds(336, 6, 200, 24);
    sbtHelp.SetBounds(760, 147, 23, 22);
    sbtHelp.SetHint("Quick Help");
    sbtHelp.OnClick = [this] { sbtHelpClick(); };
    btMINIMIZE.SetBounds(767, 2, 22, 22);
    btMINIMIZE.OnClick = [this] { btMINIMIZEClick(); };
    btClose.SetBounds(683, 3, 75, 25);
    btClose.OnClick = [this] { btCloseClick(); };
}

void TF_pobeda::FormActivate() {
    // When a Tag has no title, the label keeps the caption it had before.
    if (const std::optional<std::string> title = MissionEndTitle(Tag)) lbPOBEDA.SetCaption(*title);
}

void TF_pobeda::FormPaint() {
    Bitmap background;
    background.LoadFromGameFile("\\SLI\\SCR\\FULL\\grad3.JPG");
    // The background has to come first, because the statistics are drawn over it on the same
    // canvas.
    Canvas().Draw(0, 0, background);
    DrawMissionStatistics();
    DrawImageCredit(5, 587, Canvas(), RGB(0, 0, 255), RGB(0, 0, 0), 1);
}

void TF_pobeda::DrawMissionStatistics() {
    ::Canvas& canvas = Canvas();
    // A clear brush lets the background show through behind the letters. Sections that fill or
    // frame something switch to a solid brush, so the style is set again before text.
    canvas.Brush.Style = BrushStyle::Clear;
    SetCanvasFont(canvas, "Arial", 10, 0, Yellow);
    canvas.TextOut(5, 5, "Mission:");
    canvas.TextOut(5, 39, "Mission Objective:");
    canvas.TextOut(5, 73, "Mission Time:");
    SetCanvasFont(canvas, "Arial", 11, fsBold, Yellow);
    ShadowedText(canvas, 5, 18, GameState.MissionName.Str(), Black, Yellow);
    ShadowedText(canvas, 5, 86, StatisticsTimeText(GameState.MissionGoal, GameState.DeadlineDay), Black,
                 Yellow);
    // The final false keeps the time out of the sentence, since the mission time has its own line
    // below.
    DrawMissionObjective(GameState.MissionGoal, GameState.GoalTarget, GameState.GoalAmount,
                         GameState.DeadlineDay, canvas, 5, 52, 240, 5, ObjectiveLocation(), false);

    DrawBalanceSheet();
    DrawStations();
    DrawUnits();

    SetCanvasFont(canvas, "Arial", 10, fsBold, Lime);
    canvas.Pen.Color = Green;
    // The bar needs the solid brush and the text over it the clear one.
    canvas.Brush.Style = BrushStyle::Solid;
    canvas.Brush.Color = Green;
    canvas.Rectangle(530, 300, 790, 314);
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.TextOut(530, 300, "(5) Profit: (1+2+3+4-IAC)");
    TextAtRightEdge(300, Money(ComputeProfit()));

    DrawDestroyedUnits();
    DrawRobbedBanks();
    DrawScore();
}

void TF_pobeda::DrawBalanceSheet() {
    ::Canvas& canvas = Canvas();
    Bitmap green, red;
    green.LoadFromGameFile("\\SLI\\SCR\\LOV\\GREENdolarM.BMP");
    // The green signs belong to lines (1) to (4), two pixels below the top of their texts: 59 for
    // the cash at 57, 232 for the units at 230. Lines (3) and (4) are written by DrawStations and
    // DrawUnits, so moving a heading there means moving its sign here.
    for (int y : {59, 98, 132, 232}) canvas.Draw(490, y, green);
    red.LoadFromGameFile("\\SLI\\SCR\\LOV\\REDdolarM.BMP");
    // Red marks the one amount that the profit formula subtracts.
    canvas.Draw(490, 27, red);

    canvas.Brush.Style = BrushStyle::Clear;
    SetCanvasFont(canvas, "Arial", 9, fsBold, Yellow);
    canvas.TextOut(530, 25, std::string("(IAC) Initial ") + AgencyWord + " Capital:");
    SetCanvasFont(canvas, "Arial", 7, 0, Yellow);
    canvas.TextOut(530, 38, "(Cash + Units + Stations)");
    SetCanvasFont(canvas, "Arial", 9, fsBold, Red);
    TextAtRightEdge(25, Money(GameState.InitialCapital));

    SetCanvasFont(canvas, "Arial", 10, fsBold, Yellow);
    canvas.TextOut(530, 57, std::string("(1) ") + AgencyWord + " Cash:");
    canvas.Font.Color = Lime;
    TextAtRightEdge(57, Money(GameState.Cash));
    Line(530, 72, 780);

    canvas.Font.Color = Yellow;
    canvas.TextOut(530, 96, std::string("(2) ") + AgencyWord + " Cargo Value:");
    canvas.Font.Color = Lime;
    TextAtRightEdge(96, Money(CargoValue()));
    Line(530, 111, 780);
}

void TF_pobeda::DrawStations() {
    ::Canvas& canvas = Canvas();
    int cell = 0;
    for (const StationRecord& station : Stations) {
        // Type 0 marks an unused record. The skip comes before cell is advanced, so the pictures
        // close up: if only the second and fifth records are in use, they take cells 0 and 1.
        if (station.Type == 0) continue;
        const StatCellPlace at = StationCellPlace(cell++);
        Bitmap picture;
        picture.LoadFromGameFile("\\SLI\\SCR\\BAZ\\B" + std::to_string(station.Type) + ".JPG", 4);
        canvas.Draw(at.X, at.Y, picture);
        // The flag starts three pixels above the picture and overlaps it, so it is drawn after it.
        DrawFlag(canvas, at.X + 7, at.Y - 3, station.Country);
        SetCanvasFont(canvas, "Arial", 8, 0, Yellow);
        canvas.Brush.Style = BrushStyle::Clear;
        canvas.TextOut(at.X, at.Y + 25, ShortCountryName(station.Country));
    }
    // The loop leaves a size 8 font behind when it has drawn a station, so the heading sets its
    // own.
    SetCanvasFont(canvas, "Arial", 10, fsBold, Yellow);
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.TextOut(3, 130, std::string(AgencyWord) + " " + StationWord + "s");
    Line(3, 145, 783);
    canvas.TextOut(530, 130, "(3) Stations value:");
    canvas.Font.Color = Lime;
    TextAtRightEdge(130, Money(StationsValue()));
}

void TF_pobeda::DrawUnits() {
    ::Canvas& canvas = Canvas();
    int cell = 0;
    // Unit slots count from 1 up to and including MaxAgencyUnits; slot 0 is not looked at.
    for (int slot = 1; slot <= MaxAgencyUnits; ++slot) {
        if (AgencyUnits[slot].TypeNumber == 0) continue;
        const StatCellPlace at = UnitCellPlace(cell++);
        // DrawStatPicture takes unsigned coordinates, so a cell place must not be negative: -1
        // would arrive as 65535.
        DrawStatPicture(static_cast<u16>(at.X), static_cast<u16>(at.Y), AgencyUnits[slot].TypeNumber, 0);
    }
    SetCanvasFont(canvas, "Arial", 10, fsBold, Yellow);
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.TextOut(5, 230, std::string(AgencyWord) + " Units");
    Line(5, 245, 785);
    canvas.TextOut(530, 230, std::string("(4) ") + AgencyWord + " Units value:");
    canvas.Font.Color = Lime;
    TextAtRightEdge(230, Money(UnitsValue()));
}

void TF_pobeda::DrawDestroyedUnits() {
    ::Canvas& canvas = Canvas();
    int cell = 0;
    for (u16 type : DestroyedUnitTypes(DestroyedUnitPictures)) {
        const StatCellPlace at = DestroyedUnitCellPlace(cell++);
        DrawStatPicture(static_cast<u16>(at.X), static_cast<u16>(at.Y), type, 0);
    }
    SetCanvasFont(canvas, "Arial", 10, fsBold, Yellow);
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.TextOut(5, 340, "Enemy units destroyed");
    Line(5, 355, 785);
    canvas.TextOut(530, 340, "(6) Value of destroyed units");
    // This value is no part of the profit, whose formula stops at (4). DrawScore passes it to the
    // score as a separate term.
    TextAtRightEdge(340, Money(DestroyedUnitsValue()));
}

void TF_pobeda::DrawRobbedBanks() {
    ::Canvas& canvas = Canvas();
    SetCanvasFont(canvas, "Arial", 10, fsBold, Yellow);
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.TextOut(3, 480, "Banks robbed:");
    Line(3, 495, 783);
    int cell = 0;
    for (u8 country : RobbedBankCountries(RobbedBankPictures)) {
        const StatCellPlace at = RobbedBankCellPlace(cell++);
        canvas.Brush.Style = BrushStyle::Solid;
        canvas.Brush.Color = Yellow;
        // The frame lies just outside the 25 pixel cell: for a cell at X 100 its rectangle runs
        // from 99 to 126, while the cell covers 100 to 125.
        canvas.FrameRect({at.X - 1, at.Y - 1, at.X + 26, at.Y + 26});
        // With bankMode 1 the id is a country number instead of a unit type.
        DrawStatPicture(static_cast<u16>(at.X), static_cast<u16>(at.Y), country, 1);
    }
}

// Works out the score's terms, stores the total and writes the sum as one line. The same withTime
// goes to the calculation and to the text, so that the printed terms match the total.
void TF_pobeda::DrawScore() {
    const bool withTime = ScoreHasTimeTerm(Tag);
    const i32 profit = ComputeProfit();
    const i32 destroyed = DestroyedUnitsValue();
    const i32 timeTerm =
        MissionTimeTerm(GameState.MissionGoal, GameState.Day, GameState.Hour, GameState.DeadlineDay);
    // Overwritten at every paint from the current state. Nothing else in this class sets it, so a
    // reader of this page's total depends on the page having been painted.
    GameState.MissionScore = ComputeMissionScore(profit, destroyed, timeTerm, withTime);

    ::Canvas& canvas = Canvas();
    SetCanvasFont(canvas, "Arial", 11, fsBold, Yellow);
    canvas.Brush.Style = BrushStyle::Clear;
    const std::string line =
        ScoreLine(profit, destroyed, ScoreTimeTermText(GameState.MissionGoal, timeTerm, withTime),
                  GameState.MissionScore);
    canvas.TextOut(400 - canvas.TextWidth(line) / 2, 580, line);
}

void TF_pobeda::DrawStatPicture(u16 x, u16 y, u16 id, u8 bankMode) {
    ::Canvas& canvas = Canvas();
    // Gives the canvas settings back at either way out, so the loops that call this keep their
    // font and brush.
    CanvasStateGuard keep(canvas);
    Bitmap picture;
    if (bankMode != 0) {
        picture.LoadFromGameFile("\\SLI\\SCR\\LOV\\D100.JPG", 4);
    } else {
        // The blank picture stands in for a type missing from the catalogue or without a picture
        // file. Contains is tested first, so the catalogue is not indexed with an unknown type.
        std::string path = BlankUnitPicture;
        if (UnitCatalogue.Contains(id) && GameFileExists(UnitPicturePath(UnitCatalogue[id])))
            path = UnitPicturePath(UnitCatalogue[id]);
        // Loaded twice on purpose: the first load only supplies the width from which the scale of
        // the second is chosen.
        picture.LoadFromGameFile(path);
        picture.LoadFromGameFile(path, StatPictureScale(picture.Width()));
    }
    canvas.Pen.Color = Black;
    canvas.Brush.Style = BrushStyle::Solid;
    canvas.Brush.Color = Black;
    canvas.Rectangle(x, y, x + 25, y + 25);
    // Centres the picture on the black square: one 15 pixels wide gets a margin of 5 on the left.
    // A picture wider than 25 gives a negative offset and sticks out on both sides.
    canvas.Draw(x + (25 - picture.Width()) / 2, y + (25 - picture.Height()) / 2, picture);
    if (bankMode == 0) return;
    const u8 country = static_cast<u8>(id);
    DrawFlag(canvas, x + 9, y - 4, country);
    SetCanvasFont(canvas, "Arial", 8, 0, Yellow);
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.TextOut(x, y + 24, ShortCountryName(country));
}

// The width is measured in the canvas's current font, so the caller must set the font first. A
// text 60 pixels wide starts at 726.
void TF_pobeda::TextAtRightEdge(int y, const std::string& text) {
    Canvas().TextOut(RightEdge - Canvas().TextWidth(text), y, text);
}

// Leaves the pen yellow and one pixel wide, but does not touch font or brush, so callers can go on
// writing text after it.
void TF_pobeda::Line(int x0, int y, int x1) {
    ::Canvas& canvas = Canvas();
    canvas.Pen.Color = Yellow;
    canvas.Pen.Width = 1;
    canvas.MoveTo(x0, y);
    canvas.LineTo(x1, y);
}

void TF_pobeda::FormClose() {
    // Statistics opened during play just close; only the end of a mission leads on to another
    // window.
    if (Tag != MissionOverMode) return;
    if (GameState.MissionResult == 1 && F_SKOR) {
        // A Tag of 1 makes the score table show the current scenario and enter the score, and
        // return to the main menu when it closes. It has to be set before Show, as the window
        // reads it on activation.
        F_SKOR->Tag = 1;
        F_SKOR->Show();
        return;
    }
    ReturnToMainMenu();
}

void TF_pobeda::btCloseClick() {
    Close();
}

void TF_pobeda::btMINIMIZEClick() {
    Application.Minimize();
}

void TF_pobeda::sbtHelpClick() {
    if (!F_QHELP) return;
    // Set before ShowModal, because the help window picks its picture from Tag when it is
    // activated.
    F_QHELP->Tag = QuickHelpStatisticsPage;
    F_QHELP->ShowModal();
}
