// The two screens outside the released game: the intro slideshow's pages and
// the catalogue viewer's tiles.
#include "../../platform/scoped_dialogs.h"
#include "../../platform/test_folder.h"
#include "campaign/windows/hub_window.h"
#include "core/unit_type.h"
#include "frontend/windows/catalogue_viewer_window.h"
#include "frontend/windows/intro_window.h"
#include "platform/recording_fakes.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Pictures go to disk as JPEG, which is lossy, so a colour read back may differ a little. Each
// channel may be off by up to 23.
bool Near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) < 24 && std::abs(qGreen(a) - qGreen(b)) < 24 &&
           std::abs(qBlue(a) - qBlue(b)) < 24;
}

// The window globals point at this fixture's own members, so TearDown sets them back to null
// before the members are destroyed.
class IntroWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Page n is written as UVn.JPG in colours[n - 1], so one pixel is enough to tell which
        // page is on screen.
        for (int page = 1; page <= 4; ++page)
            folder.Write("SLI/SCR/UVO/UV" + std::to_string(page) + ".JPG", Plain(640, 480, colours[page - 1]),
                         "JPG");
        SetScreen(&screen);
        F_UVOD = &intro;
        f_mapa = &hub;
        Settings.FontScale = 1.0;
    }
    void TearDown() override {
        f_mapa = nullptr;
        F_UVOD = nullptr;
        SetScreen(nullptr);
        Settings.FontScale = 1.0;
    }
    QRgb At(int x, int y) const { return intro.BackBuffer().pixel(x, y); }

    const QRgb colours[4] = {qRgb(200, 40, 40), qRgb(40, 200, 40), qRgb(40, 40, 200), qRgb(200, 200, 40)};
    ScratchGameFolder folder;
    ScopedDialogs dialogs;
    RecordingScreen screen;
    TF_UVOD intro;
    Tf_mapa hub;
};

TEST_F(IntroWindowTest, PagesTurnRoundWithTheirCaptionsAndClosingShowsTheHub) {
    screen.Mode.PixelsPerInch = 120;
    // Page starts at 3, yet the first paint must show the first picture, colours[0].
    intro.Page = 3;
    intro.Show();
    intro.Repaint();
    // At 120 pixels per inch the scale is 96 / 120 = 0.8, which keeps text at the size it has on a
    // 96 dpi screen.
    EXPECT_DOUBLE_EQ(Settings.FontScale, 0.8);
    EXPECT_EQ(intro.lbTEXT.Caption(), "Thinking about new carier?");
    // The picture centred in 800 x 595 on black.
    EXPECT_TRUE(Near(At(100, 100), colours[0]));
    // A 640 wide picture centred in 800 leaves 80 black pixels on each side, so x = 60 is still
    // margin while x = 100 is picture.
    EXPECT_EQ(At(60, 300), qRgb(0, 0, 0));

    // One press of the button and three clicks on the window itself make four steps, which lead
    // through the four pages and back to the first caption and picture.
    QTest::mouseClick(intro.Button1.Widget(), Qt::LeftButton);
    EXPECT_TRUE(Near(At(100, 100), colours[1]));
    EXPECT_EQ(intro.lbTEXT.Caption(), "Want to make a lot of money?");
    for (const char* caption :
         {"Want to travel around the world", "To see interesting places", "Thinking about new carier?"}) {
        QTest::mouseClick(intro.Surface(), Qt::LeftButton, {}, QPoint(300, 200));
        EXPECT_EQ(intro.lbTEXT.Caption(), caption);
    }
    EXPECT_TRUE(Near(At(100, 100), colours[0]));

    // The hub is checked as hidden just before the close, so its appearance afterwards can come
    // from nothing but Close.
    EXPECT_FALSE(hub.Visible());
    intro.Close();
    EXPECT_TRUE(hub.Visible());
    hub.Hide();
    EXPECT_TRUE(dialogs.Messages.empty());
}

// The catalogue is a global shared with other tests, so the fixture keeps a copy, works on a
// handful of types of its own and puts the copy back at the end.
class CatalogueViewerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        savedCatalogue = UnitCatalogue;
        // Entry 0 is blanked too. Its Number holds the highest number in use, and Define raises it
        // again from the blank value.
        UnitCatalogue.Fill(UnitType{});
        Define(10, 5, 2, "PA", qRgb(220, 30, 30));
        Define(11, 5, 2, "PB", std::nullopt); // no picture: no tile
        Define(12, 5, 2, "PC", qRgb(30, 30, 220));
        Define(13, 5, 3, "PD", qRgb(30, 220, 30));
        Define(14, 2, 4, "PE", qRgb(220, 220, 30));
        F_ALL = &viewer;
    }
    void TearDown() override {
        F_ALL = nullptr;
        UnitCatalogue = savedCatalogue;
    }
    // Adds one type to the catalogue and, when a colour is given, its picture. Without a colour no
    // file is written, which is how a type lacking a picture is made.
    void Define(u16 number, u8 category, u8 subcategory, const char* picture, std::optional<QRgb> colour) {
        UnitType& type = UnitCatalogue[number];
        type.Number = number;
        type.Category = category;
        type.Subcategory = subcategory;
        type.Name = std::string("Unit ") + picture;
        type.Picture = picture;
        type.PictureFolder = "T";
        type.Price = 1000;
        // After the five calls in SetUp this stands at 14, and the result does not depend on the
        // order of the calls.
        UnitCatalogue[0].Number = std::max<u16>(UnitCatalogue[0].Number, number);
        // The file is named .bin but holds JPEG data.
        if (colour)
            folder.Write(std::string("SLI/ROB/T/") + picture + ".bin", Plain(100, 100, *colour), "JPG");
    }
    // The middle of the picture of tile k (0-based) in the first row.
    QRgb Tile(int k) const { return viewer.BackBuffer().pixel(2 + 80 * k + 12, 2 + 12); }

    BoundedArray<UnitType, 0, 1000> savedCatalogue;
    ScratchGameFolder folder;
    ScopedDialogs dialogs;
    TF_ALL viewer;
};

TEST_F(CatalogueViewerTest, OpensOnSubcategoryTwoOfFiveAndItsButtonsChooseOthers) {
    viewer.Show();
    viewer.Repaint();
    EXPECT_TRUE(Near(Tile(0), qRgb(220, 30, 30)));
    EXPECT_TRUE(Near(Tile(1), qRgb(30, 30, 220))); // the unpictured type left no gap
    // Just two types of subcategory 2 have pictures, so the third place keeps the plain grey. No
    // JPEG is involved there, hence the exact comparison.
    EXPECT_EQ(Tile(2), qRgb(192, 192, 192));

    QTest::mouseClick(viewer.btPol.Widget(), Qt::LeftButton); // category 5, every subcategory
    // Type 13 of subcategory 3 now follows types 10 and 12 as the third tile.
    EXPECT_TRUE(Near(Tile(2), qRgb(30, 220, 30)));
    // Type 14 is the one type here in category 2. The grey second place shows that the tiles of
    // the former choice were wiped.
    QTest::mouseClick(viewer.btArmy.Widget(), Qt::LeftButton);
    EXPECT_TRUE(Near(Tile(0), qRgb(220, 220, 30)));
    EXPECT_EQ(Tile(1), qRgb(192, 192, 192));
    viewer.Repaint(); // the choice stays for the next paint
    EXPECT_TRUE(Near(Tile(0), qRgb(220, 220, 30)));
    EXPECT_TRUE(dialogs.Messages.empty());
}

} // namespace
