/*
 * Checks the score table window both ways: opened modally from the main menu, where it only shows
 * tables, and opened after a victory, where it enters the player's score. Each test starts from
 * three table files written through the game's own encoder. Results are read in three places: the
 * global table, the file decoded again, and the pixels of the back buffer. The helper that writes
 * the files fills the global table too, so a test that expects scores there relies on the window
 * having read a file.
 */
#include "../../platform/probe_form.h"
#include "frontend/score_tables.h"
#include "score_windows_fixture.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <gtest/gtest.h>

namespace {

constexpr QRgb Silver = qRgb(192, 192, 192);

class ScoreTableWindowTest : public ScoreWindowsTest {
  protected:
    void SetUp() override {
        ScoreWindowsTest::SetUp();
        for (int slot = 1; slot <= 3; ++slot)
            DefineMission(slot, "Mission " + std::to_string(slot), static_cast<u8>(100 + slot));
        WriteTable(101, {900, 500});
        WriteTable(102, {70});
        WriteTable(103, {});
    }
    void WriteTable(int number, std::initializer_list<i32> scores) {
        // The global table serves as scratch space here. Set-up writes the empty table 103 last,
        // so the 900 a test later finds at rank 1 must have been read from a file.
        ScoreTable.Fill(EmptyScoreRecord);
        int rank = 1;
        for (i32 score : scores) {
            ScoreTable[rank].PlayerName = "Old " + std::to_string(rank);
            ScoreTable[rank].Score = score;
            // The increment waits for the last assignment so that all three go to the same rank.
            ScoreTable[rank++].Marker = ScoreEnteredMarker;
        }
        const std::vector<u8> bytes = EncodeScoreTable(ScoreTable);
        std::ofstream(ScoreTablePath(number), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    ScoreTableRecords FileTable(int number) {
        std::ifstream in(ScoreTablePath(number), std::ios::binary);
        std::vector<u8> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return DecodeScoreTable(bytes);
    }
    // Whether anything but the silver bar is drawn in the name column of rank k.
    bool NameDrawn(int k) {
        scores.Repaint();
        const QImage& buffer = scores.BackBuffer();
        // Rows lie 34 pixels apart: rank 1 is searched from y = 102 to 114, rank 3 from 170 to
        // 182.
        for (int y = 68 + 34 * k; y < 81 + 34 * k; ++y)
            for (int x = 22; x < 150; ++x)
                if (buffer.pixel(x, y) != Silver) return true;
        return false;
    }
    // Runs the window modally from the main menu; inside runs while it is open.
    void OpenFromMenu(const std::function<void()>& inside) {
        menu.Show();
        // The timer is set before the click because the click does not return until the modal
        // window closes; the callback then runs inside that window's event loop.
        QTimer::singleShot(0, [&] {
            inside();
            // A window left open by the test body would keep the click from returning.
            if (scores.Visible()) scores.btCloseClick();
        });
        menu.sbtScoreClick();
    }
};

} // namespace

TEST_F(ScoreTableWindowTest, FromTheMenuTheFirstMissionsTableIsShown) {
    bool modal = false;
    std::vector<std::string> entries;
    OpenFromMenu([&] {
        modal = scores.Modal();
        for (int i = 0; i < scores.CBLISTA.Count(); ++i) entries.push_back(scores.CBLISTA.Item(i));
        EXPECT_EQ(scores.CBLISTA.ItemIndex(), 0);
        EXPECT_EQ(scores.lbImeSCENA.Caption(), "Mission 1");
        EXPECT_EQ(ScoreTableNumber, 101);
        EXPECT_EQ(ScoreTable[1].Score, 900);
        EXPECT_TRUE(NameDrawn(1));
        EXPECT_TRUE(NameDrawn(2));
        EXPECT_FALSE(NameDrawn(3));
    });
    EXPECT_TRUE(modal);
    EXPECT_EQ(scores.Tag, 101);
    EXPECT_EQ(entries,
              (std::vector<std::string>{"Select score table", "Mission 1", "Mission 2", "Mission 3"}));
    EXPECT_TRUE(sound.Played.empty());
    // The menu behind names its missing pictures; the score table window has all of its own.
    for (const RecordedMessage& message : dialogs.Messages)
        EXPECT_EQ(message.Text.find("NEBOhel"), std::string::npos);
    // Closing went back to the menu through the reset.
    EXPECT_TRUE(menu.Visible());
    EXPECT_TRUE(menu.Active());
    EXPECT_EQ(FileTable(101)[1].Score, 900);
}

TEST_F(ScoreTableWindowTest, ChoosingAMissionShowsItsTableAndReturnsTheListToItsFirstEntry) {
    OpenFromMenu([&] {
        scores.CBLISTA.SetItemIndex(2);
        scores.CBLISTAChange();
        EXPECT_EQ(GameState.ScenarioNumber, 2);
        EXPECT_EQ(ScoreTableNumber, 102);
        EXPECT_EQ(scores.lbImeSCENA.Caption(), "Mission 2");
        EXPECT_EQ(scores.CBLISTA.ItemIndex(), 0);
        EXPECT_EQ(ScoreTable[1].Score, 70);
        EXPECT_TRUE(NameDrawn(1));
        EXPECT_FALSE(NameDrawn(2));
        // The first entry chooses nothing.
        scores.CBLISTAChange();
        EXPECT_EQ(ScoreTableNumber, 102);
    });
}

TEST_F(ScoreTableWindowTest, AfterAVictoryTheScoreEntersItsTableOncePerOpening) {
    GameState.ScenarioNumber = 1;
    GameState.MissionScore = 600;
    GameState.PlayerName = "Ana";
    GameState.AgencyName = "SpyCom";
    GameState.Day = 3;
    GameState.Hour = 14;
    GameState.Cash = 4321;
    scores.Tag = 1;
    scores.Show();
    EXPECT_EQ(scores.CBLISTA.ItemIndex(), 1);
    EXPECT_EQ(scores.lbImeSCENA.Caption(), "Mission 1");
    ScoreTableRecords stored = FileTable(101);
    EXPECT_EQ(stored[1].Score, 900);
    // 600 falls between 900 and 500, so the old second score moves to rank 3. Day 3 is stored as 2
    // days, the hour unchanged.
    EXPECT_EQ(stored[2].Score, 600);
    EXPECT_EQ(stored[2].PlayerName, "Ana");
    EXPECT_EQ(stored[2].Days, 2);
    EXPECT_EQ(stored[2].Hour, 14);
    EXPECT_EQ(stored[3].Score, 500);

    // Another activation of the same opening only reads the table again.
    ProbeForm other("F_other");
    // The other window takes the activation, so the next Show activates the score table again. A
    // second entry of 600 would fill rank 3 and push 500 to rank 4.
    other.Show();
    scores.Show();
    EXPECT_TRUE(scores.Active());
    EXPECT_EQ(FileTable(101)[3].Score, 500);
    EXPECT_EQ(FileTable(101)[4].Score, 0);

    // Closing resets the game and shows the menu again.
    scores.btCloseClick();
    EXPECT_EQ(GameState.Cash, GameStateTemplate.Cash);
    EXPECT_TRUE(menu.Visible());
    EXPECT_TRUE(menu.Active());

    // A new opening enters its score again.
    GameState.ScenarioNumber = 1;
    GameState.MissionScore = 700;
    scores.Tag = 1;
    scores.Show();
    EXPECT_EQ(FileTable(101)[2].Score, 700);
    EXPECT_EQ(FileTable(101)[3].Score, 600);
}

TEST_F(ScoreTableWindowTest, ADamagedTableIsKeptAndThePlayerToldOnce) {
    const std::string path = ScoreTablePath(101);
    const std::vector<char> damaged(300, 'x');
    std::ofstream(path, std::ios::binary).write(damaged.data(), static_cast<std::streamsize>(damaged.size()));
    GameState.ScenarioNumber = 1;
    GameState.MissionScore = 600;
    scores.Tag = 1;
    scores.Show();
    ProbeForm other("F_other");
    other.Show();
    scores.Show(); // a later activation finds a whole table

    // Rank 1 shows that the score went into an empty table after the damaged bytes were set aside.
    EXPECT_EQ(FileTable(101)[1].Score, 600);
    std::ifstream kept(path + ".damaged", std::ios::binary);
    EXPECT_EQ(std::vector<char>((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>()),
              damaged);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Kind, MessageKind::Warning);
    EXPECT_NE(dialogs.Messages[0].Text.find(path + ".damaged"), std::string::npos)
        << dialogs.Messages[0].Text;
}

TEST_F(ScoreTableWindowTest, SubmitOpensTheSubmissionModally) {
    bool modal = false;
    OpenFromMenu([&] {
        // This timer is queued before the click below and runs inside the second modal loop;
        // closing the submission there lets the click return with the score table active again.
        QTimer::singleShot(0, [&] {
            modal = submit.Modal();
            submit.Close();
        });
        QTest::mouseClick(scores.sbtSubmit.Widget(), Qt::LeftButton);
        EXPECT_TRUE(scores.Active());
    });
    EXPECT_TRUE(modal);
}
