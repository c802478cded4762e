// The pixels of a map: which country (or sea, or other land) each one shows,
// from projected outlines.
#pragma once

#include <vector>

struct Pt {
    double x, y;
};

// A country or a piece of other land, projected into the map.
struct Shape {
    int label;
    int country;
    std::vector<std::vector<Pt>> rings;
};

using Labels = std::vector<int>; // 0 sea; game countries 1..117; other land 200 + n

int& LabelAt(Labels& labels, int x, int y);
int LabelAt(const Labels& labels, int x, int y);

// Even-odd scanline fill at pixel centres; later shapes cover earlier ones.
void Rasterize(const std::vector<Shape>& shapes, Labels& labels);
// Distance in pixels (chamfer 3-4, divided by 3) to the nearest pixel of
// another label.
std::vector<double> BorderDistance(const Labels& labels);
