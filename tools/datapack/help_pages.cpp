/*
 * Copies both constant HTML pages into strings and writes them through the folder writer.
 */
#include "help_pages.h"

#include "help_texts.h"

#include <string>

void WriteHelpPages(FolderWriter& folder) {
    folder.Text("\\help\\help.htm", std::string(HelpPageText));
    folder.Text("\\help\\submit.htm", std::string(SubmitPageText));
}
