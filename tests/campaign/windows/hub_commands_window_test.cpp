/*
 * Drives the hub window's commands by calling their OnClick handlers directly and judges them by
 * what they leave behind: which window came up modally and with which Tag, what GameState holds,
 * and whether the hub is still visible. Tests set GameState up before OpenHub and register an
 * answer before the click, because a modal window blocks inside OnClick until the fixture's poll
 * timer closes it. The record that answers.On returns then tells how often the window was shown
 * and the Tag it carried before the answer ran.
 */
#include "campaign/country_actions.h"
#include "campaign/day_cycle_screens.h"
#include "campaign/windows/daily_report_window.h"
#include "campaign/windows/escort_window.h"
#include "campaign/windows/market_window.h"
#include "campaign/windows/station_list_window.h"
#include "campaign/windows/station_purchase_window.h"
#include "campaign/windows/station_window.h"
#include "combat/windows/battle_window.h"
#include "combat/windows/encounter_window.h"
#include "core/agency_stations.h"
#include "core/combat_setup.h"
#include "core/scenario_record.h"
#include "core/windows/shared_images.h"
#include "frontend/save_game.h"
#include "frontend/windows/briefing_window.h"
#include "frontend/windows/main_menu_window.h"
#include "frontend/windows/mission_end_window.h"
#include "frontend/windows/quick_help_window.h"
#include "frontend/windows/tutorial_window.h"
#include "hub_fixture.h"

#include <QIcon>
#include <QToolButton>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class HubCommandsTest : public HubTest {
  protected:
    // The commands that follow GameState.MayActHere. Help and save are left out because they must
    // stay enabled while these are locked. The addresses are taken from f_mapa at each call, so a
    // list should not outlive the session that owns the window.
    std::vector<SpeedButton*> LockedButtons() const {
        return {&f_mapa->sbtBUY,   &f_mapa->sbtPRATNJA, &f_mapa->sbtBAZA,   &f_mapa->sbtBAZEpregled,
                &f_mapa->sbtBANKA, &f_mapa->sbtCoup,    &f_mapa->sbtMurder, &f_mapa->sbtSteal};
    }
    // The glyph the station command shows, as a picture.
    QImage StationGlyph() const {
        auto* button = static_cast<QToolButton*>(f_mapa->sbtBAZA.Widget());
        // Rendered at the button's own icon size and brought to RGB32, because two QImages only
        // compare equal when size and format match as well as the pixels.
        return button->icon().pixmap(button->iconSize()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    static QImage Picture(const Bitmap& glyph) {
        return WithTransparentColour(glyph.Image(), glyph.TransparentColour())
            .convertToFormat(QImage::Format_RGB32);
    }
    // Holds once the command that ended the mission has returned. The end window is F_pobeda with
    // Tag 0; the statistics button opens the same form with Tag 1, so visibility alone would not
    // tell the two apart.
    void ExpectMissionEnded() const {
        EXPECT_FALSE(f_mapa->Visible());
        EXPECT_TRUE(F_pobeda->Visible());
        EXPECT_EQ(F_pobeda->Tag, 0);
        EXPECT_TRUE(f_mapa->MapBitmap.Empty()) << "closing frees the map";
    }
};

TEST_F(HubCommandsTest, TheStationCommandEstablishesWhereThereIsNoneAndAMetGoalEndsTheMission) {
    GameState.MissionGoal = GoalEstablishBase;
    GameState.GoalTarget = 1;
    GameState.GoalAmount = 1;
    OpenHub();
    EXPECT_EQ(StationGlyph(), Picture(EstablishGlyph));
    // A leftover 9 proves that the command resets the Tag before it shows the window. The record
    // keeps the Tag from before the answer runs, so 0 is expected below although the answer writes
    // 1.
    F_BaKu->Tag = 9;
    auto purchase = answers.On(F_BaKu, [] {
        PlaceStation(France, 1, true);
        F_BaKu->Tag = 1;
    });
    f_mapa->sbtBAZA.OnClick();
    EXPECT_EQ(purchase->Shown, 1);
    EXPECT_EQ(purchase->Tag, 0);
    EXPECT_EQ(GameState.MissionResult, 1);
    ExpectMissionEnded();
    // One sound for the button, although a purchase window and the mission's end followed from it.
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(HubCommandsTest, NoStationBoughtChangesNothing) {
    GameState.MissionGoal = GoalEstablishBase;
    GameState.GoalTarget = 1;
    GameState.GoalAmount = 0; // met already, but only a purchase checks it here
    OpenHub();
    // An answer without a function just closes the window, so neither a station nor a Tag of 1 is
    // left behind and the command must treat it as no purchase.
    answers.On(F_BaKu);
    f_mapa->sbtBAZA.OnClick();
    EXPECT_EQ(GameState.MissionResult, 0);
    EXPECT_TRUE(f_mapa->Visible());
}

TEST_F(HubCommandsTest, AStationHereIsVisitedAndAWinThereEndsTheMissionWhenItCloses) {
    PlaceStation(France, 2, true);
    OpenHub();
    EXPECT_EQ(StationGlyph(), Picture(VisitGlyph));
    // The window that should not appear gets an answer too. If it came up by mistake, the poll
    // would close it and Shown would count it, whereas an unanswered modal window would block the
    // click for good.
    auto purchase = answers.On(F_BaKu);
    auto visit = answers.On(F_BAZA, [] { GameState.MissionResult = 1; });
    f_mapa->sbtBAZA.OnClick();
    EXPECT_EQ(visit->Shown, 1);
    EXPECT_EQ(purchase->Shown, 0);
    ExpectMissionEnded();
}

TEST_F(HubCommandsTest, TheStationListOpensOnlyWithAStationSomewhere) {
    OpenHub();
    auto list = answers.On(F_Baza3);
    f_mapa->sbtBAZEpregled.OnClick();
    // Lets anything the click may have queued run before the list is judged not to have opened.
    // The answer was not used up, so the second click below is served by the same record.
    QCoreApplication::processEvents();
    EXPECT_EQ(list->Shown, 0);
    EXPECT_EQ(Clicks(), 1) << "only the click";
    // Country 26 is not the current one, which is France, number 5: a station anywhere is enough
    // for the list.
    PlaceStation(26, 1, true);
    f_mapa->sbtBAZEpregled.OnClick();
    EXPECT_EQ(list->Shown, 1);
}

TEST_F(HubCommandsTest, MarketAndEscortEndTheMissionOnlyWhenItWasWonThere) {
    struct Case {
        // A pointer to member names the button independently of the window object; it is applied
        // to f_mapa only when the case runs.
        SpeedButton Tf_mapa::*button;
        Form* window;
        u8 result;
        bool ends;
    };
    const Case cases[] = {{&Tf_mapa::sbtBUY, F_BUY, 1, true},
                          {&Tf_mapa::sbtBUY, F_BUY, 255, false},
                          {&Tf_mapa::sbtPRATNJA, F_pratnja, 1, true},
                          {&Tf_mapa::sbtPRATNJA, F_pratnja, 0, false}};
    for (const Case& c : cases) {
        // An earlier case may have won the mission, closed the hub and left the end window open.
        // Without this reset and the OpenHub below, its outcome would be read as this one's.
        GameState.MissionResult = 0;
        F_pobeda->Hide();
        OpenHub();
        // Copied so that the answer can capture it by value: the fixture keeps the function in its
        // list after this pass of the loop is over.
        const u8 result = c.result;
        auto seen = answers.On(c.window, [result] { GameState.MissionResult = result; });
        (f_mapa->*c.button).OnClick();
        EXPECT_EQ(seen->Shown, 1) << c.window->Name();
        EXPECT_EQ(f_mapa->Visible(), !c.ends) << c.window->Name() << " " << int(c.result);
        EXPECT_EQ(F_pobeda->Visible(), c.ends);
    }
}

TEST_F(HubCommandsTest, ACoupIsRefusedWhereTheAgencyHasABase) {
    PlaceStation(France, 5, true);
    OpenHub();
    // This answer stays pending through the refused coup, which must not open the briefing, and is
    // then used by the elimination further down.
    auto briefing = answers.On(F_poruka);
    f_mapa->sbtCoup.OnClick();
    QCoreApplication::processEvents();
    EXPECT_EQ(briefing->Shown, 0);
    ASSERT_EQ(session->dialogs.Messages.size(), 1u);
    EXPECT_EQ(session->dialogs.Messages[0].Text, CoupRefusalText(France));
    // A refused command gives its message without the click sound.
    EXPECT_EQ(Clicks(), 0);

    // The other actions still run there.
    u16 fought = 0;
    // The event is read while the battle window is up, which shows that CombatSetup was filled in
    // before the window was shown.
    auto battle = answers.On(F_COMBAT, [&fought] { fought = CombatSetup.Event; });
    f_mapa->sbtMurder.OnClick();
    EXPECT_EQ(briefing->Shown, 1);
    // The Tag carries both action and country: 48000 + 5 = 48005 for an elimination in France,
    // against 47005 for a theft there.
    EXPECT_EQ(briefing->Tag, 48000 + France);
    EXPECT_EQ(battle->Shown, 1);
    EXPECT_EQ(fought, EliminationAction);
}

TEST_F(HubCommandsTest, ADeclinedBriefingStartsNoEncounter) {
    OpenHub();
    // Cleared first, so that the 0 expected at the end means this command set up no encounter.
    CombatSetup.Event = 0;
    // A briefing closed with Tag 1 counts as declined. In the coup test the answer leaves the Tag
    // alone, and there the battle follows.
    auto briefing = answers.On(F_poruka, [] { F_poruka->Tag = 1; });
    auto battle = answers.On(F_COMBAT);
    f_mapa->sbtSteal.OnClick();
    QCoreApplication::processEvents();
    EXPECT_EQ(briefing->Tag, 47000 + France);
    EXPECT_EQ(battle->Shown, 0);
    EXPECT_EQ(CombatSetup.Event, 0);
    EXPECT_TRUE(f_mapa->Visible());
}

TEST_F(HubCommandsTest, ARobberyThatMakesTheAgencyLeaveLocksTheActionsOutsideTheTutorial) {
    for (u8 tutorial : {0, 1}) {
        GameState.TutorialActive = tutorial;
        // The first pass, outside the tutorial, ends with the flag at 0 and the buttons locked.
        // The flag and the UpdateActionButtons call below undo that before the tutorial's pass.
        GameState.MayActHere = 1;
        OpenHub();
        f_mapa->UpdateActionButtons();
        auto briefing = answers.On(F_poruka);
        u16 fought = 0;
        auto battle = answers.On(F_COMBAT, [&fought] {
            fought = CombatSetup.Event;
            // An outcome of 101 left by the battle is what makes the agency leave: MayActHere
            // drops to 0, unless the tutorial is active.
            GameState.EncounterOutcome = 101;
        });
        f_mapa->sbtBANKA.OnClick();
        QCoreApplication::processEvents();
        EXPECT_EQ(briefing->Shown, 0) << "no briefing before a robbery";
        EXPECT_EQ(battle->Shown, 1);
        EXPECT_EQ(fought, BankRobberyAction);
        const bool locked = tutorial == 0;
        EXPECT_EQ(GameState.MayActHere, locked ? 0 : 1);
        EXPECT_EQ(f_mapa->lbLEAVE.Visible(), locked);
        for (SpeedButton* button : LockedButtons()) EXPECT_EQ(button->Enabled(), !locked);
        EXPECT_TRUE(f_mapa->sbtHelp.Enabled());
        EXPECT_TRUE(f_mapa->sbtSave.Enabled());
        f_mapa->Hide();
    }
    // The next departure frees them.
    GameState.MayActHere = 1;
    f_mapa->UpdateActionButtons();
    EXPECT_FALSE(f_mapa->lbLEAVE.Visible());
    for (SpeedButton* button : LockedButtons()) EXPECT_TRUE(button->Enabled());
}

TEST_F(HubCommandsTest, AMissionLostInACountryActionEndsIt) {
    OpenHub();
    // A result of 255 ends the mission when it comes from a country action, while the same value
    // left by the market window keeps the hub open.
    answers.On(F_COMBAT, [] { GameState.MissionResult = 255; });
    f_mapa->sbtBANKA.OnClick();
    ExpectMissionEnded();
}

TEST_F(HubCommandsTest, HelpStatisticsAndBriefingOpenWithTheirTags) {
    OpenHub();
    // Both Tags are cleared so that the 1 read later can only come from the commands.
    F_QHELP->Tag = 0;
    F_pobeda->Tag = 0;
    auto help = answers.On(F_QHELP);
    f_mapa->sbtHelp.OnClick();
    EXPECT_EQ(help->Tag, 1);
    auto statistics = answers.On(F_pobeda);
    f_mapa->sbtStats.OnClick();
    EXPECT_EQ(statistics->Tag, 1);
    auto briefing = answers.On(F_misija);
    f_mapa->sbtMission.OnClick();
    EXPECT_EQ(briefing->Shown, 1);
    EXPECT_TRUE(f_mapa->Visible());
}

TEST_F(HubCommandsTest, SavingProposesTheMissionAndTimeInTheSaveFolder) {
    GameState.Day = 12;
    GameState.Hour = 9;
    GameState.Minute = 30;
    OpenHub();
    // The process number keeps test runs side by side from touching each other's file. The path
    // has no extension, so the ".sav" looked for below must be added by the save command.
    const fs::path file = fs::temp_directory_path() / ("karvossa-hub-" + std::to_string(::getpid()));
    fs::remove(file.string() + ".sav");
    RecordingDialogs& dialogs = session->dialogs;
    // Answers are used in order, one for each dialog: the first click is cancelled and the second
    // gets the path.
    dialogs.FileAnswers.push_back(std::nullopt);
    dialogs.FileAnswers.push_back(file.string());
    f_mapa->sbtSave.OnClick();
    ASSERT_EQ(dialogs.FileRequests.size(), 1u);
    // Mission name, " T", then day 12, hour 9 and minute 30 run together, the hour without a
    // leading zero.
    EXPECT_EQ(dialogs.FileRequests[0].FileName, "Hub Test T12930");
    EXPECT_EQ(dialogs.FileRequests[0].InitialFolder, SaveFolder());
    EXPECT_FALSE(fs::exists(file.string() + ".sav")) << "a cancelled dialog writes nothing";
    f_mapa->sbtSave.OnClick();
    EXPECT_TRUE(fs::exists(file.string() + ".sav"));
    fs::remove(file.string() + ".sav");
}

TEST_F(HubCommandsTest, SavingMakesTheSaveFolderAgainWhenAPlayerDeletedIt) {
    OpenHub();
    const fs::path root = fs::temp_directory_path() / ("karvossa-no-save-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    const std::string generated = GameFolder;
    GameFolder = root.string();
    RecordingDialogs& dialogs = session->dialogs;
    dialogs.FileAnswers.push_back(std::nullopt);
    f_mapa->sbtSave.OnClick();
    // Put back before the assertions, since a failing ASSERT leaves the test at once and would
    // hand the temporary folder on to later tests.
    GameFolder = generated;
    ASSERT_EQ(dialogs.FileRequests.size(), 1u);
    EXPECT_EQ(dialogs.FileRequests[0].InitialFolder, (root / "SAVE").string());
    EXPECT_TRUE(fs::is_directory(root / "SAVE")) << "the dialog opens inside it";
    fs::remove_all(root);
}

TEST_F(HubCommandsTest, LeavingAsksFirstAndYesGoesBackToTheMenu) {
    GameState.Cash = 777;
    OpenHub();
    RecordingDialogs& dialogs = session->dialogs;
    // No answer is queued for this first question, and the hub stays as with a no: still visible,
    // with the cash untouched.
    f_mapa->sbtMenu.OnClick();
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text, "Are you sure you want to quit the game?");
    EXPECT_TRUE(f_mapa->Visible());
    EXPECT_EQ(GameState.Cash, 777);

    dialogs.YesNoAnswers.push_back(true);
    f_mapa->sbtMenu.OnClick();
    EXPECT_FALSE(f_mapa->Visible());
    EXPECT_TRUE(F_MENI->Visible());
    // Going back to the menu restores the game state from its template, so the 777 is gone.
    EXPECT_EQ(GameState.Cash, GameStateTemplate.Cash);
}

TEST_F(HubCommandsTest, TheTutorialTimerPointsAtTheStationAndOpensTheHubsChapters) {
    GameState.TutorialActive = 1;
    OpenHub();
    // With Tag 35 the timer only draws the hint and keeps running; with Tag 20 below it opens the
    // chapter and stops.
    F_tut->Tag = 35;
    f_mapa->Timer1Timer();
    EXPECT_EQ(At(580, 290), qRgb(255, 0, 0)) << "the hint arrow left of its tip";
    EXPECT_TRUE(f_mapa->Timer1.Enabled());

    F_tut->Tag = 20;
    auto chapter = answers.On(F_tut);
    f_mapa->Timer1Timer();
    EXPECT_EQ(chapter->Shown, 1);
    EXPECT_FALSE(f_mapa->Timer1.Enabled());

    // The chapter has just stopped the timer, so it is started again by hand; otherwise the last
    // check would pass without the handler doing anything.
    f_mapa->Timer1.SetEnabled(true);
    GameState.TutorialActive = 0;
    f_mapa->Timer1Timer();
    EXPECT_FALSE(f_mapa->Timer1.Enabled()) << "no tutorial, no timer";
}

TEST_F(HubCommandsTest, TheDayCycleShowsItsReportBattlesButtonsAndEnd) {
    OpenHub();
    auto report = answers.On(F_noviDan);
    // DayCycleShown is the way the day cycle reaches the hub's screens. The report and battle
    // calls return once their window is closed, so the answers have to be registered first.
    DayCycleShown().ShowDailyReport(3);
    EXPECT_EQ(report->Tag, 3);
    auto battle = answers.On(F_COMBAT);
    DayCycleShown().ShowBattle();
    EXPECT_EQ(battle->Shown, 1);
    GameState.MayActHere = 0;
    DayCycleShown().UpdateActionButtons();
    EXPECT_TRUE(f_mapa->lbLEAVE.Visible());
    EXPECT_FALSE(f_mapa->sbtBUY.Enabled());
    DayCycleShown().ShowMissionEnd();
    ExpectMissionEnded();
}

} // namespace
