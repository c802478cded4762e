/*
 * Checks the generated game folder from two sides: the manifest says what each file must be, and
 * the country and unit tables say which files and cells the game looks up. The fixture builds
 * those tables before each test, and Resolved turns a game path into a real one. Files are first
 * judged by their leading bytes or size, then pictures are decoded to compare dimensions and
 * pixels. Loops over tables mostly use EXPECT, so one run lists many faults, and ASSERT where
 * going on would make no sense.
 */
#include "game_folder_fixture.h"
#include "manifest.h"

#include <QImageReader>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// A file shorter than asked gives a shorter string, not one padded with zeros, because the buffer
// is cut to the count really read.
std::string Head(const std::string& path, std::size_t bytes) {
    std::ifstream file(path, std::ios::binary);
    std::string head(bytes, '\0');
    file.read(head.data(), static_cast<std::streamsize>(bytes));
    head.resize(static_cast<std::size_t>(file.gcount()));
    return head;
}

TEST_F(GameFolderTest, EveryManifestFileIsWrittenWithItsFormatAndSize) {
    const std::vector<ManifestEntry> manifest = GameFolderManifest();
    ASSERT_FALSE(manifest.empty());
    for (const ManifestEntry& entry : manifest) {
        SCOPED_TRACE(entry.Path);
        const std::string path = Resolved(entry.Path);
        // This must stop the test: file_size below throws for a file that is not there.
        ASSERT_TRUE(std::filesystem::is_regular_file(path));
        const std::string head = Head(path, 16);
        switch (entry.Format) {
        case FileFormat::Bmp: EXPECT_EQ(head.substr(0, 2), "BM"); break;
        case FileFormat::Jpeg: EXPECT_EQ(head.substr(0, 3), "\xFF\xD8\xFF"); break;
        case FileFormat::Gif: EXPECT_EQ(head.substr(0, 6), "GIF89a"); break;
        // Bytes 4 to 7 hold the RIFF size, which varies by file, so only the text on either side
        // is compared. The size floor rejects a file that is little more than a header.
        case FileFormat::Wav:
            EXPECT_EQ(head.substr(0, 4), "RIFF");
            EXPECT_EQ(head.substr(8, 8), "WAVEfmt ");
            EXPECT_GT(std::filesystem::file_size(path), 1000u);
            break;
        case FileFormat::Data: EXPECT_EQ(std::filesystem::file_size(path), entry.Bytes); break;
        case FileFormat::Html: {
            std::ifstream file(path);
            const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            EXPECT_NE(text.find("<html>"), std::string::npos);
            EXPECT_NE(text.find("</html>"), std::string::npos);
            break;
        }
        }
        // A width of zero means the entry has no picture size to compare, so its checks end with
        // the format.
        if (entry.Width == 0) continue;
        // The content decides, as in the game: ".bin" files hold JPEG data.
        QImageReader reader(QString::fromStdString(path));
        reader.setDecideFormatFromContent(true);
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(image.width(), entry.Width);
        EXPECT_EQ(image.height(), entry.Height);
        // Rows above zero mark a strip. For example, 4 rows and 5 columns of 28 x 20 cells make 29
        // * 5 - 1 = 144 by 21 * 4 - 1 = 83 pixels.
        if (entry.Rows > 0) {
            // Cells one pixel apart: the last cell ends at the strip's edge.
            EXPECT_EQ(image.width(), (entry.CellWidth + 1) * entry.Columns - 1);
            EXPECT_EQ(image.height(), (entry.CellHeight + 1) * entry.Rows - 1);
        }
    }
}

TEST_F(GameFolderTest, TheFolderHoldsTheSaveFolder) {
    EXPECT_TRUE(std::filesystem::is_directory(Resolved("\\SAVE")));
}

// The grids are spelled out here instead of taken from the manifest, so a wrong cell size there
// cannot vouch for itself.
TEST_F(GameFolderTest, StripsHaveTheCellGridsTheGameCuts) {
    struct Grid {
        const char* path;
        int w, h, rows, columns;
    };
    const Grid grids[] = {
        {"\\SLI\\il\\MR_SYMBOL.BMP", 28, 20, 4, 5}, {"\\SLI\\IL\\MR_BUM.BMP", 42, 42, 4, 6},
        {"\\SLI\\IL\\MR_CIN.BMP", 15, 31, 2, 6},    {"\\SLI\\IL\\MR_ZAS.BMP", 20, 13, 17, 7},
        {"\\SLI\\il\\MR_AROW.BMP", 20, 20, 1, 4},   {"\\SLI\\il\\MR_BAZE.BMP", 15, 15, 1, 5},
        {"\\SLI\\il\\MR_BAZEml.BMP", 12, 12, 1, 5},
    };
    for (const Grid& grid : grids) {
        SCOPED_TRACE(grid.path);
        const QImage strip = Load(grid.path);
        // A larger strip passes, as its cells still lie where they are cut. One that failed to
        // load has width 0 and stops here.
        ASSERT_GE(strip.width(), (grid.w + 1) * grid.columns - 1);
        ASSERT_GE(strip.height(), (grid.h + 1) * grid.rows - 1);
    }
    // The last flag, of country 117, is cell 117: row 16, column 5.
    const QImage flags = Load("\\SLI\\IL\\MR_ZAS.BMP");
    EXPECT_EQ(Countries[117].FlagNumber - 1, 117);
    // Column 5 starts at x 5 * 21 = 105 and row 16 at y 16 * 14 = 224; adding 10 and 6 lands near
    // the middle of the cell. The same spot one cell to the right must have another colour.
    EXPECT_NE(flags.pixel(105 + 10, 224 + 6), flags.pixel(105 + 10 + 21, 224 + 6)) << "its flag is drawn";
    // Station icons stand on magenta, their see-through colour.
    EXPECT_EQ(Load("\\SLI\\il\\MR_BAZE.BMP").pixel(0, 0), 0xFFFF00FFu);
}

TEST_F(GameFolderTest, EveryCataloguePicturePathResolves) {
    int pictures = 0;
    // Entry 0 is no type: its Number is the last index to visit. Numbers in between may be unused,
    // and those entries have Number 0.
    for (int number = 1; number <= UnitCatalogue[0].Number; ++number) {
        const UnitType& type = UnitCatalogue[number];
        if (type.Number == 0) continue;
        SCOPED_TRACE(type.Name.Str());
        ASSERT_FALSE(type.Picture.View().empty());
        EXPECT_TRUE(std::filesystem::is_regular_file(Resolved(UnitPicturePath(number))));
        ++pictures;
    }
    // Without this floor, an empty or half-built catalogue would pass with hardly a path checked.
    EXPECT_GT(pictures, 600);
    EXPECT_TRUE(std::filesystem::is_regular_file(Resolved("\\SLI\\ROB\\BLANK.bin")));
}

// Cards are drawn on purple, their see-through colour: a purple pixel in a
// unit picture would show as a hole.
TEST_F(GameFolderTest, NoUnitPictureHoldsTheCardsSeeThroughPurple) {
    for (int number = 1; number <= UnitCatalogue[0].Number; ++number) {
        if (UnitCatalogue[number].Number == 0) continue;
        QImageReader reader(QString::fromStdString(Resolved(UnitPicturePath(number))));
        reader.setDecideFormatFromContent(true);
        // Scaling blends neighbouring pixels, so the colours to test are those after the halving,
        // not those stored in the file.
        reader.setScaledSize(QSize(UnitPictureSize / 2, UnitPictureSize / 2));
        const QImage picture = reader.read().convertToFormat(QImage::Format_RGB32);
        // A failed read stays null through the conversion. Without this check the loops below
        // would run over no pixels and pass.
        ASSERT_FALSE(picture.isNull()) << number;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                ASSERT_NE(picture.pixel(x, y) & 0xFFFFFFu, 0x800080u)
                    << "type " << number << " at " << x << ", " << y;
    }
}

TEST_F(GameFolderTest, TheHelpPageShowsPicturesThatAreThere) {
    const std::string page = Resolved("\\help\\help.htm");
    std::ifstream file(page);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    int pictures = 0;
    // The match is five characters long, so the name starts at + 5 and ends before the next quote:
    // for src="a.gif" found at 10, from is 15, to is 20 and the name has 5 characters.
    for (std::size_t at = text.find("src=\""); at != std::string::npos; at = text.find("src=\"", at + 1)) {
        const std::size_t from = at + 5, to = text.find('"', from);
        const std::string picture = text.substr(from, to - from);
        // The name is joined to the page's own folder, as a browser does with a relative link, and
        // does not go through Resolved.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(page).parent_path() / picture))
            << picture;
        ++pictures;
    }
    EXPECT_GT(pictures, 0);
}

TEST_F(GameFolderTest, EachFlagCellBelongsToOneCountry) {
    // One slot for each of the strip's 17 * 7 = 119 cells. Zero means free, which works because
    // countries count from 1.
    std::vector<int> owner(119, 0);
    for (int k = 1; k <= MaxCountries; ++k) {
        const int cell = Countries[k].FlagNumber - 1;
        // Flag numbers count from 1 and cells from 0. The range is asserted first because the cell
        // indexes owner next.
        ASSERT_TRUE(cell >= 0 && cell < 119) << k;
        EXPECT_EQ(owner[cell], 0) << "countries " << owner[cell] << " and " << k;
        owner[cell] = k;
    }
}

} // namespace
