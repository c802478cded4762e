// The encounter dialog opened modally as the battle window and the hub open
// it: its question and answers, the decline paid once, the no-units warning,
// the lone OK, and the briefing of a country action.
#include "../../platform/scoped_dialogs.h"
#include "../../platform/test_folder.h"
#include "../combat_fixture.h"
#include "combat/encounter_decline.h"
#include "combat/encounter_dialog_text.h"
#include "combat/windows/encounter_window.h"
#include "core/text_helpers.h"
#include "platform/recording_fakes.h"

#include <QTest>
#include <QTimer>
#include <functional>

namespace {

constexpr QRgb City = qRgb(90, 90, 160);
constexpr QRgb Sky = qRgb(60, 170, 230);
constexpr QRgb Coup = qRgb(40, 140, 40);

class EncounterWindowTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        folder.Write("SLI/SCR/POR/porCITY.JPG", Plain(356, 240, City), "JPG");
        folder.Write("SLI/SCR/POR/porSKY.JPG", Plain(356, 240, Sky), "JPG");
        folder.Write("SLI/SCR/POR/coup.JPG", Plain(356, 240, Coup), "JPG");
        for (const char* name : {"porCITY2", "porLAND", "steal", "murder"})
            folder.Write(std::string("SLI/SCR/POR/") + name + ".JPG", Plain(356, 240, City), "JPG");
        // The sound and the dialog are members of the fixture but are reached through globals, so
        // TearDown has to clear both pointers before the members are destroyed.
        SetSound(&sound);
        F_poruka = &dialog;
        // Each call is kept with its argument, so an empty list proves that the deployment
        // controls were left alone, and a single false that they were hidden exactly once.
        dialog.ShowDeployControls = [this](bool show) { deployShown.push_back(show); };
        Countries[7].Name = "Ostravia";
        CombatSetup.Place = 7;
        // Units are available by default, which keeps the no-units warning out of the way; the
        // tests about that warning set the count to 0.
        CombatSetup.DeployableCount = 3;
    }
    void TearDown() override {
        F_poruka = nullptr;
        SetSound(nullptr);
        CombatTest::TearDown();
    }
    // Opens the dialog as the battle window does and plays the steps while
    // it is up; true when the dialog closed by the end of them.
    bool Encounter(const std::function<void()>& steps, i32 tag = 1) {
        // Tag carries the request in and the answer out. A plain encounter goes in as 1, a
        // briefing as a larger packed number, and the tests read the answer from the same field
        // after closing.
        dialog.Tag = tag;
        DeclineApplied = false;
        bool closed = false;
        // ShowModal does not return while the dialog is up, so the steps are queued first and run
        // inside its event loop. The result is noted before the forced Close, which is there
        // because steps that leave the dialog open would otherwise block the test for good.
        QTimer::singleShot(0, [&] {
            steps();
            closed = !dialog.Visible();
            if (!closed) dialog.Close();
        });
        dialog.ShowModal();
        return closed;
    }
    static void Click(Control& control) { QTest::mouseClick(control.Widget(), Qt::LeftButton); }
    // The click goes straight to the surface widget, so it counts as a click on the window and
    // never as one on a button or a line.
    void ClickWindow() { QTest::mouseClick(dialog.Surface(), Qt::LeftButton, {}, QPoint(178, 175)); }
    std::array<std::string, 5> Lines() const {
        return {dialog.LB1.Caption(), dialog.LB2.Caption(), dialog.LB3.Caption(), dialog.LB4.Caption(),
                dialog.lb5.Caption()};
    }
    // Reads what was last painted, which is why tests call Repaint before they rely on a pixel.
    // The buffer can still be read after the dialog has closed.
    QRgb At(int x, int y) const { return dialog.BackBuffer().pixel(x, y); }

    ScratchGameFolder folder;
    ScopedDialogs dialogs;
    RecordingSound sound;
    TF_poruka dialog;
    std::vector<bool> deployShown;
};

// JPG is lossy, so a picture's colour may come back slightly changed and is compared with a
// tolerance per channel. The frame and the text are drawn directly and are compared exactly.
bool Near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) < 24 && std::abs(qGreen(a) - qGreen(b)) < 24 &&
           std::abs(qBlue(a) - qBlue(b)) < 24;
}

TEST_F(EncounterWindowTest, PayingCustomsCostsTheAmountShownOnceAndTheClosingClickAnswersDeclined) {
    CombatSetup.Event = 21;
    CombatSetup.CombatCategory = 2;
    CombatSetup.EncounterCode = 21;
    CombatSetup.DemandAmount = 4000;
    // Less than the demand on purpose, to show that declining is not refused for lack of cash.
    GameState.Cash = 3000;
    std::array<std::string, 5> question, declined;
    bool stillOpenAfterDecline = false;
    const bool closed = Encounter([&] {
        question = Lines();
        EXPECT_EQ(dialog.bt1.Caption(), "Fight");
        EXPECT_EQ(dialog.bt2.Caption(), "Pay Tax");
        EXPECT_TRUE(dialog.bt1.Visible() && dialog.bt2.Visible() && dialog.bt2.Enabled());
        EXPECT_FALSE(dialog.BT3.Visible());
        ClickWindow(); // while the choice is open a click on the window does nothing
        EXPECT_TRUE(dialog.Visible());
        Click(dialog.bt2);
        // Repainting must not apply the decline again. One payment gives 3000 - 4000 = -1000; a
        // second would leave -5000.
        for (int i = 0; i < 3; ++i) dialog.Repaint();
        declined = Lines();
        // The button only swaps the question for the result; it takes another click to close the
        // dialog.
        stillOpenAfterDecline = dialog.Visible();
        ClickWindow();
    });
    EXPECT_EQ(question[2], "You must pay customs tax: " + FormatMoney(4000).Str() + " in cash.");
    EXPECT_EQ(declined[0], "Tax is paid");
    EXPECT_EQ(declined[1], "Enemy retreated");
    EXPECT_EQ(declined[3], "Click to continue");
    EXPECT_TRUE(stillOpenAfterDecline);
    EXPECT_TRUE(closed);
    EXPECT_EQ(dialog.Tag, 100);
    EXPECT_EQ(GameState.Cash, -1000); // paid in full, into debt
    EXPECT_EQ(CombatSetup.BattleResult, BattleDeclined);
    EXPECT_EQ(GameState.EncounterOutcome, 0);
    EXPECT_EQ(sound.Played.size(), 1u);
    EXPECT_TRUE(deployShown.empty());
}

TEST_F(EncounterWindowTest, RunningFromASanctionsZoneTurnsTheFlightBack) {
    CombatSetup.Event = 52;
    CombatSetup.CombatCategory = 5;
    CombatSetup.EncounterCode = 52;
    std::string line;
    EXPECT_TRUE(Encounter([&] {
        Click(dialog.bt2);
        line = dialog.LB1.Caption();
        ClickWindow();
    }));
    EXPECT_EQ(line, "You must now return to the origin");
    EXPECT_EQ(dialog.Tag, 100);
    // Tag is 100 after paying customs as well, so the outcome is what separates a flight turned
    // back (100) from one that goes on (0).
    EXPECT_EQ(GameState.EncounterOutcome, 100);
}

TEST_F(EncounterWindowTest, ChoosingToFightShowsTheTurnsAndAClickGoesOnToTheBattle) {
    CombatSetup.Event = 46;
    CombatSetup.CombatCategory = 4;
    CombatSetup.EncounterCode = 46;
    GameState.Cash = 5000;
    std::string line2, line4;
    EXPECT_TRUE(Encounter([&] {
        Click(dialog.bt1);
        dialog.Repaint();
        line2 = dialog.LB2.Caption();
        line4 = dialog.LB4.Caption();
        EXPECT_FALSE(dialog.bt1.Visible() || dialog.bt2.Visible());
        QTest::mouseClick(dialog.LB3.Widget(), Qt::LeftButton); // a line closes it as the window does
    }));
    EXPECT_EQ(line2, "You must defend  for 10 turns");
    EXPECT_EQ(line4, "(Click to continue)");
    // Tag also went in as 1, so this only shows that no decline was recorded; that the click
    // closed the dialog is proved by the result of Encounter.
    EXPECT_EQ(dialog.Tag, 1);
    EXPECT_EQ(CombatSetup.BattleResult, BattleOpen);
    EXPECT_EQ(GameState.Cash, 5000);
    EXPECT_TRUE(dialogs.Messages.empty());
}

TEST_F(EncounterWindowTest, FightingWithoutUnitsIsAskedOnce) {
    CombatSetup.Event = 43;
    CombatSetup.CombatCategory = 4;
    CombatSetup.EncounterCode = 43;
    CombatSetup.DeployableCount = 0;
    // No: the question stays; a second Fight goes straight on without a warning.
    std::string afterNo, afterSecond;
    // No answer is queued, so the yes/no question counts as answered No. The steps leave the
    // dialog open and Encounter closes it, hence the unchecked result.
    Encounter([&] {
        Click(dialog.bt1);
        afterNo = dialog.LB4.Caption();
        EXPECT_TRUE(dialog.bt1.Visible());
        Click(dialog.bt1);
        afterSecond = dialog.LB2.Caption();
    });
    EXPECT_EQ(afterNo, "Will you fight or pay?");
    EXPECT_EQ(afterSecond, "You must defend for 10 turns");
    // Fight was clicked twice but only the first click asked, so the dialog remembers the warning
    // for as long as it is up.
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_TRUE(dialogs.Messages[0].YesNo);
    EXPECT_EQ(dialogs.Messages[0].Text, NoUnitsWarningText());
    EXPECT_TRUE(deployShown.empty());

    // Yes: the battle window's deployment gives way to FIGHT. Each showing warns afresh.
    dialogs.YesNoAnswers.push_back(true);
    Encounter([&] {
        Click(dialog.bt1);
        afterSecond = dialog.LB2.Caption();
    });
    EXPECT_EQ(afterSecond, "You must defend for 10 turns");
    // One message from the first showing and one from this one: the memory of the warning does not
    // outlast a showing.
    EXPECT_EQ(dialogs.Messages.size(), 2u);
    EXPECT_EQ(deployShown, std::vector<bool>{false});
}

TEST_F(EncounterWindowTest, AnAggressiveGroupAtAStationOffersOnlyOk) {
    // The records have to agree with each other: StationSlot 4 names this station, its country is
    // the Place 7 of the fixture, GroupNumber 2 names the enemy group, and EncounterCode repeats
    // the group's Kind 31.
    Stations[4].Country = 7;
    Stations[4].Type = 2;
    EnemyGroups[2].Kind = 31;
    EnemyGroups[2].Boss = TestSoldier;
    EnemyGroups[2].Aggressive = 1;
    CombatSetup.Event = 103;
    CombatSetup.CombatCategory = 3;
    CombatSetup.EncounterCode = 31;
    CombatSetup.GroupNumber = 2;
    CombatSetup.ComputerAttacks = 1;
    CombatSetup.StationBattle = 1;
    CombatSetup.StationSlot = 4;
    CombatSetup.DeployableCount = 0;
    // A click on the window closes it as OK does, without the no-units message.
    EXPECT_TRUE(Encounter([&] {
        EXPECT_FALSE(dialog.bt1.Visible() || dialog.bt2.Visible());
        EXPECT_TRUE(dialog.BT3.Visible());
        EXPECT_EQ(dialog.BT3.Caption(), "OK");
        ClickWindow();
    }));
    EXPECT_EQ(dialog.Tag, 1);
    EXPECT_TRUE(dialogs.Messages.empty());

    // OK itself tells the player there is nobody to fight and hides the deployment.
    EXPECT_TRUE(Encounter([&] { Click(dialog.BT3); }));
    EXPECT_EQ(dialog.Tag, 1);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text, "You don`t have any units for this type of combat.");
    // The list covers both openings, so its single entry also shows that closing by a click on the
    // window hid nothing.
    EXPECT_EQ(deployShown, std::vector<bool>{false});
    EXPECT_EQ(CombatSetup.BattleResult, BattleOpen);
}

TEST_F(EncounterWindowTest, TheTutorialCannotDecline) {
    GameState.TutorialActive = 1;
    CombatSetup.Event = 21;
    CombatSetup.CombatCategory = 2;
    CombatSetup.EncounterCode = 21;
    Encounter([&] {
        EXPECT_TRUE(dialog.bt2.Visible());
        // The button stays in view but cannot be pressed, so the tutorial shows the choice without
        // offering it.
        EXPECT_FALSE(dialog.bt2.Enabled());
        EXPECT_TRUE(dialog.bt1.Enabled());
    });
}

TEST_F(EncounterWindowTest, ThePictureOfTheCategoryInItsBlackFrameAndTheArmyInYellow) {
    CombatSetup.Event = 31;
    CombatSetup.CombatCategory = 5;
    CombatSetup.EncounterCode = 31;
    Colour lineColour = 0;
    Encounter([&] {
        dialog.Repaint();
        lineColour = dialog.LB1.Font().Color;
    });
    EXPECT_EQ(lineColour, RGB(255, 255, 0));
    EXPECT_TRUE(Near(At(178, 180), Sky));
    EXPECT_EQ(At(0, 120), qRgb(0, 0, 0));
    EXPECT_EQ(At(178, 0), qRgb(0, 0, 0));
    EXPECT_TRUE(Near(At(1, 120), Sky));
    // The frame is uneven: one pixel at the left and top, three at the right and bottom. Here d
    // runs over columns 355 to 353 and rows 239 to 237, and column 352 must show the picture
    // again.
    for (int d = 1; d <= 3; ++d) {
        EXPECT_EQ(At(356 - d, 120), qRgb(0, 0, 0));
        EXPECT_EQ(At(178, 240 - d), qRgb(0, 0, 0));
    }
    EXPECT_TRUE(Near(At(356 - 4, 120), Sky));

    CombatSetup.Event = 42;
    CombatSetup.CombatCategory = 4;
    Encounter([&] { lineColour = dialog.LB1.Font().Color; });
    EXPECT_EQ(lineColour, RGB(0, 0, 0));
}

TEST_F(EncounterWindowTest, ABriefingAnswersYesOrNoAndIgnoresClicksOnThePicture) {
    bool yellowText = false;
    // A briefing packs the action and the country into Tag: 37 * 1000 + 7 = 37007 is action 37 in
    // country 7, the one the fixture names.
    const i32 coupInOstravia = 37 * 1000 + 7;
    EXPECT_TRUE(Encounter(
        [&] {
            EXPECT_TRUE(dialog.sbtYesExtra.Visible() && dialog.sbtNoExtra.Visible());
            EXPECT_FALSE(dialog.bt1.Visible() || dialog.bt2.Visible() || dialog.BT3.Visible());
            for (const std::string& line : Lines()) EXPECT_EQ(line, "");
            dialog.Repaint();
            // The briefing is painted on the picture while the five line labels stay empty, so its
            // text can only be found by looking for pixels. The picture is plain green, so a pure
            // yellow pixel must come from the text.
            for (int x = 7; x < 200 && !yellowText; ++x)
                for (int y = 12; y < 26; ++y) yellowText = yellowText || At(x, y) == qRgb(255, 255, 0);
            ClickWindow();
            EXPECT_TRUE(dialog.Visible());
            Click(dialog.sbtNoExtra);
        },
        coupInOstravia));
    EXPECT_TRUE(yellowText);
    EXPECT_TRUE(Near(At(300, 175), Coup));
    // No answers 1 and Yes answers 2. Both replace the 37007 that went in, so neither can be a
    // leftover of the request.
    EXPECT_EQ(dialog.Tag, 1);

    EXPECT_TRUE(Encounter([&] { Click(dialog.sbtYesExtra); }, coupInOstravia));
    EXPECT_EQ(dialog.Tag, 2);
    EXPECT_TRUE(dialogs.Messages.empty());
}

} // namespace
