// How the tutorial moves on: where a chapter's window opens, when it offers
// "Quit Tutorial", and what a click on each page does: the next page and
// where the window goes, or the end of the chapter with the hint it leaves on
// the screen underneath, or the end of the tutorial.
#pragma once

#include "core/game_records.h"

#include <optional>
#include <string_view>
#include <vector>

constexpr int TutorialScreenWidth = 800, TutorialScreenHeight = 600;

struct TutorialPlace {
    int Left = 0, Top = 0;
    friend bool operator==(const TutorialPlace&, const TutorialPlace&) = default;
};

struct TutorialSize {
    int Width = 0, Height = 0;
    friend bool operator==(const TutorialSize&, const TutorialSize&) = default;
};

// Where the window of a chapter opens; nothing when it keeps its last place.
std::optional<TutorialPlace> TutorialChapterPlace(i32 chapter, int width, int height);
// "Quit Tutorial" is offered by the chapters 10..29.
bool TutorialQuitOffered(i32 chapter);

// The screen a chapter's end draws its hint on.
enum class TutorialScreen : u8 { None, Briefing, Hub, Market, Station };

// A hint line: bold, red at one place and yellow at the other, red first.
struct TutorialHintText {
    std::string_view Text;
    int RedX = 0, RedY = 0, YellowX = 0, YellowY = 0;
    u8 Size = 12;
};
struct TutorialHintArrow {
    int X = 0, Y = 0;
    u8 Direction = 0, Size = 1;
};

enum class TutorialAction : u8 { Nothing, NextPage, CloseChapter, EndTutorial };

struct TutorialClick {
    TutorialAction Action = TutorialAction::Nothing;
    // NextPage: the page shown next, where the window moves and its new size.
    u8 NextPage = 0;
    std::optional<TutorialPlace> MoveTo;
    std::optional<TutorialSize> Resize;
    // The station screen's transfer panel is prepared for the next page.
    bool ShowsTransferButton = false;
    // CloseChapter and EndTutorial: the wait, the hint left behind, and the next chapter.
    i32 WaitMs = 0;
    TutorialScreen HintScreen = TutorialScreen::None;
    std::vector<TutorialHintText> HintTexts;
    std::vector<TutorialHintArrow> HintArrows;
    std::optional<i32> NextChapter; // the Tag the window is left with
    bool HubTimerOn = false;
};

// What a click on the page shown does; any page not in the tutorial's table does nothing.
TutorialClick TutorialPageClick(i32 page);
