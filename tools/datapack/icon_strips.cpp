/*
 * Draws the game's small shared pictures in code and returns each set as one strip image. A public
 * function hands Strip the grid and a lambda that paints a single cell; Strip prepares the cell,
 * then calls the lambda with the cell's number, counted row by row from 0. Where rows have a
 * meaning of their own, the lambda gets row and column back by dividing by the number of columns.
 * The lambdas work in cell coordinates, with (0, 0) at the cell's top left corner, and keep
 * nothing from one cell to the next.
 */
#include "icon_strips.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>

namespace {

using CellPainter = std::function<void(QPainter&, int cell)>;

// A white line of one pixel separates neighbouring cells and none follows the last, hence the - 1:
// five columns of 28 pixels give 29 * 5 - 1 = 144. The manifest works out its strip sizes by the
// same formula, so the two must change together.
QImage Strip(int w, int h, int rows, int columns, QColor background, const CellPainter& draw) {
    QImage strip((w + 1) * columns - 1, (h + 1) * rows - 1, QImage::Format_RGB32);
    strip.fill(Qt::white);
    QPainter p(&strip);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // save and restore undo the translation, clip, pen and brush, so each cell starts from
            // the same state and a lambda may add transforms of its own.
            p.save();
            p.translate((w + 1) * c, (h + 1) * r);
            // Set after the translation because it is in cell coordinates; it keeps a shape that
            // reaches too far out of the gap and the next cell.
            p.setClipRect(0, 0, w, h);
            p.fillRect(0, 0, w, h, background);
            draw(p, r * columns + c);
            p.restore();
        }
    return strip;
}

// Leaves its pen on the painter, so shapes drawn later in the same cell get this outline. Cell 16
// therefore draws its white line after the rectangle.
void Line(QPainter& p, QColor colour, int width, QPointF a, QPointF b) {
    p.setPen(QPen(colour, width));
    p.drawLine(a, b);
}

} // namespace

QImage DrawSymbolStrip() {
    // Map symbols on a white frame: vehicles, guns, aircraft and people.
    return Strip(28, 20, 4, 5, Qt::white, [](QPainter& p, int cell) {
        const QColor ink(20, 40, 110), red(190, 20, 30);
        p.setPen(QPen(ink, 1));
        p.setBrush(Qt::NoBrush);
        // With a one-pixel pen drawRect covers one pixel more than its size, here x 1 to 26 and y
        // 1 to 18, which leaves a margin of one pixel in the 28 x 20 cell.
        p.drawRect(1, 1, 25, 17);
        // Shapes are filled with ink unless their case sets another brush first; the comma
        // expressions run from left to right.
        p.setBrush(ink);
        switch (cell) {
        case 0: p.drawEllipse(QRect(7, 6, 14, 8)); break;                          // armoured vehicle, agent
        case 1: p.setBrush(Qt::NoBrush), p.drawEllipse(QRect(10, 6, 8, 8)); break; // artillery
        case 2: p.setBrush(Qt::NoBrush), p.drawRoundedRect(5, 6, 18, 8, 4, 4); break; // tank
        case 3: p.drawRoundedRect(5, 6, 18, 8, 4, 4); break;                          // heavy armour
        case 4:
            Line(p, ink, 2, {8, 15}, {14, 4}), Line(p, ink, 2, {14, 4}, {20, 15});
            break; // surface to air
        case 5: Line(p, ink, 3, {4, 10}, {24, 10}), Line(p, ink, 2, {12, 3}, {12, 17}); break; // bomber
        case 6: Line(p, ink, 2, {4, 10}, {24, 10}), Line(p, ink, 2, {14, 4}, {14, 16}); break; // attacker
        case 7: Line(p, ink, 2, {4, 10}, {24, 10}), Line(p, ink, 1, {16, 5}, {12, 15}); break; // fighter
        case 8: Line(p, ink, 1, {4, 5}, {24, 5}), p.drawEllipse(QRect(9, 7, 10, 7)); break;    // helicopter
        case 9: p.drawRect(6, 8, 16, 4), Line(p, ink, 2, {14, 4}, {14, 16}); break;            // cargo plane
        case 10:
            p.setBrush(QColor(0, 90, 200)), p.drawRect(8, 5, 12, 10), p.fillRect(12, 7, 4, 6, Qt::white);
            break;
        case 11:
            p.setBrush(QColor(0, 90, 200)), p.drawRoundedRect(5, 7, 18, 7, 3, 3);
            break;                                                                          // police vehicle
        case 12: p.setBrush(QColor(0, 90, 200)), p.drawEllipse(QRect(9, 4, 10, 12)); break; // police
        case 13: p.setBrush(red), p.drawEllipse(QRect(9, 4, 10, 12)); break; // criminal, bodyguard
        case 14: Line(p, ink, 2, {6, 5}, {22, 15}), Line(p, ink, 2, {6, 15}, {22, 5}); break; // soldier
        case 15: p.setBrush(red), p.drawEllipse(QRect(8, 6, 6, 6)), p.drawEllipse(QRect(14, 6, 6, 6)); break;
        case 16: p.drawRect(9, 5, 10, 11), Line(p, Qt::white, 1, {11, 8}, {17, 8}); break; // lawyer
        // Cells 17 to 19 share this grey dot.
        default: p.setBrush(QColor(150, 150, 150)), p.drawEllipse(QRect(11, 7, 6, 6)); break;
        }
    });
}

QImage DrawExplosionStrip() {
    // Six frames per row: a blast, legal papers, hearts, police shots.
    return Strip(42, 42, 4, 6, Qt::white, [](QPainter& p, int cell) {
        const int row = cell / 6, frame = cell % 6;
        // Gives 6, 12, 18, 18, 15, 12 for frames 0 to 5. The blast and the shots scale with it;
        // around the centre 21 even 18 stays inside the 42-pixel cell.
        const double grow = frame < 3 ? 6 + frame * 6 : 18 - (frame - 3) * 3;
        const QPointF centre(21, 21);
        p.setPen(Qt::NoPen);
        if (row == 0) {
            const QColor colours[] = {QColor(255, 240, 120), QColor(255, 170, 30), QColor(220, 60, 10)};
            // The widest ring comes first so that the smaller ones lie on top: the factor is 1.0
            // for ring 2, 0.75 for ring 1 and 0.5 for ring 0.
            for (int ring = 2; ring >= 0; --ring) {
                QPolygonF burst;
                for (int i = 0; i < 16; ++i) {
                    // Sixteen corners 22.5 degrees apart, the odd ones pulled in to 0.6 of the
                    // radius, make a star of eight points.
                    const double angle = i * M_PI / 8, r = (i % 2 ? 0.6 : 1.0) * grow * (0.5 + 0.25 * ring);
                    burst << centre + QPointF(r * std::cos(angle), r * std::sin(angle));
                }
                p.setBrush(frame >= 4 ? QColor(110, 100, 95) : colours[ring]);
                p.drawPolygon(burst);
            }
        } else if (row == 1) {
            // Frame f shows f + 1 sheets, each 4 pixels to the right of and above the one before;
            // the sixth starts at (26, 8) and still fits.
            for (int i = 0; i <= frame; ++i) {
                p.setBrush(QColor(250, 250, 235));
                p.setPen(QColor(90, 90, 120));
                p.drawRect(QRectF(6 + i * 4, 28 - i * 4, 14, 10));
            }
        } else if (row == 2) {
            for (int i = 0; i < 3; ++i) {
                // Each heart is two circles over a triangle. It grows from r = 3 to r = 7 while it
                // rises 3 pixels per frame.
                const double r = 3 + frame * 0.8;
                const QPointF at(10 + i * 11, 30 - frame * 3 - i * 2);
                p.setBrush(QColor(230, 30, 90));
                p.drawEllipse(at + QPointF(-r / 2, 0), r / 2, r / 2);
                p.drawEllipse(at + QPointF(r / 2, 0), r / 2, r / 2);
                p.drawPolygon(
                    QPolygonF({at + QPointF(-r, 0.5), at + QPointF(r, 0.5), at + QPointF(0, r * 1.4)}));
            }
        } else {
            for (int i = 0; i < frame + 2; ++i) {
                // Steps of 2.1 radians put successive dots about a third of a turn apart, and
                // adding the frame turns the whole pattern.
                const double angle = i * 2.1 + frame;
                const QPointF at =
                    centre + QPointF(std::cos(angle) * grow * 0.8, std::sin(angle) * grow * 0.8);
                p.setBrush(i % 2 ? QColor(40, 110, 255) : QColor(255, 230, 60));
                p.drawEllipse(at, 3.0, 3.0);
            }
        }
    });
}

QImage DrawRankStrip() {
    // Row 0 the agency's side, row 1 the opponent's; levels 0..5 as chevrons.
    return Strip(15, 31, 2, 6, Qt::white, [](QPainter& p, int cell) {
        const int side = cell / 6, level = cell % 6;
        p.fillRect(1, 1, 13, 29, side == 0 ? QColor(20, 50, 150) : QColor(160, 20, 20));
        p.setPen(QPen(QColor(250, 210, 40), 2));
        for (int i = 0; i < level; ++i) {
            // Chevrons stack upwards from the bottom; the fifth has y = 4 and its tip at 1, still
            // on the coloured plate.
            const int y = 24 - i * 5;
            p.drawLine(3, y, 7, y - 3);
            p.drawLine(7, y - 3, 11, y);
        }
        if (level == 0) p.fillRect(5, 14, 5, 3, QColor(250, 210, 40));
    });
}

QImage DrawArrowStrip() {
    // Cells by direction - 1: left, up, right, down.
    return Strip(20, 20, 1, 4, Qt::white, [](QPainter& p, int cell) {
        QPolygonF arrow({QPointF(2, 10), QPointF(10, 2), QPointF(10, 6), QPointF(18, 6), QPointF(18, 14),
                         QPointF(10, 14), QPointF(10, 18)});
        // Turns the left-pointing arrow about the cell's centre. With y running down, positive
        // angles are clockwise, so cells 1, 2 and 3 point up, right and down.
        p.translate(10, 10);
        p.rotate(90 * cell);
        p.translate(-10, -10);
        p.setPen(QPen(QColor(30, 30, 30), 1));
        p.setBrush(QColor(255, 220, 0));
        p.drawPolygon(arrow);
    });
}

QImage DrawStationStrip(int size) {
    // Cell, House, Building, Complex, Base: growing buildings.
    return Strip(size, size, 1, 5, QColor(255, 0, 255), [size](QPainter& p, int cell) {
        // The icons are laid out on a 15 x 15 grid; size 12 scales that by 0.8, so both sizes
        // share the coordinates below.
        const double s = size / 15.0;
        p.scale(s, s);
        p.setPen(QPen(QColor(20, 20, 20), 1));
        const QColor wall(250, 220, 60), roof(200, 40, 30);
        switch (cell) {
        case 0: p.setBrush(wall), p.drawRect(4, 6, 7, 7); break;
        case 1:
            p.setBrush(wall), p.drawRect(3, 7, 9, 6);
            p.setBrush(roof), p.drawPolygon(QPolygonF({QPointF(2, 7), QPointF(7.5, 2), QPointF(13, 7)}));
            break;
        case 2: p.setBrush(wall), p.drawRect(4, 2, 7, 11), p.fillRect(6, 4, 3, 2, QColor(40, 40, 90)); break;
        case 3: p.setBrush(wall), p.drawRect(1, 6, 6, 7), p.drawRect(7, 2, 7, 11); break;
        default:
            p.setBrush(QColor(90, 150, 60)), p.drawRect(1, 4, 13, 9);
            p.setBrush(wall), p.drawRect(5, 1, 5, 5);
            break;
        }
    });
}
