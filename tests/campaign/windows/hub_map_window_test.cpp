/*
 * Checks the hub's map by reading pixels from its back buffer, together with the view and colour
 * mode in GameState and the cursor's shape. The tests open the hub in the fixture's French game,
 * send mouse presses and moves at positions derived from the country records, and compare colours
 * with those in Settings. Presses run the handlers at once, so a modal screen opened by one must
 * already have its answer waiting. Changes to Countries show only after the map is drawn again.
 */
#include "campaign/hub_map_rules.h"
#include "campaign/journey_rules.h"
#include "campaign/windows/daily_report_window.h"
#include "campaign/windows/flight_window.h"
#include "campaign/windows/journey_window.h"
#include "combat/windows/battle_window.h"
#include "core/agency_stations.h"
#include "core/windows/shared_images.h"
#include "frontend/windows/tutorial_window.h"
#include "hub_fixture.h"

#include <QCursor>

namespace {

class HubMapTest : public HubTest {
  protected:
    // Goes straight to the form's dispatcher, so the handler, and any modal screen it opens, has
    // finished when this returns.
    void Press(int x, int y) { f_mapa->DispatchMouseDown(MouseButton::Left, 0, x, y); }
    Qt::CursorShape CursorAt(int x, int y) {
        f_mapa->DispatchMouseMove(0, x, y);
        return f_mapa->Surface()->cursor().shape();
    }
    // A country of the region other than the current one, away from the map's edges.
    static u8 CountryOfRegion(u8 region) {
        // Takes the first match in number order. The bounds leave room for the pixels read around
        // the label, from 11 left of its point to 29 below it.
        for (u8 k = 1; k <= MaxCountries; ++k)
            if (Countries[k].Region == region && k != GameState.CurrentCountry &&
                Countries[k].RegionX2 == 0 && Countries[k].RegionX > 60 && Countries[k].RegionY > 60 &&
                Countries[k].RegionY < 480)
                return k;
        // Country numbers start at 1, so 0 means that none fits and callers have to check for it
        // before indexing.
        return 0;
    }
};

TEST_F(HubMapTest, ActivationShowsTheWorldInPoliticalColoursWhateverWasShownBefore) {
    // Neither value is what the hub opens with, so finding WorldView and StandardMode afterwards
    // proves that activation sets both.
    GameState.MapView = 3;
    GameState.MapColourMode = 102;
    const u8 atWar = 83;
    Countries[atWar].Status = 5;
    Countries[atWar].Attitude = 80;
    OpenHub();
    EXPECT_EQ(GameState.MapView, WorldView);
    EXPECT_EQ(GameState.MapColourMode, StandardMode);
    EXPECT_EQ(MapReady, 1);
    const CountryRecord& c = Countries[atWar];
    // Status 5 and attitude 80 both lead to colour index 5, in two different tables. Were the two
    // colours equal, the pixel checks could not tell one colouring from the other.
    ASSERT_NE(Settings.StatusBackColour[5], Settings.AttitudeBackColour[5]);
    EXPECT_EQ(At(c.WorldX, c.WorldY), ToRgb(Settings.StatusBackColour[5]));
    EXPECT_EQ(At(0, 0), qRgb(0, 0, 0)) << "the frame";

    f_mapa->sbtMyStatus.OnClick();
    EXPECT_EQ(GameState.MapColourMode, 101);
    EXPECT_EQ(At(c.WorldX, c.WorldY), ToRgb(Settings.AttitudeBackColour[5]));
    // A second click must leave the mode at 101; the button selects the colouring and does not
    // toggle it.
    f_mapa->sbtMyStatus.OnClick();
    EXPECT_EQ(GameState.MapColourMode, 101);
    f_mapa->sbtDetail.OnClick();
    EXPECT_EQ(GameState.MapColourMode, DetailMode);
    EXPECT_EQ(At(c.WorldX, c.WorldY), ToRgb(Settings.StatusBackColour[5]));
    EXPECT_EQ(Clicks(), 3);
    ExpectNoMessages();
}

TEST_F(HubMapTest, TheLegendFollowsTheColouring) {
    OpenHub();
    // Legend rows are 14 pixels high. Row 6 is sampled 14 * 6 + 10 = 94 below the corner and row 1
    // at 24, both 78 to the right.
    const MapPoint corner = LegendCorner(WorldView);
    // Row 6 is war in the political legend, covered in aqua in the standing one.
    EXPECT_EQ(At(corner.X + 78, corner.Y + 14 * 6 + 10), ToRgb(Settings.StatusBackColour[5]));
    f_mapa->sbtMyStatus.OnClick();
    EXPECT_EQ(At(corner.X + 78, corner.Y + 14 * 6 + 10), qRgb(0, 255, 255));
    EXPECT_EQ(At(corner.X + 78, corner.Y + 14 + 10), ToRgb(Settings.AttitudeBackColour[1]));
}

TEST_F(HubMapTest, RegionLabelsOpenTheirRegionOnlyFromTheWorld) {
    OpenHub();
    f_mapa->lbMISClick();
    EXPECT_EQ(GameState.MapView, 4);
    f_mapa->lbEVRClick();
    EXPECT_EQ(GameState.MapView, 4) << "a region label does nothing over a region map";
    f_mapa->sbtWordlClick();
    EXPECT_EQ(GameState.MapView, WorldView);
    f_mapa->lbEVRClick();
    EXPECT_EQ(GameState.MapView, 1);
    // The first arrow of Europe leads to North America.
    Press(12 + 15, 353 - 15);
    EXPECT_EQ(GameState.MapView, 2);
    EXPECT_EQ(CursorAt(586, 200), Qt::CrossCursor) << "over an arrow";
    // Region labels, the handler called for the world button and the map's arrows make no click
    // sound here, unlike the colouring buttons' OnClick.
    EXPECT_EQ(Clicks(), 0);
    ExpectNoMessages();
}

TEST_F(HubMapTest, NorthAmericaOpensTheTutorialsChapterDuringTheTutorial) {
    GameState.TutorialActive = 1;
    OpenHub();
    // The chapter opens modally inside the label's click, so its answer has to be waiting
    // beforehand.
    auto seen = answers.On(F_tut);
    f_mapa->lbAMEClick();
    EXPECT_EQ(GameState.MapView, 2);
    EXPECT_EQ(seen->Shown, 1);
    EXPECT_EQ(seen->Tag, 25);
}

TEST_F(HubMapTest, APickedCountryOpensTheJourneyScreenAndTravelFliesThere) {
    OpenHub();
    u8 germany = 0;
    for (u8 k = 1; k <= MaxCountries; ++k)
        if (Countries[k].Name == "Germany") germany = k;
    ASSERT_NE(germany, 0);
    const CountryRecord& c = Countries[germany];
    auto cancelled = answers.On(F_PUT);
    // One pixel off in both directions still picks the country.
    Press(c.WorldX + 1, c.WorldY - 1);
    EXPECT_EQ(cancelled->Shown, 1);
    EXPECT_EQ(cancelled->Tag, germany);
    EXPECT_EQ(GameState.CurrentCountry, France) << "the screen closed without TRAVEL";

    // While a journey's flight runs, clicks on the map are dropped.
    MapReady = 0;
    auto ignored = answers.On(F_PUT);
    Press(c.WorldX, c.WorldY);
    QCoreApplication::processEvents();
    EXPECT_EQ(ignored->Shown, 0);
    MapReady = 1;
    Press(c.WorldX, c.WorldY); // the answer waiting above closes this one
    EXPECT_EQ(ignored->Shown, 1);

    // Tag 0 on closing is the sign that TRAVEL was chosen; the cancelled screen above kept the
    // country's number. Each answer registered below serves a single showing, hence the repeated
    // forms, and those that never come up simply stay unused.
    auto travelled = answers.On(F_PUT, [] { F_PUT->Tag = 0; });
    // The flight, and any battle or report on the way, are waved through.
    for (Form* form : {(Form*)F_LET, (Form*)F_LET, (Form*)F_COMBAT, (Form*)F_COMBAT, (Form*)F_noviDan})
        answers.On(form);
    Press(c.WorldX, c.WorldY);
    EXPECT_EQ(travelled->Shown, 1);
    EXPECT_EQ(GameState.CurrentCountry, germany);
}

TEST_F(HubMapTest, TheCrossHairShowsOverAPointButNotOnTheBoundThatStillPicks) {
    OpenHub();
    const CountryRecord& russia = Countries[26];
    // The cross shows up to 19 pixels from the point on both axes, and at 20 the arrow is back.
    EXPECT_EQ(CursorAt(russia.WorldX + 19, russia.WorldY + 19), Qt::CrossCursor);
    EXPECT_EQ(CursorAt(russia.WorldX + 20, russia.WorldY + 20), Qt::ArrowCursor);
}

TEST_F(HubMapTest, StandardRegionMapsShowAFlagBoxTheDetailOneTheStanding) {
    OpenHub();
    f_mapa->lbEVRClick();
    const u8 country = CountryOfRegion(1);
    ASSERT_NE(country, 0);
    // Flag number 0 means none chosen yet: drawing the map picks one and stores it in the record,
    // so later paints must find it and keep it.
    Countries[country].FlagNumber = 0;
    Countries[country].Attitude = 0;
    f_mapa->DrawMap();
    const MapPoint at = RegionLabelPoint(country);
    const u8 flag = Countries[country].FlagNumber;
    EXPECT_GE(flag, 1);
    EXPECT_EQ(At(at.X - 11, at.Y + 20), qRgb(255, 255, 0)) << "the flag box's yellow edge";
    EXPECT_EQ(At(at.X + 12, at.Y + 29), qRgb(0, 0, 0)) << "its shadow";
    Settle();
    EXPECT_EQ(Countries[country].FlagNumber, flag) << "the same flag on the next paint";

    f_mapa->sbtDetail.OnClick();
    EXPECT_NE(At(at.X - 11, at.Y + 20), qRgb(255, 255, 0));
    // The badge is as wide as its text, so the test measures with the same size 7 bold font. Its
    // left edge lies half the text's width plus 3 pixels left of the label point: 23 for a text 40
    // wide.
    Canvas measure;
    measure.Font.Size = 7;
    measure.Font.Style = fsBold;
    const int badgeLeft = at.X - measure.TextWidth("Neutral") / 2 - 3;
    EXPECT_EQ(At(badgeLeft + 1, at.Y + 14), ToRgb(Settings.AttitudeBackColour[3])) << "the Neutral badge";
}

TEST_F(HubMapTest, TheCurrentCountryIsCircledAndTheStationsMarked) {
    const u8 slot = PlaceStation(France, 2, true);
    ASSERT_NE(slot, 0);
    OpenHub();
    const CountryRecord& france = Countries[France];
    EXPECT_EQ(At(france.WorldX, france.WorldY - 15), qRgb(255, 255, 0)) << "a tick of the cross-hair";
    Bitmap icon;
    SmallStationIcons.GetBitmap(1, icon);
    const QRgb middle = icon.Image().pixel(6, 6);
    // Magenta is the icons' transparent colour. If the middle had it, the map would show through
    // and the comparison below would mean nothing.
    ASSERT_NE(middle, qRgb(255, 0, 255)) << "the icon's middle is see-through";
    // Icon pixel (6, 6) appears at the point plus (1, 1), so the icon's top left corner lies 5
    // pixels left of and above the country's point.
    EXPECT_EQ(At(france.WorldX + 1, france.WorldY + 1), middle) << "the station's small icon";
    f_mapa->lbEVRClick();
    const MapPoint at = RegionLabelPoint(France);
    EXPECT_EQ(At(at.X, at.Y - 35), qRgb(255, 255, 0)) << "the region map's wider cross-hair";
    ExpectNoMessages();
}

} // namespace
