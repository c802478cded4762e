/*
 * Each side panel is drawn on an 800 x 600 bitmap of one green, and single pixels are read back to
 * check its place and colours. The drawing routines take their data from shared records such as
 * GameState, AgencyUnits and Countries, so a test sets these first, then draws through canvas and
 * samples screen. A pixel that still has the Backdrop colour was not drawn on. The tables are
 * built once for the suite, while records and picture files are prepared again before each test.
 */
#include "campaign/windows/side_panels.h"
#include "core/countries.h"
#include "core/game_reset.h"
#include "panel_records_fixture.h"
#include "platform/picture_cache.h"

#include <gtest/gtest.h>

namespace {

// The loop in SetUp writes pictures for the first two types. The tests of a missing picture rely
// on type 6 having none.
constexpr u16 F16A = 93, Lieutenant = 1, Unpictured = 6;
constexpr QRgb Backdrop = qRgb(40, 90, 40);
// Compared through NearColour, since JPG does not keep colours exactly.
constexpr QRgb PictureColour = qRgb(230, 120, 20);
constexpr QRgb BlankColour = qRgb(128, 128, 128);
constexpr QRgb FrameColour = qRgb(20, 160, 160);

// A Colour keeps red in its lowest byte, a QRgb keeps blue there. RGB(255, 0, 0) is 0x0000FF and
// becomes qRgb(255, 0, 0).
QRgb Q(Colour c) {
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

class SidePanelsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { BuildPanelTables(); }
    void SetUp() override {
        // Goes first because it resets the records that the end of this method fills.
        PreparePanelRecords(folder);
        // The panels' frames: a see-through lower-left corner (the agency
        // panel's) or white (the escort frame's) around a band of colour.
        QImage frame = Plain(216, 202, qRgb(255, 0, 255));
        frame.setPixel(0, 201, qRgb(255, 0, 255));
        // The band is row 0 of the agency frame, so a panel drawn at y 415 shows it at y 415.
        for (int x = 0; x < 216; ++x) frame.setPixel(x, 0, FrameColour);
        folder.Write("SLI/SCR/LABEL/RAMme.BMP", frame, "BMP");
        QImage escortFrame = Plain(600, 15, qRgb(255, 255, 255));
        // Row 5 of a 15 pixel frame: a strip at y 565 has its frame from y 550, so the band lands
        // on y 555 and y 552 stays white.
        for (int x = 0; x < 600; ++x) escortFrame.setPixel(x, 5, FrameColour);
        folder.Write("SLI/SCR/LABEL/labESC.BMP", escortFrame, "BMP");
        folder.Write("SLI/SCR/TRAM.bmp", Plain(85, 50, qRgb(90, 90, 110)), "BMP");
        for (u16 n : {F16A, Lieutenant}) folder.Write(PicturePath(n), Plain(100, 80, PictureColour), "JPG");
        screen.Image().fill(Backdrop);

        // Slot 0 is the player's character, whose portrait and strengths the agency panel draws.
        // Free cargo equal to the maximum means an empty hold.
        AgencyUnits[0].TypeNumber = Lieutenant;
        GameState.CurrentCountry = 5;
        GameState.MaxCargo = 5000;
        GameState.FreeCargo = 5000;
        GameState.Day = 1;
    }
    // Needs the catalogue, which SetUpTestSuite builds. The file holds a JPG although its name
    // ends in .bin.
    static std::string PicturePath(u16 n) {
        const UnitType& type = UnitCatalogue[n];
        return "SLI/ROB/" + type.PictureFolder.Str() + "/" + type.Picture.Str() + ".bin";
    }
    QRgb At(int x, int y) { return screen.Image().pixel(x, y); }
    // The leftmost pixel of the colour in a rectangle, -1 when none.
    int LeftmostOf(QRgb colour, int left, int top, int right, int bottom) {
        // Columns form the outer loop, so the first hit has the smallest x. The right and bottom
        // limits are excluded.
        for (int x = left; x < right; ++x)
            for (int y = top; y < bottom; ++y)
                if (NearColour(At(x, y), colour)) return x;
        return -1;
    }
    // Fills the slots from..to, both included. Location 0 means travelling with the escort,
    // another value is the country where the unit is posted.
    static void Escort(int from, int to, u8 location, u16 type) {
        for (int slot = from; slot <= to; ++slot) {
            AgencyUnits[slot].TypeNumber = type;
            AgencyUnits[slot].StationCountry = location;
        }
    }

    ScratchGameFolder folder;
    // Must be declared before canvas, which is bound to it on construction.
    Bitmap screen{800, 600};
    Canvas& canvas = screen.Canvas();
};

} // namespace

// Each further digit moves the start of the yellow day number 4 pixels to the left.
TEST_F(SidePanelsTest, ClockDayMovesLeftAsItGrowsDigits) {
    std::vector<int> lefts;
    for (u16 day : {7, 70, 700}) {
        GameState.Day = day;
        // Wipes the previous day, whose digits would otherwise be found by LeftmostOf.
        screen.Image().fill(Backdrop);
        DrawClockPanel(0, 1, 1, canvas); // the default place, (715, 490)
        EXPECT_TRUE(NearColour(At(716, 491), qRgb(90, 90, 110)));
        EXPECT_EQ(At(723, 508), qRgb(0, 0, 0)); // the box's corner
        lefts.push_back(LeftmostOf(qRgb(255, 255, 0), 715, 508, 750, 522));
    }
    // Also rules out the -1 of a missing text for all three days, as the other two must lie
    // exactly 4 and 8 further right.
    ASSERT_GE(lefts[2], 723);
    EXPECT_EQ(lefts[0] - lefts[1], 4);
    EXPECT_EQ(lefts[1] - lefts[2], 4);
}

TEST_F(SidePanelsTest, ClockWithoutBackgroundLeavesTheScreenAroundTheBox) {
    // An unusual brush, to show that the panel puts back the one it found.
    const CanvasBrush brush{RGB(1, 2, 3), BrushStyle::Solid};
    canvas.Brush = brush;
    DrawClockPanel(100, 100, 0, canvas);
    EXPECT_EQ(At(101, 101), Backdrop);
    // The box starts 8 right of and 18 below the panel's corner, as at the default place: 715 + 8
    // = 723, 490 + 18 = 508.
    EXPECT_EQ(At(108, 118), qRgb(0, 0, 0));
    EXPECT_EQ(At(173, 132), Backdrop); // right and bottom edges left out
    EXPECT_EQ(canvas.Brush, brush);
}

TEST_F(SidePanelsTest, CargoBarIsAllGreenWhenEmptyAndAllRedWhenFull) {
    struct Case {
        i32 free, max;
        QRgb first, last;
    };
    const QRgb green = qRgb(0, 128, 0), red = qRgb(255, 0, 0);
    // The free share is green and starts at the left: with 2500 of 5000 the left end is green and
    // the right end red. A maximum of 0 and a negative free amount both count as full, so neither
    // may divide by zero or draw outside the bar.
    for (const Case c : {Case{5000, 5000, green, green}, Case{0, 5000, red, red},
                         Case{2500, 5000, green, red}, Case{100, 0, red, red}, Case{-300, 5000, red, red}}) {
        GameState.FreeCargo = c.free;
        GameState.MaxCargo = c.max;
        DrawAgencyPanel(canvas, 600, 415);
        // The first and last columns of the bar, which is 120 pixels wide (615 to 734).
        EXPECT_EQ(At(615, 575), c.first) << c.free << " of " << c.max;
        EXPECT_EQ(At(734, 575), c.last) << c.free << " of " << c.max;
        EXPECT_EQ(At(736, 575), qRgb(128, 128, 128)); // the panel beside the bar
    }
}

TEST_F(SidePanelsTest, AgencyPanelShowsFramePortraitCashAndStrengths) {
    GameState.Cash = 0;
    // Kept to check that the panel restores the font after its texts.
    const GameFont font = canvas.Font;
    DrawAgencyPanel(canvas, 600, 415);
    EXPECT_EQ(At(650, 415), FrameColour);
    EXPECT_EQ(At(605, 500), Backdrop); // the frame's colour of its lower-left pixel does not show
    EXPECT_EQ(At(614, 436), qRgb(128, 128, 128));
    // 100 x 80 decoded at half size: 50 x 40 centred in the black box.
    EXPECT_TRUE(NearColour(At(771, 450), PictureColour));
    EXPECT_EQ(At(771, 440), qRgb(0, 0, 0));
    EXPECT_EQ(At(741, 484), qRgb(255, 255, 0)); // the cash bar
    EXPECT_EQ(At(614, 490), qRgb(0, 0, 128));   // behind the character's strengths
    EXPECT_EQ(At(676, 567), qRgb(0, 0, 128));   // the Max. Cargo box
    EXPECT_EQ(canvas.Font, font);
}

// The agency panel has no blank picture to fall back on, unlike the escort panel, so a missing
// portrait ends in an exception.
TEST_F(SidePanelsTest, AgencyPanelFailsWithoutTheCharactersPicture) {
    AgencyUnits[0].TypeNumber = Unpictured;
    EXPECT_ANY_THROW(DrawAgencyPanel(canvas, 600, 415));
}

TEST_F(SidePanelsTest, EscortPanelShowsTwentyEscortUnitsWithTheBlankForAMissingPicture) {
    // Twenty-four units, four more than the strip has room for.
    Escort(1, 24, 0, F16A);
    // Overwrites slot 2 alone, so the second box has to show the blank.
    Escort(2, 2, 0, Unpictured);
    Escort(30, 30, 7, F16A);
    const CanvasPen pen = canvas.Pen;
    DrawEscortPanel(canvas, 0, 565, 0);
    EXPECT_EQ(At(100, 555), FrameColour);
    EXPECT_EQ(At(100, 552), Backdrop); // white does not show
    // Box n spans x 28 + 28 (n - 1) .. +25, y 561..586; the pictures are quarter size (25 x 20).
    EXPECT_TRUE(NearColour(At(40, 573), PictureColour));
    // Box 2 spans x 56 to 81, so 68 is near its middle.
    EXPECT_TRUE(NearColour(At(68, 573), BlankColour));
    EXPECT_EQ(At(28 + 28 * 19, 562), qRgb(0, 0, 0)); // the 20th unit's box
    EXPECT_EQ(At(28 + 28 * 20 + 5, 562), Backdrop);  // no 21st
    EXPECT_EQ(canvas.Pen, pen);
}

TEST_F(SidePanelsTest, StationStripShowsFifteenOfItsUnitsAndNoHeading) {
    // Sixteen units at the station, one more than the strip shows.
    Escort(10, 25, 7, F16A);
    DrawEscortPanel(canvas, 2, 565, 7);
    EXPECT_EQ(At(100, 555), Backdrop); // no frame
    // The whole strip is shifted by its x of 2, so the 15th box starts at 2 + 28 + 392 = 422.
    EXPECT_EQ(At(2 + 28 + 28 * 14, 562), qRgb(0, 0, 0));
    EXPECT_EQ(At(2 + 28 + 28 * 15 + 5, 562), Backdrop);
    EXPECT_EQ(LeftmostOf(qRgb(0, 0, 255), 0, 585, 300, 600), -1);   // no escort heading
    EXPECT_NE(LeftmostOf(qRgb(0, 128, 0), 300, 587, 580, 600), -1); // the profit line
    // The profit line ends at 2 + 577 = 579, so nothing green may follow from there on.
    EXPECT_EQ(LeftmostOf(qRgb(0, 128, 0), 579, 587, 800, 600), -1); // ending at x + 577
}

TEST_F(SidePanelsTest, AttitudeBadgesTakeTheColoursOfTheirClass) {
    // -34 and -33 lie on the two sides of a class limit, and 34 is already in the highest of the
    // three classes tested. The class number indexes both the back and the text colours.
    for (const auto& [attitude, c] : {std::pair<i8, int>{-34, 1}, {-33, 3}, {34, 5}}) {
        DrawStatusBadge(attitude, canvas, 100, 100, 1);
        EXPECT_EQ(At(101, 110), Q(Settings.AttitudeBackColour[c])) << int(attitude);
        EXPECT_EQ(At(179, 111), Q(Settings.AttitudeBackColour[c])) << int(attitude);
        // The badge is 80 pixels wide, so x 180 is the first column beyond it.
        EXPECT_EQ(At(180, 111), Backdrop);
        EXPECT_NE(LeftmostOf(Q(Settings.AttitudeTextColour[c]), 100, 100, 180, 112), -1);
    }
}

TEST_F(SidePanelsTest, CountryPanelShowsFlagStatusAndStandingBadges) {
    const u8 country = 60;
    // The country table is built once for the suite, so the changed record is put back at the end
    // for the tests that follow.
    const CountryRecord saved = Countries[country];
    Countries[country].Status = 5;
    Countries[country].StatusPartner = 29;
    Countries[country].Attitude = 40;
    DrawCountryInfoPanel(country, 618, 128, canvas, 1, 0);
    EXPECT_EQ(At(617, 127), qRgb(255, 255, 0));   // behind the flag
    EXPECT_EQ(At(622, 132), TestFlagColour);      // the flag
    EXPECT_EQ(At(795, 237), qRgb(192, 192, 192)); // the silver background
    EXPECT_EQ(At(795, 238), Backdrop);
    // The badges sit 64 and 96 below the panel's y of 128, at 192 and 224. Attitude 40 falls in
    // class 5, like the 34 of the badge test.
    EXPECT_EQ(At(619, 192 + 11), Q(Settings.StatusBackColour[5]));
    EXPECT_EQ(At(789, 192 + 13), qRgb(0, 0, 0)); // the badge's shadow
    EXPECT_EQ(At(619, 224 + 11), Q(Settings.AttitudeBackColour[5]));

    screen.Image().fill(Backdrop);
    DrawCountryInfoPanel(country, 50, 30, canvas, 0, 1);
    // The yellow starts one pixel outside the panel's corner, here at x 49, and the raised title
    // gives y 30 - 1 - 15 = 14.
    EXPECT_EQ(At(49, 14), qRgb(255, 255, 0)); // the title raised by 15
    EXPECT_EQ(At(236, 100), Backdrop);
    Countries[country] = saved;
}

// Direction 1 fills the side left of the given x and 2 the side right of it. The samples lie 5
// pixels to each side, in the row y + 10.
TEST_F(SidePanelsTest, SideArrowPointsLeftOrRight) {
    DrawSideArrow(100, 100, 10, 1, canvas, RGB(255, 0, 0));
    EXPECT_EQ(At(95, 110), qRgb(255, 0, 0));
    EXPECT_EQ(At(105, 110), Backdrop);
    DrawSideArrow(200, 100, 10, 2, canvas, RGB(0, 0, 255));
    EXPECT_EQ(At(205, 110), qRgb(0, 0, 255));
    EXPECT_EQ(At(195, 110), Backdrop);
}

// The shadow is a thin strip just inside the given size: 2 pixels from the edge it is black, 10
// pixels from it nothing is drawn.
TEST_F(SidePanelsTest, ShadowFrameRunsAlongTheBottomAndTheRightEdge) {
    DrawShadowFrame(canvas, 300, 200);
    EXPECT_EQ(At(10, 198), qRgb(0, 0, 0));
    EXPECT_EQ(At(298, 10), qRgb(0, 0, 0));
    EXPECT_EQ(At(10, 190), Backdrop);
    EXPECT_EQ(At(290, 10), Backdrop);
}

TEST_F(SidePanelsTest, OnlyCreditedPicturesGetACaption) {
    const CanvasBrush brush{RGB(9, 9, 9), BrushStyle::Solid};
    canvas.Brush = brush;
    // Picture 2 has no credit. It goes first because the screen is not wiped between the two
    // calls, and the caption of picture 3 would spoil this check.
    DrawImageCredit(235, 587, canvas, RGB(0, 0, 128), RGB(200, 0, 0), 2);
    EXPECT_EQ(LeftmostOf(qRgb(0, 0, 128), 235, 587, 800, 600), -1);
    DrawImageCredit(235, 587, canvas, RGB(0, 0, 128), RGB(200, 0, 0), 3);
    EXPECT_NE(LeftmostOf(qRgb(0, 0, 128), 235, 587, 800, 600), -1);
    EXPECT_EQ(LeftmostOf(qRgb(200, 0, 0), 235, 587, 800, 600), -1); // the back colour is not shown
    EXPECT_EQ(canvas.Brush, brush);
}
