/*
 * Decides what the world map shows and what a click on it means, from the country records, the
 * settings and the current view. Most functions take the view number and choose between a
 * country's world point and its region points through FirstPoint. Picking and hovering walk the
 * same countries but use different boxes, so the cursor and the click can disagree near an edge.
 * InitRegionArrows must run before HitTestRegionArrow can find an arrow.
 */
#include "campaign/hub_map_rules.h"

#include "campaign/side_panel_rules.h"
#include "core/country_record.h"
#include "core/random_numbers.h"

#include <algorithm>
#include <cstdlib>

BoundedArray<BoundedArray<RegionArrow, 1, 5>, 1, 6> RegionArrows;

namespace {
// Countries drawn in several pieces are flooded from each piece.
struct ExtraSeed {
    u8 View;
    u8 Country;
    MapPoint Point;
};
constexpr ExtraSeed ExtraSeeds[] = {
    {WorldView, 89, {548, 337}}, {5, 89, {387, 395}}, {5, 90, {360, 430}}, {1, 13, {353, 523}},
    {1, 13, {278, 483}},         {1, 5, {280, 446}},  {1, 9, {65, 202}},
};

// The world view's large countries take the wide hover box.
constexpr u8 LargeCountries[] = {26, 29, 39, 51, 83, 91};
constexpr int PickReach = 20;
// A squared distance, so a country is picked only up to about 244 pixels from its first point,
// even when the click is near its second.
constexpr int PickFarthest = 60000;
constexpr int ArrowReach = 15;

bool InRegion(u8 view) {
    return view >= 1 && view <= 6;
}

MapPoint FirstPoint(const CountryRecord& c, u8 view) {
    return view == WorldView ? MapPoint{c.WorldX, c.WorldY} : MapPoint{c.RegionX, c.RegionY};
}

bool HasSecondPoint(const CountryRecord& c) {
    return c.RegionX2 > 0;
}

bool Within(MapPoint p, int x, int y, int reach) {
    return std::abs(x - p.X) <= reach && std::abs(y - p.Y) <= reach;
}

bool StrictlyInside(MapPoint p, int x, int y, int reach) {
    return std::abs(x - p.X) < reach && std::abs(y - p.Y) < reach;
}
} // namespace

u8 LastMapCountry() {
    // Keeps loops over the countries inside the table even if CountryCount is larger.
    return std::min<u8>(GameState.CountryCount, static_cast<u8>(MaxCountries));
}

u8 StationTypeIn(u8 country) {
    const u8 slot = Countries[country].AgencyStationSlot;
    return Stations.Contains(slot) ? Stations[slot].Type : 0;
}

u8 MapColouringKind(u8 colourMode) {
    return colourMode > MyStatusOffset ? StandingColouring : PoliticalColouring;
}

u8 MapSubMode(u8 colourMode) {
    // Mode 102 gives 2, the same sub-mode as plain mode 2, so callers can test for Detail without
    // caring about the colouring.
    return colourMode > MyStatusOffset ? static_cast<u8>(colourMode - MyStatusOffset) : colourMode;
}

u8 ModeAfterMyStatus(u8 colourMode) {
    return colourMode < MyStatusOffset ? static_cast<u8>(colourMode + MyStatusOffset) : colourMode;
}

Colour CountryFillColour(u8 country, u8 colouringKind) {
    const CountryRecord& c = Countries[country];
    if (colouringKind == StandingColouring) return Settings.AttitudeBackColour[AttitudeClass(c.Attitude)];
    // A status above 5 takes the colour of status 5, which keeps the index within the colours used
    // here.
    return Settings.StatusBackColour[std::min<u8>(c.Status, 5)];
}

bool CountryInView(u8 country, u8 view) {
    return view == WorldView || Countries[country].Region == view;
}

std::vector<MapPoint> CountrySeeds(u8 country, u8 view) {
    std::vector<MapPoint> seeds{FirstPoint(Countries[country], view)};
    for (const ExtraSeed& extra : ExtraSeeds) {
        // Only world against region is compared, not the region's number, so a region entry counts
        // in each region view. In region 1, country 13 gets three seeds: its own point and two
        // extra ones.
        const bool inView = view == WorldView ? extra.View == WorldView : extra.View != WorldView;
        if (inView && extra.Country == country) seeds.push_back(extra.Point);
    }
    return seeds;
}

MapPoint RegionLabelPoint(u8 country) {
    const CountryRecord& c = Countries[country];
    return HasSecondPoint(c) ? MapPoint{c.RegionX2, c.RegionY2} : MapPoint{c.RegionX, c.RegionY};
}

MapPoint LegendCorner(u8 view) {
    switch (view) {
    case 1: return {10, 20};
    case 3: return {480, 455};
    case 4: return {450, 450};
    case WorldView: return {510, 450};
    default: return {20, 455};
    }
}

std::string CountryStatusLine(u8 country) {
    const CountryRecord& c = Countries[country];
    // A partner number outside the table gives an empty name instead of a read past the table.
    const std::string partner =
        Countries.Contains(c.StatusPartner) ? Countries[c.StatusPartner].Name.Str() : "";
    switch (c.Status) {
    case 1: return "Disorder";
    case 2: return "Sanctions";
    case 3: return "Cold War vs " + partner;
    case 4: return "Civil War";
    case 5: return "War vs " + partner;
    default: return "";
    }
}

u8 PickCountryAt(u8 view, int x, int y) {
    u8 best = 0;
    int bestDistance = PickFarthest;
    for (u8 k = 1; k <= LastMapCountry(); ++k) {
        if (!CountryInView(k, view)) continue;
        const CountryRecord& c = Countries[k];
        const MapPoint first = FirstPoint(c, view);
        // The second point belongs to the region maps, so the world view ignores it.
        const bool second =
            view != WorldView && HasSecondPoint(c) && Within({c.RegionX2, c.RegionY2}, x, y, PickReach);
        if (!Within(first, x, y, PickReach) && !second) continue;
        // Measured from the first point even when only the second one matched, so a country whose
        // first point is nearer wins where boxes overlap.
        const int dx = x - first.X, dy = y - first.Y;
        const int distance = dx * dx + dy * dy;
        // Accepting equality lets a later country replace an earlier one at the same distance.
        if (distance <= bestDistance) {
            best = k;
            bestDistance = distance;
        }
    }
    return best;
}

bool HoverOverCountry(u8 view, int x, int y) {
    for (u8 k = 1; k <= LastMapCountry(); ++k) {
        if (!CountryInView(k, view)) continue;
        const CountryRecord& c = Countries[k];
        if (view == WorldView) {
            const bool large = std::find(std::begin(LargeCountries), std::end(LargeCountries), k) !=
                               std::end(LargeCountries);
            // The comparison is strict, so a small country reacts up to 4 pixels away and a large
            // one up to 19.
            if (StrictlyInside(FirstPoint(c, view), x, y, large ? PickReach : 5)) return true;
            continue;
        }
        if (StrictlyInside(FirstPoint(c, view), x, y, PickReach)) return true;
        if (HasSecondPoint(c) && StrictlyInside({c.RegionX2, c.RegionY2}, x, y, PickReach)) return true;
    }
    return false;
}

void InitRegionArrows() {
    // Slots not set below keep X 0, which HitTestRegionArrow takes as empty.
    RegionArrows.Fill({});
    auto& a = RegionArrows;
    // The fields are X, Y, direction and target view: this arrow at the left edge of view 1 points
    // left and leads to view 2.
    a[1][1] = {12, 353, 1, 2};
    a[1][2] = {586, 419, 3, 4};
    a[1][3] = {229, 527, 4, 6};
    a[1][4] = {586, 33, 3, 5};
    a[2][1] = {586, 200, 3, 1};
    a[2][2] = {183, 529, 4, 3};
    a[2][3] = {12, 372, 1, 5};
    a[2][4] = {586, 500, 3, 6};
    a[3][1] = {12, 273, 1, 5};
    a[3][2] = {427, 12, 2, 2};
    a[3][3] = {586, 88, 3, 1};
    a[3][4] = {586, 392, 3, 6};
    a[4][1] = {12, 45, 1, 1};
    a[4][2] = {586, 511, 3, 5};
    a[4][3] = {12, 517, 1, 6};
    a[5][1] = {12, 407, 1, 6};
    a[5][2] = {12, 52, 1, 4};
    a[5][3] = {586, 385, 3, 3};
    a[5][4] = {586, 220, 3, 2};
    a[6][1] = {586, 20, 3, 4};
    a[6][2] = {326, 12, 2, 1};
    a[6][3] = {12, 350, 1, 3};
    a[6][4] = {12, 64, 1, 2};
    a[6][5] = {586, 515, 3, 5};
}

u8 HitTestRegionArrow(u8 view, u16 x, u16 y) {
    // The world view is number 10 and would index past the six region rows.
    if (!InRegion(view)) return 0;
    for (u8 slot = 1; slot <= 5; ++slot) {
        const RegionArrow& arrow = RegionArrows[view][slot];
        // Without the X test an empty slot would answer to clicks within 15 pixels of the map's
        // top left corner.
        if (arrow.X != 0 && Within({arrow.X, arrow.Y}, x, y, ArrowReach)) return slot;
    }
    return 0;
}

u8 EnsureFlagNumber(u8 country) {
    CountryRecord& c = Countries[country];
    if (c.FlagNumber == 0) {
        Randomize();
        // Adding 1 keeps the drawn number off 0, which marks a country without a flag. Storing it
        // in the record makes later calls return the same flag.
        c.FlagNumber = static_cast<u8>(Random(50) + 1);
    }
    return c.FlagNumber;
}
