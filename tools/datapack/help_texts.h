// The words of the player's help: the help page, the page the hidden score
// button opens, and the notes of the five quick-help pictures. Kept apart from
// the drawing so that the tests can read them against the game's rules.
#pragma once

#include <string_view>
#include <vector>

extern const std::string_view HelpPageText;
extern const std::string_view SubmitPageText;

// The words of one quick-help picture; note k explains the area numbered k.
struct QuickHelpWords {
    std::string_view File; // as the game names it, "\HELP\QHELPcom.gif"
    std::string_view Title;
    std::vector<std::string_view> Notes;
    std::string_view Summary; // under the sketch; may be empty
};
const std::vector<QuickHelpWords>& QuickHelpTexts();
// The box each note is written into, in "Liberation Sans" of this many pixels, wrapped at words.
constexpr int QuickHelpNoteWidth = 240, QuickHelpNoteHeight = 60, QuickHelpNotePixels = 14;
// The box of the summary and the closing line under the sketch.
constexpr int QuickHelpSummaryWidth = 660, QuickHelpSummaryHeight = 140;
const QuickHelpWords& QuickHelpText(std::string_view file);
