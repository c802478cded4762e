// Natural Earth's 1:110m country outlines, each of today's countries given to
// the game country it belongs to (a game country may join several of them).
#pragma once

#include <string>
#include <vector>

struct GeoPoint {
    double Lon, Lat;
};
using GeoRing = std::vector<GeoPoint>;

struct WorldOutline {
    std::string Name; // Natural Earth's name
    int Country;      // the game country, 0 for land outside the game
    std::vector<GeoRing> Rings;
};

// Reads naturalearth_lowres.shp/.dbf from the folder; Antarctica is left out.
std::vector<WorldOutline> ReadWorldOutlines(const std::string& folder);
