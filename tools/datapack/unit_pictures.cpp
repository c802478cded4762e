#include "unit_pictures.h"

#include "manifest.h"
#include "people_pictures.h"
#include "thing_pictures.h"
#include "unit_shapes.h"

#include <QFont>

using namespace unit_shapes;

// No name is drawn into a picture: the cards carry the names in their name
// lines, and the enemy's cards are mirrored.
QImage DrawUnitPicture(int number) {
    QImage image(S, S, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (IsPersonPicture(number))
        PaintPersonPicture(p, number);
    else
        PaintThingPicture(p, number);
    return image;
}

QImage DrawBlankPicture() {
    QImage image(S, S, QImage::Format_RGB32);
    QPainter p(&image);
    Backdrop(p, QColor(90, 90, 100), QColor(40, 40, 50));
    p.setPen(QPen(QColor(200, 200, 200), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(30, 20, 40, 40);
    QFont font("Liberation Sans");
    font.setPixelSize(34);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(30, 20, 40, 40), Qt::AlignCenter, "?");
    return image;
}
