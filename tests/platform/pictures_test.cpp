#include "core/game_files.h"
#include "platform/bitmap.h"
#include "platform/error_reports.h"
#include "platform/image_list.h"
#include "platform/jpeg_decoder.h"
#include "platform/picture_cache.h"
#include "probe_form.h"
#include "scoped_dialogs.h"
#include "test_folder.h"

#include <QCoreApplication>
#include <QPainter>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// A picture whose left half is red and right half blue, for telling scales and content apart.
QImage TwoHalves(int width, int height) {
    QImage image = Plain(width, height, qRgb(220, 20, 20));
    QPainter(&image).fillRect(width / 2, 0, width - width / 2, height, QColor(20, 20, 220));
    return image;
}

bool Near(Colour a, Colour b) {
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 24) return false;
    return true;
}

TEST(Jpeg, DecodesWholeAndAtHalfQuarterAndEighthSize) {
    ScratchGameFolder folder;
    folder.Write("SLI/ROB/9E/a21.bin", TwoHalves(160, 96), "JPG");
    const struct {
        int scale, width, height;
    } cases[] = {{1, 160, 96}, {2, 80, 48}, {4, 40, 24}, {8, 20, 12}};
    for (const auto& c : cases) {
        Bitmap picture;
        picture.LoadFromGameFile("\\SLI\\ROB\\9E\\A21.BIN", c.scale);
        EXPECT_EQ(picture.Width(), c.width) << c.scale;
        EXPECT_EQ(picture.Height(), c.height) << c.scale;
        EXPECT_TRUE(Near(picture.Canvas().Pixel(2, 2), RGB(220, 20, 20))) << c.scale;
        EXPECT_TRUE(Near(picture.Canvas().Pixel(c.width - 3, c.height - 3), RGB(20, 20, 220))) << c.scale;
    }
}

TEST(Jpeg, ContentDecidesNotTheExtension) {
    ScratchGameFolder folder;
    folder.Write("SLI/SCR/looks.bmp", TwoHalves(32, 16), "JPG");
    folder.Write("SLI/SCR/really.jpg", TwoHalves(32, 16), "BMP");
    Bitmap a, b;
    a.LoadFromGameFile("/SLI/SCR/looks.bmp");
    b.LoadFromGameFile("/SLI/SCR/really.jpg");
    EXPECT_EQ(a.Width(), 32);
    EXPECT_EQ(b.Canvas().Pixel(31, 0), RGB(20, 20, 220));
}

TEST(Jpeg, RefusesBrokenDataAndScalesItCannotMake) {
    const unsigned char truncated[] = {0xFF, 0xD8, 0xFF, 0xE0, 0x00};
    EXPECT_THROW(DecodeJpeg(truncated, sizeof truncated), PictureError);
    EXPECT_THROW(DecodeJpeg(truncated, sizeof truncated, 3), PictureError);
    ScratchGameFolder folder;
    std::ofstream(folder.root / "junk.bin") << "not a picture";
    Bitmap picture;
    try {
        picture.LoadFromGameFile("junk.bin");
        FAIL() << "junk loaded";
    } catch (const PictureError& error) {
        EXPECT_NE(std::string(error.what()).find("junk.bin"), std::string::npos) << error.what();
    }
}

// The flag strip: cells of 20 x 13 in 17 rows of 7, one pixel apart. Every
// cell is filled with its own number, the pixels between cells are white.
QImage FlagStrip() {
    QImage strip = Plain(7 * 21 + 30, 17 * 14 + 30, qRgb(255, 255, 255));
    for (int r = 0; r < 17; ++r)
        for (int c = 0; c < 7; ++c) {
            const int n = r * 7 + c;
            QPainter(&strip).fillRect(21 * c, 14 * r, 20, 13, QColor(n, 255 - n, 7));
        }
    return strip;
}

TEST(ImageLists, CutCellsOfAStripByCellSizeAndGrid) {
    Bitmap strip;
    strip.Assign(FlagStrip());
    ImageList flags(20, 13);
    flags.AddStrip(strip, 17, 7);
    ASSERT_EQ(flags.Count(), 119);
    Bitmap cell;
    flags.GetBitmap(117, cell);
    // Cell 117 is row 16, column 5: its corner is (105, 224) in the strip.
    EXPECT_EQ(strip.Canvas().Pixel(105, 224), RGB(117, 138, 7));
    for (auto [x, y] : {std::pair{0, 0}, {19, 0}, {0, 12}, {19, 12}})
        EXPECT_EQ(cell.Canvas().Pixel(x, y), RGB(117, 138, 7));
}

TEST(ImageLists, NeverCopyThePixelsBetweenCells) {
    // Explosions: 42 x 42 cells, 4 rows of 6; cell 23 is at (215, 129).
    QImage strip = Plain(6 * 43 + 10, 4 * 43 + 10, qRgb(255, 255, 255));
    QPainter(&strip).fillRect(215, 129, 42, 42, QColor(200, 100, 0));
    Bitmap source;
    source.Assign(strip);
    ImageList explosions(42, 42);
    explosions.AddStrip(source, 4, 6, RGB(255, 255, 255));
    ASSERT_EQ(explosions.Count(), 24);
    Bitmap target(50, 50);
    target.Canvas().Brush.Color = RGB(0, 0, 0);
    target.Canvas().FillRect({0, 0, 50, 50});
    explosions.Draw(target.Canvas(), 4, 4, 23);
    EXPECT_EQ(target.Canvas().Pixel(4, 4), RGB(200, 100, 0));
    EXPECT_EQ(target.Canvas().Pixel(45, 45), RGB(200, 100, 0));
    EXPECT_EQ(target.Canvas().Pixel(46, 46), RGB(0, 0, 0)); // nothing beyond the cell
    // Cell 22 ends two pixels before cell 23 begins: all white, so nothing shows.
    target.Canvas().FillRect({0, 0, 50, 50});
    explosions.Draw(target.Canvas(), 4, 4, 22);
    EXPECT_EQ(target.Canvas().Pixel(45, 45), RGB(0, 0, 0));
    EXPECT_THROW(explosions.Draw(target.Canvas(), 0, 0, 24), PictureError);
    Bitmap small;
    small.Assign(Plain(100, 100, qRgb(0, 0, 0)));
    EXPECT_THROW(explosions.AddStrip(small, 4, 6), PictureError);
}

TEST(PictureCache, SeesAReplacedFileAndFailsOnARemovedOne) {
    ScratchGameFolder folder;
    const std::string path = folder.Write("SLI/SCR/BAZA1.JPG", Plain(40, 30, qRgb(250, 0, 0)), "JPG");
    Bitmap picture;
    picture.LoadFromFile(path);
    const PictureCacheCounters before = PictureCacheStats();
    picture.LoadFromFile(path);
    EXPECT_EQ(PictureCacheStats().FileReads, before.FileReads);
    EXPECT_EQ(PictureCacheStats().Decodes, before.Decodes);

    std::filesystem::remove(path);
    folder.Write("SLI/SCR/BAZA1.JPG", Plain(40, 30, qRgb(0, 0, 250)), "JPG");
    picture.LoadFromFile(path);
    EXPECT_TRUE(Near(picture.Canvas().Pixel(5, 5), RGB(0, 0, 250)));
    EXPECT_EQ(PictureCacheStats().Decodes, before.Decodes + 1);

    std::filesystem::remove(path);
    EXPECT_THROW(picture.LoadFromFile(path), PictureError);
}

TEST(PictureCache, AFailureInsidePaintIsReportedOncePerFileAndLeavesTheBitmapEmpty) {
    ScratchGameFolder folder;
    ScopedDialogs dialogs;
    ForgetReportedPaintFailures();
    Bitmap picture;
    picture.Assign(Plain(4, 4, qRgb(1, 2, 3)));
    {
        PaintScope painting;
        for (int paint = 0; paint < 3; ++paint) {
            EXPECT_NO_THROW(picture.LoadFromGameFile("\\SLI\\SCR\\missing.jpg"));
            EXPECT_TRUE(picture.Empty());
        }
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Caption, "KRVSE");
    EXPECT_EQ(dialogs.Messages[0].Kind, MessageKind::Error);
    EXPECT_NE(dialogs.Messages[0].Text.find("missing.jpg"), std::string::npos);
    // Outside a paint the same failure is an error of the handler.
    EXPECT_THROW(picture.LoadFromGameFile("\\SLI\\SCR\\missing.jpg"), PictureError);
}

// A paint that looks for its picture, loads it twice and draws it, as the
// game's windows do, asks the file system once; the next paint asks again and
// shows the picture that replaced it on disk meanwhile.
TEST(PictureCache, APaintAsksAboutEachFileOnceAndTheNextPaintSeesAReplacedOne) {
    ScratchGameFolder folder;
    const std::string path = folder.Write("SLI/SCR/BAZA1.JPG", Plain(40, 30, qRgb(250, 0, 0)), "JPG");
    ProbeForm window("F_FILES");
    std::uint64_t checks = 0;
    window.onPaint = [&] {
        const std::uint64_t before = FileChecksMade();
        Bitmap picture;
        if (GameFileExists("\\SLI\\SCR\\BAZA1.JPG")) picture.LoadFromGameFile("\\SLI\\SCR\\BAZA1.JPG");
        picture.LoadFromGameFile("/SLI/SCR/BAZA1.JPG");
        EXPECT_FALSE(GameFileExists("\\SLI\\SCR\\BAZA2.JPG"));
        window.Canvas().Draw(0, 0, picture);
        checks = FileChecksMade() - before;
    };
    window.Show();
    window.Repaint();
    // The picture's path; the missing one's, and the two folders walked for it.
    EXPECT_EQ(checks, 4u);
    EXPECT_TRUE(Near(window.Canvas().Pixel(5, 5), RGB(250, 0, 0)));

    std::filesystem::remove(path);
    folder.Write("SLI/SCR/BAZA1.JPG", Plain(40, 30, qRgb(0, 0, 250)), "JPG");
    window.Repaint();
    EXPECT_TRUE(Near(window.Canvas().Pixel(5, 5), RGB(0, 0, 250)));
    window.Hide();
}

} // namespace
