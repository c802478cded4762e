// The tutorial's last chapter resets the game. Its timer ticks on while a
// command of the hub has its windows open (the save dialog, a journey's daily
// report): the chapter must wait until the hub is on top again, and an end
// reached under such a window must not reset the records the command goes on
// with.
#include "campaign/journey_rules.h"
#include "campaign/windows/daily_report_window.h"
#include "campaign/windows/flight_window.h"
#include "campaign/windows/journey.h"
#include "campaign/windows/journey_window.h"
#include "combat/windows/battle_window.h"
#include "frontend/save_game.h"
#include "frontend/windows/main_menu_window.h"
#include "frontend/windows/tutorial_window.h"
#include "hub_fixture.h"

#include <QTest>
#include <QTimer>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr i32 LastChapter = 60;
constexpr i32 GoodCash = 12345;
constexpr u8 GoodScenario = 2;

// The save dialog runs `whileOpen` before it answers.
class DialogsWithAHook : public RecordingDialogs {
  public:
    explicit DialogsWithAHook(RecordingDialogs& before) : before_(before) { SetDialogs(this); }
    ~DialogsWithAHook() override { SetDialogs(&before_); }
    std::function<void()> whileOpen;
    std::optional<std::string> AskSaveFile(const FileDialogRequest& request) override {
        if (whileOpen) whileOpen();
        return RecordingDialogs::AskSaveFile(request);
    }

  private:
    RecordingDialogs& before_;
};

enum class Above { SaveDialog, DailyReport };

class TutorialEndUnderCommandsTest : public HubTest, public ::testing::WithParamInterface<Above> {
  protected:
    void SetUp() override {
        HubTest::SetUp();
        if (IsSkipped()) return;
        for (int c = 1; c <= MaxCountries; ++c) {
            Countries[c].Status = 0;
            Countries[c].Attitude = 100; // no interception on the way
        }
        GameState.ThreatLevel = 0;
        GameState.TravelSpeed = 400;
        GameState.Hour = 23; // the journey passes midnight: the daily report
        GameState.Cash = GoodCash;
        GameState.ScenarioNumber = GoodScenario;
        GameState.TutorialActive = 1;
        OpenHub();
        F_tut->Tag = LastChapter;
        // Its ticks are made here, at the moments that matter.
        f_mapa->Timer1.SetEnabled(false);
        save = fs::temp_directory_path() / ("karvossa-tutorial-end-" + std::to_string(::getpid()));
        fs::remove(save.string() + ".sav");
    }
    void TearDown() override {
        if (!save.empty()) fs::remove(save.string() + ".sav");
        HubTest::TearDown();
    }
    // Runs the command whose window is above the hub, with `whileAbove` run
    // while that window is open.
    void RunCommand(const std::function<void()>& whileAbove) {
        if (GetParam() == Above::SaveDialog) {
            DialogsWithAHook dialogs(session->dialogs);
            dialogs.whileOpen = whileAbove;
            dialogs.FileAnswers.push_back(save.string());
            f_mapa->sbtSave.OnClick();
            ASSERT_TRUE(fs::exists(save.string() + ".sav"));
            return;
        }
        destination = FarthestCountry();
        // TRAVEL, once the screen has shown the flight time the journey takes.
        answers.On(F_PUT, [] {
            F_PUT->Repaint();
            F_PUT->Tag = 0;
        });
        for (Form* form : {(Form*)F_LET, (Form*)F_LET, (Form*)F_COMBAT, (Form*)F_COMBAT}) answers.On(form);
        auto report = answers.On(F_noviDan, whileAbove);
        OpenJourneyScreen(destination);
        EXPECT_EQ(report->Shown, 1) << "the journey passed midnight";
    }
    static u8 FarthestCountry() {
        u8 farthest = 1;
        for (u8 c = 2; c <= MaxCountries; ++c)
            if (CountryDistance(France, c) > CountryDistance(France, farthest)) farthest = c;
        return farthest;
    }
    static void ClickTheChapter() {
        QTest::mouseClick(F_tut->Surface(), Qt::LeftButton, {}, QPoint(100, 120));
    }
    // The player clicks the chapter as soon as it shows, also when it shows
    // inside a window that is itself being answered.
    static void ClickTheChapterWhenItShows(bool& shown) {
        QTimer::singleShot(0, [&shown] {
            if (!F_tut->Visible()) return;
            shown = true;
            ClickTheChapter();
        });
    }
    void ExpectBackAtTheMenuWithAFreshGame() const {
        EXPECT_EQ(GameState.TutorialActive, 0);
        EXPECT_EQ(GameState.Cash, GameStateTemplate.Cash);
        EXPECT_FALSE(f_mapa->Visible());
        EXPECT_TRUE(F_MENI->Visible());
    }
    // The save was written from the game, not from reset records.
    void ExpectTheSaveHoldsTheGame() {
        if (GetParam() != Above::SaveDialog) return;
        ResetGameState();
        LoadGame(save.string() + ".sav");
        EXPECT_EQ(GameState.Cash, GoodCash);
        EXPECT_EQ(GameState.ScenarioNumber, GoodScenario);
        EXPECT_EQ(GameState.CurrentCountry, France);
    }

    fs::path save;
    u8 destination = France; // where the command leaves the agency
};

TEST_P(TutorialEndUnderCommandsTest, TheLastChapterWaitsUntilTheHubIsOnTopAgain) {
    bool shownUnder = false;
    RunCommand([&] {
        ClickTheChapterWhenItShows(shownUnder);
        f_mapa->Timer1Timer(); // its tick while the window is open
    });
    QCoreApplication::processEvents(); // the hub's loop goes on
    EXPECT_FALSE(shownUnder);
    EXPECT_EQ(GameState.Cash, GoodCash) << "the command went on with the game";
    EXPECT_EQ(GameState.CurrentCountry, destination);

    auto chapter = answers.On(F_tut, ClickTheChapter);
    f_mapa->Timer1Timer();
    EXPECT_EQ(chapter->Shown, 1);
    ExpectBackAtTheMenuWithAFreshGame();
    ExpectTheSaveHoldsTheGame();
}

// Should the end be reached under a command's window all the same, the game
// is reset only once the command has ended.
TEST_P(TutorialEndUnderCommandsTest, AnEndReachedUnderACommandResetsTheGameOnlyAfterIt) {
    int cashAfterTheClick = -1, countryAfterTheClick = -1;
    bool shown = false, menuAfterTheClick = true;
    RunCommand([&] {
        ClickTheChapterWhenItShows(shown);
        F_tut->ShowModal();
        cashAfterTheClick = GameState.Cash;
        countryAfterTheClick = GameState.CurrentCountry;
        menuAfterTheClick = F_MENI->Visible();
    });
    ASSERT_TRUE(shown);
    EXPECT_EQ(cashAfterTheClick, GoodCash);
    EXPECT_EQ(countryAfterTheClick, destination);
    EXPECT_FALSE(menuAfterTheClick);
    ExpectBackAtTheMenuWithAFreshGame();
    ExpectTheSaveHoldsTheGame();
}

INSTANTIATE_TEST_SUITE_P(Windows, TutorialEndUnderCommandsTest,
                         ::testing::Values(Above::SaveDialog, Above::DailyReport), [](const auto& info) {
                             return std::string(info.param == Above::SaveDialog ? "SaveDialog"
                                                                                : "DailyReport");
                         });

} // namespace
