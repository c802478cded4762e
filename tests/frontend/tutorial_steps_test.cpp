/*
 * Walks through the tutorial's click logic without opening a window. TutorialChapterPlace gives
 * the window's position for a chapter, and TutorialPageClick tells for the current page what a
 * click does: go to another page, close the chapter or end the tutorial, with the moves, waits and
 * hints that go with it. Both take numbers and return plain results, so a chapter is played by
 * feeding the page from one result into the next call.
 */
#include "frontend/tutorial_steps.h"

#include <gtest/gtest.h>

#include <vector>

TEST(TutorialSteps, ChaptersOpenCentredAtTheRightEdgeOrWhereTheWindowWas) {
    // The place agrees with centring on 800 x 600 with halves dropped: (800 - 339) / 2 = 230 and
    // (600 - 236) / 2 = 182.
    for (i32 chapter : {5, 10, 20, 30, 40, 50, 60})
        EXPECT_EQ(TutorialChapterPlace(chapter, 339, 236), (TutorialPlace{230, 182})) << chapter;
    EXPECT_EQ(TutorialChapterPlace(30, 319, 160), (TutorialPlace{240, 220}));
    // The right edge stays at 740 for both widths: 401 + 339 and 421 + 319.
    EXPECT_EQ(TutorialChapterPlace(55, 339, 236), (TutorialPlace{401, 100}));
    EXPECT_EQ(TutorialChapterPlace(55, 319, 160), (TutorialPlace{421, 100}));
    // No place is also the answer for 25, which opens a real chapter, so an empty result means
    // that the window stays where it was, not that the number is wrong.
    for (i32 chapter : {0, 11, 21, 25, 35, 61, -5})
        EXPECT_FALSE(TutorialChapterPlace(chapter, 339, 236).has_value()) << chapter;
}

TEST(TutorialSteps, QuitIsOfferedByTheChaptersTenToTwentyNine) {
    for (i32 chapter : {10, 20, 25, 29}) EXPECT_TRUE(TutorialQuitOffered(chapter)) << chapter;
    for (i32 chapter : {5, 9, 30, 40, 50, 55, 60}) EXPECT_FALSE(TutorialQuitOffered(chapter)) << chapter;
}

TEST(TutorialSteps, EveryChapterClickedThroughEndsAsTheTutorialGoesOn) {
    struct Chapter {
        i32 first;
        std::vector<i32> pages;
        TutorialAction end;
        std::optional<i32> nextChapter;
        bool hubTimerOn;
        TutorialScreen hintScreen;
    };
    using enum TutorialScreen;
    // The chapter that starts at 30 ends by naming 35, a number with no page of its own: the last
    // test has a click on it do nothing.
    const Chapter chapters[] = {
        {5, {5, 10, 11, 12, 13}, TutorialAction::CloseChapter, 20, false, Briefing},
        {20, {20, 21}, TutorialAction::CloseChapter, std::nullopt, false, Hub},
        {25, {25, 26, 27}, TutorialAction::CloseChapter, std::nullopt, false, Hub},
        {30, {30, 31, 32, 33, 34}, TutorialAction::CloseChapter, 35, true, Market},
        {40, {40, 41, 42, 43}, TutorialAction::CloseChapter, 50, true, Station},
        {50, {50, 51, 52, 53}, TutorialAction::CloseChapter, std::nullopt, false, None},
        {55, {55, 56}, TutorialAction::CloseChapter, 60, true, None},
        {60, {60}, TutorialAction::EndTutorial, std::nullopt, false, None},
    };
    for (const Chapter& c : chapters) {
        SCOPED_TRACE(c.first);
        std::vector<i32> visited{c.first};
        TutorialClick click = TutorialPageClick(c.first);
        // The cap of 20 ends the walk if pages ever lead in a circle, so the test fails on the
        // comparison below and does not hang.
        while (click.Action == TutorialAction::NextPage && visited.size() < 20) {
            visited.push_back(click.NextPage);
            click = TutorialPageClick(click.NextPage);
        }
        EXPECT_EQ(visited, c.pages);
        EXPECT_EQ(click.Action, c.end);
        EXPECT_EQ(click.NextChapter, c.nextChapter);
        EXPECT_EQ(click.HubTimerOn, c.hubTimerOn);
        EXPECT_EQ(click.HintScreen, c.hintScreen);
    }
}

TEST(TutorialSteps, PageMovesAndTheCargoPagesNarrowerWindow) {
    struct Move {
        i32 page;
        i32 next;
        std::optional<TutorialPlace> to;
    };
    const Move moves[] = {{5, 10, std::nullopt},
                          {10, 11, TutorialPlace{160, 40}},
                          {12, 13, TutorialPlace{155, 227}},
                          {20, 21, std::nullopt},
                          {26, 27, TutorialPlace{265, 347}},
                          {33, 34, TutorialPlace{85, 359}},
                          {42, 43, TutorialPlace{97, 380}},
                          {52, 53, TutorialPlace{56, 220}},
                          {55, 56, TutorialPlace{456, 10}}};
    for (const Move& m : moves) {
        const TutorialClick click = TutorialPageClick(m.page);
        EXPECT_EQ(click.NextPage, m.next) << m.page;
        EXPECT_EQ(click.MoveTo, m.to) << m.page;
    }
    // The size change comes with the click that leaves a page: leaving 31 shrinks the window for
    // page 32, and leaving 32 restores 339 x 236.
    EXPECT_EQ(TutorialPageClick(31).Resize, (TutorialSize{319, 160}));
    EXPECT_EQ(TutorialPageClick(31).MoveTo, (TutorialPlace{410, 400}));
    EXPECT_EQ(TutorialPageClick(32).Resize, (TutorialSize{339, 236}));
    EXPECT_FALSE(TutorialPageClick(30).Resize.has_value());
    // This click leads to page 43, whose text tells of the TRANSFER button.
    EXPECT_TRUE(TutorialPageClick(42).ShowsTransferButton);
    EXPECT_FALSE(TutorialPageClick(41).ShowsTransferButton);
}

TEST(TutorialSteps, ChapterEndsLeaveTheirHintsWhereThePlayerLooksNext) {
    const TutorialClick briefing = TutorialPageClick(13);
    EXPECT_EQ(briefing.WaitMs, 100);
    ASSERT_EQ(briefing.HintTexts.size(), 2u);
    const TutorialHintText& read = briefing.HintTexts[0];
    EXPECT_EQ(read.Text, "Now, read mission briefing");
    // A hint has two positions one pixel apart, one per colour. The offset differs between hints:
    // here red is one pixel right of and below yellow, in the next hint one pixel left of and
    // above it.
    EXPECT_EQ((std::vector<int>{read.RedX, read.RedY, read.YellowX, read.YellowY, read.Size}),
              (std::vector<int>{221, 186, 220, 185, 13}));
    const TutorialHintText& then = briefing.HintTexts[1];
    EXPECT_EQ(then.Text, "then click to continue.");
    EXPECT_EQ((std::vector<int>{then.RedX, then.RedY, then.YellowX, then.YellowY, then.Size}),
              (std::vector<int>{240, 204, 241, 205, 13}));
    EXPECT_TRUE(briefing.HintArrows.empty());

    const TutorialClick market = TutorialPageClick(34);
    ASSERT_EQ(market.HintTexts.size(), 1u);
    EXPECT_EQ(market.HintTexts[0].Text, "click `close` to return to map");
    EXPECT_EQ(market.HintTexts[0].RedX, 576);
    EXPECT_EQ(market.HintTexts[0].YellowY, 45);
    ASSERT_EQ(market.HintArrows.size(), 1u);
    EXPECT_EQ((std::vector<int>{market.HintArrows[0].X, market.HintArrows[0].Y,
                                market.HintArrows[0].Direction, market.HintArrows[0].Size}),
              (std::vector<int>{745, 22, 2, 1}));

    const TutorialClick station = TutorialPageClick(43);
    EXPECT_EQ(station.HintTexts.at(0).Text, "click `Close` to return to map");
    EXPECT_EQ(station.HintArrows.at(0).Direction, 4);
    EXPECT_EQ(TutorialPageClick(21).HintTexts.at(0).Text, "click for continent map");
    EXPECT_EQ(TutorialPageClick(27).HintArrows.at(0).X, 600);
    EXPECT_EQ(TutorialPageClick(60).WaitMs, 50);
}

TEST(TutorialSteps, ClicksOnPagesOutsideTheTableDoNothing) {
    for (i32 page : {0, 1, 9, 14, 22, 28, 35, 44, 54, 57, 61, 255, -1}) {
        const TutorialClick click = TutorialPageClick(page);
        EXPECT_EQ(click.Action, TutorialAction::Nothing) << page;
        EXPECT_FALSE(click.NextChapter.has_value()) << page;
    }
}
