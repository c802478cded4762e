/*
 * Drives the score submission window over two defined missions and checks what it hands to the
 * mail service. A recording fake stands in for that service until the last test removes it and
 * puts a scripted xdg-email on the path instead. Failures are read from the recorded dialogs, and
 * there the result arrives only while the test runs the event loop.
 */
#include "../../platform/program_on_path.h"
#include "score_windows_fixture.h"

#include <QTest>
#include <QTimer>

namespace {

class ScoreSubmissionWindowTest : public ScoreWindowsTest {
  protected:
    void SetUp() override {
        ScoreWindowsTest::SetUp();
        // Slots 1 and 4 leave a gap on purpose: the list must show the prompt and two names, three
        // items in all, without entries for the empty slots. Table numbers 101 and 104 return in
        // the attachment names Sk101.obj and Sk104.obj.
        DefineMission(1, "First Blood", 101);
        DefineMission(4, "Cold Harbour", 104);
        folder.Write("SLI/SCR/cupa.JPG", Plain(800, 600, qRgb(90, 60, 30)), "JPG");
        SetMail(&mail);
    }
    void TearDown() override {
        SetMail(nullptr);
        ScoreWindowsTest::TearDown();
    }
    RecordingMail mail;
};

} // namespace

TEST_F(ScoreSubmissionWindowTest, OnlyAllTablesCanBeChosen) {
    submit.Show();
    ASSERT_EQ(submit.CBLISTA.Count(), 3);
    EXPECT_EQ(submit.CBLISTA.Item(0), "Select score table");
    EXPECT_EQ(submit.CBLISTA.Item(2), "Cold Harbour");
    EXPECT_EQ(submit.CBLISTA.ItemIndex(), 0);
    EXPECT_TRUE(submit.CB1.Checked());
    EXPECT_FALSE(submit.CB2.Checked());
    EXPECT_FALSE(submit.CB1.Enabled());
    EXPECT_FALSE(submit.CB2.Enabled());
    EXPECT_FALSE(submit.CBLISTA.Enabled());
}

TEST_F(ScoreSubmissionWindowTest, SendHandsTheMailWithEveryTableToTheMailProgram) {
    submit.Show();
    submit.edNAME.SetText("Ana");
    submit.ED2.SetText("hard one");
    QTest::mouseClick(submit.btSEND.Widget(), Qt::LeftButton);
    ASSERT_EQ(mail.Composed.size(), 1u);
    const MailMessage& sent = mail.Composed[0];
    EXPECT_EQ(sent.Recipients, (std::vector<std::string>{ScoreCollectionAddress}));
    EXPECT_EQ(sent.Subject, "KRVD Score Submission");
    // Fields left empty keep their labels, so EMAIL:, c1: and c3: stand with nothing after them,
    // while the text of ED2 follows c2:.
    EXPECT_EQ(sent.Body, " ALL Score Tables included:NICK NAME:Ana EMAIL: c1: c2:hard one c3:");
    EXPECT_EQ(sent.Attachments, (std::vector<std::string>{(folder.root / "BIN/BAZ/Sk101.obj").string(),
                                                          (folder.root / "BIN/BAZ/Sk104.obj").string()}));
    EXPECT_TRUE(dialogs.Messages.empty());
    EXPECT_TRUE(submit.Visible());
}

TEST_F(ScoreSubmissionWindowTest, AMailProgramThatCannotStartIsReported) {
    mail.Succeeds = false;
    submit.Show();
    submit.btSENDClick();
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text, "Error while trying to send email");
    EXPECT_EQ(dialogs.Messages[0].Caption, "Error");
    EXPECT_EQ(dialogs.Messages[0].Kind, MessageKind::Error);
    EXPECT_TRUE(submit.Visible());
}

TEST_F(ScoreSubmissionWindowTest, ClearEmptiesTheFieldsAndChecksBothBoxesThenBackCloses) {
    submit.Show();
    for (Edit* edit : {&submit.edNAME, &submit.edMAIL, &submit.ED1, &submit.ED2, &submit.ED3})
        edit->SetText("x");
    QTest::mouseClick(submit.btCANCEL.Widget(), Qt::LeftButton);
    for (Edit* edit : {&submit.edNAME, &submit.edMAIL, &submit.ED1, &submit.ED2, &submit.ED3})
        EXPECT_EQ(edit->Text(), "");
    QTest::mouseClick(submit.btBACK.Widget(), Qt::LeftButton);
    EXPECT_FALSE(submit.Visible());
    EXPECT_TRUE(submit.CB1.Checked());
    // CB2 is the telling one, since it starts unchecked when the window is shown.
    EXPECT_TRUE(submit.CB2.Checked());
}

// The desktop's mail launcher starts whether or not a mail program can take
// the message; only its exit status tells, after the click has returned.
TEST_F(ScoreSubmissionWindowTest, AMailLauncherThatFindsNoMailProgramIsReportedOneThatTookTheMailIsNot) {
    // Without the fake, the click goes on to the launcher found on the path.
    SetMail(nullptr);
    submit.Show();
    {
        // The block ends this launcher's life before the second one of the same name is set up.
        ProgramOnPath launcher("xdg-email", "echo 'xdg-email: no method available for opening' >&2; exit 3");
        submit.btSENDClick();
        // No events run between the click and this check, so an exit status of 3 cannot have been
        // reported yet.
        EXPECT_TRUE(dialogs.Messages.empty()) << "not before the launcher has given up";
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.Messages.empty(); }, 20000));
    }
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text, "Error while trying to send email");
    EXPECT_EQ(dialogs.Messages[0].Caption, "Error");
    EXPECT_EQ(dialogs.Messages[0].Kind, MessageKind::Error);

    // Drops the first launcher's error, so that the final check for no messages speaks for the
    // second alone.
    dialogs.Messages.clear();
    ProgramOnPath launcher("xdg-email", ": > \"$mark\"; exit 0");
    const std::string mark = launcher.Mark();
    submit.btSENDClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(mark); }, 20000));
    // The mark appears before the script exits, so seeing it is not enough; one second leaves room
    // for about five looks at the exit status.
    QTest::qWait(1000); // the launcher's end is looked for five times a second
    EXPECT_TRUE(dialogs.Messages.empty());
    EXPECT_TRUE(submit.Visible());
}
