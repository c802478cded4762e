/*
 * Lists the missions in a grid and shows the details of the chosen one beside it. Selecting a row
 * composes the details in MissionDetailsBitmap and copies them to the window; FormPaint does the
 * same for SelectedMissionRow, so the panel survives a repaint. Select passes the grid's row to
 * SetupScenario and opens the next window. The row number doubles as the index into Scenarios, so
 * the order of the grid must match that table.
 */
#include "frontend/windows/mission_selection_window.h"

#include "campaign/windows/hub_window.h"
#include "campaign/windows/market_window.h"
#include "campaign/windows/side_panels.h"
#include "campaign/windows/station_window.h"
#include "campaign/windows/unit_card.h"
#include "core/scenario_record.h"
#include "core/sound_effects.h"
#include "core/text_helpers.h"
#include "core/unit_categories.h"
#include "core/windows/shared_images.h"
#include "frontend/mission_selection_rules.h"
#include "frontend/scenario_setup.h"
#include "frontend/windows/briefing_window.h"
#include "frontend/windows/character_selection_window.h"
#include "frontend/windows/mission_objective.h"
#include "platform/application.h"
#include "platform/canvas_helpers.h"
#include "platform/dialogs.h"

#include <QPalette>
#include <QWidget>

TF_SCEN* F_SCEN = nullptr;

namespace {
// The panel's place on the window. DrawMissionDetails also uses it, negated, to find the matching
// part of the background.
constexpr int PanelLeft = 350, PanelTop = 10;
constexpr const char* Background = "\\SLI\\SCR\\FULL\\grad4.JPG";

} // namespace

TF_SCEN::TF_SCEN()
    : Form({"TF_SCEN", "F_SCEN", FormKind::FullScreen, 792, 532}), lbSelScenSenka(*this, "Select Mission:"),
      lbSelect(*this, "Select Mission:"), DGsc1(*this), btSELECT(*this, "Select"), btMINIMIZE(*this, "_") {
    GameFont heading;
    heading.Name = "Arial";
    heading.PixelHeight = 16;
    heading.Style = fsBold;
    heading.Color = Black;
    lbSelScenSenka.SetTransparent(true);
    lbSelScenSenka.SetFont(heading);
    lbSelScenSenka.SetBounds(26, 11, 130, 20);
    heading.Color = Yellow;
    lbSelect.SetTransparent(true);
    lbSelect.SetFont(heading);
    lbSelect.SetBounds(25, 10, 130, 20);

    DGsc1.SetBounds(23, 40, 311, 175);
    // Qt's palette() returns a read-only reference, so a copy is changed and set back. Base is the
    // role item views fill their background with.
    QPalette silver = DGsc1.Widget()->palette();
    silver.setColor(QPalette::Base, QColor(192, 192, 192));
    DGsc1.Widget()->setPalette(silver);
    DGsc1.SetDefaultRowHeight(20);
    DGsc1.OnSelectCell = [this](int row) { DGsc1SelectCell(row); };

    GameFont bold;
    bold.Name = "Arial";
    bold.Style = fsBold;
    btSELECT.SetFont(bold);
    btSELECT.SetBounds(203, 223, 133, 25);
    btSELECT.OnClick = [this] { btSELECTClick(); };
    btMINIMIZE.SetBounds(774, 2, 25, 18);
    btMINIMIZE.OnClick = [this] { btMINIMIZEClick(); };
}

void TF_SCEN::FormActivate() {
    // FormClose clears this bitmap, so it needs its size again at the next opening.
    MissionDetailsBitmap.SetSize(420, 590);
    DGsc1.SetRowCount(DefinedScenarioCount);
    FillMissionGrid();
    DGsc1.SetRow(1);
    // Set here as well, so that the first paint shows the mission of row 1 without relying on
    // SetRow to raise OnSelectCell.
    SelectedMissionRow = 1;
}

// The column widths and the bigger name font are those the list ends up with
// once it is shown; the grid keeps its width of 311.
void TF_SCEN::FillMissionGrid() {
    // Column 0 has no title and no width; the data starts in column 1. The widths add up to 287 of
    // the grid's 311 pixels.
    DGsc1.SetColumns({{"", 0, GameFont{}},
                      {"No", 44, GameFont{}},
                      {"Mission Name", 135, FontOf("Arial", ScaledFontSize(10), fsBold, Black)},
                      {"Mission Goal", 108, FontOf("Arial", ScaledFontSize(9), 0, Black)}});
    for (const MissionGridRow& row : MissionGridRows()) {
        DGsc1.SetCell(1, row.Row, std::to_string(row.Row));
        DGsc1.SetCell(2, row.Row, row.Name);
        DGsc1.SetCell(3, row.Row, row.Goal);
    }
}

void TF_SCEN::FormPaint() {
    Bitmap background;
    background.LoadFromGameFile(Background);
    Canvas().Draw(0, 0, background);
    DrawMissionDetails(SelectedMissionRow);
    DrawImageCredit(5, 587, Canvas(), RGB(0, 0, 0), RGB(0, 0, 0), 2);
}

void TF_SCEN::DGsc1SelectCell(int row) {
    // The row is narrowed to eight bits, so it must stay below 256. Row 0 is remembered but brings
    // up no details.
    SelectedMissionRow = static_cast<u8>(row);
    if (row != 0) DrawMissionDetails(SelectedMissionRow);
}

// Composes the whole panel off the screen and copies it to the window in one step at the end. The
// order inside matters: the background covers whatever the previous mission left in the bitmap,
// and texts and pictures go over it.
void TF_SCEN::DrawMissionDetails(u8 row) {
    // A row without a scenario leaves the window as it is.
    if (!Scenarios.Contains(row)) return;
    // Covers a call that comes while the bitmap has no size, such as before FormActivate or after
    // FormClose.
    if (MissionDetailsBitmap.Empty()) MissionDetailsBitmap.SetSize(420, 590);
    const ScenarioRecord& scenario = Scenarios[row];
    ::Canvas& panel = MissionDetailsBitmap.Canvas();

    Bitmap background;
    background.LoadFromGameFile(Background);
    // Shifts the background so that the panel's corner gets its pixel (350, 10), the one that lies
    // at that place on the window. The panel then blends in without a visible edge.
    panel.Draw(-PanelLeft, -PanelTop, background);

    SetCanvasFont(panel, "Arial", 11, fsBold, Black);

    panel.Brush.Style = BrushStyle::Clear;
    ShadowedText(panel, 1, 1, "Objective:", Black, Yellow);
    ShadowedText(panel, 1, 27, "Time:", Black, Yellow);
    ShadowedText(panel, 1, 53, "Initial Cash:", Black, Yellow);
    ShadowedText(panel, 1, 115, std::string("Initial ") + AgencyWord + " Forces:", Black, Yellow);
    ShadowedText(panel, 1, 425, std::string("Initial ") + AgencyWord + " " + StationWord + "s", Black,
                 Yellow);

    Bitmap dollar;
    dollar.LoadFromGameFile("\\SLI\\SCR\\lov\\greenDolar.BMP");
    panel.Draw(163, 51, dollar);

    SetCanvasFont(panel, "Arial", 11, fsBold, Black);

    panel.Brush.Style = BrushStyle::Clear;
    // StartCash is kept in thousands: a value of 250 is formatted as 250000.
    ShadowedText(panel, 86, 53, FormatMoney(static_cast<i32>(scenario.StartCash) * 1000).Str(), Black,
                 Yellow);
    // The final false leaves the time out of the sentence; it has its own line at 27. The picture
    // starts at x = 336 of the panel's 420 pixels.
    DrawMissionObjective(scenario.Goal, scenario.Target, scenario.Amount, scenario.Days, panel, 86, 1, 336, 1,
                         ObjectiveLocation(scenario), false);
    ShadowedText(panel, 86, 27, MissionDetailsTimeText(scenario.Goal, scenario.Days), Black, Yellow);

    DrawStartingUnits(scenario);
    DrawStartingStations(scenario);
    DrawWorldLines(scenario);

    Canvas().Draw(PanelLeft, PanelTop, MissionDetailsBitmap);
}

void TF_SCEN::DrawStartingUnits(const ScenarioRecord& scenario) {
    for (const DetailsSpot& spot : StartingUnitSpots(scenario)) {
        // Every card is composed in the same UnitCardBitmap, so it is copied to its spot before
        // the next pass overwrites it. The spot carries both the place and the slot of its entry
        // in the scenario.
        DrawUnitCard(scenario.UnitEntries[spot.Slot].TypeNumber, 0, 0, 0, 0);
        MissionDetailsBitmap.Canvas().Draw(spot.X, spot.Y, UnitCardBitmap);
    }
}

void TF_SCEN::DrawStartingStations(const ScenarioRecord& scenario) {
    ::Canvas& panel = MissionDetailsBitmap.Canvas();
    for (const DetailsSpot& spot : StartingStationSpots(scenario)) {
        const u8 type = scenario.StationEntries[spot.Slot].Type;
        Bitmap picture;
        picture.LoadFromGameFile("\\SLI\\SCR\\BAZ\\B" + std::to_string(type) + ".JPG", 4);
        panel.Draw(spot.X, spot.Y, picture);
        SetCanvasFont(panel, "Arial", 7, fsBold, Black);
        panel.Brush.Style = BrushStyle::Clear;
        // A type that StationTypes lacks is not looked up; its picture is still requested, and the
        // name stays empty.
        const std::string name = StationTypes.Contains(type) ? StationTypes[type].Name.Str() : std::string();
        ShadowedText(panel, spot.X, spot.Y + 24, name, Black, Yellow);
    }
}

void TF_SCEN::DrawWorldLines(const ScenarioRecord& scenario) {
    ::Canvas& panel = MissionDetailsBitmap.Canvas();
    SetCanvasFont(panel, "Arial", 10, fsBold, Black);
    panel.Brush.Style = BrushStyle::Clear;
    ShadowedText(panel, 1, 540, "World Situation:", Black, Yellow);
    ShadowedText(panel, 1, 557, std::string(AgencyWord) + " Status in The World:", Black, Yellow);
    panel.Font.Color = Yellow;
    // A code without a word leaves the space beside its heading empty, and the message names the
    // code so that the scenario can be corrected. The attitude bias below is handled the same way.
    if (const auto word = WorldSituationWord(scenario.WorldCode))
        panel.TextOut(211, 540, *word);
    else
        ShowMessage("Unknown world situation code " + std::to_string(scenario.WorldCode));
    if (const auto word = AgencyStandingWord(scenario.AttitudeBias))
        panel.TextOut(211, 557, *word);
    else
        ShowMessage("Unknown attitude bias " + std::to_string(scenario.AttitudeBias));
}

// Row 1 is the tutorial: its chapters are opened by the timers of the screens it explains.
void TF_SCEN::btSELECTClick() {
    // The sound comes before the check, so a click is heard even when the row cannot be selected.
    PlaySoundEffect(ClickSound);
    const int row = DGsc1.Row();
    if (!MissionRowSelectable(row)) return;
    if (row == TutorialMissionRow) {
        GameState.TutorialActive = 1;
        // The timers belong to other windows, so each one is tested for existence before its timer
        // is started.
        if (f_mapa) f_mapa->Timer1.SetEnabled(true);
        if (F_BAZA) F_BAZA->Timer1.SetEnabled(true);
        if (F_BUY) F_BUY->Timer1.SetEnabled(true);
        if (F_misija) F_misija->Timer1.SetEnabled(true);
    } else {
        GameState.TutorialActive = 0;
    }
    // The scenario is set up before the next window is shown, so that window opens on the chosen
    // mission.
    SetupScenario(static_cast<u8>(row));
    Hide();
    Close();
    if (F_igrac) F_igrac->Show();
}

void TF_SCEN::FormClose() {
    // Lets go of the panel's pixels while the window is closed. FormActivate gives the bitmap its
    // size again.
    MissionDetailsBitmap.Clear();
}

void TF_SCEN::btMINIMIZEClick() {
    Application.Minimize();
}
