/*
 * Paints the full-screen mission briefing from the global game records and closes it on a click.
 * The background goes down first, then the mission text on the left of a dividing line at x 495
 * and the agency's units and stations on the right. The station block hangs below the unit cards,
 * so its top comes from the units' layout and is handed down. A timer brings in the tutorial's
 * chapter on this screen.
 */
#include "frontend/windows/briefing_window.h"

#include "campaign/windows/side_panels.h"
#include "campaign/windows/unit_card.h"
#include "core/country_record.h"
#include "core/unit_categories.h"
#include "core/windows/shared_images.h"
#include "frontend/briefing_layout.h"
#include "frontend/briefing_text.h"
#include "frontend/windows/mission_objective.h"
#include "frontend/windows/tutorial_window.h"
#include "platform/bitmap.h"
#include "platform/canvas_helpers.h"

TF_misija* F_misija = nullptr;

namespace {

// Leaves the colour alone: ShadowedText is given its colours, while the plain TextOut labels need
// Font.Color set before them.
void SetFont(Canvas& canvas, const char* name, int size, u8 style) {
    canvas.Font.Name = name;
    canvas.Font.Size = size;
    canvas.Font.Style = style;
}

} // namespace

TF_misija::TF_misija() : Form({"TF_misija", "F_misija", FormKind::FullScreen, 792, 543}) {
    Timer1.OnTimer = [this] { Timer1Timer(); };
}

void TF_misija::FormPaint() {
    ::Canvas& canvas = Canvas();
    // Loaded anew on each paint and drawn before the rest, since it would cover anything already
    // there.
    Bitmap background;
    background.LoadFromGameFile("\\SLI\\SCR\\FULL\\MISSION.JPG");
    canvas.Draw(0, 0, background);
    canvas.Pen.Color = Grey;
    canvas.MoveTo(495, 4);
    canvas.LineTo(495, 595);
    // A clear brush keeps TextOut from filling a box behind the letters, so the background shows
    // through.
    canvas.Brush.Style = BrushStyle::Clear;
    DrawBriefingText();
    DrawAgencyIntro();
    DrawImageCredit(5, 587, canvas, RGB(0, 0, 0), RGB(0, 0, 0), 5);
}

void TF_misija::DrawBriefingText() {
    ::Canvas& canvas = Canvas();
    const GameStateRecord& game = GameState;
    SetFont(canvas, "Courier New", 22, fsBold);
    ShadowedText(canvas, 5, 10, game.MissionName.Str(), Black, Red);

    SetFont(canvas, "Arial", 10, 0);
    canvas.Font.Color = Black;
    canvas.TextOut(5, 2, "Mission:");
    canvas.TextOut(5, 39, "Mission Objective:");
    canvas.TextOut(5, 73, "Mission Time:");

    SetFont(canvas, "Arial", 11, fsBold);
    ShadowedText(canvas, 5, 86, BriefingTimeText(game.MissionGoal, game.DeadlineDay), Black, Yellow);

    DrawMissionObjective(game.MissionGoal, game.GoalTarget, game.GoalAmount, game.DeadlineDay, canvas, 5, 52,
                         315, 5, BriefingLocation(game.MissionGoal, game.GoalAmount), false);

    const BriefingLines lines =
        BriefingTextBlock(game.MissionGoal, game.BriefingCode, RunningBriefingWords());
    SetFont(canvas, "Courier New", 13, fsBold);
    ShadowedText(canvas, 5, 264, "Mission Briefing", Black, Yellow);
    for (int k = 1; k <= 8; ++k) ShadowedText(canvas, 5, 310 + 23 * (k - 1), lines[k - 1], Black, Yellow);
    SetFont(canvas, "Courier New", 10, fsBold);
    for (int k = 9; k <= 12; ++k) ShadowedText(canvas, 5, 310 + 20 * (k + 1), lines[k - 1], Black, Yellow);
}

void TF_misija::DrawAgencyIntro() {
    ::Canvas& canvas = Canvas();
    SetFont(canvas, "Arial", 9, fsBold);
    ShadowedText(canvas, 500, 4, "YOUR AGENCY UNITS", Black, Yellow);
    SetFont(canvas, "Arial", 7, fsBold);
    ShadowedText(canvas, 500, 17, "-serve for attack, personal protection and station defense", Black,
                 Yellow);
    ShadowedText(canvas, 500, 30, "-units can be purchased/sold/repaired or transferred in stations", Black,
                 Yellow);

    // The units must come first, because their layout decides where the station block begins.
    const int top = DrawAgencyUnits();
    SetFont(canvas, "Arial", 9, fsBold);
    ShadowedText(canvas, 500, top, "YOUR AGENCY STATIONS", Black, Yellow);
    SetFont(canvas, "Arial", 7, fsBold);
    ShadowedText(canvas, 500, top + 13, "-inform about current market prices in country", Black, Yellow);
    ShadowedText(canvas, 500, top + 26, "-detect enemy movement and earn daily profit", Black, Yellow);
    DrawAgencyStations(top);
}

int TF_misija::DrawAgencyUnits() {
    const BriefingUnitLayout layout = BriefingUnitCards();
    for (const BriefingCard& card : layout.Cards) {
        // The card is drawn into the shared UnitCardBitmap, which the next turn draws over, so it
        // has to be copied to the form before that.
        DrawUnitCard(AgencyUnits[card.Slot].TypeNumber, 0, 0, 0, 1);
        Canvas().Draw(card.X, card.Y, UnitCardBitmap);
    }
    return layout.StationsTop;
}

void TF_misija::DrawAgencyStations(int top) {
    ::Canvas& canvas = Canvas();
    SetFont(canvas, "Arial", 7, fsBold);
    for (const BriefingCard& place : BriefingStationPlaces(top)) {
        const StationRecord& station = Stations[place.Slot];
        Bitmap picture;
        picture.LoadFromGameFile("\\SLI\\SCR\\BAZ\\B" + std::to_string(station.Type) + ".JPG", 4);
        canvas.Draw(place.X, place.Y, picture);
        // Flag numbers count from 1, the images from 0.
        FlagImages.Draw(canvas, place.X + 7, place.Y - 3, Countries[station.Country].FlagNumber - 1);
        const std::string name =
            StationTypes.Contains(station.Type) ? StationTypes[station.Type].Name.Str() : "";
        // Cut to five characters; a shorter or empty name passes through whole.
        ShadowedText(canvas, place.X, place.Y + 24, name.substr(0, 5), Black, Yellow);
    }
}

void TF_misija::FormClick() {
    Hide();
    Close();
}

// Opens the tutorial's chapter on the briefing once, the first time the
// briefing is seen in the tutorial.
void TF_misija::Timer1Timer() {
    // Chapter 5 goes on through pages 10 to 13, and the click on 13 leaves its hint on the
    // briefing.
    OpenTutorialChapterOnTimer(*this, Timer1, 5);
}
