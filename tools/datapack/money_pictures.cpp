#include "money_pictures.h"

#include "scenery_paint.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRadialGradient>

// A banknote: tinted paper under fine engraved waves, an ornamental border,
// an oval with the agency's globe, and the value in the corners, sized to
// fit them.
QImage BanknotePicture(int w, int h, const QString& value, QColor tint) {
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient paper(0, 0, w, h);
    paper.setColorAt(0, tint.lighter(170));
    paper.setColorAt(0.5, tint.lighter(135));
    paper.setColorAt(1, tint.lighter(110));
    p.fillRect(0, 0, w, h, paper);
    QColor ink = tint.darker(170);
    ink.setAlpha(60);
    Guilloche(p, QRectF(0, 0, w, h), ink, 14);
    // The border: a frame, an inner rule and rosettes in the corners.
    const QColor dark = tint.darker(210);
    p.setPen(QPen(dark, std::max(1.0, h / 45.0)));
    p.drawRect(QRectF(2.5, 2.5, w - 5, h - 5));
    p.setPen(QPen(dark, 0.8));
    p.drawRect(QRectF(5.5, 5.5, w - 11, h - 11));
    // The oval with the globe.
    const QPointF centre(w / 2.0, h / 2.0);
    const double ry = h * 0.34, rx = std::min(w * 0.2, ry * 1.15);
    QRadialGradient shine(centre - QPointF(rx / 3, ry / 3), ry * 1.4);
    shine.setColorAt(0, tint.lighter(190));
    shine.setColorAt(1, tint.lighter(105));
    p.setPen(QPen(dark, std::max(1.0, h / 60.0)));
    p.setBrush(shine);
    p.drawEllipse(centre, rx, ry);
    p.setPen(QPen(dark, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, rx * 0.6, ry * 0.6);
    p.drawEllipse(centre, rx * 0.25, ry * 0.6);
    p.drawLine(centre - QPointF(rx * 0.6, 0), centre + QPointF(rx * 0.6, 0));
    if (!value.isEmpty()) {
        // The value, as large as the corner allows.
        QFont font = SceneryFont(std::max(7, h / 4));
        const int room = static_cast<int>(centre.x() - rx - 10);
        while (font.pixelSize() > 7 && QFontMetrics(font).horizontalAdvance(value) > room)
            font.setPixelSize(font.pixelSize() - 1);
        p.setFont(font);
        p.setPen(dark);
        p.drawText(QRect(8, 6, room, h / 2), Qt::AlignLeft | Qt::AlignTop, value);
        p.drawText(QRect(w - 8 - room, h / 2, room, h / 2 - 6), Qt::AlignRight | Qt::AlignBottom, value);
        // A serial number, small, in the other corners.
        QFont small = SceneryFont(std::max(6, h / 12), false);
        p.setFont(small);
        const QString serial = QString("KV %1").arg(Seed(value.toStdString()) % 9000000 + 1000000);
        p.drawText(QRect(8, h / 2, room, h / 2 - 6), Qt::AlignLeft | Qt::AlignBottom, serial);
        p.drawText(QRect(w - 8 - room, 6, room, h / 2), Qt::AlignRight | Qt::AlignTop, serial);
    }
    return image;
}
