#include "map_drawing.h"

#include "core/country_record.h"
#include "core/text_helpers.h"
#include "manifest.h"
#include "map_raster.h"
#include "map_warp.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// x = ax + bx * longitude, y = ay + by * Mercator(latitude); sigma is the
// reach of the warp in pixels.
struct ViewProjection {
    int view;
    double ax, bx, ay, by;
    double sigma;
};
constexpr ViewProjection Projections[] = {
    {10, 282.7, 2.239, 340.4, -147.2, 10.0},  {1, 162.3, 13.51, 1070.0, -774.0, 30.0},
    {2, 1430.5, 12.458, 645.6, -707.7, 30.0}, {3, 893.6, 8.974, 112.7, -545.5, 30.0},
    {4, -257.1, 10.71, 648.0, -547.0, 30.0},  {5, -583.3, 8.342, 394.5, -420.0, 30.0},
    {6, 160.0, 7.89, 284.8, -397.7, 30.0},
};

const ViewProjection& ProjectionOf(int view) {
    for (const ViewProjection& projection : Projections)
        if (projection.view == view) return projection;
    throw std::runtime_error("no map view " + std::to_string(view));
}

constexpr int NewZealand = 48;

struct Box {
    int left, top, right, bottom;
    bool Holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// The region names of the world map, under the hub's hot spots that open the
// regions: region, left, top, width, height.
struct HotSpot {
    int region, x, y, w, h;
};
constexpr HotSpot WorldHotSpots[] = {{1, 233, 130, 47, 17}, {2, 128, 233, 46, 23}, {3, 79, 396, 49, 20},
                                     {4, 411, 303, 38, 20}, {5, 500, 365, 33, 15}, {6, 257, 340, 36, 15}};

// What the hub draws onto a map at every paint: the legend and the region
// arrows with their names. The hub floods the countries of the same picture
// at the next paint, so no outline may lie there: a legend drawn over an
// outline would open a gap through which a country floods the sea.
std::vector<Box> DrawnOver(int view) {
    std::vector<Box> boxes;
    const int legendLeft[] = {0, 10, 20, 480, 450, 20, 20}, legendTop[] = {0, 20, 455, 455, 450, 455, 455};
    if (view >= 1 && view <= 6)
        boxes.push_back(
            {legendLeft[view] - 4, legendTop[view] - 4, legendLeft[view] + 84, legendTop[view] + 100});
    if (view == 10) boxes.push_back({506, 446, 594, 550});
    struct Arrow {
        int view, x, y, direction;
    };
    const Arrow arrows[] = {
        {1, 12, 353, 1},  {1, 586, 419, 3}, {1, 229, 527, 4}, {1, 586, 33, 3},  {2, 586, 200, 3},
        {2, 183, 529, 4}, {2, 12, 372, 1},  {2, 586, 500, 3}, {3, 12, 273, 1},  {3, 427, 12, 2},
        {3, 586, 88, 3},  {3, 586, 392, 3}, {4, 12, 45, 1},   {4, 586, 511, 3}, {4, 12, 517, 1},
        {5, 12, 407, 1},  {5, 12, 52, 1},   {5, 586, 385, 3}, {5, 586, 220, 3}, {6, 586, 20, 3},
        {6, 326, 12, 2},  {6, 12, 350, 1},  {6, 12, 64, 1},   {6, 586, 515, 3},
    };
    for (const Arrow& arrow : arrows) {
        if (arrow.view != view) continue;
        boxes.push_back({arrow.x - 14, arrow.y - 14, arrow.x + 14, arrow.y + 14});
        // The target region's name below the arrow.
        if (arrow.direction == 3)
            boxes.push_back({arrow.x - 90, arrow.y + 8, arrow.x + 14, arrow.y + 26});
        else
            boxes.push_back({arrow.x - 14, arrow.y + 8, arrow.x + 90, arrow.y + 26});
    }
    return boxes;
}

// What no country point may lie under: what the hub draws, and the hot spots
// of the world map.
std::vector<Box> KeptClear(int view) {
    std::vector<Box> boxes = DrawnOver(view);
    if (view == 10)
        for (const HotSpot& spot : WorldHotSpots)
            boxes.push_back({spot.x, spot.y, spot.x + spot.w, spot.y + spot.h});
    return boxes;
}

// The sea under what the hub draws; the outlines of the land around it then
// run outside.
void ClearDrawnOver(int view, Labels& labels) {
    for (const Box& box : DrawnOver(view))
        for (int y = std::max(0, box.top); y < std::min(MapHeight, box.bottom); ++y)
            for (int x = std::max(0, box.left); x < std::min(MapWidth, box.right); ++x)
                LabelAt(labels, x, y) = 0;
}

double Mercator(double latitude) {
    const double lat = std::clamp(latitude, -84.0, 84.0) * M_PI / 180.0;
    return std::log(std::tan(M_PI / 4 + lat / 2));
}

Pt Project(const ViewProjection& p, GeoPoint g) {
    return {p.ax + p.bx * g.Lon, p.ay + p.by * Mercator(g.Lat)};
}

// Long edges are cut so that the warp bends them; both neighbours of a shared
// border cut it at the same points.
std::vector<Pt> ProjectRing(const ViewProjection& p, const GeoRing& ring) {
    std::vector<Pt> out;
    for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
        const GeoPoint a = ring[i], b = ring[i + 1];
        const double length = std::hypot(b.Lon - a.Lon, b.Lat - a.Lat);
        const int pieces = std::max(1, static_cast<int>(std::ceil(length / 0.5)));
        for (int k = 0; k < pieces; ++k) {
            const double t = static_cast<double>(k) / pieces;
            out.push_back(Project(p, {a.Lon + (b.Lon - a.Lon) * t, a.Lat + (b.Lat - a.Lat) * t}));
        }
    }
    return out;
}

struct Anchor {
    int country;
    int x, y;
};

// Every point the hub floods from in this view, in the table's order.
std::vector<Anchor> ViewAnchors(int view) {
    std::vector<Anchor> anchors;
    for (int k = 1; k <= MaxCountries; ++k) {
        const CountryRecord& country = Countries[k];
        if (view == 10)
            anchors.push_back({k, country.WorldX, country.WorldY});
        else if (country.Region == view)
            anchors.push_back({k, country.RegionX, country.RegionY});
    }
    for (const MapSeed& seed : MapExtraSeeds)
        if (seed.View == view) anchors.push_back({seed.Country, seed.X, seed.Y});
    return anchors;
}

std::vector<Shape> ProjectShapes(int view, const std::vector<WorldOutline>& outlines) {
    const ViewProjection& projection = ProjectionOf(view);
    std::vector<Shape> shapes;
    int otherLand = 200;
    for (const WorldOutline& outline : outlines) {
        Shape shape{outline.Country ? outline.Country : otherLand++, outline.Country, {}};
        for (const GeoRing& ring : outline.Rings) shape.rings.push_back(ProjectRing(projection, ring));
        // New Zealand lies beyond the edge of the world and the South American
        // map; it is drawn as an inset around its point.
        if (outline.Country == NewZealand && (view == 10 || view == 3)) {
            const CountryRecord& nz = Countries[NewZealand];
            const Pt target = view == 10 ? Pt{double(nz.WorldX), double(nz.WorldY)}
                                         : Pt{double(nz.RegionX), double(nz.RegionY)};
            double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
            for (const auto& ring : shape.rings)
                for (const Pt& p : ring)
                    left = std::min(left, p.x), right = std::max(right, p.x), top = std::min(top, p.y),
                    bottom = std::max(bottom, p.y);
            const double dx = target.x - (left + right) / 2, dy = target.y - (top + bottom) / 2;
            for (auto& ring : shape.rings)
                for (Pt& p : ring) p.x += dx, p.y += dy;
        }
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

bool IsInset(int view, int country) {
    return country == NewZealand && (view == 10 || view == 3);
}

bool ColouredHere(int view, int label) {
    return label >= 1 && label <= MaxCountries && (view == 10 || Countries[label].Region == view);
}

// Whether a pixel within reach of (x, y) (diagonals included) passes the test.
template <typename Test> bool AnyNear(const Labels& labels, int x, int y, int reach, Test test) {
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx >= 0 && ny >= 0 && nx < MapWidth && ny < MapHeight && test(LabelAt(labels, nx, ny)))
                return true;
        }
    return false;
}

void CheckPoints(int view, const std::vector<Anchor>& anchors) {
    for (const Anchor& anchor : anchors) {
        for (const Box& box : KeptClear(view))
            if (box.Holds(anchor.x, anchor.y))
                throw std::runtime_error("map " + std::to_string(view) + ": the point of country " +
                                         std::to_string(anchor.country) +
                                         " lies under the legend or an arrow");
        for (const Anchor& other : anchors)
            if (other.country != anchor.country && std::abs(other.x - anchor.x) < 4 &&
                std::abs(other.y - anchor.y) < 4)
                throw std::runtime_error("map " + std::to_string(view) + ": points of countries " +
                                         std::to_string(anchor.country) + " and " +
                                         std::to_string(other.country) + " lie too close together");
    }
}

// Warps the shapes so that each point is carried from the nearest place well
// inside its country (on the plain projection) onto itself.
void CarryCountriesToTheirPoints(int view, std::vector<Shape>& shapes, const std::vector<Anchor>& anchors) {
    Labels base;
    Rasterize(shapes, base);
    const std::vector<double> distance = BorderDistance(base);
    std::vector<Pt> sources, targets;
    for (const Anchor& anchor : anchors) {
        if (IsInset(view, anchor.country)) continue;
        double best = 1e18;
        Pt source{-1, -1};
        for (int pass = 0; pass < 2 && source.x < 0; ++pass)
            for (int y = 0; y < MapHeight; ++y)
                for (int x = 0; x < MapWidth; ++x) {
                    if (LabelAt(base, x, y) != anchor.country) continue;
                    if (pass == 0 && distance[static_cast<std::size_t>(y) * MapWidth + x] < 2.0) continue;
                    const double d =
                        double(x - anchor.x) * (x - anchor.x) + double(y - anchor.y) * (y - anchor.y);
                    if (d < best) best = d, source = {x + 0.5, y + 0.5};
                }
        if (source.x < 0) continue; // not on this map: its point gets a territory of its own
        sources.push_back(source);
        targets.push_back({anchor.x + 0.5, anchor.y + 0.5});
    }
    const Warp warp(sources, targets, ProjectionOf(view).sigma);
    for (Shape& shape : shapes)
        if (!IsInset(view, shape.country))
            for (auto& ring : shape.rings)
                for (Pt& p : ring) p = warp(p);
}

// A small territory of its own around every point, so that each point sits
// inside its country with room for its outline; a pixel goes to the nearest point.
void StampTerritories(Labels& labels, const std::vector<Anchor>& anchors) {
    for (const Anchor& anchor : anchors)
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const int x = anchor.x + dx, y = anchor.y + dy;
                if (x < 0 || y < 0 || x >= MapWidth || y >= MapHeight || dx * dx + dy * dy > 5) continue;
                bool nearest = true;
                for (const Anchor& other : anchors)
                    if (other.country != anchor.country &&
                        (other.x - x) * (other.x - x) + (other.y - y) * (other.y - y) <= dx * dx + dy * dy)
                        nearest = false;
                if (nearest) LabelAt(labels, x, y) = anchor.country;
            }
    for (const Anchor& anchor : anchors)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = anchor.x + dx, y = anchor.y + dy;
                if (x >= 0 && y >= 0 && x < MapWidth && y < MapHeight) LabelAt(labels, x, y) = anchor.country;
            }
}

// Meridians and parallels every 15 degrees, over the sea.
void DrawGraticule(QImage& image, const Labels& labels, const ViewProjection& projection) {
    const QRgb graticule = 0xFF7BA3D0;
    for (double lon = -180; lon <= 180; lon += 15) {
        const int x = static_cast<int>(std::floor(projection.ax + projection.bx * lon));
        if (x < 0 || x >= MapWidth) continue;
        for (int y = 0; y < MapHeight; ++y)
            if (LabelAt(labels, x, y) == 0) image.setPixel(x, y, graticule);
    }
    for (double lat = -75; lat <= 75; lat += 15) {
        const int y = static_cast<int>(std::floor(projection.ay + projection.by * Mercator(lat)));
        if (y < 0 || y >= MapHeight) continue;
        for (int x = 0; x < MapWidth; ++x)
            if (LabelAt(labels, x, y) == 0) image.setPixel(x, y, graticule);
    }
}

// The region names of the world map, over the sea where the hub's hot spots lie.
void DrawRegionNames(QImage& image, const Labels& labels) {
    QImage text(MapWidth, MapHeight, QImage::Format_RGB32);
    text.fill(Qt::white);
    QPainter painter(&text);
    QFont font("Liberation Sans");
    font.setPixelSize(9);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 1));
    for (const HotSpot& spot : WorldHotSpots)
        painter.drawText(QRect(spot.x - 10, spot.y, spot.w + 20, spot.h), Qt::AlignCenter | Qt::TextWordWrap,
                         QString::fromStdString(RegionName(static_cast<unsigned char>(spot.region))));
    painter.end();
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x)
            if (text.pixel(x, y) != 0xFFFFFFFFu && LabelAt(labels, x, y) == 0)
                image.setPixel(x, y, 0xFF10205A);
}

} // namespace

QImage DrawMapView(int view, const std::vector<WorldOutline>& outlines) {
    std::vector<Shape> shapes = ProjectShapes(view, outlines);
    const std::vector<Anchor> anchors = ViewAnchors(view);
    CheckPoints(view, anchors);
    CarryCountriesToTheirPoints(view, shapes, anchors);
    Labels labels;
    Rasterize(shapes, labels);
    StampTerritories(labels, anchors);
    ClearDrawnOver(view, labels);

    // The view's countries, other land and the sea with a shaded coast line.
    QImage image(MapWidth, MapHeight, QImage::Format_RGB32);
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x) {
            const int label = LabelAt(labels, x, y);
            image.setPixel(x, y,
                           label == 0                  ? MapSeaColour
                           : ColouredHere(view, label) ? MapLandColour
                                                       : MapOtherLandColour);
        }
    DrawGraticule(image, labels, ProjectionOf(view));
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x)
            if (LabelAt(labels, x, y) == 0 && AnyNear(labels, x, y, 2, [](int label) { return label != 0; }))
                image.setPixel(x, y, 0xFF5480B2);
    if (view == 10) DrawRegionNames(image, labels);

    // Outlines: of two different neighbours (diagonals included) the one with
    // the higher label is black, so no fill can cross between them.
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x) {
            const int label = LabelAt(labels, x, y);
            if (AnyNear(labels, x, y, 1, [label](int other) { return other < label; }))
                image.setPixel(x, y, 0xFF000000u);
        }
    return image;
}
