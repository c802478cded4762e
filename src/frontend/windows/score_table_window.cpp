/*
 * Shows the score table of one mission and, after a mission has ended, enters the new score in it.
 * FormActivate decides by Tag: 101 opens the first listed mission for browsing, while other values
 * open the current scenario and insert the score once per showing. ShowScenarioTable loads
 * ScoreTable and ScoreTableNumber, and DrawScoreTable paints from ScoreTable, so a change of
 * mission has to load first and repaint afterwards.
 */
#include "frontend/windows/score_table_window.h"

#include "core/scenario_record.h"
#include "frontend/score_table_rules.h"
#include "frontend/windows/main_menu_window.h"
#include "frontend/windows/pixel_fonts.h"
#include "frontend/windows/score_submission_window.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/canvas_helpers.h"
#include "platform/dialogs.h"

TF_SKOR* F_SKOR = nullptr;

namespace {
constexpr i32 OpenedFromMenu = 101;
constexpr int NameColumn = 22, AgencyColumn = 160, TimeColumn = 340, ScoreColumn = 665;

int RowTop(int k) {
    // Rows are 34 pixels apart. Rank 1 is written at 102, two pixels below the top of its silver
    // band at 100.
    return 68 + 34 * k;
}

// Told once per damaged file, as the new file beside it is whole.
void TellDamagedTableKept(const std::string& keptPath) {
    ShowMessageBox("The score table of this mission could not be read: its file was damaged.\n"
                   "The damaged file is kept as " +
                       keptPath + "\nand the table starts again with your score.",
                   Application.Title, MessageKind::Warning);
}
} // namespace

TF_SKOR::TF_SKOR()
    : Form({"TF_SKOR", "F_SKOR", FormKind::FullScreen, 792, 502}), CBLISTA(*this), lbImeSCENA(*this),
      Label1(*this, "Score Table"), Label2(*this, "Score Table"),
      sbtSubmit(*this, "Submit Your Score to the Web"), btClose(*this, "Close"), btMINIMIZE(*this, "_") {
    CBLISTA.SetBounds(16, 16, 233, 21);
    CBLISTA.OnChange = [this] { CBLISTAChange(); };

    lbImeSCENA.SetFont(ArialPixels(19, fsBold | fsUnderline, Yellow));
    lbImeSCENA.SetTransparent(true);
    lbImeSCENA.SetAlignment(Alignment::Center);
    lbImeSCENA.SetBounds(281, 36, 240, 24);

    // The black copy lies one pixel right of the red one and two below it, as its shadow.
    Label1.SetFont(ArialPixels(19, fsBold, RGB(0, 0, 0)));
    Label1.SetTransparent(true);
    Label1.SetBounds(345, 9, 120, 24);
    Label2.SetFont(ArialPixels(19, fsBold, Red));
    Label2.SetTransparent(true);
    Label2.SetBounds(344, 7, 120, 24);

    sbtSubmit.SetBounds(296, 446, 200, 30);
    sbtSubmit.OnClick = [this] { sbtSubmitClick(); };
    btClose.SetBounds(683, 3, 75, 25);
    btClose.OnClick = [this] { btCloseClick(); };
    btMINIMIZE.SetBounds(767, 2, 22, 22);
    btMINIMIZE.OnClick = [this] { btMINIMIZEClick(); };
}

void TF_SKOR::FormShow() {
    // A window can be activated again while it is open, but this runs when it is shown. Clearing
    // the flag here allows one score for each showing.
    scoreEntered_ = false;
}

void TF_SKOR::FormActivate() {
    FillScoreTableList();
    if (Tag == OpenedFromMenu) {
        ShowScenarioTable(ScenarioFromListPosition(1));
        CBLISTA.SetItemIndex(0);
        return;
    }
    ShowScenarioTable(GameState.ScenarioNumber);
    CBLISTA.SetItemIndex(1);
    // ShowScenarioTable must have run by now, since it sets ScoreTableNumber; 0 means the scenario
    // is not defined and there is no table to enter a score in.
    if (!scoreEntered_ && ScoreTableNumber != 0) {
        // Set before the insertion and its message box, so that an activation after the box closes
        // does not enter the score a second time.
        scoreEntered_ = true;
        const ScoreEntry entry = InsertScore(ScoreTableNumber);
        if (!entry.DamagedCopy.empty()) TellDamagedTableKept(entry.DamagedCopy);
    }
}

void TF_SKOR::FillScoreTableList() {
    CBLISTA.Clear();
    for (const std::string& entry : ScoreTableListEntries()) CBLISTA.AddItem(entry);
}

// A slot that holds no mission shows an empty table under no name.
void TF_SKOR::ShowScenarioTable(u8 scenario) {
    // Emptied first, so that rows of the mission shown before cannot remain.
    ScoreTable.Fill(EmptyScoreRecord);
    // The range is tested before the index is used, so a number outside 1 to ScenarioCount does
    // not reach the array.
    const bool defined = scenario >= 1 && scenario <= ScenarioCount && Scenarios[scenario].Number != 0;
    ScoreTableNumber = defined ? Scenarios[scenario].TableNumber : 0;
    lbImeSCENA.SetCaption(defined ? Scenarios[scenario].Name.Str() : "");
    if (defined) ReadScoreTable(ScoreTableNumber);
}

void TF_SKOR::FormPaint() {
    Bitmap background;
    background.LoadFromGameFile("\\SLI\\SCR\\full\\NEBOhel.JPG");
    Canvas().Draw(0, 0, background);
    DrawScoreTable();
}

void TF_SKOR::DrawScoreTable() {
    ::Canvas& canvas = Canvas();
    canvas.Pen.Color = Silver;
    canvas.Brush.Style = BrushStyle::Solid;
    canvas.Brush.Color = Silver;
    // Band 0 carries the headings and the others one rank each. A band is 17 pixels high with a
    // gap of 17 below it: band 1 covers 100 to 117, and the next starts at 134.
    for (int k = 0; k <= ScoreTableSize; ++k) canvas.Rectangle(2, 66 + 34 * k, 798, 83 + 34 * k);

    canvas.Brush.Style = BrushStyle::Clear;
    SetCanvasFont(canvas, "Arial", 9, fsBold, Red);
    canvas.TextOut(NameColumn, 66, "NAME");
    canvas.TextOut(AgencyColumn, 66, AgencyWord);
    canvas.TextOut(TimeColumn, 66, "TIME");
    canvas.TextOut(ScoreColumn, 66, "SCORE");

    canvas.Font.Name = "arial";
    canvas.Font.Size = 10;
    for (int k = 1; k <= ScoreTableSize; ++k) {
        // Set again in each pass, because a filled row ends with plain navy text.
        canvas.Font.Style = fsBold;
        canvas.Font.Color = Red;
        canvas.TextOut(3, RowTop(k), std::to_string(k));
        const ScoreRecord& record = ScoreTable[k];
        // A score of 0 or less counts as an unused place: its rank number stands alone.
        if (record.Score <= 0) continue;
        canvas.TextOut(ScoreColumn, RowTop(k), std::to_string(record.Score));
        canvas.Font.Color = Navy;
        canvas.TextOut(NameColumn, RowTop(k), record.PlayerName.View());
        canvas.TextOut(AgencyColumn, RowTop(k), record.AgencyName.View());
        canvas.Font.Style = 0;
        canvas.TextOut(TimeColumn, RowTop(k), ScoreTimeText(record));
    }
}

void TF_SKOR::CBLISTAChange() {
    const int chosen = CBLISTA.ItemIndex();
    // Position 0 stands for no choice. Ignoring it also makes the reset to 0 at the end harmless
    // should that raise OnChange again.
    if (chosen <= 0) return;
    const u8 scenario = ScenarioFromListPosition(chosen);
    GameState.ScenarioNumber = scenario;
    ShowScenarioTable(scenario);
    // The table is drawn only while painting, so the newly loaded one needs a repaint to appear.
    Invalidate();
    CBLISTA.SetItemIndex(0);
}

void TF_SKOR::FormClose() {
    // Both the mission end, with Tag 1, and the menu, with 101, lead back to the main menu. With a
    // Tag of 0 or less the window just closes.
    if (Tag > 0) ReturnToMainMenu();
}

void TF_SKOR::btCloseClick() {
    Close();
}

void TF_SKOR::btMINIMIZEClick() {
    Application.Minimize();
}

void TF_SKOR::sbtSubmitClick() {
    if (FSUBMIT) FSUBMIT->ShowModal();
}
