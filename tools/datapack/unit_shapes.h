// The drawing primitives the unit pictures share: a colour of each type's own,
// the backdrop, outlined fills and path shapes.
#pragma once

#include "manifest.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdint>
#include <initializer_list>

namespace unit_shapes {

constexpr int S = UnitPictureSize;

// A colour of its own for each type, the same on every run.
inline QColor TypeColour(int number, int saturation = 150, int value = 200) {
    const std::uint32_t mixed = static_cast<std::uint32_t>(number) * 2654435761u;
    return QColor::fromHsv(static_cast<int>((mixed >> 8) % 360), saturation, value);
}

// A soft studio sweep: the gradient, a light from the upper left and the
// corners falling off into shade, so that every picture is lit alike.
inline void Backdrop(QPainter& p, QColor top, QColor bottom) {
    QLinearGradient sky(0, 0, 0, S);
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    p.fillRect(0, 0, S, S, sky);
    QRadialGradient light(S * 0.35, S * 0.3, S * 0.8);
    light.setColorAt(0, QColor(255, 255, 255, 70));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(0, 0, S, S, light);
    QRadialGradient fall(S * 0.5, S * 0.45, S * 0.75);
    fall.setColorAt(0.55, QColor(0, 0, 0, 0));
    fall.setColorAt(1, QColor(0, 0, 0, 90));
    p.fillRect(0, 0, S, S, fall);
}

inline void Fill(QPainter& p, const QPainterPath& path, QColor colour) {
    p.setPen(QPen(colour.darker(200), 2));
    p.setBrush(colour);
    p.drawPath(path);
}

inline QPainterPath Rect(double x, double y, double w, double h) {
    QPainterPath path;
    path.addRect(x, y, w, h);
    return path;
}
inline QPainterPath Round(double x, double y, double w, double h, double r) {
    QPainterPath path;
    path.addRoundedRect(x, y, w, h, r, r);
    return path;
}
inline QPainterPath Ellipse(double x, double y, double w, double h) {
    QPainterPath path;
    path.addEllipse(x, y, w, h);
    return path;
}
inline QPainterPath Poly(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

} // namespace unit_shapes
