/*
 * Turns projected outlines into a grid of labels and measures how far each pixel of such a grid
 * lies from a change of label. Both steps use one row-major grid of MapWidth by MapHeight, which
 * Rasterize sizes and clears itself. BorderDistance relies on that full size, so it has to run on
 * a grid that has been filled first.
 */
#include "map_raster.h"

#include "manifest.h"

#include <algorithm>
#include <cmath>

int& LabelAt(Labels& labels, int x, int y) {
    return labels[static_cast<std::size_t>(y) * MapWidth + x];
}
int LabelAt(const Labels& labels, int x, int y) {
    return labels[static_cast<std::size_t>(y) * MapWidth + x];
}

void Rasterize(const std::vector<Shape>& shapes, Labels& labels) {
    labels.assign(static_cast<std::size_t>(MapWidth) * MapHeight, 0);
    std::vector<double> crossings;
    for (const Shape& shape : shapes) {
        // A shape without points keeps these extremes, so its first row lies beyond its last and
        // nothing is drawn.
        double top = 1e9, bottom = -1e9;
        for (const auto& ring : shape.rings)
            for (const Pt& point : ring) top = std::min(top, point.y), bottom = std::max(bottom, point.y);
        const int firstRow = std::max(0, static_cast<int>(std::floor(top)));
        const int lastRow = std::min(MapHeight - 1, static_cast<int>(std::ceil(bottom)));
        for (int y = firstRow; y <= lastRow; ++y) {
            const double yc = y + 0.5;
            crossings.clear();
            for (const auto& ring : shape.rings)
                for (std::size_t i = 0; i < ring.size(); ++i) {
                    const Pt a = ring[i], b = ring[(i + 1) % ring.size()];
                    // One end counts as inside and the other does not, so a vertex exactly on the
                    // scanline is not counted twice. Horizontal edges never pass, which keeps the
                    // division below from dividing by zero.
                    if ((a.y <= yc) != (b.y <= yc))
                        crossings.push_back(a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y));
                }
            std::sort(crossings.begin(), crossings.end());
            for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
                // A pixel belongs to the span when its centre does: crossings at 2.3 and 5.7 give
                // ceil(1.8) = 2 to floor(5.2) = 5, with centres 2.5 to 5.5.
                const int from = std::max(0, static_cast<int>(std::ceil(crossings[i] - 0.5)));
                const int to = std::min(MapWidth - 1, static_cast<int>(std::floor(crossings[i + 1] - 0.5)));
                for (int x = from; x <= to; ++x) LabelAt(labels, x, y) = shape.label;
            }
        }
    }
}

std::vector<double> BorderDistance(const Labels& labels) {
    // Large enough to lose against any real distance, yet adding a step cost cannot overflow an
    // int. A grid with a single label keeps this value throughout.
    const int big = 1 << 28;
    std::vector<int> d(labels.size(), big);
    auto index = [](int x, int y) { return static_cast<std::size_t>(y) * MapWidth + x; };
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= MapWidth || ny >= MapHeight) continue;
                    if (LabelAt(labels, nx, ny) != LabelAt(labels, x, y)) d[index(x, y)] = 0;
                }
    auto relax = [&](int x, int y, int nx, int ny, int cost) {
        if (nx < 0 || ny < 0 || nx >= MapWidth || ny >= MapHeight) return;
        d[index(x, y)] = std::min(d[index(x, y)], d[index(nx, ny)] + cost);
    };
    // This pass carries distances right and down, the next one left and up; each reads neighbours
    // it has already updated, so two sweeps suffice.
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x) {
            relax(x, y, x - 1, y, 3), relax(x, y, x, y - 1, 3);
            relax(x, y, x - 1, y - 1, 4), relax(x, y, x + 1, y - 1, 4);
        }
    for (int y = MapHeight - 1; y >= 0; --y)
        for (int x = MapWidth - 1; x >= 0; --x) {
            relax(x, y, x + 1, y, 3), relax(x, y, x, y + 1, 3);
            relax(x, y, x + 1, y + 1, 4), relax(x, y, x - 1, y + 1, 4);
        }
    std::vector<double> out(d.size());
    for (std::size_t i = 0; i < d.size(); ++i) out[i] = d[i] / 3.0;
    return out;
}
