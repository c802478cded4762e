// The daily report in the generated game folder: the credit of the stations'
// profit once per opening, the station rows and the total, the news badges.
#include "../../frontend/windows/game_folder_session.h"
#include "campaign/windows/daily_report_window.h"
#include "core/country_record.h"
#include "core/windows/shared_images.h"
#include "platform/bitmap.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

constexpr u8 Sweden = 2, Denmark = 4;

// Colour keeps red in its lowest byte, while a QRgb keeps blue there, so the bytes are taken apart
// and put together again. RGB(20, 200, 20) gives 20 from the low byte and 200 after the shift by
// 8.
QRgb QColourOf(Colour c) {
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// These tests use the generated game folder and the real global form F_noviDan, which belongs to
// no fixture member. They are skipped where that folder has not been generated.
class DailyReportWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const fs::path folder = GeneratedGameFolder();
        // A skip leaves SetUp before the session exists. TearDown still runs, and reset on an
        // empty pointer does nothing.
        if (!fs::exists(folder / "SLI")) GTEST_SKIP() << "no generated game folder at " << folder;
        session = std::make_unique<GameFolderSession>(folder);
        // Stations and both logs are emptied so that the report holds only what a test puts in.
        // The sums below start from a cash of 1000.
        for (StationRecord& station : Stations) station = StationRecord{};
        WorldNews.Fill(WorldNewsEntry{});
        EnemyMovementLog.Fill(EnemyMoveEntry{});
        GameState.Day = 4;
        GameState.Cash = 1000;
    }
    void TearDown() override { session.reset(); }

    static void PutStations(int count) {
        for (int slot = 1; slot <= count; ++slot) {
            // The slot number also serves as the country number, so each station stands in a
            // country of its own.
            Stations[slot].Country = static_cast<u8>(slot);
            Stations[slot].Type = 1;
            Countries[slot].Level = 1; // 10000 a day each
        }
    }
    // Shows the report modally for the days, repaints it twice and closes it with a click.
    void ShowFor(i32 days) {
        // Tag carries the number of days to be credited and must be set before the form is shown.
        F_noviDan->Tag = days;
        // Queued because ShowModal blocks until the click at the end. The two repaints come first,
        // so a credit tied to painting would show up as too much cash.
        QTimer::singleShot(0, [] {
            F_noviDan->Repaint();
            F_noviDan->Repaint();
            QTest::mouseClick(F_noviDan->Surface(), Qt::LeftButton, {}, QPoint(200, 200));
        });
        F_noviDan->ShowModal();
    }
    QRgb At(int x, int y) const { return F_noviDan->BackBuffer().pixel(x, y); }
    // The first pixel of an image list cell that is drawn, and where.
    static QPoint DrawnPixel(const ImageList& list, int cell, QRgb& colour) {
        // White counts as background here. The pixel found can therefore tell a drawn icon from an
        // empty cell, and an all-white cell gives (-1, -1), which the caller has to check.
        Bitmap picture;
        list.GetBitmap(cell, picture);
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                if (picture.Image().pixel(x, y) != qRgb(255, 255, 255)) {
                    colour = picture.Image().pixel(x, y);
                    return {x, y};
                }
        return {-1, -1};
    }

    std::unique_ptr<GameFolderSession> session;
};

} // namespace

TEST_F(DailyReportWindowTest, TheProfitIsCreditedOncePerOpening) {
    Stations[1] = StationRecord{};
    Stations[1].Country = Sweden, Stations[1].Type = 1;
    Stations[2].Country = Denmark, Stations[2].Type = 2;
    Countries[Sweden].Level = 1, Countries[Denmark].Level = 1; // 10000 and 22000 a day
    Settings.ReleaseMode = 0;
    ShowFor(3);
    EXPECT_FALSE(F_noviDan->Visible());
    // The two stations bring 10000 + 22000 = 32000 a day, so three days make 96000 and the cash
    // 97000. The second opening adds one more day, which gives 129000.
    EXPECT_EQ(GameState.Cash, 1000 + 3 * 32000);
    EXPECT_TRUE(F_noviDan->btCLose.Visible()) << "the developer's button";

    Settings.ReleaseMode = 1;
    ShowFor(1);
    EXPECT_EQ(GameState.Cash, 1000 + 4 * 32000);
    EXPECT_FALSE(F_noviDan->btCLose.Visible());
    EXPECT_TRUE(session->dialogs.Messages.empty());
}

TEST_F(DailyReportWindowTest, ManyStationsGetNarrowerRowsAndTheTotalItsDollar) {
    QRgb iconColour = 0;
    const QPoint icon = DrawnPixel(StationIcons, 0, iconColour);
    ASSERT_GE(icon.x(), 0);
    Bitmap dollar;
    dollar.LoadFromGameFile("\\SLI\\SCR\\LOV\\GREENdolarM.BMP");
    struct Case {
        int stations, rowHeight;
    };
    // Rows get lower as their number grows: 15, 13 and 11 for the three counts tried.
    for (const Case& c : {Case{5, 15}, Case{20, 13}, Case{25, 11}}) {
        SCOPED_TRACE(c.stations);
        for (StationRecord& station : Stations) station = StationRecord{};
        PutStations(c.stations);
        ShowFor(1);
        EXPECT_EQ(At(319 + icon.x(), 30 + c.rowHeight + icon.y()), iconColour) << "the first row's icon";
        EXPECT_EQ(At(319 + icon.x(), 30 + c.stations * c.rowHeight + icon.y()), iconColour) << "the last";
        // Row n starts at 30 + n * rowHeight and the total takes the row after the last station.
        // Five stations put it at 30 + 6 * 15 = 120, and 25 stations at 30 + 26 * 11 = 316.
        const int totalRow = 30 + (c.stations + 1) * c.rowHeight;
        // The dollar picture stands at (366, totalRow + 5), so its own pixel (10, 6) must turn up
        // at that offset.
        EXPECT_EQ(At(366 + 10, totalRow + 5 + 6), dollar.Image().pixel(10, 6));
        EXPECT_EQ(At(330, totalRow), qRgb(0, 0, 0)) << "the line over the total";
    }
}

TEST_F(DailyReportWindowTest, EachNewsLineHasItsStatusBadge) {
    WorldNews[0].OldStatus = 2;
    WorldNews[1] = {1, Sweden, 3, 0};
    // The last value picks the badge colour, here 0. The one before it, 3, differs so that a
    // mix-up of the two would show.
    WorldNews[2] = {1, Denmark, 0, 5};
    Countries[Denmark].StatusPartner = Sweden;
    Settings.StatusBackColour[0] = RGB(20, 200, 20);
    Settings.StatusBackColour[5] = RGB(200, 20, 20);
    ShowFor(1);
    // Entry n starts at 50 + 14 * n, so the first badge is looked for in row 65 and the second in
    // row 79.
    EXPECT_EQ(At(21, 50 + 14 + 1), QColourOf(Settings.StatusBackColour[0]));
    EXPECT_EQ(At(21, 50 + 28 + 1), QColourOf(Settings.StatusBackColour[5]));
    EXPECT_EQ(At(150, 61 + 28), qRgb(0, 0, 0)) << "the line under the second entry";
    EXPECT_EQ(GameState.Cash, 1000) << "no station, nothing credited";
}
