/*
 * Draws on small bitmaps in memory and reads the pixels back, to pin down what the canvas leaves
 * for shapes, fills, text and pictures. The Surface tests compare single pixels on a white card
 * with known colours. The CanvasPixels tests mostly compare whole images with a second drawing
 * made another way: by Qt's painter, by a plain step loop, by four separate lines, or on a card
 * wide enough to cut nothing. Pen, brush and font stay set on a canvas between calls, so the order
 * of the settings matters throughout.
 */
#include "platform/bitmap.h"
#include "platform/game_font.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

constexpr Colour White = RGB(255, 255, 255), Black = RGB(0, 0, 0), Red = RGB(255, 0, 0);

// The bitmap is declared before the canvas reference, since members are initialised in that order
// and the reference is taken from the bitmap. GoogleTest makes a new fixture for each test, so no
// pen or brush setting carries over; each test starts with a solid white brush.
struct Surface : ::testing::Test {
    Bitmap bitmap{40, 30};
    Canvas& canvas = bitmap.Canvas();
    void SetUp() override {
        canvas.Brush.Color = White;
        canvas.FillRect({0, 0, 40, 30});
    }
};

TEST_F(Surface, RectanglesAndLinesLeaveOutTheirRightAndBottomEdge) {
    canvas.Brush.Color = Red;
    canvas.Pen.Color = Black;
    // Covers columns 2 to 9 and rows 2 to 7, so (9, 7) is the last corner of the outline and (10,
    // 8) lies outside it.
    canvas.Rectangle(2, 2, 10, 8);
    EXPECT_EQ(canvas.Pixel(2, 2), Black);
    EXPECT_EQ(canvas.Pixel(9, 7), Black);
    EXPECT_EQ(canvas.Pixel(5, 5), Red);
    EXPECT_EQ(canvas.Pixel(10, 8), White);
    canvas.MoveTo(0, 20);
    canvas.LineTo(5, 20);
    EXPECT_EQ(canvas.Pixel(4, 20), Black);
    EXPECT_EQ(canvas.Pixel(5, 20), White);
    // The pen moves to the end point although that pixel is not drawn, so a following LineTo
    // starts there and fills it in.
    EXPECT_EQ(canvas.PenPos.X, 5);
    canvas.FillRect({20, 20, 22, 22});
    EXPECT_EQ(canvas.Pixel(21, 21), Red);
    EXPECT_EQ(canvas.Pixel(22, 22), White);
    // Column 40 is the first one past the right edge; reading it gives NoColour and not the colour
    // of a neighbouring pixel.
    EXPECT_EQ(canvas.Pixel(40, 0), NoColour);
}

TEST_F(Surface, AnXorMarkerDrawnTwiceLeavesNoTrace) {
    canvas.Brush.Color = RGB(10, 200, 30);
    canvas.FillRect({0, 0, 20, 30});
    // Xor with white flips every colour bit: 10, 200, 30 becomes 245, 55, 225, and white becomes
    // black. A second flip restores the old value, so a marker can be taken away without saving
    // what was under it.
    canvas.Pen.Mode = PenMode::Xor;
    canvas.Pen.Color = RGB(255, 255, 255);
    for (int pass = 0; pass < 2; ++pass) {
        canvas.MoveTo(0, 5);
        canvas.LineTo(30, 5);
        // Starts at (30, 5), the point the first line left out. If both lines drew it, the corner
        // would be flipped twice within one pass and stay white, a gap in the marker.
        canvas.LineTo(30, 25);
        if (pass == 0) {
            EXPECT_EQ(canvas.Pixel(3, 5), RGB(245, 55, 225));
            EXPECT_EQ(canvas.Pixel(25, 5), Black);
            EXPECT_EQ(canvas.Pixel(30, 5), Black); // the corner is drawn once
        }
    }
    EXPECT_EQ(canvas.Pixel(3, 5), RGB(10, 200, 30));
    EXPECT_EQ(canvas.Pixel(30, 5), White);
    EXPECT_EQ(canvas.Pixel(30, 20), White);
}

TEST_F(Surface, FloodFillStopsAtTheBorderColour) {
    canvas.Pen.Color = Black;
    // The clear brush keeps Rectangle from painting the inside, so only the black outline stands
    // between the fill and the rest of the card.
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.Rectangle(5, 5, 15, 15);
    canvas.SetPixel(9, 9, RGB(1, 2, 3)); // other colours inside are filled too
    canvas.Brush.Style = BrushStyle::Solid;
    canvas.Brush.Color = Red;
    // With Border the colour given is the one that stops the fill, so the odd pixel at (9, 9) does
    // not hold it up. With Surface, further down, the colour given is the one to be replaced.
    canvas.FloodFill(8, 8, Black, FillStyle::Border);
    EXPECT_EQ(canvas.Pixel(6, 6), Red);
    EXPECT_EQ(canvas.Pixel(9, 9), Red);
    EXPECT_EQ(canvas.Pixel(13, 13), Red);
    EXPECT_EQ(canvas.Pixel(5, 5), Black);
    EXPECT_EQ(canvas.Pixel(20, 20), White);
    // Filling the same area again with its own colour ends.
    canvas.FloodFill(8, 8, Black, FillStyle::Border);
    canvas.Brush.Color = RGB(0, 0, 255);
    // Starts outside the square and spreads over connected white only. It reaches (0, 0) by going
    // round the outline, and the red inside stays as it was.
    canvas.FloodFill(30, 2, White, FillStyle::Surface);
    EXPECT_EQ(canvas.Pixel(0, 0), RGB(0, 0, 255));
    EXPECT_EQ(canvas.Pixel(8, 8), Red);
}

TEST_F(Surface, TextBackgroundFollowsTheBrush) {
    canvas.Font.Color = Black;
    canvas.Font.Size = 10;
    canvas.Brush.Color = Red;
    // Spaces have no ink, so whatever changes under them is the text's background alone: red with
    // a solid brush, nothing with a clear one.
    canvas.TextOut(0, 0, "  ");
    EXPECT_EQ(canvas.Pixel(1, 1), Red);
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.TextOut(0, 15, "  ");
    EXPECT_EQ(canvas.Pixel(1, 16), White);
    EXPECT_GT(canvas.TextWidth("WWW"), canvas.TextWidth("W"));
}

TEST_F(Surface, TransparentBitmapsLeaveTheirTransparentColourOut) {
    Bitmap card(4, 4);
    card.Canvas().Brush.Color = RGB(128, 0, 128);
    card.Canvas().FillRect({0, 0, 4, 4});
    card.Canvas().SetPixel(1, 1, Red);
    card.Transparent = true;
    // The card's pixel (1, 1) lands on (11, 11), while its purple corner leaves the white of the
    // surface at (10, 10).
    canvas.Draw(10, 10, card);
    EXPECT_EQ(canvas.Pixel(11, 11), Red);
    EXPECT_EQ(canvas.Pixel(10, 10), White);
    // Doubling the card's size turns its pixel (1, 1) into the block from (2, 2) to (3, 3). The
    // purple must still drop out after the stretch, without tinting the surface.
    canvas.StretchDraw({0, 0, 8, 8}, card);
    EXPECT_EQ(canvas.Pixel(2, 2), Red);
    EXPECT_EQ(canvas.Pixel(0, 0), White);
    card.Transparent = false;
    canvas.Draw(20, 20, card);
    EXPECT_EQ(canvas.Pixel(20, 20), RGB(128, 0, 128));
}

TEST_F(Surface, CopyRectCanCopyACanvasOntoItself) {
    canvas.Brush.Color = Red;
    canvas.FillRect({0, 0, 10, 10});
    // Source and target share columns 5 to 9. The target's last column, 14, comes from source
    // column 9, and column 15 lies just past the copy.
    canvas.CopyRect({5, 0, 15, 10}, canvas, {0, 0, 10, 10});
    EXPECT_EQ(canvas.Pixel(14, 9), Red);
    EXPECT_EQ(canvas.Pixel(15, 9), White);
}

// Halves go to the even neighbour: 12.5 gives 12, 7.5 gives 8 and 2.5 gives 2, where ordinary
// rounding would give 13 and 3. The scale is a global setting, so the test puts the old value back
// for those that follow.
TEST(Fonts, DrawnSizesFollowTheFontScaleWithHalvesToEven) {
    const double saved = Settings.FontScale;
    const struct {
        double scale;
        int nominal, drawn;
    } cases[] = {{1.0, 10, 10}, {0.8, 10, 8}, {0.8, 9, 7}, {1.25, 10, 12}, {1.5, 5, 8}, {0.5, 5, 2}};
    for (const auto& c : cases) {
        Settings.FontScale = c.scale;
        EXPECT_EQ(ScaledFontSize(c.nominal), c.drawn) << c.scale << " x " << c.nominal;
    }
    Settings.FontScale = 0.8;
    GameFont unscaled;
    unscaled.Size = 8;
    unscaled.Scaled = false;
    EXPECT_EQ(ToQFont(unscaled).pixelSize(), 11); // 8 points at 96 pixels per inch
    unscaled.Scaled = true;
    // The size is rounded in points before it becomes pixels: 8 x 0.8 = 6.4 gives 6 points, and 6
    // x 96 / 72 = 8 pixels. Converting 6.4 directly would give 8.53 and so 9.
    EXPECT_EQ(ToQFont(unscaled).pixelSize(), 8); // 6 points
    Settings.FontScale = saved;
    GameFont courier;
    courier.Name = "CURIER NEW";
    // The misspelt name is the one to be looked up here; it must lead to a fixed family and not to
    // whatever Qt picks for an unknown font.
    EXPECT_EQ(ToQFont(courier).family(), "Liberation Mono");
}

// The canvas writes solid fills and pictures itself; at the surface's edges,
// for rectangles of no or negative size and for keyed and half-transparent
// pictures it must leave the same pixels as Qt's painter does.
TEST(CanvasPixels, FillsAndPicturesMatchThePainterAtEveryEdge) {
    QImage picture(12, 9, QImage::Format_RGB32);
    // Every third diagonal gets the key colour, so transparent and solid pixels alternate along
    // each edge where the picture may be cut.
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 12; ++x)
            picture.setPixel(x, y, (x + y) % 3 ? qRgb(10 * x, 20 * y, 99) : qRgb(255, 0, 255));
    QImage halfSeen = picture.convertToFormat(QImage::Format_ARGB32);
    // A single half-transparent pixel among opaque ones makes the drawing blend there. No key is
    // applied to this picture, so its other magenta pixels are painted as they are.
    halfSeen.setPixel(3, 3, qRgba(40, 40, 40, 128));
    // In turn: cut at the top left, cut at the bottom right, negative width, no width, and one
    // pixel high. Of the places, the last puts both pictures wholly off the left side.
    const Rect rects[] = {{-5, -5, 6, 4}, {35, 25, 50, 40}, {8, 8, 3, 12}, {4, 4, 4, 9}, {10, 10, 20, 11}};
    const Point places[] = {{-6, -4}, {33, 25}, {10, 10}, {-20, 3}};
    for (const Rect& rect : rects)
        for (const Point& at : places) {
            Bitmap ours(40, 30);
            QImage theirs(40, 30, QImage::Format_RGB32);
            theirs.fill(Qt::white);
            Canvas& canvas = ours.Canvas();
            canvas.Brush.Color = RGB(1, 2, 3);
            canvas.FillRect(rect);
            Bitmap keyed;
            keyed.Assign(picture);
            keyed.Transparent = true;
            keyed.SetTransparentColour(RGB(255, 0, 255));
            canvas.Draw(at.X, at.Y, keyed);
            canvas.DrawImage(at.X + 3, at.Y + 2, halfSeen);
            {
                // The same three steps in the same order as above, because the half-transparent
                // pixel mixes with what already lies under it. The inner block ends the painter
                // before the images are compared.
                QPainter painter(&theirs);
                painter.fillRect(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()), QColor(1, 2, 3));
                painter.drawImage(at.X, at.Y, WithTransparentColour(picture, RGB(255, 0, 255)));
                painter.drawImage(at.X + 3, at.Y + 2, halfSeen);
            }
            EXPECT_EQ(ours.Image(), theirs)
                << "rect " << rect.Left << "," << rect.Top << " picture at " << at.X << "," << at.Y;
        }
}

// Lines one pixel wide, drawn by the canvas in runs or step by step, in every
// direction and pen mode, inside and across the surface's edges: the pixels
// of the plain rule, a step at a time with the end point left out; a line
// wholly off the surface leaves the picture, and its cache key, as it was.
TEST(CanvasPixels, LinesMatchThePlainStepRuleInEveryDirectionAndMode) {
    constexpr int W = 12, H = 9;
    const struct {
        int x0, y0, x1, y1;
    } lines[] = {{1, 4, 9, 4},   {9, 4, 1, 4},   {3, 1, 3, 8},   {3, 8, 3, 1},     {-4, 2, 20, 2},
                 {20, 6, -4, 6}, {5, -3, 5, 15}, {7, 15, 7, -3}, {0, 0, 8, 8},     {8, 8, 0, 0},
                 {2, 7, 11, 1},  {11, 1, 2, 7},  {1, 0, 4, 8},   {-5, -2, 14, 11}, {13, 4, -2, 5},
                 {0, 9, 5, 9},   {-3, 3, -1, 3}, {12, 0, 12, 8}, {4, 4, 4, 4},     {15, -2, 20, 6}};
    for (const PenMode mode : {PenMode::Copy, PenMode::Xor, PenMode::Not})
        for (const auto& line : lines) {
            Bitmap ours(W, H);
            // Gives each pixel a colour of its own, with all values below 256, so a pixel drawn in
            // the wrong place or mixed with the wrong background shows up.
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) ours.Canvas().SetPixel(x, y, RGB(20 * x, 25 * y, 7 * (x + y)));
            QImage expected = ours.Image().copy();
            // Read only after the background is painted, since writing pixels changes the key.
            // From here on only the line itself could change it.
            const qint64 keyBefore = ours.Image().cacheKey();
            const QRgb pen = qRgb(200, 90, 30);
            bool plotted = false;
            int x = line.x0, y = line.y0;
            const int dx = std::abs(line.x1 - x), sx = x < line.x1 ? 1 : -1;
            const int dy = -std::abs(line.y1 - y), sy = y < line.y1 ? 1 : -1;
            // Steps from start to end and stops before plotting the end. From (2, 7) to (11, 1) dx
            // is 9, dy is -6 and the error starts at 3: the first step goes diagonally to (3, 6),
            // the next straight to (4, 6), then diagonally to (5, 5). A line whose two ends are
            // equal plots nothing.
            for (int error = dx + dy; x != line.x1 || y != line.y1;) {
                if (x >= 0 && y >= 0 && x < W && y < H) {
                    const QRgb old = expected.pixel(x, y);
                    // The mask keeps the pen's alpha byte out of the Xor, which would otherwise
                    // clear the alpha of the picture. Not flips the colour bits and ignores the
                    // pen's colour.
                    expected.setPixel(x, y,
                                      mode == PenMode::Copy  ? pen
                                      : mode == PenMode::Xor ? old ^ (pen & 0x00FFFFFFu)
                                                             : old ^ 0x00FFFFFFu);
                    plotted = true;
                }
                // Both tests use the error from before the step. Taking it anew after the x step
                // would move some diagonal steps to another place.
                const int twice = 2 * error;
                if (twice >= dy) error += dy, x += sx;
                if (twice <= dx) error += dx, y += sy;
            }
            Canvas& canvas = ours.Canvas();
            canvas.Pen.Color = RGB(200, 90, 30);
            canvas.Pen.Mode = mode;
            canvas.MoveTo(line.x0, line.y0);
            canvas.LineTo(line.x1, line.y1);
            EXPECT_EQ(ours.Image(), expected) << "mode " << int(mode) << " line " << line.x0 << "," << line.y0
                                              << " to " << line.x1 << "," << line.y1;
            if (!plotted) {
                EXPECT_EQ(ours.Image().cacheKey(), keyBefore);
            }
        }
}

// An outline is its four lines, the end of each left out, in every pen mode:
// for a rectangle one pixel wide or high, one of one pixel, and ones across
// and around the surface.
TEST(CanvasPixels, RectangleOutlinesAreTheirFourLinesInEveryMode) {
    const Rect rects[] = {{2, 2, 9, 7},   {3, 1, 4, 8},     {1, 5, 10, 6}, {4, 4, 5, 5},  {-3, -2, 5, 4},
                          {6, 3, 15, 12}, {-2, -2, 14, 11}, {0, 0, 12, 9}, {13, 2, 16, 5}};
    for (const PenMode mode : {PenMode::Copy, PenMode::Xor, PenMode::Not})
        for (const Rect& rect : rects) {
            Bitmap ours(12, 9), lines(12, 9);
            for (Bitmap* bitmap : {&ours, &lines}) {
                Canvas& canvas = bitmap->Canvas();
                for (int y = 0; y < 9; ++y)
                    for (int x = 0; x < 12; ++x) canvas.SetPixel(x, y, RGB(20 * x, 25 * y, 7 * (x + y)));
                canvas.Pen.Color = RGB(200, 90, 30);
                canvas.Pen.Mode = mode;
                // With a solid brush Rectangle would also fill the inside, which the four lines on
                // the other bitmap never do.
                canvas.Brush.Style = BrushStyle::Clear;
            }
            ours.Canvas().Rectangle(rect);
            Canvas& canvas = lines.Canvas();
            canvas.MoveTo(rect.Left, rect.Top);
            // Right and bottom are exclusive, hence the - 1. For the rectangle 3, 1, 4, 8 the two
            // level lines have no length and the upright ones run down and back up column 3: under
            // Xor rows 2 to 6 cancel out and only rows 1 and 7 change. The one-pixel rectangle
            // draws nothing at all.
            canvas.LineTo(rect.Right - 1, rect.Top);
            canvas.LineTo(rect.Right - 1, rect.Bottom - 1);
            canvas.LineTo(rect.Left, rect.Bottom - 1);
            canvas.LineTo(rect.Left, rect.Top);
            EXPECT_EQ(ours.Image(), lines.Image()) << "mode " << int(mode) << " rect " << rect.Left << ","
                                                   << rect.Top << "," << rect.Right << "," << rect.Bottom;
        }
}

// Text on a narrow keyed card, cut by its edges at several places in turn:
// each time the pixels of the same text on a wide card where nothing is cut,
// so a remembered coverage is never one of another placement.
TEST(CanvasPixels, TextOnAKeyedBitmapCutAtItsEdgesMatchesTheUncutText) {
    constexpr Colour Purple = RGB(128, 0, 128);
    constexpr int Narrow = 30, Wide = 200, Height = 16, Margin = 60, Top = 12;
    const std::string text = "Kestrel Wvkq 4819";
    // Prepares both cards alike, so that only the cut can make a difference. The brush is solid to
    // lay down the key colour and then clear, so the text is drawn straight over it.
    auto keyedCard = [&](Bitmap& card, int width, int height) {
        card.SetSize(width, height);
        card.Transparent = true;
        card.SetTransparentColour(Purple);
        Canvas& canvas = card.Canvas();
        canvas.Brush.Style = BrushStyle::Solid;
        canvas.Brush.Color = Purple;
        canvas.FillRect({0, 0, width, height});
        canvas.Brush.Style = BrushStyle::Clear;
        canvas.Font.Size = 10;
        canvas.Font.Color = RGB(250, 250, 0);
    };
    Bitmap uncut;
    keyedCard(uncut, Wide, 3 * Height);
    uncut.Canvas().TextOut(Margin, Top, text);
    for (const Point at : {Point{-5, 1}, Point{-3, 1}, Point{-3, -4}, Point{2, 1}, Point{-40, 6}}) {
        Bitmap card;
        keyedCard(card, Narrow, Height);
        card.Canvas().TextOut(at.X, at.Y, text);
        // Cuts out the part of the wide card that the narrow one shows. For text at (-5, 1) the
        // cut starts at (65, 11), which puts the text's origin, (60, 12), at (-5, 1) again. Margin
        // and height are large enough for each cut to stay inside the wide card.
        EXPECT_EQ(card.Image(), uncut.Image().copy(Margin - at.X, Top - at.Y, Narrow, Height))
            << "text at " << at.X << "," << at.Y;
    }
}

// Text on a bitmap drawn without its transparent colour: where a letter's
// smoothed edge lies over that colour the pixel is either the letter's or
// still transparent, so no fringe of the colour shows around the letters;
// over other colours the edges stay smooth.
TEST(CanvasPixels, TextOnAKeyedBitmapLeavesNoBlendOfTheTransparentColour) {
    constexpr Colour Purple = RGB(128, 0, 128), Grey = RGB(90, 90, 90);
    Bitmap card(80, 24);
    card.Transparent = true;
    card.SetTransparentColour(Purple);
    Canvas& canvas = card.Canvas();
    canvas.Brush.Color = Purple;
    canvas.FillRect({0, 0, 40, 24});
    canvas.Brush.Color = Grey;
    canvas.FillRect({40, 0, 80, 24});
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.Font.Size = 10;
    canvas.Font.Color = Black;
    // The text runs across column 40, so one call draws over both the key colour and the grey.
    canvas.TextOut(2, 4, "Wagon Wagon");
    int letters = 0, smoothed = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 80; ++x) {
            const Colour pixel = canvas.Pixel(x, y);
            if (x < 40) {
                EXPECT_TRUE(pixel == Purple || pixel == Black) << x << "," << y;
                letters += pixel == Black;
            } else {
                smoothed += pixel != Grey && pixel != Black;
            }
        }
    // Guards against an empty pass: with no text drawn, every pixel on the left would be purple
    // and the check in the loop would hold.
    EXPECT_GT(letters, 20);
    EXPECT_GT(smoothed, 0) << "the edges over other colours stay smooth";
}

} // namespace
