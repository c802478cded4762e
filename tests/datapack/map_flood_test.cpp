/*
 * Floods each map from the points of its countries and checks that the black borders hold the
 * flood in. Seeds collects a view's points from the country table and the extra seeds, and Flood
 * turns one point into a mask of reached pixels, stored row by row. The parameterised test then
 * holds that mask against the land colour and against the points of other countries. The tables
 * must be built first, which the inherited SetUp does.
 */
#include "game_folder_fixture.h"
#include "manifest.h"

#include <vector>

namespace {

// A position in pixels on one view's map. Several points may carry the same country.
struct Point {
    int country, x, y;
};

// The points the hub floods from in a view: the table's and the extra seeds.
std::vector<Point> Seeds(int view) {
    std::vector<Point> seeds;
    for (int k = 1; k <= MaxCountries; ++k) {
        const CountryRecord& c = Countries[k];
        // View 10 takes every country at its world coordinates; another view takes only the
        // countries of that region, at their region coordinates.
        if (view == 10)
            seeds.push_back({k, c.WorldX, c.WorldY});
        else if (c.Region == view)
            seeds.push_back({k, c.RegionX, c.RegionY});
    }
    for (const MapSeed& seed : MapExtraSeeds)
        if (seed.View == view) seeds.push_back({seed.Country, seed.X, seed.Y});
    return seeds;
}

// Everything reachable from the point without crossing pure black, diagonal
// steps included (stricter than the hub's own fill).
std::vector<bool> Flood(const QImage& map, int x0, int y0) {
    const int w = map.width(), h = map.height();
    std::vector<bool> inside(static_cast<std::size_t>(w) * h, false);
    auto black = [&](int x, int y) { return (map.pixel(x, y) & 0xFFFFFFu) == 0; };
    std::vector<std::pair<int, int>> pending{{x0, y0}};
    // The start is marked without a look at bounds or colour, so the caller has to check both
    // first.
    inside[static_cast<std::size_t>(y0) * w + x0] = true;
    while (!pending.empty()) {
        auto [x, y] = pending.back();
        pending.pop_back();
        // Diagonal steps find borders that touch only at corners: with black at (1, 0) and (0, 1),
        // the flood still gets from (0, 0) to (1, 1).
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= w || ny >= h || black(nx, ny)) continue;
                const std::size_t at = static_cast<std::size_t>(ny) * w + nx;
                // Marking a pixel when it is pushed, not when it is popped, lets it enter the list
                // only once, so the loop ends.
                if (!inside[at]) inside[at] = true, pending.push_back({nx, ny});
            }
    }
    return inside;
}

class MapFloodTest : public GameFolderTest, public ::testing::WithParamInterface<int> {};

TEST_P(MapFloodTest, EachPointFloodsItsOwnCountryAndNothingElse) {
    const int view = GetParam();
    const QImage map = Load("\\SLI\\SCR\\K" + std::to_string(view) + ".BMP");
    // The mask is laid out by the picture's real width but read below with MapWidth, so the two
    // must agree.
    ASSERT_EQ(map.width(), MapWidth);
    ASSERT_EQ(map.height(), MapHeight);
    const std::vector<Point> seeds = Seeds(view);
    for (const Point& seed : seeds) {
        SCOPED_TRACE("country " + std::to_string(seed.country) + " at " + std::to_string(seed.x) + ", " +
                     std::to_string(seed.y));
        ASSERT_TRUE(seed.x >= 0 && seed.y >= 0 && seed.x < MapWidth && seed.y < MapHeight);
        ASSERT_EQ(map.pixel(seed.x, seed.y), MapLandColour) << "the point is not on the land of a country";
        const std::vector<bool> inside = Flood(map, seed.x, seed.y);
        // Only land of the view's countries: no sea, no other land, no text.
        bool onlyLand = true;
        for (int y = 0; y < MapHeight && onlyLand; ++y)
            for (int x = 0; x < MapWidth; ++x)
                if (inside[static_cast<std::size_t>(y) * MapWidth + x] && map.pixel(x, y) != MapLandColour) {
                    // The flag ends the outer loop as the break ends the inner one, so a leaking
                    // seed reports one pixel, not thousands.
                    onlyLand = false;
                    ADD_FAILURE() << "the flood reaches " << x << ", " << y;
                    break;
                }
        for (const Point& other : seeds) {
            // A country's own points may share one piece of land, so reaching them is no fault.
            if (other.country == seed.country) continue;
            EXPECT_FALSE(inside[static_cast<std::size_t>(other.y) * MapWidth + other.x])
                << "the flood reaches the point of country " << other.country;
        }
        // A second point (marks, a second click target) is never in another country.
        for (int k = 1; view != 10 && k <= MaxCountries; ++k) {
            const CountryRecord& c = Countries[k];
            // A RegionX2 of zero or less means the country has no second point. These are region
            // coordinates, which is why the loop does not run for view 10.
            if (k == seed.country || c.RegionX2 <= 0 || c.Region != view) continue;
            EXPECT_FALSE(inside[static_cast<std::size_t>(c.RegionY2) * MapWidth + c.RegionX2])
                << "the flood reaches the second point of country " << k;
        }
    }
}

// Each view is a test of its own, so an ASSERT that stops one map leaves the others checked.
INSTANTIATE_TEST_SUITE_P(Views, MapFloodTest, ::testing::Values(1, 2, 3, 4, 5, 6, 10));

// The flood tests choose countries by region and would pass over one whose Region is none of their
// views; this loop visits them all.
TEST_F(GameFolderTest, EveryCountryHasAPointOnItsRegionMap) {
    for (int k = 1; k <= MaxCountries; ++k) {
        EXPECT_GT(Countries[k].RegionX, 0) << k;
        EXPECT_GT(Countries[k].RegionY, 0) << k;
    }
}

} // namespace
