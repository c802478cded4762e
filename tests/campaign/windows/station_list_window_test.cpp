#include "campaign/windows/station_list_window.h"
#include "core/agency_stations.h"
#include "station_windows_fixture.h"

namespace {

class StationListWindowTest : public StationWindowsTest {
  protected:
    void Open() {
        list.Show();
        list.Repaint();
    }
    // Whether a type picture (a quarter of its size) starts at the row's place.
    bool PictureAt(int y) const {
        return NearColour(list.BackBuffer().pixel(5 + 12, y - 4 + 12), StationPictureColour);
    }

    TF_Baza3 list;
};

} // namespace

TEST_F(StationListWindowTest, RowsAreTwentySixApartForUpToEighteenStations) {
    for (u8 country = 1; country <= 18; ++country) PlaceStation(country, 1, true);
    Open();
    ExpectNoMessages();
    EXPECT_TRUE(PictureAt(40 + 26));
    EXPECT_TRUE(PictureAt(40 + 18 * 26));
    EXPECT_FALSE(PictureAt(40 + 19 * 26));
}

TEST_F(StationListWindowTest, ThirtyStationsShowTwentyTwoTighterRows) {
    for (u8 country = 1; country <= 30; ++country) PlaceStation(country, 2, true);
    Open();
    ExpectNoMessages();
    EXPECT_TRUE(PictureAt(40 + 22));
    EXPECT_TRUE(PictureAt(40 + 22 * 22));
    EXPECT_FALSE(PictureAt(40 + 23 * 22));
}

TEST_F(StationListWindowTest, EachRowShowsItsStrengthsAndTheUnitsPostedThere) {
    const u8 slot = PlaceStation(Here, 5, true);
    Stations[slot].Strength[3] = 2; // Army 2 of 6
    PutUnit(4, FirstTypeOf(5, 5), Here);
    Open();
    ExpectNoMessages();
    const int y = 40 + 26;
    const QImage& shown = list.BackBuffer();
    // Army: two full green squares, then only the thin row of the maximum.
    EXPECT_EQ(shown.pixel(295 + 1, y + 4), qRgb(0, 128, 0));
    EXPECT_EQ(shown.pixel(295 + 5 + 1, y + 4), qRgb(0, 128, 0));
    EXPECT_NE(shown.pixel(295 + 10 + 1, y + 4), qRgb(0, 128, 0));
    EXPECT_EQ(shown.pixel(295 + 25 + 1, y + 9), qRgb(0, 128, 0));
    // The posted unit's picture box of the station strip.
    EXPECT_EQ(shown.pixel(435 + 28, y - 8), qRgb(0, 0, 0));
}

TEST_F(StationListWindowTest, CloseHidesTheList) {
    Open();
    list.btCloseClick();
    EXPECT_FALSE(list.Visible());
}
