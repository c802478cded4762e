/*
 * Says what a click on a tutorial page leads to, as a TutorialClick value for the caller to carry
 * out; nothing here touches a window. TutorialPageClick builds the value from small helpers that
 * each set a few fields and leave the rest at their defaults. Within a chapter a click names the
 * next page; at its end it closes the chapter, in some cases leaving a hint or naming the next
 * chapter.
 */
#include "frontend/tutorial_steps.h"

namespace {

TutorialClick Next(u8 page) {
    TutorialClick click;
    click.Action = TutorialAction::NextPage;
    click.NextPage = page;
    return click;
}

TutorialClick NextAt(u8 page, int left, int top) {
    TutorialClick click = Next(page);
    click.MoveTo = TutorialPlace{left, top};
    return click;
}

TutorialClick NextAtSized(u8 page, int left, int top, int width, int height) {
    TutorialClick click = NextAt(page, left, top);
    click.Resize = TutorialSize{width, height};
    return click;
}

// NextChapter and HubTimerOn keep their defaults here; a chapter that leads straight to another is
// wrapped in ThenChapter, which sets them.
TutorialClick CloseWithHint(i32 waitMs, TutorialScreen screen, std::vector<TutorialHintText> texts,
                            std::vector<TutorialHintArrow> arrows) {
    TutorialClick click;
    click.Action = TutorialAction::CloseChapter;
    click.WaitMs = waitMs;
    click.HintScreen = screen;
    click.HintTexts = std::move(texts);
    click.HintArrows = std::move(arrows);
    return click;
}

// The usual hint line: red one pixel right and down of its yellow.
TutorialHintText Hint(std::string_view text, int yellowX, int yellowY, u8 size = 12) {
    return {text, yellowX + 1, yellowY + 1, yellowX, yellowY, size};
}

TutorialClick ThenChapter(TutorialClick click, i32 chapter, bool hubTimerOn) {
    click.NextChapter = chapter;
    click.HubTimerOn = hubTimerOn;
    return click;
}

} // namespace

std::optional<TutorialPlace> TutorialChapterPlace(i32 chapter, int width, int height) {
    switch (chapter) {
    case 5:
    case 10:
    case 20:
    case 30:
    case 40:
    case 50:
    // Centres the window on the screen: one of 400 x 300 opens at (200, 150).
    case 60: return TutorialPlace{(TutorialScreenWidth - width) / 2, (TutorialScreenHeight - height) / 2};
    // Keeps the right edge at 740 whatever the width: a width of 340 gives left 400.
    case 55: return TutorialPlace{740 - width, 100};
    default: return std::nullopt;
    }
}

bool TutorialQuitOffered(i32 chapter) {
    return chapter >= 10 && chapter <= 29;
}

TutorialClick TutorialPageClick(i32 page) {
    using enum TutorialScreen;
    switch (page) {
    case 5: return Next(10);
    case 10: return NextAt(11, 160, 40);
    case 11: return NextAt(12, 160, 25);
    case 12: return NextAt(13, 155, 227);
    case 13:
        // The second line's yellow lies right of and below its red.
        return ThenChapter(CloseWithHint(100, Briefing,
                                         {Hint("Now, read mission briefing", 220, 185, 13),
                                          {"then click to continue.", 240, 204, 241, 205, 13}},
                                         {}),
                           20, false);
    case 20: return Next(21);
    case 21: return CloseWithHint(50, Hub, {Hint("click for continent map", 70, 155)}, {{150, 230, 4, 1}});
    case 25: return NextAt(26, 265, 97);
    case 26: return NextAt(27, 265, 347);
    case 27: return CloseWithHint(50, Hub, {Hint("click for Country Market", 360, 240)}, {{600, 250, 3, 1}});
    case 30: return NextAt(31, 30, 280);
    // Pages 32 and 33 each get a size of their own; the later steps move the window without asking
    // for a new size.
    case 31: return NextAtSized(32, 410, 400, 319, 160);
    case 32: return NextAtSized(33, 265, 130, 339, 236);
    case 33: return NextAt(34, 85, 359);
    case 34:
        return ThenChapter(
            CloseWithHint(50, Market, {Hint("click `close` to return to map", 575, 45)}, {{745, 22, 2, 1}}),
            35, true);
    case 40: return NextAt(41, 200, 135);
    case 41: return NextAt(42, 456, 10);
    case 42: {
        // Completed by hand, as no helper sets ShowsTransferButton.
        TutorialClick click = NextAt(43, 97, 380);
        click.ShowsTransferButton = true;
        return click;
    }
    case 43:
        return ThenChapter(
            CloseWithHint(50, Station, {Hint("click `Close` to return to map", 60, 300)}, {{220, 370, 4, 1}}),
            50, true);
    case 50: return NextAt(51, 456, 10);
    case 51: return NextAt(52, 456, 10);
    case 52: return NextAt(53, 56, 220);
    // Closes with no wait and no hint. It names no next chapter either, unlike page 56, which
    // leads on to 60.
    case 53: return CloseWithHint(0, None, {}, {});
    case 55: return NextAt(56, 456, 10);
    case 56: return ThenChapter(CloseWithHint(0, None, {}, {}), 60, true);
    case 60: {
        TutorialClick click;
        click.Action = TutorialAction::EndTutorial;
        click.WaitMs = 50;
        return click;
    }
    default: return {};
    }
}
