// The tutorial window in the generated game folder: where each chapter opens,
// its pages clicked through, the hints left on the screens underneath, and
// the way out to the main menu.
#include "../../platform/scoped_dialogs.h"
#include "../../platform/screen_frame.h"
#include "campaign/windows/hub_window.h"
#include "campaign/windows/market_window.h"
#include "campaign/windows/station_window.h"
#include "campaign/windows/unit_picture.h"
#include "core/system_clock.h"
#include "frontend/tutorial_pages.h"
#include "frontend/windows/briefing_window.h"
#include "frontend/windows/main_menu_window.h"
#include "frontend/windows/tutorial_window.h"
#include "game_folder_session.h"
#include "generated_game_folder.h"
#include "platform/bitmap.h"

#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;

// qRgb sets the alpha to 255, so comparing with these matches opaque pixels of exactly this
// colour; the blended edges of smoothed text do not count.
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Yellow = qRgb(255, 255, 0);
constexpr QRgb Grey = qRgb(128, 128, 128);
constexpr QRgb Black = qRgb(0, 0, 0);

// Right and Bottom are excluded, as the loops stop before them: {10, 46, 80, 62} covers columns 10
// to 79 and rows 46 to 61. The area is in the form's own coordinates and has to lie inside its
// back buffer.
int CountPixels(const Form& form, QRgb colour, const Rect& area) {
    int count = 0;
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x) count += form.BackBuffer().pixel(x, y) == colour;
    return count;
}

// Thin text is smoothed: pixels of strong yellow over the grey.
int CountYellowish(const Form& form, const Rect& area) {
    int count = 0;
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x) {
            const QRgb pixel = form.BackBuffer().pixel(x, y);
            // The limits sit between the two colours: an even blend of yellow and the page's grey,
            // about (191, 191, 64), counts, while plain grey (128, 128, 128) fails on red and
            // green.
            count += qRed(pixel) > 180 && qGreen(pixel) > 180 && qBlue(pixel) < 100;
        }
    return count;
}

// Opens a chapter modally as its screen does and runs the player's part while it shows.
void OpenChapter(TF_tut& tut, i32 chapter, const std::function<void()>& whileShown) {
    // The tag selects the page, so it is set before the window is shown.
    tut.Tag = chapter;
    // ShowModal does not return until the window closes, so the player's part is queued first and
    // runs from the modal event loop. It has to get the window closed, by Close or by clicking to
    // the chapter's end, or the test never goes on. whileShown is copied into the lambda, tut is
    // held by reference.
    QTimer::singleShot(0, [&tut, whileShown] {
        // Painted first, so that whileShown reads a back buffer with the page already on it.
        tut.Repaint();
        whileShown();
    });
    tut.ShowModal();
}

// The canvas measures text in the page's font.
void UseFont(TF_tut& tut, int size, u8 style) {
    // The font stays on the canvas after the call, so code that measures text in two fonts calls
    // this again before each measurement.
    GameFont font;
    font.Name = "Arial";
    font.Size = size;
    font.Style = style;
    tut.Canvas().Font = font;
}

// A click on the page, away from "Quit Tutorial".
void ClickPage(TF_tut& tut) {
    // QTest delivers the press and release before it returns, so a caller can check the new page
    // at once. The point also lies inside page 32, which is smaller at 319 by 160.
    QTest::mouseClick(tut.Surface(), Qt::LeftButton, {}, QPoint(100, 120));
}

// Owns one of each window and points the program's global window pointers at them, so that code
// reaching for F_tut or f_mapa finds the objects the test inspects. Tests start inside the
// tutorial; one that needs the opposite clears TutorialActive itself.
class TutorialWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const fs::path folder = GeneratedGameFolder();
        if (!fs::exists(folder / "SLI")) GTEST_SKIP() << "no generated game folder at " << folder;
        SetClock(&clock);
        // Read before the game is started in the generated folder, so that TearDown can put the
        // former value back.
        savedFolder = GameFolder;
        StartGameIn(folder);
        Settings.FontScale = 1.0;
        GameState.TutorialActive = 1;
        F_tut = &tut;
        F_misija = &briefing;
        f_mapa = &hub;
        F_BUY = &market;
        F_BAZA = &station;
    }
    // Runs before the members are destroyed, so the globals and the clock do not point at dead
    // objects between tests.
    void TearDown() override {
        F_tut = nullptr;
        F_misija = nullptr;
        f_mapa = nullptr;
        F_BUY = nullptr;
        F_BAZA = nullptr;
        GameFolder = savedFolder;
        SetClock(nullptr);
    }

    // Members are destroyed in reverse order, so the clock and the dialogs, declared ahead of the
    // windows, outlive them.
    FakeClock clock;
    ScopedDialogs dialogs;
    std::string savedFolder;
    TF_tut tut;
    TF_misija briefing;
    Tf_mapa hub;
    TF_BUY market;
    TF_BAZA station;
};

} // namespace

TEST_F(TutorialWindowTest, ChaptersOpenWhereTheirTagPlacesThemAndOfferQuitOnlyOnTheMap) {
    struct Case {
        i32 chapter;
        int left, top;
        bool quit;
    };
    // Chapters 25 and 35 expect 7, 9, the position set before opening: they leave the window where
    // it was, while the others move it.
    const Case cases[] = {{5, 230, 182, false},  {10, 230, 182, true},  {20, 230, 182, true},
                          {30, 230, 182, false}, {40, 230, 182, false}, {50, 230, 182, false},
                          {60, 230, 182, false}, {55, 401, 100, false}, {25, 7, 9, true},
                          {35, 7, 9, false}};
    for (const Case& c : cases) {
        tut.SetPosition(7, 9);
        int left = -1, top = -1;
        // Starts as the opposite of the expected value, and the position as -1, so a callback that
        // never ran fails the checks instead of passing by chance.
        bool quit = !c.quit;
        OpenChapter(tut, c.chapter, [&] {
            left = tut.Left();
            top = tut.Top();
            quit = tut.sbtClose.Visible();
            tut.Close();
        });
        EXPECT_EQ(left, c.left) << c.chapter;
        EXPECT_EQ(top, c.top) << c.chapter;
        EXPECT_EQ(quit, c.quit) << c.chapter;
    }
}

// Each chapter's close and the tutorial's end wait with the windows under it on the screen.
TEST_F(TutorialWindowTest, EveryChapterClickedToItsEndLeavesTheNextChapterInTheTag) {
    ScreenAtEveryPause watch;
    // Pairs of the chapter opened and the tag it leaves. Chapter 5, for one, shows pages 5, 10,
    // 11, 12 and 13, and the click on 13 closes the window with 20 in the tag. Chapter 60 is
    // absent because its click ends the tutorial, which TutorialEnd covers.
    const std::pair<i32, i32> chapters[] = {{5, 20},  {20, 21}, {25, 27}, {30, 35},
                                            {40, 50}, {50, 53}, {55, 60}};
    for (const auto& [chapter, left] : chapters) {
        // Switched off before each chapter, so that finding it on afterwards proves the chapter's
        // close did it. That is expected of chapters 30, 40 and 55, which leave 35, 50 and 60.
        hub.Timer1.SetEnabled(false);
        int clicks = 0;
        OpenChapter(tut, chapter, [&] {
            while (tut.Visible() && clicks < 10) {
                ClickPage(tut);
                ++clicks;
            }
        });
        EXPECT_FALSE(tut.Visible()) << chapter;
        EXPECT_EQ(tut.Tag, left) << chapter;
        EXPECT_EQ(hub.Timer1.Enabled(), left == 35 || left == 50 || left == 60) << chapter;
        EXPECT_EQ(GameState.TutorialActive, 1);
    }
    // The text after << is evaluated on failure alone, when the list has an entry, so front() is
    // not called on an empty list.
    EXPECT_TRUE(dialogs.Messages.empty())
        << "every page's pictures are in the folder: " << dialogs.Messages.front().Text;
    // Without some pauses the empty list of stale windows below would prove nothing.
    EXPECT_GE(watch.pauses, 2);
    EXPECT_EQ(watch.stale, std::vector<std::string>{});
}

TEST_F(TutorialWindowTest, PageIsGreyWithItsEdgeBadgeTextGuideAndFooter) {
    Bitmap guide;
    LoadUnitPicture(UnitCatalogue[400], guide);
    ASSERT_FALSE(guide.Empty());
    // The comparison with the guide further down goes pixel for pixel, which holds only at full
    // size: the picture starts at (279, 3), so window pixel (281, 5) must equal picture pixel (2,
    // 2).
    ASSERT_LE(guide.Width(), 55) << "wide pictures are shown at half size";
    OpenChapter(tut, 5, [&] {
        // The page is 339 by 236, so column 338 and row 235 are its last; the grey is checked two
        // pixels inside them.
        EXPECT_EQ(tut.BackBuffer().pixel(338, 5), Black) << "the right edge";
        EXPECT_EQ(tut.BackBuffer().pixel(200, 235), Black) << "the bottom edge";
        EXPECT_EQ(tut.BackBuffer().pixel(336, 233), Grey);
        EXPECT_EQ(tut.BackBuffer().pixel(2, 2), qRgb(255, 0, 0)) << "the badge";
        EXPECT_GT(CountPixels(tut, Red, {10, 46, 80, 62}), 20) << "TRAVEL in red";
        EXPECT_GT(CountPixels(tut, Black, {11, 31, 250, 46}), 20) << "the first line's shadow";
        EXPECT_GT(CountYellowish(tut, {120, 220, 220, 234}), 10) << "the footer";
        EXPECT_EQ(tut.BackBuffer().pixel(279 + 2, 3 + 2), guide.Image().pixel(2, 2)) << "the guide";
        tut.Close();
    });
}

TEST_F(TutorialWindowTest, BriefingTimerOpensChapterFiveWhichEndsPointingAtTheBriefing) {
    briefing.Show();
    briefing.Repaint();
    const Rect hint{220, 185, 480, 225};
    // The briefing may have yellow of its own here, so the hint is judged by the increase over
    // this count.
    const int yellowBefore = CountPixels(briefing, Yellow, hint);
    tut.SetPosition(3, 4);
    std::vector<std::tuple<i32, int, int>> pages;
    // Queued before the timer's handler is called, since the handler opens the chapter modally and
    // comes back after it has closed.
    QTimer::singleShot(0, [&] {
        tut.Repaint();
        for (int k = 0; k < 5; ++k) {
            // Noted before the click, so each entry is the page being shown. Five entries take
            // five clicks, and the fifth closes the window.
            pages.emplace_back(tut.Tag, tut.Left(), tut.Top());
            ClickPage(tut);
        }
    });
    briefing.Timer1Timer();
    const std::vector<std::tuple<i32, int, int>> expected{
        {5, 230, 182}, {10, 230, 182}, {11, 160, 40}, {12, 160, 25}, {13, 155, 227}};
    EXPECT_EQ(pages, expected);
    EXPECT_FALSE(tut.Visible());
    EXPECT_EQ(tut.Tag, 20);
    EXPECT_FALSE(briefing.Timer1.Enabled());
    EXPECT_TRUE(briefing.Visible());
    EXPECT_GT(CountPixels(briefing, Yellow, hint), yellowBefore + 100) << "\"Now, read mission briefing\"";
    EXPECT_GT(CountPixels(briefing, Red, hint), 50);
    briefing.Close();
}

TEST_F(TutorialWindowTest, BriefingTimerWaitsForTheBriefingAndStopsOutsideTheTutorial) {
    // The briefing has not been shown, so this call must open nothing and leave the timer running
    // for a later try. The second call finds the briefing shown but the tutorial off, and stops
    // the timer.
    briefing.Timer1Timer();
    EXPECT_FALSE(tut.Visible());
    EXPECT_TRUE(briefing.Timer1.Enabled()) << "not seen yet";
    briefing.Show();
    GameState.TutorialActive = 0;
    briefing.Timer1Timer();
    EXPECT_FALSE(briefing.Timer1.Enabled());
    EXPECT_EQ(tut.Tag, 0) << "no chapter was opened";
    briefing.Close();
}

TEST_F(TutorialWindowTest, CargoPageNarrowsTheWindowAndTheMarketChapterPointsBackToTheMap) {
    const Rect arrowBody{735, 47, 756, 70};
    // The market is free of red here beforehand, so the red counted after the chapter is the
    // arrow's.
    EXPECT_EQ(CountPixels(market, Red, arrowBody), 0);
    hub.Timer1.SetEnabled(false);
    OpenChapter(tut, 30, [&] {
        ClickPage(tut); // page 31
        EXPECT_EQ(tut.Left(), 30);
        EXPECT_EQ(tut.Top(), 280);
        // The area is centred on column 85: columns 75 to 95, rows 2 to 26.
        EXPECT_GT(CountPixels(tut, Red, {85 - 10, 2, 85 + 11, 2 + 25}), 30) << "the arrow to the market grid";
        ClickPage(tut); // page 32
        EXPECT_EQ(tut.Width(), 319);
        EXPECT_EQ(tut.Height(), 160);
        EXPECT_EQ(tut.Left(), 410);
        // This is the usual footer area {120, 220, 220, 234} moved with the window's size: 236 -
        // 160 = 76 rows up, and half of 339 - 319, 10 columns, to the left.
        EXPECT_GT(CountYellowish(tut, {110, 144, 210, 158}), 10) << "the footer moves up";
        EXPECT_EQ(tut.BackBuffer().pixel(318, 100), Black);
        ClickPage(tut); // page 33
        // The page after the narrow one has to bring the full size back.
        EXPECT_EQ(tut.Width(), 339);
        EXPECT_EQ(tut.Height(), 236);
        EXPECT_EQ(tut.Tag, 33);
        ClickPage(tut); // page 34
        ClickPage(tut); // the end of the chapter
    });
    EXPECT_FALSE(tut.Visible());
    EXPECT_EQ(tut.Tag, 35);
    EXPECT_TRUE(hub.Timer1.Enabled());
    EXPECT_GT(CountPixels(market, Red, arrowBody), 100) << "the arrow to the market's close button";
    EXPECT_GT(CountPixels(market, Yellow, {575, 45, 800, 62}), 50) << "\"click `close` to return to map\"";
}

TEST_F(TutorialWindowTest, ClicksOnAPageOutsideTheTableDoNothing) {
    OpenChapter(tut, 35, [&] {
        ClickPage(tut);
        EXPECT_TRUE(tut.Visible());
        EXPECT_EQ(tut.Tag, 35);
        tut.Close();
    });
}

// The whole program's windows, for the way back to the menu.
TEST(TutorialEnd, QuitAndTheLastPageGoBackToTheMenuWithAFreshGameAndNoKeepsPlaying) {
    const fs::path folder = GeneratedGameFolder();
    if (!fs::exists(folder / "SLI")) GTEST_SKIP() << "no generated game folder at " << folder;
    GameFolderSession session(folder);
    Settings.StartupScreenDone = 1;
    struct Case {
        i32 chapter;
        bool quit, yes;
        bool ends;
    };
    // Quitting with No keeps the tutorial, quitting with Yes ends it, and a click on page 60 ends
    // it without the quit button.
    const Case cases[] = {{20, true, false, false}, {25, true, true, true}, {60, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        GameState.TutorialActive = 1;
        // A marker amount: a game that goes on still has 12345, a reset one has the template's
        // cash.
        GameState.Cash = 12345;
        AgencyUnits[0].TypeNumber = 6; // the character whose portrait the hub's agency panel shows
        F_MENI->Hide();
        f_mapa->Show();
        // The chapters are opened here, not by the hub's timer, which on a slow
        // machine would open chapter 20 a second time as the first closes.
        f_mapa->Timer1.SetEnabled(false);
        session.dialogs.Messages.clear();
        // Assigned, not appended, so an answer left unused by one case cannot serve the next.
        session.dialogs.YesNoAnswers = {c.yes};
        bool stillShown = false;
        OpenChapter(*F_tut, c.chapter, [&] {
            if (c.quit)
                F_tut->sbtClose.OnClick();
            else
                ClickPage(*F_tut);
            // Noted before closing by hand. After a No the window is still up, and ShowModal would
            // not return without the Close.
            stillShown = F_tut->Visible();
            if (stillShown) F_tut->Close();
        });
        if (c.quit) {
            // An ASSERT, because the lines below index the first message.
            ASSERT_EQ(session.dialogs.Messages.size(), 1u);
            EXPECT_EQ(session.dialogs.Messages[0].Text, "Are you sure you want to exit Tutorial?");
            EXPECT_TRUE(session.dialogs.Messages[0].YesNo);
        }
        EXPECT_EQ(stillShown, !c.ends);
        EXPECT_EQ(GameState.TutorialActive, c.ends ? 0 : 1);
        EXPECT_EQ(GameState.Cash, c.ends ? GameStateTemplate.Cash : 12345) << "the game is reset";
        EXPECT_EQ(F_MENI->Visible(), c.ends);
        EXPECT_EQ(f_mapa->Visible(), !c.ends);
        if (!c.ends) {
            EXPECT_EQ(F_tut->Tag, c.chapter);
        }
    }
}

TEST_F(TutorialWindowTest, TheTransferPageTakesTheStationScreenBackToItsPlainView) {
    // Puts the station screen into its transfer view by hand; turning from page 42 to 43 has to
    // undo all three changes.
    station.sbtTransferUnits.SetCaption("Done Transfer");
    station.pn0.SetVisible(true);
    station.pnTRANS.SetVisible(true);
    OpenChapter(tut, 42, [&] {
        ClickPage(tut); // page 43
        EXPECT_EQ(tut.Tag, 43);
        tut.Close();
    });
    EXPECT_EQ(station.sbtTransferUnits.Caption(), "Transfer Units");
    EXPECT_FALSE(station.pn0.Visible());
    EXPECT_FALSE(station.pnTRANS.Visible());
}

// Every line is drawn whole: inside the window's grey
// area and clear of the footer, so no word is cut at an edge.
TEST_F(TutorialWindowTest, EveryLineEndsInsideTheWindowAndClearOfTheFooter) {
    for (i32 page = 1; page <= 69; ++page) {
        // Page 32 is the one with the narrow window, so its lines are held to smaller limits.
        const int width = page == 32 ? 319 : 339, height = page == 32 ? 160 : 236;
        // The footer is measured in plain 8 point, set again on each page because the lines below
        // leave a bold font on the canvas.
        UseFont(tut, 8, 0);
        const std::string footer = "Click to continue";
        const int footerLeft = (width - tut.Canvas().TextWidth(footer)) / 2;
        const int footerRight = footerLeft + tut.Canvas().TextWidth(footer);
        for (const TutorialLine& line : TutorialPageText(page)) {
            if (line.Text.empty()) continue;
            UseFont(tut, TutorialLineSize(line), fsBold);
            // The shadow reaches one pixel further right and down.
            const int right = line.X + 1 + tut.Canvas().TextWidth(line.Text);
            const int bottom = line.Y + 1 + tut.Canvas().TextHeight(line.Text);
            // right is one past the shadow's last column. On a 339 wide page it may reach 337, so
            // the last pixel drawn is in column 336, inside the grey.
            EXPECT_LE(right, width - 2) << page << ": " << line.Text;
            EXPECT_LE(bottom, height - 2) << page << ": " << line.Text;
            // Only a line that shares columns with the centred footer has to stay above it; one
            // beside it may go lower. The limit is row 220 on a full page and 144 on page 32, and
            // the - 1 leaves the shadow's row out.
            if (right > footerLeft && line.X < footerRight) {
                EXPECT_LE(bottom - 1, height - 16) << page << ": " << line.Text;
            }
        }
    }
}

// The guide sits in the corner the first line of the briefing's page reaches into.
TEST_F(TutorialWindowTest, TheGuideLeavesTheLinesInItsCornerWhole) {
    Bitmap guide;
    LoadUnitPicture(UnitCatalogue[400], guide);
    OpenChapter(tut, 5, [&] {
        EXPECT_EQ(tut.Tag, 5);
        // The page is already painted, so changing the font here affects the measuring and not the
        // pixels read below.
        UseFont(tut, 11, fsBold);
        const TutorialLine first = TutorialPageText(5)[1];
        ASSERT_EQ(first.Text, "Generally, basic game tasks will be to:");
        const int right = first.X + tut.Canvas().TextWidth(first.Text);
        // The part of the line that runs past column 279, where the guide begins. An empty area
        // would make the count 0 whatever was drawn, hence the ASSERT on its width.
        const Rect colon{339 - 60, first.Y, right, first.Y + tut.Canvas().TextHeight(first.Text)};
        ASSERT_GT(colon.Right, colon.Left) << "the line reaches the guide's corner";
        EXPECT_GT(CountPixels(tut, Yellow, colon), 0) << "the colon is drawn over the guide";
        EXPECT_EQ(tut.BackBuffer().pixel(339 - 60 + 40, 3 + 2), guide.Image().pixel(40, 2)) << "the guide";
        tut.Close();
    });
}

TEST_F(TutorialWindowTest, TheCombatUnitPagesCardLiesBetweenItsTextAndTheFooter) {
    Bitmap card;
    card.LoadFromGameFile("\\HELP\\unitstandard.jpg");
    ASSERT_FALSE(card.Empty());
    // The card is drawn at (10, 100), so these sums are its right and bottom ends on a full-size
    // page.
    EXPECT_LE(10 + card.Width(), 339 - 2) << "inside the right edge";
    EXPECT_LE(100 + card.Height(), 236 - 16) << "above the footer";
    OpenChapter(tut, 50, [&] {
        ClickPage(tut); // page 51
        ClickPage(tut); // page 52
        EXPECT_EQ(tut.Tag, 52);
        EXPECT_EQ(tut.BackBuffer().pixel(20, 226), Grey) << "the footer's line is clear of the card";
        EXPECT_GT(CountYellowish(tut, {120, 220, 220, 234}), 10) << "the footer";
        // Sampled four pixels in from the card's lower left corner, which shows that its bottom is
        // drawn and not covered by the footer.
        EXPECT_EQ(tut.BackBuffer().pixel(10 + 4, 100 + card.Height() - 4),
                  card.Image().pixel(4, card.Height() - 4))
            << "the card";
        tut.Close();
    });
}
