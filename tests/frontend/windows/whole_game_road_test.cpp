// One game from the menu to a saved game and back, in a copy of the generated
// game folder: a new ordinary mission, a purchase on the market, a journey to
// a neighbouring country, the game saved, the way back to the menu, and the
// game loaded again, with the market opened over the loaded hub.
#include "../../campaign/windows/hub_fixture.h"
#include "campaign/windows/daily_report_window.h"
#include "campaign/windows/flight_window.h"
#include "campaign/windows/journey.h"
#include "campaign/windows/journey_window.h"
#include "campaign/windows/market_window.h"
#include "combat/windows/battle_window.h"
#include "core/unit_type.h"
#include "frontend/windows/briefing_window.h"
#include "frontend/windows/character_selection_window.h"
#include "frontend/windows/main_menu_window.h"
#include "frontend/windows/mission_selection_window.h"

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Snapshot {
    i32 Cash;
    u8 Country;
    u16 Day;
    u8 Hour, Minute;
    u16 CargoRows, FirstCargo;
    std::string Agency;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take() {
    return {GameState.Cash,   GameState.CurrentCountry, GameState.Day,       GameState.Hour,
            GameState.Minute, CargoHold[0].Number,      CargoHold[1].Number, GameState.AgencyName.Str()};
}

void StartOrdinaryMission() {
    F_MENI->Show();
    F_MENI->sbtNEW.OnClick();
    F_SCEN->DGsc1.SetRow(2);
    F_SCEN->DGsc1SelectCell(2);
    F_SCEN->btSELECT.OnClick();
    F_igrac->Repaint();
    F_igrac->DispatchMouseDown(MouseButton::Left, 0, 200, 120);
    F_igrac->edIMEfirme.SetText("Whole Road Ltd");
    QTimer::singleShot(0, [] { F_misija->Close(); });
    F_igrac->sbtIzabraoIgraca.OnClick();
}

// Buys one piece of the market's first row from inside the modal market.
void BuyFirstRowAndClose(i32& price) {
    QTimer::singleShot(0, [&price] {
        F_BUY->DG2.SetRow(1);
        F_BUY->dg2SelectCell(1);
        price = MarketView[1].Price;
        F_BUY->btkupi.OnClick();
        F_BUY->btCLOSE.OnClick();
    });
    f_mapa->sbtBUY.OnClick();
}

// A copy of the generated game folder for one test, so that the names and
// games it writes stay out of the build's folder; removed afterwards.
class GameFolderCopy {
  public:
    GameFolderCopy() {
        if (!fs::exists(GeneratedGameFolder() / "SLI")) return;
        fs::remove_all(path);
        fs::copy(GeneratedGameFolder(), path, fs::copy_options::recursive);
        made = true;
    }
    ~GameFolderCopy() { fs::remove_all(path); }
    GameFolderCopy(const GameFolderCopy&) = delete;
    GameFolderCopy& operator=(const GameFolderCopy&) = delete;

    const fs::path path = fs::temp_directory_path() / ("karvossa-whole-road-" + std::to_string(::getpid()));
    bool made = false;
};

TEST(WholeGameRoad, NewGameMarketJourneySaveMenuAndLoadKeepTheGame) {
    const GameFolderCopy folder;
    if (!folder.made) GTEST_SKIP() << "no generated game folder at " << GeneratedGameFolder();
    const fs::path& copy = folder.path;
    {
        GameFolderSession session(copy);
        RecordingDialogs& dialogs = session.dialogs;
        Settings.StartupScreenDone = 1;

        StartOrdinaryMission();
        ASSERT_TRUE(f_mapa->Visible());
        EXPECT_EQ(GameState.ScenarioNumber, 2);
        EXPECT_EQ(GameState.TutorialActive, 0);
        EXPECT_EQ(GameState.Day, 1);
        const i32 startingCash = GameState.Cash;
        const u8 home = GameState.CurrentCountry;

        i32 price = 0;
        BuyFirstRowAndClose(price);
        EXPECT_GT(price, 0);
        EXPECT_EQ(GameState.Cash, startingCash - price);
        ASSERT_EQ(CargoHold[0].Number, 1);
        EXPECT_EQ(CargoHold[1].Price, price);
        EXPECT_TRUE(f_mapa->Visible()) << "the market gives the hub back";

        // The flight and whatever meets the agency on the way are waved through.
        const u8 destination = Countries[home].Neighbours[1];
        ASSERT_NE(destination, 0);
        ModalAnswers answers;
        answers.On(F_PUT, [] { F_PUT->Tag = 0; });
        for (Form* form : {(Form*)F_LET, (Form*)F_LET, (Form*)F_COMBAT, (Form*)F_COMBAT, (Form*)F_noviDan})
            answers.On(form);
        OpenJourneyScreen(destination);
        EXPECT_EQ(GameState.CurrentCountry, destination);
        EXPECT_GT(GameState.Hour * 60 + GameState.Minute + GameState.Day * 1440, 1440);
        EXPECT_TRUE(f_mapa->Visible());

        const std::string saved = (copy / "whole road.sav").string();
        dialogs.FileAnswers.push_back(saved);
        f_mapa->sbtSave.OnClick();
        ASSERT_TRUE(fs::exists(saved));
        const Snapshot before = Take();

        dialogs.YesNoAnswers.push_back(true);
        f_mapa->sbtMenu.OnClick();
        EXPECT_FALSE(f_mapa->Visible());
        EXPECT_TRUE(F_MENI->Visible());
        EXPECT_EQ(CargoHold[0].Number, 0) << "the way back to the menu resets the game";

        // Loaded, the hub opens modally over the menu; the market hides it and
        // shows it again, and the hub must still be there afterwards.
        dialogs.FileAnswers.push_back(saved);
        bool loadReturned = false;
        Snapshot loaded{};
        bool hubAfterMarket = false;
        QTimer::singleShot(0, [&] {
            loaded = Take();
            QTimer::singleShot(0, [] { F_BUY->btCLOSE.OnClick(); });
            f_mapa->sbtBUY.OnClick();
            QTimer::singleShot(0, [&] {
                hubAfterMarket = f_mapa->Visible() && f_mapa->Modal() && !loadReturned;
                dialogs.YesNoAnswers.push_back(true);
                f_mapa->sbtMenu.OnClick();
            });
        });
        F_MENI->sbtLOAD.OnClick();
        loadReturned = true;
        EXPECT_EQ(loaded, before);
        EXPECT_TRUE(hubAfterMarket) << "the loaded hub closed when the market gave it back";
        EXPECT_TRUE(F_MENI->Visible());
        EXPECT_FALSE(f_mapa->Visible());
        for (const RecordedMessage& message : dialogs.Messages)
            EXPECT_EQ(message.Kind, MessageKind::Question) << message.Text;
    }
}

// The commands the leave notice locks.
std::vector<SpeedButton*> LockedCommands() {
    return {&f_mapa->sbtBUY,   &f_mapa->sbtPRATNJA, &f_mapa->sbtBAZA,   &f_mapa->sbtBAZEpregled,
            &f_mapa->sbtBANKA, &f_mapa->sbtCoup,    &f_mapa->sbtMurder, &f_mapa->sbtSteal};
}

// The hub's commands follow the game shown: a robbery orders the agency out
// and the game is saved so; a new mission after it is free to act; after a
// flight there, the saved game loaded comes back locked.
TEST(WholeGameRoad, TheHubsCommandsFollowTheGameShownAfterANewMissionAndALoad) {
    const GameFolderCopy folder;
    if (!folder.made) GTEST_SKIP() << "no generated game folder at " << GeneratedGameFolder();
    GameFolderSession session(folder.path);
    RecordingDialogs& dialogs = session.dialogs;
    Settings.StartupScreenDone = 1;
    Settings.ReleaseMode = 1;

    StartOrdinaryMission();
    ASSERT_TRUE(f_mapa->Visible());
    ModalAnswers answers;
    answers.On(F_COMBAT, [] { GameState.EncounterOutcome = 101; });
    f_mapa->sbtBANKA.OnClick();
    ASSERT_EQ(GameState.MayActHere, 0);
    EXPECT_TRUE(f_mapa->lbLEAVE.Visible());
    const std::string saved = (folder.path / "SAVE" / "told to leave.sav").string();
    dialogs.FileAnswers.push_back(saved);
    f_mapa->sbtSave.OnClick();
    ASSERT_TRUE(fs::exists(saved));
    dialogs.YesNoAnswers.push_back(true);
    f_mapa->sbtMenu.OnClick();
    ASSERT_TRUE(F_MENI->Visible());

    StartOrdinaryMission();
    ASSERT_TRUE(f_mapa->Visible());
    EXPECT_EQ(GameState.MayActHere, 1);
    EXPECT_FALSE(f_mapa->lbLEAVE.Visible());
    for (SpeedButton* button : LockedCommands()) EXPECT_TRUE(button->Enabled()) << "after a new mission";

    answers.On(F_PUT, [] { F_PUT->Tag = 0; });
    for (Form* form : {(Form*)F_LET, (Form*)F_LET, (Form*)F_COMBAT, (Form*)F_COMBAT, (Form*)F_noviDan})
        answers.On(form);
    OpenJourneyScreen(Countries[GameState.CurrentCountry].Neighbours[1]);
    ASSERT_EQ(GameState.MayActHere, 1);
    ASSERT_TRUE(f_mapa->sbtBUY.Enabled());
    dialogs.YesNoAnswers.push_back(true);
    f_mapa->sbtMenu.OnClick();
    ASSERT_TRUE(F_MENI->Visible());

    dialogs.FileAnswers.push_back(saved);
    bool leaveShown = false;
    std::vector<bool> enabled;
    QTimer::singleShot(0, [&] {
        leaveShown = f_mapa->lbLEAVE.Visible();
        for (SpeedButton* button : LockedCommands()) enabled.push_back(button->Enabled());
        dialogs.YesNoAnswers.push_back(true);
        f_mapa->sbtMenu.OnClick();
    });
    F_MENI->sbtLOAD.OnClick();
    EXPECT_TRUE(leaveShown);
    EXPECT_EQ(enabled, std::vector<bool>(8, false)) << "after the load";
    EXPECT_TRUE(F_MENI->Visible());
}

} // namespace
