// The canvas's flood fill against a plain pixel-by-pixel fill of the same
// area, on speckled pictures where every shape of area occurs: the hub
// colours its countries with it at every paint, so it must stay exact.
#include "platform/bitmap.h"

#include <QImage>
#include <gtest/gtest.h>
#include <queue>
#include <utility>

namespace {

constexpr Colour Black = RGB(0, 0, 0);

QRgb Opaque(Colour c) {
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// Black specks and lines over patches of three colours, the same for a seed.
QImage Speckled(int width, int height, unsigned seed, QImage::Format format) {
    QImage image(width, height, format);
    const QRgb palette[] = {qRgb(255, 255, 255), qRgb(200, 30, 30), qRgb(30, 200, 30), qRgb(0, 0, 0)};
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int patch = ((x / 9) + (y / 7) * 3) % 3;
            image.setPixel(x, y, next() % 100 < 30 ? palette[3] : palette[patch]);
        }
    for (int line = 0; line < 6; ++line) {
        const int x = static_cast<int>(next() % width), y = static_cast<int>(next() % height);
        for (int k = 0; k < width; ++k) image.setPixel((x + k) % width, y, palette[3]);
        for (int k = 0; k < height; ++k) image.setPixel(x, (y + k) % height, palette[3]);
    }
    return image;
}

// Every pixel four-connected to (x, y) that the style lets in, one by one.
QImage ReferenceFill(QImage image, int x, int y, Colour colour, FillStyle style, Colour brush) {
    const QRgb edge = Opaque(colour) & 0x00FFFFFFu;
    auto open = [&](int px, int py) {
        const bool same = (image.pixel(px, py) & 0x00FFFFFFu) == edge;
        return style == FillStyle::Border ? !same : same;
    };
    if (!open(x, y)) return image;
    std::vector<bool> seen(static_cast<std::size_t>(image.width()) * image.height());
    std::queue<std::pair<int, int>> next;
    next.push({x, y});
    seen[static_cast<std::size_t>(y) * image.width() + x] = true;
    while (!next.empty()) {
        const auto [px, py] = next.front();
        next.pop();
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = px + dx, ny = py + dy;
            if (nx < 0 || ny < 0 || nx >= image.width() || ny >= image.height()) continue;
            const std::size_t at = static_cast<std::size_t>(ny) * image.width() + nx;
            if (seen[at] || !open(nx, ny)) continue;
            seen[at] = true;
            next.push({nx, ny});
        }
        image.setPixel(px, py, Opaque(brush));
    }
    return image;
}

struct FillCase {
    QImage::Format format;
    FillStyle style;
    Colour colour; // the border, or the surface to fill
    Colour brush;
};

TEST(FloodFill, FillsExactlyTheAreaAPixelByPixelFillReaches) {
    const FillCase cases[] = {
        {QImage::Format_RGB32, FillStyle::Border, Black, RGB(0, 0, 255)},
        {QImage::Format_RGB32, FillStyle::Border, RGB(200, 30, 30), RGB(255, 255, 255)},
        {QImage::Format_RGB32, FillStyle::Surface, RGB(255, 255, 255), RGB(10, 20, 30)},
        // The surface's own colour: nothing changes and the fill ends.
        {QImage::Format_RGB32, FillStyle::Surface, RGB(30, 200, 30), RGB(30, 200, 30)},
        {QImage::Format_ARGB32, FillStyle::Border, Black, RGB(250, 250, 0)},
        {QImage::Format_ARGB32, FillStyle::Surface, RGB(200, 30, 30), RGB(0, 0, 0)},
    };
    int filled = 0;
    for (const FillCase& c : cases)
        for (unsigned pattern = 1; pattern <= 3; ++pattern)
            for (int sy = 0; sy < 61; sy += 12)
                for (int sx = 0; sx < 97; sx += 16) {
                    const QImage before = Speckled(97, 61, pattern, c.format);
                    const QImage expected = ReferenceFill(before, sx, sy, c.colour, c.style, c.brush);
                    QImage actual = before;
                    Canvas canvas(&actual);
                    canvas.Brush.Color = c.brush;
                    canvas.FloodFill(sx, sy, c.colour, c.style);
                    ASSERT_EQ(actual, expected)
                        << "pattern " << pattern << " seed " << sx << "," << sy << " case " << (&c - cases);
                    if (expected != before) ++filled;
                }
    EXPECT_GT(filled, 100) << "the patterns must give the fill something to do";
}

TEST(FloodFill, ABitmapSharingThePictureKeepsItsOwnPixels) {
    Bitmap map, copy;
    map.Assign(Speckled(60, 40, 7, QImage::Format_RGB32));
    copy.Assign(map);
    const QImage original = copy.Image();
    map.Canvas().Brush.Color = RGB(0, 0, 255);
    map.Canvas().FloodFill(30, 20, Black, FillStyle::Border);
    map.Canvas().FloodFill(1, 1, Black, FillStyle::Border);
    EXPECT_NE(map.Image(), original);
    EXPECT_EQ(copy.Image(), original);
}

// A run of fills gives the pixels of the single fills in turn, whether it is
// filled afresh or taken from the last run: the same picture again, the same
// picture with one pixel changed, other colours, and a run over its own result.
TEST(FloodFill, ARunOfFillsIsTheSingleFillsInTurnAlsoWhenRepeated) {
    const QImage source = Speckled(97, 61, 5, QImage::Format_RGB32);
    // Seeds on pixels that are not black, so that each fill has something to do.
    std::vector<BorderFillSeed> seeds;
    for (const Colour fill : {RGB(0, 0, 255), RGB(250, 250, 0), RGB(9, 9, 9)}) {
        int at = 977 * static_cast<int>(seeds.size() + 1);
        while ((source.pixel(at % 97, at / 97) & 0x00FFFFFFu) == 0) ++at;
        seeds.push_back({at % 97, at / 97, fill});
    }
    auto single = [](QImage image, const std::vector<BorderFillSeed>& fills) {
        for (const BorderFillSeed& seed : fills)
            image = ReferenceFill(image, seed.X, seed.Y, Black, FillStyle::Border, seed.Fill);
        return image;
    };
    auto run = [](QImage image, const std::vector<BorderFillSeed>& fills) {
        Canvas canvas(&image);
        canvas.BorderFillEach(fills, Black);
        return image;
    };
    const QImage expected = single(source, seeds);
    ASSERT_NE(expected, source);
    EXPECT_EQ(run(source, seeds), expected);
    EXPECT_EQ(run(source, seeds), expected);
    EXPECT_EQ(source, Speckled(97, 61, 5, QImage::Format_RGB32)) << "the picture filled is a copy";

    QImage changed = source;
    changed.setPixel(seeds[0].X, seeds[0].Y, qRgb(0, 0, 0));
    EXPECT_EQ(run(changed, seeds), single(changed, seeds));

    std::vector<BorderFillSeed> recoloured = seeds;
    recoloured[1].Fill = RGB(1, 2, 3);
    EXPECT_EQ(run(source, recoloured), single(source, recoloured));

    QImage again = run(source, seeds);
    EXPECT_EQ(run(again, recoloured), single(expected, recoloured));
}

} // namespace
