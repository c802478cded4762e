/*
 * Resolves the page's path, reports a missing file at once, and otherwise hands the path to the
 * shell with a callback that reports a failed opening.
 */
#include "frontend/windows/help_page.h"

#include "core/game_paths.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/shell_service.h"

#include <filesystem>
#include <string>

void OpenHelpPage(std::string_view relative) {
    const std::string path = ResolveGamePath(relative);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        ShowMessageBox("The help page was not found:\n" + path + "\nThe game folder is incomplete.",
                       Application.Title, MessageKind::Warning);
        return;
    }
    // The callback holds its own copy of path, so the text stays valid even if it runs after this
    // function has returned.
    Shell().Open(path, [path] {
        ShowMessageBox("The help page could not be opened: the desktop found no program to show it, or the "
                       "program failed.\nOpen this file in a web browser:\n" +
                           path,
                       Application.Title, MessageKind::Warning);
    });
}
