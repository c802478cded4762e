#include "flight_pictures.h"

#include <QPainter>
#include <cmath>

// An aircraft seen from above, nose to the right (to the left when
// facingLeft): a transport (long fuselage, straight wing with four engines, a
// high tail) or a fighter (slim body, swept wings, a dark canopy). A lighter
// spine and darker wing roots give it its shape.
void PaintAircraftFromAbove(QPainter& p, double x, double y, double size, QColor colour, bool facingLeft,
                            bool transport) {
    p.save();
    p.translate(x, y);
    if (facingLeft) p.scale(-1, 1);
    p.scale(size / 40.0, size / 40.0);
    p.setPen(QPen(colour.darker(170), 0));
    p.setBrush(colour);
    if (transport) {
        p.drawPolygon(QPolygonF({QPointF(-4, 0), QPointF(-8, -19), QPointF(-3, -19), QPointF(6, 0),
                                 QPointF(-3, 19), QPointF(-8, 19)}));
        p.drawPolygon(QPolygonF({QPointF(-17, 0), QPointF(-20, -8), QPointF(-17, -8), QPointF(-12, 0),
                                 QPointF(-17, 8), QPointF(-20, 8)}));
        p.setBrush(colour.darker(140));
        for (double e : {-13.0, -7.0, 7.0, 13.0}) p.drawRect(QRectF(-3 + std::abs(e) * -0.12, e - 1, 6, 2));
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(-20, -2.5, 41, 5), 2.5, 2.5);
    } else {
        p.drawPolygon(QPolygonF({QPointF(-2, 0), QPointF(-10, -13), QPointF(-7, -13), QPointF(7, -1),
                                 QPointF(7, 1), QPointF(-7, 13), QPointF(-10, 13)}));
        p.drawPolygon(QPolygonF({QPointF(-16, 0), QPointF(-20, -6), QPointF(-18, -6), QPointF(-12, 0),
                                 QPointF(-18, 6), QPointF(-20, 6)}));
        p.drawPolygon(QPolygonF(
            {QPointF(-19, -1.8), QPointF(12, -1.5), QPointF(20, 0), QPointF(12, 1.5), QPointF(-19, 1.8)}));
        p.setBrush(QColor(30, 40, 60, colour.alpha()));
        p.drawEllipse(QPointF(9, 0), 3, 1.1); // the canopy
    }
    p.setPen(QPen(colour.lighter(135), 0));
    p.drawLine(QPointF(-17, 0), QPointF(transport ? 18 : 6, 0));
    p.restore();
}

// A flight sprite: the agency's cargo planes and escort aircraft in formation.
QImage FlightPicture(int cargo, int escort, bool facingLeft) {
    QImage image(110, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The cargo planes in a staggered line, the escort fighters below them.
    for (int i = 0; i < cargo; ++i) {
        const double x = facingLeft ? 84 - i * 14 : 26 + i * 14;
        PaintAircraftFromAbove(p, x, 17 + (i % 2) * 9, 28, QColor(150, 156, 168), facingLeft, true);
    }
    for (int i = 0; i < escort; ++i) {
        const double x = facingLeft ? 90 - i * 16 : 20 + i * 16;
        PaintAircraftFromAbove(p, x, 47 - (i % 2) * 3, 17, QColor(86, 104, 70), facingLeft, false);
    }
    return image;
}

// The interceptors, from light to heavy, in the enemy's dark red and grey.
QImage EnemyPicture(int k) {
    QImage image(60, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const QColor colours[] = {{150, 70, 60}, {120, 110, 110}, {130, 40, 36}};
    PaintAircraftFromAbove(p, 30, 15, 26 + k * 5, colours[(k - 1) % 3], true, false);
    return image;
}
