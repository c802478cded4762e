#include "../../platform/scoped_dialogs.h"
#include "../../platform/test_folder.h"
#include "frontend/windows/help_page.h"
#include "platform/recording_fakes.h"
#include "platform/shell_service.h"

#include <gtest/gtest.h>

namespace {

struct HelpCase {
    const char* Name;
    bool PageThere;
    bool DesktopOpensIt;
    bool Opened;         // handed to the desktop
    const char* Said;    // in the box, or nullptr for no box
    const char* NotSaid; // what must not be claimed
};

// A page missing from the game folder is not blamed on the desktop, and the
// desktop's failure is not told as a missing page; each box names the file.
TEST(HelpPage, TheBoxSaysWhetherThePageIsMissingOrTheDesktopCouldNotShowIt) {
    const HelpCase cases[] = {
        {"shown", true, true, true, nullptr, nullptr},
        {"desktop fails", true, false, true, "could not be opened", "not found"},
        {"page missing", false, true, false, "was not found", "no program"},
    };
    for (const HelpCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ScratchGameFolder folder;
        ScopedDialogs dialogs;
        RecordingShell shell;
        shell.Succeeds = c.DesktopOpensIt;
        SetShell(&shell);
        if (c.PageThere) folder.Write("HELP/Help.htm", Plain(1, 1, 0), "BMP");
        OpenHelpPage("\\help\\help.htm");
        SetShell(nullptr);
        EXPECT_EQ(shell.Opened.size(), c.Opened ? 1u : 0u);
        if (!c.Said) {
            EXPECT_TRUE(dialogs.Messages.empty());
            continue;
        }
        ASSERT_EQ(dialogs.Messages.size(), 1u);
        const std::string& text = dialogs.Messages[0].Text;
        EXPECT_NE(text.find(c.Said), std::string::npos) << text;
        EXPECT_EQ(text.find(c.NotSaid), std::string::npos) << text;
        const std::string path = (folder.root / (c.PageThere ? "HELP/Help.htm" : "help/help.htm")).string();
        EXPECT_NE(text.find(path), std::string::npos) << text;
    }
}

} // namespace
