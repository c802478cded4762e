/*
 * Checks the loading of the shared pictures against a throwaway game folder. Before each test the
 * fixture writes small BMP files there and points GameFolder at them; the test then calls
 * LoadSharedImages and looks at the global image lists and bitmaps. As the red value of a strip
 * cell is its own number, one pixel read back tells which cell was cut. The failing cases spoil
 * one file after the set-up and expect a PictureError that names it.
 */
#include "core/game_records.h"
#include "core/windows/shared_images.h"
#include "platform/jpeg_decoder.h"

#include <QImage>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// A game folder holding the shared pictures, each cell of a strip painted in a
// colour of its own number.
class SharedImagesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder;
        // tests within one process reuse the path, so TearDown has to remove it.
        folder_ = std::filesystem::temp_directory_path() / ("shared-images-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_ / "SLI/SCR/BT");
        std::filesystem::create_directories(folder_ / "SLI/IL");
        Plain("SLI/SCR/BT/nESTABLISH.BMP", 24, 24);
        Plain("SLI/SCR/BT/nVISIT.BMP", 24, 24);
        Plain("SLI/SCR/BERZA.BMP", 250, 160);
        Strip("SLI/IL/MR_SYMBOL.BMP", 28, 20, 4, 5);
        Strip("SLI/IL/MR_BUM.BMP", 42, 42, 4, 6);
        Strip("SLI/IL/MR_CIN.BMP", 15, 31, 2, 6);
        Strip("SLI/IL/MR_ZAS.BMP", 20, 13, 17, 7);
        Strip("SLI/IL/MR_AROW.BMP", 20, 20, 1, 4);
        Strip("SLI/IL/MR_BAZE.BMP", 15, 15, 1, 5);
        Strip("SLI/IL/MR_BAZEml.BMP", 12, 12, 1, 5);
        GameFolder = folder_.string();
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    void Plain(const std::string& name, int w, int h) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(QColor(10, 20, 30));
        ASSERT_TRUE(image.save(QString::fromStdString((folder_ / name).string()), "BMP"));
    }
    // Cells one pixel apart, the gaps black; a larger strip than its grid.
    void Strip(const std::string& name, int w, int h, int rows, int columns) {
        // Column c starts at (w + 1) * c; the 5 spare pixels show that the cells are cut by their
        // grid and not by dividing up the picture's size.
        QImage image((w + 1) * columns + 5, (h + 1) * rows + 5, QImage::Format_RGB32);
        image.fill(Qt::black);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        image.setPixel((w + 1) * c + x, (h + 1) * r + y, qRgb(r * columns + c, 100, 200));
        ASSERT_TRUE(image.save(QString::fromStdString((folder_ / name).string()), "BMP"));
    }

    std::filesystem::path folder_;
};

TEST_F(SharedImagesTest, CutsEveryStripIntoItsCellsAndMakesTheCardSurfaces) {
    LoadSharedImages();
    EXPECT_EQ(SymbolImages.Count(), 20);
    EXPECT_EQ(ExplosionImages.Count(), 24);
    EXPECT_EQ(RankImages.Count(), 12);
    EXPECT_EQ(FlagImages.Count(), 119);
    EXPECT_EQ(ArrowImages.Count(), 4);
    EXPECT_EQ(StationIcons.Count(), 5);
    EXPECT_EQ(SmallStationIcons.Count(), 5);
    // Cell 117 of the flags (row 16, column 5, at 105, 224) and explosion cell 23
    // (at 215, 129) are the cells of those numbers, with no gap pixel in them.
    Bitmap cell;
    FlagImages.GetBitmap(117, cell);
    EXPECT_EQ(qRed(cell.Image().pixel(0, 0)), 117);
    // The far corner of a 20 by 13 cell: a cut one pixel too far right or down would read a black
    // gap here.
    EXPECT_EQ(qRed(cell.Image().pixel(19, 12)), 117);
    ExplosionImages.GetBitmap(23, cell);
    EXPECT_EQ(qRed(cell.Image().pixel(41, 41)), 23);
    EXPECT_EQ(UnitCardBitmap.Width(), 74);
    EXPECT_EQ(UnitCardBitmap.Height(), 104);
    EXPECT_TRUE(UnitCardBitmap.Transparent);
    EXPECT_EQ(UnitCardBitmap.TransparentColour(), RGB(128, 0, 128));
    EXPECT_EQ(UnitSpriteBitmap.Width(), 74);
    EXPECT_EQ(ExchangeBitmap.Width(), 250);
    EXPECT_EQ(EstablishGlyph.Width(), 24);
}

TEST_F(SharedImagesTest, AMissingPictureEndsTheStartNamingItsFile) {
    std::filesystem::remove(folder_ / "SLI/IL/MR_CIN.BMP");
    try {
        LoadSharedImages();
        FAIL() << "no error";
    } catch (const PictureError& error) {
        EXPECT_NE(std::string(error.what()).find("MR_CIN.BMP"), std::string::npos) << error.what();
    }
}

TEST_F(SharedImagesTest, AStripSmallerThanItsGridIsAnErrorNamingIt) {
    // Four 20-pixel cells with their gaps need 83 pixels across, so 40 is too narrow, while the
    // height of 20 is just enough.
    Plain("SLI/IL/MR_AROW.BMP", 40, 20);
    try {
        LoadSharedImages();
        FAIL() << "no error";
    } catch (const PictureError& error) {
        EXPECT_NE(std::string(error.what()).find("MR_AROW.BMP"), std::string::npos) << error.what();
    }
}

} // namespace
