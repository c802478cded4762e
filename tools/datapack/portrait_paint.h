// What the portrait painter's parts share: the head's measures, light from
// the upper left, and fills shaded by it with a clean darker outline.
#pragma once

#include "portrait_look.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

namespace portrait {

// Where the features of one head lie, in picture pixels (the picture is 100 x 100).
struct Head {
    double Cx = 50, Top = 14, Length = 48, Half = 17, Jaw = 0.7;
    double Y(double fraction) const { return Top + fraction * Length; }
    double Chin() const { return Top + Length; }
    double EyeY() const { return Y(0.47); }
    double MouthY() const { return Y(0.79); }
    QPainterPath Face() const;
    // The skull's outline grown by `grow` pixels: the ground hair and hats sit on.
    QPainterPath Skull(double grow) const;
};

Head HeadOf(const PortraitLook& look);

inline QColor Mix(QColor a, QColor b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}
inline QColor Alpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

// A fill lit from the upper left of its bounds, with an outline a shade darker.
inline void Lit(QPainter& p, const QPainterPath& path, QColor base, double outline = 1.2,
                double contrast = 1.0) {
    const QRectF box = path.boundingRect();
    QRadialGradient light(box.left() + box.width() * 0.3, box.top() + box.height() * 0.22,
                          std::max(box.width(), box.height()) * 1.05);
    light.setColorAt(0, base.lighter(100 + static_cast<int>(28 * contrast)));
    light.setColorAt(0.5, base);
    light.setColorAt(1, base.darker(100 + static_cast<int>(55 * contrast)));
    p.setBrush(light);
    if (outline > 0)
        p.setPen(QPen(base.darker(230), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        p.setPen(Qt::NoPen);
    p.drawPath(path);
}

inline void Flat(QPainter& p, const QPainterPath& path, QColor colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

inline void Stroke(QPainter& p, const QPainterPath& path, QColor colour, double width) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

inline QPainterPath Oval(double cx, double cy, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

// A small sheen where the light falls on a rounded thing.
inline void Sheen(QPainter& p, double cx, double cy, double rx, double ry, int alpha = 110) {
    QRadialGradient glow(cx, cy, std::max(rx, ry));
    glow.setColorAt(0, QColor(255, 255, 255, alpha));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(cx, cy), rx, ry);
}

// The painter's parts, in the order they are laid down.
void PaintBackHair(QPainter& p, const Head& head, const PortraitLook& look);
void PaintBody(QPainter& p, const Head& head, const PortraitLook& look);
void PaintFace(QPainter& p, const Head& head, const PortraitLook& look);
void PaintHair(QPainter& p, const Head& head, const PortraitLook& look);
void PaintHeadgear(QPainter& p, const Head& head, const PortraitLook& look);

} // namespace portrait
