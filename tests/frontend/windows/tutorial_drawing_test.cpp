// The tutorial's badge and hint arrow as other screens draw them.
#include "frontend/windows/tutorial_drawing.h"
#include "platform/bitmap.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

constexpr Colour Black = RGB(0, 0, 0);
constexpr Colour Red = RGB(255, 0, 0);
constexpr Colour Yellow = RGB(255, 255, 0);
constexpr Colour White = RGB(255, 255, 255);
// From the middle of the 200 by 200 surface the longest arrow, 70 pixels, fits in all four
// directions.
constexpr int TipX = 100, TipY = 100;

class TutorialDrawingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        surface.SetSize(200, 200);
        Fill(Black);
    }
    void Fill(Colour colour) {
        surface.Canvas().Brush = CanvasBrush{colour, BrushStyle::Solid};
        surface.Canvas().FillRect({0, 0, 200, 200});
    }
    Bitmap surface;
};

// One direction and size with the arrow they must give. The step (alongX, alongY) is one pixel
// from tip to base: direction 1 has (1, 0), so its base lies to the right and the arrow points
// left.
struct ArrowCase {
    u8 direction;
    u8 size;
    int length, width;
    int alongX, alongY; // from the tip towards the base
};

} // namespace

TEST_F(TutorialDrawingTest, ArrowHasItsTipBaseAndWidthForEveryDirectionAndSize) {
    const ArrowCase cases[] = {
        {1, 0, 25, 12, 1, 0}, {2, 0, 25, 12, 0, 1}, {3, 0, 25, 12, -1, 0}, {4, 0, 25, 12, 0, -1},
        {1, 1, 50, 24, 1, 0}, {2, 1, 50, 24, 0, 1}, {3, 1, 50, 24, -1, 0}, {4, 1, 50, 24, 0, -1},
        {1, 2, 70, 32, 1, 0}, {2, 2, 70, 32, 0, 1}, {3, 2, 70, 32, -1, 0}, {4, 2, 70, 32, 0, -1},
    };
    for (const ArrowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << int(c.direction) << " size " << int(c.size));
        Fill(Black);
        DrawHintArrow(TipX, TipY, c.direction, surface.Canvas(), c.size);
        const Canvas& canvas = surface.Canvas();
        // (a, b): a pixels from the tip towards the base, b pixels across.
        auto at = [&](int a, int b) {
            // The steps swap for b, which turns it a quarter from a. With direction 2, step (0,
            // 1), at(25, 5) reads the pixel (105, 125).
            return canvas.Pixel(TipX + a * c.alongX + b * c.alongY, TipY + a * c.alongY + b * c.alongX);
        };
        // For size 0 the half is 6: the corners are read at b = 5 and -5, the pixel beyond at 8,
        // and the inside at -3.
        const int half = c.width / 2;
        EXPECT_EQ(at(0, 0), Yellow) << "the tip is outlined";
        EXPECT_EQ(at(-2, 0), Black) << "nothing beyond the tip";
        EXPECT_EQ(at(c.length / 2, 0), Red) << "filled red inside";
        EXPECT_EQ(at(c.length, 0), Yellow) << "the base is outlined";
        EXPECT_EQ(at(c.length, half - 1), Yellow) << "the base runs to one corner";
        EXPECT_EQ(at(c.length, -(half - 1)), Yellow) << "and to the other";
        EXPECT_EQ(at(c.length + 2, 0), Black) << "nothing behind the base";
        EXPECT_EQ(at(c.length, half + 2), Black) << "no wider than its width";
        EXPECT_EQ(at(c.length - 2, -half + 3), Red) << "the base is centred on the tip's line";
    }
}

TEST_F(TutorialDrawingTest, UnknownDirectionOrSizeDrawsNothing) {
    // Directions 0 and 5 lie just outside 1 to 4, and size 3 just past 2.
    DrawHintArrow(TipX, TipY, 0, surface.Canvas(), 1);
    DrawHintArrow(TipX, TipY, 5, surface.Canvas(), 1);
    DrawHintArrow(TipX, TipY, 3, surface.Canvas(), 3);
    for (int y = 0; y < 200; y += 2)
        for (int x = 0; x < 200; x += 2) ASSERT_EQ(surface.Canvas().Pixel(x, y), Black) << x << "," << y;
}

TEST_F(TutorialDrawingTest, BadgeIsYellowTextOnRedAndLeavesTheCanvasSettings) {
    Fill(White);
    Canvas& canvas = surface.Canvas();
    // Settings unlike those of a small bold label in yellow on red, so one left changed would show
    // in the comparisons at the end.
    canvas.Font.Name = "Courier New";
    canvas.Font.Size = 20;
    canvas.Font.Color = Black;
    canvas.Brush = CanvasBrush{White, BrushStyle::Clear};
    canvas.Pen = CanvasPen{Black, 3, PenMode::Copy};
    const GameFont font = canvas.Font;
    const CanvasBrush brush = canvas.Brush;
    const CanvasPen pen = canvas.Pen;

    DrawTutorialBadge(10, 20, canvas);
    // The arrow runs right from x = 150, outside the area counted below, which ends at x = 139.
    DrawHintArrow(150, 150, 1, canvas, 0);

    // The given point is the badge's top left corner, so its neighbours to the left and above stay
    // white.
    EXPECT_EQ(canvas.Pixel(10, 20), Red) << "the leading space sits on the red background";
    EXPECT_EQ(canvas.Pixel(9, 20), White);
    EXPECT_EQ(canvas.Pixel(10, 19), White);
    int red = 0, yellow = 0, right = 0, bottom = 0;
    for (int y = 20; y < 60; ++y)
        for (int x = 10; x < 140; ++x) {
            const Colour pixel = canvas.Pixel(x, y);
            if (pixel == White) continue;
            red += pixel == Red;
            yellow += pixel == Yellow;
            // Smoothed pixels count as neither red nor yellow but still widen the extent.
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
    EXPECT_GT(yellow, 20) << "the word is written in yellow";
    EXPECT_GT(red, yellow);
    // A small bold label: a line of size 8, wider than "TUTORIAL" alone.
    EXPECT_LT(bottom, 20 + 20);
    EXPECT_GT(right, 10 + 45);
    EXPECT_EQ(canvas.Font, font);
    EXPECT_EQ(canvas.Brush, brush);
    EXPECT_EQ(canvas.Pen, pen);
}
