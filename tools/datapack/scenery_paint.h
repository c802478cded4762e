// The brushes every scene of the game is painted with: skies, clouds, stars,
// skylines, wood, steel, and the calm panels that text lies on. One light
// (low, warm, from the left) and one palette of dusk blues, ambers and
// gunmetal, so that the screens look like one game.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Repeatable pseudo-random numbers for the drawings.
class SceneDice {
  public:
    explicit SceneDice(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
    int Next(int n) {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(n > 0 ? n : 1));
    }
    double Unit() { return Next(1 << 20) / double(1 << 20); }

  private:
    std::uint32_t state_;
};

std::uint32_t Seed(const std::string& text);

QFont SceneryFont(int pixels, bool bold = true);

using GradientStops = std::vector<std::pair<double, QColor>>;

// A vertical gradient over the rectangle.
void PaintSky(QPainter& p, const QRect& area, const GradientStops& stops);
// A soft round glow (sun, moon, lamp).
void PaintGlow(QPainter& p, QPointF centre, double radius, QColor colour);
void PaintStars(QPainter& p, const QRect& area, int count, SceneDice& dice);
// Banks of soft cloud lit from below by the glow colour.
void PaintClouds(QPainter& p, const QRect& band, int banks, QColor body, QColor lit, SceneDice& dice);

// Where a skyline keeps its windows dark: the areas text lies over.
using CalmAreas = std::vector<QRect>;

struct SkylineStyle {
    QColor Facade, Rim, Window;
    int MinHeight = 40, MaxHeight = 160, MinWidth = 18, MaxWidth = 60;
    int LitOneIn = 4; // one window in so many is lit
};
void PaintSkyline(QPainter& p, int left, int right, int base, int bottom, const SkylineStyle& style,
                  SceneDice& dice, const CalmAreas& calm = {});
// A lattice tower, the city's landmark, standing on base with its top at top.
void PaintTower(QPainter& p, double x, double top, double base, QColor steel, QColor sky);
// Rolling ground from the horizon down, in layers that fade into the haze.
void PaintHills(QPainter& p, const QRect& area, int horizon, QColor nearColour, QColor farColour, int layers,
                SceneDice& dice);
// Still water under a glow: bands of the sky's colours broken by ripples.
void PaintWater(QPainter& p, const QRect& area, QColor deep, QColor shine, SceneDice& dice);
// Vertical varnished planks with their grain.
void PaintWood(QPainter& p, const QRect& area, QColor base, int plankWidth, SceneDice& dice);
// Brushed metal alone, for pictures that lie behind rows of text.
void PaintBrushedSteel(QPainter& p, const QRect& area, QColor base, SceneDice& dice);
// Brushed gunmetal with rivets along the plate seams.
void PaintSteel(QPainter& p, const QRect& area, QColor base, int plate, SceneDice& dice);

// A calm area for text: a soft-edged darkening (scrim) that leaves the scene
// showing faintly through it.
void DarkScrim(QPainter& p, const QRectF& area, int alpha, double feather = 10);
// A panel of smoked glass with a fine rim, for headings and forms.
void GlassPanel(QPainter& p, const QRectF& area, QColor tone, int alpha = 200);
// A plaque of polished brass or ivory under dark text.
void Plaque(QPainter& p, const QRectF& area, QColor face);

// An inset plate of steel in a middle tone, under a flat button's black
// caption (and yellow text that may run over it).
void ButtonPlate(QPainter& p, const QRectF& area);

// The engraved waves of banknotes: two families of sine lines crossing.
void Guilloche(QPainter& p, const QRectF& area, QColor ink, int lines);

// Fine film grain over the whole picture, the same on every run.
void Grain(QImage& image, std::uint32_t seed, int strength);
void Vignette(QPainter& p, int w, int h, int alpha);
