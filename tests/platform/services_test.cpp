/*
 * Checks that a failing desktop opener reaches the caller's callback and that a mail message
 * becomes an exact argument list. The opener tests swap PATH for a folder holding one script or
 * nothing. The mail test looks only at what MailProgramArguments returns.
 */
#include "platform/mail_service.h"
#include "platform/shell_service.h"
#include "program_on_path.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// With no browser the desktop's opener starts and then gives up: that must
// reach the caller although the start went well.
TEST(DesktopShell, AnOpenerThatFindsNoProgramIsAFailure) {
    // Declared outside the block because the callback may come after the opener is gone, while
    // qWaitFor runs the event loop.
    bool failed = false;
    {
        ProgramOnPath opener("xdg-open", "exit 3");
        Shell().Open("/game/help/help.htm", [&] { failed = true; });
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return failed; }, 20000));
}

TEST(DesktopShell, NoOpenerAndNoOtherWayIsAFailureAtOnce) {
    bool failed = false;
    ProgramOnPath opener("xdg-open", "");
    Shell().Open("/game/help/help.htm", [&] { failed = true; });
    // No event loop runs in between, so the callback must have been called inside Open.
    EXPECT_TRUE(failed);
}

TEST(Mail, TheMailProgramGetsEveryPartAsItsOwnArgument) {
    MailMessage message;
    message.Recipients = {"scores@example.org", "-x@example.org"};
    message.Subject = "Score tables";
    message.Body = "Agency \"Zola\"; rm -rf / $(id)\r\n";
    message.Attachments = {"/game/BIN/BAZ/SK1.OBJ", "/game/BIN/BAZ/SK 2.OBJ"};
    const QStringList expected{"--utf8",
                               "--subject",
                               "Score tables",
                               "--body",
                               "Agency \"Zola\"; rm -rf / $(id)\r\n",
                               "--attach",
                               "/game/BIN/BAZ/SK1.OBJ",
                               "--attach",
                               "/game/BIN/BAZ/SK 2.OBJ",
                               "--to",
                               "scores@example.org",
                               "--to",
                               "-x@example.org"};
    // Quotes, $(id) and the line end must arrive unchanged, and each recipient follows its own
    // --to, even one starting with a dash.
    EXPECT_EQ(MailProgramArguments(message), expected);
    // The mail program refuses an option without its text.
    EXPECT_EQ(MailProgramArguments(MailMessage{{"a@b.c"}, "", "", {}}),
              (QStringList{"--utf8", "--to", "a@b.c"}));
    // Index 4 is the text after --body; the single byte E9 must come out as the UTF-8 pair C3 A9.
    message.Body = "Caf\xE9";
    EXPECT_EQ(MailProgramArguments(message)[4], QString::fromUtf8("Caf\xC3\xA9"));
}

} // namespace
