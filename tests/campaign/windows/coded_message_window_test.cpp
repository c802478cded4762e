/*
 * Drives the coded message dialog through the global state it reads: a code and two parameters go
 * into GameState, the dialog is shown, and its captions, buttons and back buffer are checked. A
 * modal run leaves the answer in the dialog's Tag. The background picture comes from a scratch
 * folder and sounds are only recorded. The global dialog pointer and the sound are set to members
 * of the fixture, so they hold only for the length of one test.
 */
#include "../../platform/test_folder.h"
#include "../card_test_records.h"
#include "campaign/coded_message_rules.h"
#include "campaign/windows/coded_message_window.h"
#include "core/game_reset.h"
#include "core/unit_catalogue.h"
#include "core/unit_categories.h"
#include "platform/recording_fakes.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

constexpr u16 F16A = 93;

class CodedMessageWindowTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { BuildTestCatalogue(); }
    void SetUp() override {
        ResetGameState();
        SetReleaseVersion();
        folder.Write("SLI/SCR/FULL/NEBO1.JPG", Plain(364, 253, qRgb(40, 90, 160)), "JPG");
        SetSound(&sound);
        F_PORraz = &dialog;
    }
    void TearDown() override {
        // Both globals point at members that are destroyed after TearDown, so they are cleared
        // while the members still exist.
        F_PORraz = nullptr;
        SetSound(nullptr);
    }
    // GameState has to be filled before Show, which picks the lines and buttons from it. Show does
    // not block, so the test can look at the open dialog.
    void Open(i32 code, i32 param1 = F16A, i32 param2 = 12500) {
        GameState.MessageCode = code;
        GameState.MessageParam1 = param1;
        GameState.MessageParam2 = param2;
        dialog.Show();
    }
    std::array<std::string, 6> Lines() const {
        return {dialog.LB1.Caption(), dialog.LB2.Caption(), dialog.LB3.Caption(),
                dialog.LB4.Caption(), dialog.LB5.Caption(), dialog.LB6.Caption()};
    }
    // Opens the dialog modally and presses one of its buttons once it is up.
    i32 Answer(i32 code, Button& button) {
        GameState.MessageCode = code;
        // Put in beforehand so that the dialog has to overwrite it. If a button left Tag alone, 77
        // would come back instead of an answer.
        dialog.Tag = 77;
        // The click is queued first because ShowModal does not return until the dialog closes. The
        // timer fires inside the modal loop, when the button is already up.
        QTimer::singleShot(0, [&button] { QTest::mouseClick(button.Widget(), Qt::LeftButton); });
        dialog.ShowModal();
        return dialog.Tag;
    }

    ScratchGameFolder folder;
    RecordingSound sound;
    TF_PORraz dialog;
};

} // namespace

TEST_F(CodedMessageWindowTest, EachCodeShowsItsLinesAndItsButtons) {
    for (int code : {10, 15, 16, 20, 100, 105, 110, 115, 201, 202, 0, 77}) {
        Open(code, F16A, 2);
        // Only the code is passed here, so the parameters that Open stores must already be in
        // place.
        const CodedMessage expected = CodedMessageFor(static_cast<u8>(code));
        const auto lines = Lines();
        for (int i = 0; i < 5; ++i) EXPECT_EQ(lines[i], expected.Lines[i]) << code << " line " << i + 1;
        EXPECT_EQ(lines[5], "") << code;
        // The YES and NO pair and the OK button exclude each other, so one flag decides all three.
        EXPECT_EQ(dialog.BT1.Visible(), expected.YesNo) << code;
        EXPECT_EQ(dialog.BT2.Visible(), expected.YesNo) << code;
        EXPECT_EQ(dialog.bt3.Visible(), !expected.YesNo) << code;
        EXPECT_EQ(dialog.Memo1.Visible(), code == 100) << code;
        dialog.Hide();
    }
    EXPECT_EQ(dialog.BT1.Caption(), "YES");
    EXPECT_EQ(dialog.BT2.Caption(), "NO");
    EXPECT_EQ(dialog.bt3.Caption(), "OK");
}

TEST_F(CodedMessageWindowTest, SellQuestionAndVersionBoxRead) {
    Open(10);
    EXPECT_EQ(dialog.LB2.Caption(), "Do you want to sell");
    EXPECT_EQ(dialog.LB3.Caption(), "F-16A Falcon");
    EXPECT_EQ(dialog.LB4.Caption(), "for  12,500$");
    dialog.Hide();
    // The code is 356, and 356 - 256 leaves 100, which brings up the version box with its memo.
    Open(100 + 256); // only the low byte counts
    EXPECT_EQ(dialog.LB3.Caption(), "Version: 1.10.0.3");
    EXPECT_FALSE(dialog.Memo1.Lines().empty());
    EXPECT_TRUE(dialog.bt3.Visible());
}

TEST_F(CodedMessageWindowTest, TagAnswersYesNoAndOk) {
    EXPECT_EQ(Answer(10, dialog.BT1), MessageAnswerYes);
    EXPECT_EQ(Answer(20, dialog.BT2), MessageAnswerNo);
    EXPECT_EQ(Answer(201, dialog.bt3), MessageAnswerOk);
    EXPECT_FALSE(dialog.Visible());
    EXPECT_EQ(sound.Played.size(), 3u); // each button clicks
}

TEST_F(CodedMessageWindowTest, PaintsItsBackground) {
    Open(105);
    dialog.Repaint();
    const QRgb pixel = dialog.BackBuffer().pixel(5, 5);
    // The picture is stored as a JPEG, which does not keep colours exactly, hence the margin of
    // 20. The shadow is drawn on top of it and can be compared exactly.
    EXPECT_NEAR(qBlue(pixel), 160, 20);
    EXPECT_NEAR(qRed(pixel), 40, 20);
    // The shadow along the bottom and the right edge.
    EXPECT_EQ(dialog.BackBuffer().pixel(100, 253 - 2), qRgb(0, 0, 0));
    EXPECT_EQ(dialog.BackBuffer().pixel(364 - 2, 100), qRgb(0, 0, 0));
}
