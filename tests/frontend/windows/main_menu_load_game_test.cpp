// The menu's Load Game: the open dialog on the save folder, the chosen file
// read into the game, then the hub over the menu with the loaded country's market.
#include "../../platform/scoped_dialogs.h"
#include "../sample_game.h"
#include "campaign/market_rules.h"
#include "campaign/windows/hub_window.h"
#include "core/game_reset.h"
#include "core/system_clock.h"
#include "frontend/save_game.h"
#include "frontend/windows/main_menu_window.h"
#include "platform/recording_fakes.h"

#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// The numbers the market of a country offers, in catalogue order.
std::vector<u16> OfferedIn(u8 country) {
    // The offer is worked out for the country in GameState, so the wanted one is put there for the
    // loop and the former one restored afterwards.
    const u8 current = GameState.CurrentCountry;
    GameState.CurrentCountry = country;
    std::vector<u16> numbers;
    // Entry 0 holds the highest number in use. Numbers without a type have Number 0 and are passed
    // over.
    for (int n = 1; n <= UnitCatalogue[0].Number; ++n)
        if (UnitCatalogue[n].Number != 0 && IsOfferedInCountry(static_cast<u16>(n)))
            numbers.push_back(static_cast<u16>(n));
    GameState.CurrentCountry = current;
    return numbers;
}

// Row 0 holds the number of rows and the offers start at row 1, so a count of 0 gives an empty
// list.
std::vector<u16> MarketNumbers() {
    std::vector<u16> numbers;
    for (int r = 1; r <= CountryMarket[0].Number; ++r) numbers.push_back(CountryMarket[r].Number);
    return numbers;
}

// Each test starts with sample game 2 in the file and in saved, sample game 1 running, an empty
// market and the menu open.
class MainMenuLoadGame : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildSampleWorld();
        // Marks the startup screen as already shown; otherwise showing the menu would open it and
        // wait for it to close.
        Settings.StartupScreenDone = 1;
        Settings.ReleaseMode = 1;
        SetClock(&clock);
        SetSound(&sound);
        F_MENI = &menu;
        f_mapa = &hub;
        // Game 2 is captured and written first, then game 1 is built over it. In the other order a
        // load that did nothing would go unnoticed.
        BuildSampleGame(2);
        saved = *SavedGameRecords::Capture();
        SaveGame(savePath);
        // The running game differs from the file's in every field the file keeps.
        BuildSampleGame(1);
        // Leaves the market with no rows, which the refused loads below rely on when they check
        // that it is still empty.
        ResetCountryMarket();
        menu.Show();
    }
    void TearDown() override {
        f_mapa = nullptr;
        F_MENI = nullptr;
        SetSound(nullptr);
        SetClock(nullptr);
    }
    // Messages that speak of the file; the menu's paint may report its missing pictures.
    std::vector<RecordedMessage> MessagesNaming(const std::string& path) const {
        std::vector<RecordedMessage> found;
        for (const RecordedMessage& message : dialogs.Messages)
            if (message.Text.find(path) != std::string::npos) found.push_back(message);
        return found;
    }

    // Must stay above savePath, whose initialiser calls folder.Path(): members are initialised in
    // the order of their declaration.
    TemporaryGameFolder folder{"menu-load"};
    std::string savePath = folder.Path() + "/SAVE/second.sav";
    SavedGameRecords saved;
    ScopedDialogs dialogs;
    FakeClock clock;
    RecordingSound sound;
    TF_MENI menu;
    Tf_mapa hub;
};

TEST_F(MainMenuLoadGame, AChosenFileLoadsAndTheHubOpensOverTheMenuWithItsMarket) {
    // The running game stands in a country whose market differs from the saved game's.
    saved.Apply();
    // Apply has just put the saved game back in place, so this is the offer the market should show
    // after loading.
    const std::vector<u16> savedOffer = OfferedIn(saved.GameState.CurrentCountry);
    int other = 1;
    while (other <= MaxCountries && OfferedIn(static_cast<u8>(other)) == savedOffer) ++other;
    // Without a country whose offer differs, the check of the market at the end would prove
    // nothing.
    ASSERT_LE(other, MaxCountries);
    // Game 1 is built again because Apply replaced it with the saved game.
    BuildSampleGame(1);
    GameState.CurrentCountry = static_cast<u8>(other);
    dialogs.FileAnswers.push_back(savePath);
    bool hubShown = false, menuUnder = false;
    std::vector<u16> market;
    // The click does not return while the hub is open, so what is to be seen then, the market
    // included, is noted from a timer. Closing the hub lets the click finish.
    QTimer::singleShot(0, [&] {
        hubShown = hub.Visible();
        menuUnder = menu.Visible();
        market = MarketNumbers();
        hub.Close();
    });
    menu.sbtLOAD.OnClick();

    ASSERT_EQ(dialogs.FileRequests.size(), 1u);
    EXPECT_EQ(dialogs.FileRequests[0].InitialFolder, SaveFolder());
    EXPECT_EQ(dialogs.FileRequests[0].Filter, "");
    EXPECT_EQ(sound.Played.size(), 1u);
    EXPECT_TRUE(hubShown);
    EXPECT_TRUE(menuUnder);
    EXPECT_TRUE(menu.Visible());
    EXPECT_EQ(GameState.Cash, saved.GameState.Cash);
    EXPECT_EQ(GameState.PlayerName, saved.GameState.PlayerName);
    EXPECT_EQ(GameState.CurrentCountry, saved.GameState.CurrentCountry);
    const std::vector<u16> loadedOffer = OfferedIn(GameState.CurrentCountry);
    // Two empty lists would compare equal, so the offer must hold something before the market is
    // compared with it.
    EXPECT_FALSE(loadedOffer.empty());
    EXPECT_EQ(market, loadedOffer);
    // A market filled from the country that was current before the load would fail here.
    EXPECT_NE(market, OfferedIn(static_cast<u8>(other)));
    EXPECT_TRUE(MessagesNaming(savePath).empty());
}

TEST_F(MainMenuLoadGame, TheOpenDialogOpensInsideASaveFolderMadeAgainWhenDeleted) {
    std::filesystem::remove_all(folder.Path() + "/SAVE");
    // An answer without a path stands for a cancelled dialog.
    dialogs.FileAnswers.push_back(std::nullopt);
    menu.sbtLOAD.OnClick();
    ASSERT_EQ(dialogs.FileRequests.size(), 1u);
    EXPECT_EQ(dialogs.FileRequests[0].InitialFolder, folder.Path() + "/SAVE");
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() + "/SAVE"));
    EXPECT_TRUE(menu.Visible());
}

TEST_F(MainMenuLoadGame, ARefusedOrCancelledChoiceLeavesTheGameAndTheMenu) {
    const std::string badPath = folder.Path() + "/SAVE/broken.sav";
    std::vector<u8> cut = ReadBytes(savePath);
    // Drops SaveRecordBytes from the end, so the file begins like a good one but is too short.
    cut.resize(cut.size() - SaveRecordBytes);
    WriteBytes(badPath, cut);
    struct Case {
        const char* what;
        std::optional<std::string> answer;
    };
    const Case cases[] = {
        {"cancelled", std::nullopt},
        {"a short file", badPath},
        {"a missing file", folder.Path() + "/SAVE/none.sav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Captured afresh for each case, so a change is blamed on the case that made it.
        const auto before = SavedGameRecords::Capture();
        dialogs.FileAnswers.push_back(c.answer);
        bool hubShown = false;
        // Tied to the hub: a refused load opens no window, so the check may only run after this test.
        QTimer::singleShot(0, hub.Surface(), [&] {
            hubShown = hub.Visible();
            // A hub that opened by mistake is closed, so the test fails instead of waiting for
            // ever.
            if (hubShown) hub.Close();
        });
        menu.sbtLOAD.OnClick();
        EXPECT_FALSE(hubShown);
        EXPECT_TRUE(menu.Visible());
        EXPECT_TRUE(*SavedGameRecords::Capture() == *before);
        EXPECT_EQ(CountryMarket[0].Number, 0);
        // A cancelled dialog has no path to look for in the messages. The two bad files must each
        // be reported once, as an error.
        if (!c.answer) continue;
        const std::vector<RecordedMessage> reports = MessagesNaming(*c.answer);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].Kind, MessageKind::Error);
    }
    // One request for each of the three cases: a refused file does not bring the dialog up a
    // second time.
    EXPECT_EQ(dialogs.FileRequests.size(), 3u);
}

} // namespace
