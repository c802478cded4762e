// The world-map hub's rules: the map views and colour modes, the colour of a
// country, the points the map floods from and marks, the region arrows, and
// which country or arrow a click on the map means.
#pragma once

#include "core/game_records.h"

#include <string>
#include <vector>

// MapView: 1 Europe, 2 N. America, 3 S. America, 4 Middle East, 5 Asia,
// 6 Africa, 10 the world.
constexpr u8 WorldView = 10;
// MapColourMode: 1 Standard, 2 Detail; "My Status" adds 100 to either.
constexpr u8 StandardMode = 1, DetailMode = 2, MyStatusOffset = 100;
// The two colourings: by political status, or by the country's standing with the agency.
constexpr u8 PoliticalColouring = 0, StandingColouring = 10;

u8 MapColouringKind(u8 colourMode);
// 1 Standard or 2 Detail, under either colouring.
u8 MapSubMode(u8 colourMode);
// "My Status" switches to the standing colours once; a second press changes nothing.
u8 ModeAfterMyStatus(u8 colourMode);

// The fill of a country under a colouring; by standing, its AttitudeClass's colour.
Colour CountryFillColour(u8 country, u8 colouringKind);

struct MapPoint {
    int X = 0, Y = 0;
    friend bool operator==(const MapPoint&, const MapPoint&) = default;
};

// The last country the map shows: CountryCount, never past the table.
u8 LastMapCountry();
// The type of the agency's station in the country, 0 for none.
u8 StationTypeIn(u8 country);

// Every country in the world view; a region view holds the countries of its region.
bool CountryInView(u8 country, u8 view);
// The points a country is flood-filled from in a view: its own point, then
// the extra ones of a country drawn in several pieces.
std::vector<MapPoint> CountrySeeds(u8 country, u8 view);
// Where a country's name, flag and marks go on a region map: its second
// point when it has one, else its first.
MapPoint RegionLabelPoint(u8 country);
// The top left corner of the legend in a view.
MapPoint LegendCorner(u8 view);

// The status line of the Detail mode: empty for a normal country,
// "Cold War vs " or "War vs " with the partner's name.
std::string CountryStatusLine(u8 country);

// The country a click on the map picks, 0 for none: the nearest to its first
// point of the countries whose first or second point lies within 20 pixels
// in both directions; on equal distance the higher number.
u8 PickCountryAt(u8 view, int x, int y);
// Whether the hover cursor is the cross-hair over a country: strictly inside
// the box around one of its points (20 pixels for the large countries of the
// world view and for every region point, 5 for the others).
bool HoverOverCountry(u8 view, int x, int y);

// The arrows of a region map that lead to the neighbouring regions.
struct RegionArrow {
    u16 X = 0, Y = 0;  // X 0 marks an empty slot
    u8 Direction = 0;  // 1 left, 2 up, 3 right, 4 down
    u8 TargetView = 0; // the region view it leads to
    friend bool operator==(const RegionArrow&, const RegionArrow&) = default;
};
constexpr u8 ArrowRight = 3;

extern BoundedArray<BoundedArray<RegionArrow, 1, 5>, 1, 6> RegionArrows;
// Fills RegionArrows; done once at start.
void InitRegionArrows();
// The first arrow slot of the view within 15 pixels of the point in both
// directions, 0 for none (and for the world view).
u8 HitTestRegionArrow(u8 view, u16 x, u16 y);

// The flag shown for a country in the Standard mode: one drawn at random and
// kept for the rest of the run when the country has none.
u8 EnsureFlagNumber(u8 country);
