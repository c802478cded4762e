// The hub's command column: the market, the stations, the escort, the four
// country actions, help, statistics, briefing, saving and leaving, the
// leave-country lock and the tutorial's prompts on the hub.
#include "campaign/country_actions.h"
#include "campaign/enemy_movements.h"
#include "campaign/mission_goal.h"
#include "campaign/windows/escort_window.h"
#include "campaign/windows/hub_command_run.h"
#include "campaign/windows/hub_window.h"
#include "campaign/windows/market_window.h"
#include "campaign/windows/side_panels.h"
#include "campaign/windows/station_list_window.h"
#include "campaign/windows/station_purchase_window.h"
#include "campaign/windows/station_window.h"
#include "combat/encounter_start.h"
#include "combat/windows/battle_window.h"
#include "combat/windows/encounter_window.h"
#include "core/country_record.h"
#include "core/sound_effects.h"
#include "core/windows/shared_images.h"
#include "frontend/mission_statistics.h"
#include "frontend/save_game.h"
#include "frontend/windows/briefing_window.h"
#include "frontend/windows/main_menu_window.h"
#include "frontend/windows/mission_end_window.h"
#include "frontend/windows/pixel_fonts.h"
#include "frontend/windows/quick_help_window.h"
#include "frontend/windows/tutorial_drawing.h"
#include "frontend/windows/tutorial_window.h"
#include "platform/application.h"
#include "platform/canvas_helpers.h"
#include "platform/canvas_state.h"

#include <QWidget>

namespace {
constexpr i32 QuickHelpHubPage = 1;
constexpr i32 StationBought = 1;
constexpr i32 FirstHubChapter = 20, VisitStationChapter = 35, RobBankChapter = 50, LastChapter = 60;
constexpr u8 HintPointsRight = 3;

// Each click runs as one command of the hub.
std::function<void()> AsHubCommand(const std::function<void()>& click) {
    // The click is captured by copy: the button keeps the handler long after the temporary passed
    // to PlaceLarge or PlaceSmall is gone.
    return [click] { RunHubCommand(click); };
}

// A large command: its caption with the glyph on its right.
void PlaceLarge(SpeedButton& button, int left, int top, const char* caption, const char* hint,
                const std::function<void()>& click) {
    button.SetBounds(left, top, 89, 35);
    button.SetCaption(caption);
    button.SetFont(ArialPixels(11, fsBold, Black));
    // Under a right-to-left layout Qt mirrors icon and text, which is what moves the glyph behind
    // the caption.
    button.Widget()->setLayoutDirection(Qt::RightToLeft);
    if (*hint) button.SetHint(hint);
    button.OnClick = AsHubCommand(click);
}

void PlaceSmall(SpeedButton& button, int left, int top, const std::function<void()>& click) {
    button.SetBounds(left, top, 60, 17);
    button.SetFont(ArialPixels(11, 0, Black));
    button.OnClick = AsHubCommand(click);
}

} // namespace

void Tf_mapa::PlaceCommandButtons() {
    // Two columns of large commands share the 183 pixels of the panel: 89 wide from 2 and from 92,
    // so the second ends at 181.
    panelDugmici.SetBounds(616, 240, 183, 178);
    PlaceLarge(sbtBUY, 2, 0, "Market", "Buy/Sell goods or Hire units for your Agency",
               [this] { sbtBUYClick(); });
    PlaceLarge(sbtBAZA, 2, 36, "Station", "Establish/upgrade your Agency Station in current country",
               [this] { sbtBAZAClick(); });
    PlaceLarge(sbtBAZEpregled, 2, 72, "Stations", "View all your Agency Stations in the world",
               [this] { sbtBAZEpregledClick(); });
    PlaceLarge(sbtPRATNJA, 2, 107, "Escort", "View/Sell/Repair your Agency Escort Units ",
               [this] { sbtPRATNJAClick(); });
    PlaceLarge(sbtBANKA, 92, 107, "Rob Bank", "Try to rob local country bank", [this] { sbtBANKAClick(); });
    PlaceLarge(sbtCoup, 92, 1, "Coup", "", [this] { sbtCoupClick(); });
    PlaceLarge(sbtMurder, 92, 35, "Eliminate", "", [this] { sbtMurderClick(); });
    PlaceLarge(sbtSteal, 92, 71, "Espionage", "", [this] { sbtStealClick(); });
    PlaceSmall(sbtMission, 4, 143, [this] { sbtMissionClick(); });
    PlaceSmall(sbtStats, 4, 160, [this] { sbtStatsClick(); });
    PlaceSmall(sbtMenu, 65, 143, [this] { sbtMenuClick(); });
    PlaceSmall(sbtSave, 65, 159, [this] { sbtSaveClick(); });
    sbtHelp.SetBounds(156, 149, 25, 27);
    sbtHelp.SetFont(ArialPixels(13, fsBold, Black));
    sbtHelp.SetHint("Quick Help");
    sbtHelp.OnClick = AsHubCommand([this] { sbtHelpClick(); });
}

void Tf_mapa::ShowStationGlyph() {
    sbtBAZA.SetGlyph(HasStationInCountry(GameState.CurrentCountry) ? VisitGlyph : EstablishGlyph);
}

void Tf_mapa::UpdateActionButtons() {
    // Any value other than 1 locks the actions. Mission, statistics, menu, save and help are left
    // out of the list, so the player can still save or quit while the leave notice is shown.
    const bool mayAct = GameState.MayActHere == 1;
    lbLEAVE.SetVisible(!mayAct);
    for (SpeedButton* button :
         {&sbtBUY, &sbtPRATNJA, &sbtBAZA, &sbtBAZEpregled, &sbtBANKA, &sbtCoup, &sbtMurder, &sbtSteal})
        button->SetEnabled(mayAct);
}

void Tf_mapa::EndWhenMissionWon() {
    // Reacts to result 1 alone and is called after a command's modal window has returned, so the
    // hub does not close underneath it.
    if (GameState.MissionResult == 1) CloseHubIntoMissionEnd();
}

void Tf_mapa::sbtBUYClick() {
    PlaySoundEffect(ClickSound);
    if (F_BUY) {
        OpenMarketScreen();
        F_BUY->ShowModal();
    }
    EndWhenMissionWon();
}

void Tf_mapa::sbtBAZAClick() {
    PlaySoundEffect(ClickSound);
    // With a station here the click visits it and ends; the purchase path below is only for a
    // country without one.
    if (HasStationInCountry(GameState.CurrentCountry)) {
        if (F_BAZA) {
            F_BAZA->InitStationScreen();
            F_BAZA->ShowModal();
        }
        EndWhenMissionWon();
        return;
    }
    if (!F_BaKu) return;
    // Cleared first, so that a 1 left from an earlier purchase is not taken for a new one when the
    // window closes without buying.
    F_BaKu->Tag = 0;
    F_BaKu->ShowModal();
    if (F_BaKu->Tag != StationBought) return;
    // The hub stayed on screen behind the dialog, so the agency panel and the map are redrawn by
    // hand to show the new station.
    DrawAgencyPanel(Canvas(), 600, 415);
    DrawMap();
    // The goal is checked before the result is read, so a station that completes the mission ends
    // it within this same click.
    CheckMissionGoal(0, GoalModePlain);
    EndWhenMissionWon();
}

void Tf_mapa::sbtBAZEpregledClick() {
    PlaySoundEffect(ClickSound);
    // Without any station the click only makes its sound.
    if (AnyStationPlaced() && F_Baza3) F_Baza3->ShowModal();
}

void Tf_mapa::sbtPRATNJAClick() {
    PlaySoundEffect(ClickSound);
    if (F_pratnja) {
        LayoutEscortForm();
        F_pratnja->ShowModal();
    }
    EndWhenMissionWon();
}

void Tf_mapa::sbtBANKAClick() {
    RunCountryAction(BankRobberyAction);
}

void Tf_mapa::sbtCoupClick() {
    // Tested before RunCountryAction, so a refused coup shows its reason and starts no encounter,
    // and the actions are not locked by it.
    if (CoupRefused(GameState.CurrentCountry)) {
        ShowMessage(CoupRefusalText(GameState.CurrentCountry));
        return;
    }
    RunCountryAction(CoupAction);
}

void Tf_mapa::sbtMurderClick() {
    RunCountryAction(EliminationAction);
}

void Tf_mapa::sbtStealClick() {
    RunCountryAction(EspionageAction);
}

// Shared path of the four country actions: optional briefing, encounter, battle window, then the
// lock and the end of the mission. The order matters, as the last two steps depend on what the
// encounter left behind.
void Tf_mapa::RunCountryAction(u8 event) {
    PlaySoundEffect(ClickSound);
    // Read once, so that the briefing and the encounter refer to the same country whatever happens
    // while the modal windows are open.
    const u8 here = GameState.CurrentCountry;
    if (ActionNeedsBriefing(event) && F_poruka) {
        // Tag carries the briefing's number in and the player's answer out. Declining returns
        // before StartEncounter, so the action costs no lock and can be tried again.
        F_poruka->Tag = ActionBriefingTag(event, here);
        F_poruka->ShowModal();
        if (F_poruka->Tag == BriefingDeclined) return;
    }
    StartEncounter(event, here, here);
    if (F_COMBAT) F_COMBAT->ShowModal();
    if (LockActionsAfterCountryAction()) UpdateActionButtons();
    // Asks MissionDecided, not EndWhenMissionWon, which would let the hub go on after any result
    // other than 1.
    if (MissionDecided()) CloseHubIntoMissionEnd();
}

void Tf_mapa::sbtHelpClick() {
    if (!F_QHELP) return;
    F_QHELP->Tag = QuickHelpHubPage;
    F_QHELP->ShowModal();
}

void Tf_mapa::sbtStatsClick() {
    if (!F_pobeda) return;
    F_pobeda->Tag = StatisticsMode;
    F_pobeda->ShowModal();
}

void Tf_mapa::sbtMissionClick() {
    if (F_misija) F_misija->ShowModal();
}

// A cancelled dialog writes nothing; a failed write reaches the error box.
void Tf_mapa::sbtSaveClick() {
    // Folder and name are set on each click, replacing what the previous use of the dialog left in
    // them.
    DLsave.InitialDir = SaveFolder();
    DLsave.FileName = ProposedSaveName();
    if (DLsave.Execute()) SaveGame(DLsave.FileName);
}

void Tf_mapa::sbtMenuClick() {
    if (!AskYesNo("Are you sure you want to quit the game?")) return;
    // The hub is hidden and closed before the main menu returns. All of this still runs inside a
    // hub command, so a step handed to AfterHubCommands meanwhile waits until this click has
    // ended.
    Hide();
    Close();
    ReturnToMainMenu();
}

void Tf_mapa::btMINIMIZEClick() {
    Application.Minimize();
}

// Runs every 500 ms while the timer is on. A tick with the hub hidden is skipped but leaves the
// timer running; without a tutorial the timer switches itself off.
void Tf_mapa::Timer1Timer() {
    if (!Visible()) return;
    if (GameState.TutorialActive == 0) {
        Timer1.SetEnabled(false);
        return;
    }
    if (!F_tut || F_tut->Visible()) return;
    // The tutorial window's Tag holds the chapter reached: 20 and 60 open the window, 35 and 50
    // draw a prompt on the hub, and other values do nothing.
    const i32 chapter = F_tut->Tag;
    if (chapter == FirstHubChapter || chapter == LastChapter) {
        // Not under a command's windows: the last chapter resets the game, and
        // the command would go on with the reset records when they close.
        if (HubCommandUnderway() || InputBlocked()) return;
        // Ticks that arrive while this modal window is open end at the Visible test above, so it
        // is not opened twice.
        F_tut->ShowModal();
        Timer1.SetEnabled(false);
        return;
    }
    if (chapter != VisitStationChapter && chapter != RobBankChapter) return;
    ::Canvas& canvas = Canvas();
    // The prompt goes straight onto the window and is drawn again at each tick, so one wiped by a
    // repaint comes back within about half a second. The guard restores the canvas state for the
    // hub's other drawing.
    CanvasStateGuard keep(canvas);
    SetCanvasFont(canvas, "Arial", 12, fsBold, Black);
    // A clear brush lets the map show through behind the letters.
    canvas.Brush.Style = BrushStyle::Clear;
    if (chapter == VisitStationChapter) {
        ShadowedText(canvas, 410, 282, "Click Visit Station", Red, Yellow);
        DrawHintArrow(600, 290, HintPointsRight, canvas, 1);
        return;
    }
    ShadowedText(canvas, 500, 297, "Click", Red, Yellow);
    ShadowedText(canvas, 500, 317, "Rob The Bank", Red, Yellow);
    DrawHintArrow(610, 355, HintPointsRight, canvas, 1);
}
