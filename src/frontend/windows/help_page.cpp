/*
 * Turns a path relative to the game folder into a full one and hands it to the desktop; the
 * failure callback holds its own copy of the path for the message.
 */
#include "frontend/windows/help_page.h"

#include "core/game_paths.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/shell_service.h"

#include <string>

void OpenHelpPage(std::string_view relative) {
    const std::string path = ResolveGamePath(relative);
    Shell().Open(path, [path] {
        ShowMessageBox("The help page could not be opened: no program to show it was found.\n"
                       "Open this file in a web browser:\n" +
                           path,
                       Application.Title, MessageKind::Warning);
    });
}
