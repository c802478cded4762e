#include "screen_backgrounds.h"

#include "scenery_paint.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>
#include <functional>

namespace {

constexpr int W = 800, H = 600;

// A picture painted by draw, with antialiasing, its dice seeded by its name
// and a fine grain over it.
QImage Painted(int w, int h, const std::string& name,
               const std::function<void(QPainter&, SceneDice&)>& draw) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        SceneDice dice(Seed(name));
        draw(p, dice);
    }
    Grain(image, Seed(name), 2);
    return image;
}

// The main menu: the city at dusk under its tower, the river below, the
// menu's buttons on a pane of smoked glass.
QImage MenuCity() {
    return Painted(W, H, "menu city", [&](QPainter& p, SceneDice& dice) {
        PaintSky(p, QRect(0, 0, W, 545),
                 {{0, QColor(6, 8, 28)},
                  {0.3, QColor(24, 24, 66)},
                  {0.6, QColor(70, 44, 90)},
                  {0.76, QColor(120, 60, 86)},
                  {0.86, QColor(214, 112, 70)},
                  {0.94, QColor(246, 164, 88)},
                  {1, QColor(250, 196, 118)}});
        PaintStars(p, QRect(0, 0, W, 200), 160, dice);
        PaintGlow(p, QPointF(330, 540), 200, QColor(255, 186, 110, 150));
        PaintClouds(p, QRect(190, 270, 260, 120), 5, QColor(60, 40, 80, 110), QColor(220, 120, 90, 120),
                    dice);
        PaintClouds(p, QRect(240, 150, 200, 60), 3, QColor(40, 34, 74, 90), QColor(140, 80, 100, 90), dice);
        // The far city in the haze, the tower, the near roofs.
        SkylineStyle far{
            QColor(58, 42, 80), QColor(150, 80, 90), QColor(255, 200, 130, 110), 40, 120, 16, 46, 7};
        PaintSkyline(p, 0, W, 524, 548, far, dice);
        PaintTower(p, 712, 118, 540, QColor(16, 12, 26), QColor(236, 140, 82));
        SkylineStyle near{
            QColor(18, 14, 30), QColor(80, 46, 60), QColor(255, 196, 110, 230), 18, 80, 20, 64, 4};
        PaintSkyline(p, 0, 640, 538, 548, near, dice);
        PaintSkyline(p, 770, W, 538, 548, near, dice);
        PaintWater(p, QRect(0, 548, W, 52), QColor(8, 8, 22), QColor(240, 150, 80), dice);
        Vignette(p, W, H, 110);
        GlassPanel(p, QRectF(12.5, 28.5, 153, 400), QColor(10, 14, 32), 175);
    });
}

// The logo over the menu's picture: an emblem and the name with its line of
// words, all above the makers' lines at y 390 (45 rows below the logo's
// top). Its edges are blended with the very pixels of the menu under it and
// every other pixel is the see-through colour, so no fringe shows.
QImage Logo(const QImage& menu) {
    constexpr int LogoX = 523, LogoY = 345, LogoW = 260, LogoH = 90;
    const QColor key(255, 0, 255);
    QImage art(LogoW, LogoH, QImage::Format_ARGB32_Premultiplied);
    art.fill(Qt::transparent);
    {
        QPainter p(&art);
        p.setRenderHint(QPainter::Antialiasing);
        // The emblem: a gold ring round a globe crossed by a compass needle.
        const QPointF centre(21, 21);
        QRadialGradient gold(centre - QPointF(5, 6), 22);
        gold.setColorAt(0, QColor(255, 236, 150));
        gold.setColorAt(1, QColor(170, 110, 30));
        p.setPen(QPen(QColor(40, 24, 10), 1.5));
        p.setBrush(gold);
        p.drawEllipse(centre, 18, 18);
        p.setBrush(QColor(24, 40, 80));
        p.drawEllipse(centre, 13, 13);
        p.setPen(QPen(QColor(200, 170, 90), 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, 6, 13);
        p.drawLine(centre - QPointF(13, 0), centre + QPointF(13, 0));
        p.drawLine(centre - QPointF(11, 6), centre + QPointF(11, -6) + QPointF(0, 12));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 60, 40));
        p.drawPolygon(QPolygonF({centre + QPointF(0, -17), centre + QPointF(3, 0), centre + QPointF(-3, 0)}));
        p.setBrush(QColor(235, 235, 225));
        p.drawPolygon(QPolygonF({centre + QPointF(0, 17), centre + QPointF(3, 0), centre + QPointF(-3, 0)}));
        // The name, gold with a dark rim.
        QFont font = SceneryFont(25);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
        QPainterPath name;
        name.addText(46, 27, font, "KARVOSSA");
        QLinearGradient metal(0, 6, 0, 28);
        metal.setColorAt(0, QColor(255, 240, 160));
        metal.setColorAt(0.55, QColor(240, 190, 60));
        metal.setColorAt(1, QColor(170, 110, 20));
        p.setPen(QPen(QColor(30, 16, 6), 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(name);
        p.setPen(Qt::NoPen);
        p.setBrush(metal);
        p.drawPath(name);
        // The line of words under a thin rule.
        p.setPen(QPen(QColor(240, 190, 80, 200), 1));
        p.drawLine(QPointF(47, 31.5), QPointF(218, 31.5));
        QFont small = SceneryFont(9);
        small.setLetterSpacing(QFont::AbsoluteSpacing, 1.6);
        p.setFont(small);
        p.setPen(QColor(250, 226, 170));
        p.drawText(QRect(46, 32, 212, 11), Qt::AlignLeft | Qt::AlignVCenter,
                   "AGENCY  \u00b7  TRADE  \u00b7  CONFLICT");
    }
    QImage logo(LogoW, LogoH, QImage::Format_RGB32);
    const QImage under = menu.copy(LogoX, LogoY, LogoW, LogoH);
    for (int y = 0; y < LogoH; ++y)
        for (int x = 0; x < LogoW; ++x) {
            const QRgb a = art.pixel(x, y);
            const int alpha = qAlpha(a);
            if (alpha == 0) {
                logo.setPixel(x, y, key.rgb());
                continue;
            }
            const QRgb b = under.pixel(x, y); // premultiplied over the menu
            auto mix = [&](int top, int bottom) { return std::min(255, top + bottom * (255 - alpha) / 255); };
            logo.setPixel(x, y,
                          qRgb(mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)), mix(qBlue(a), qBlue(b))));
        }
    logo.setPixel(0, LogoH - 1, key.rgb());
    return logo;
}

// The mission board: the city at night seen from a high window; the list
// and the mission's details on panes of smoked glass.
QImage MissionBoard() {
    return Painted(W, H, "mission board", [&](QPainter& p, SceneDice& dice) {
        PaintSky(p, QRect(0, 0, W, H),
                 {{0, QColor(8, 10, 26)},
                  {0.55, QColor(22, 30, 60)},
                  {0.8, QColor(50, 46, 84)},
                  {1, QColor(30, 22, 40)}});
        PaintStars(p, QRect(0, 0, W, 260), 90, dice);
        PaintGlow(p, QPointF(170, 470), 220, QColor(120, 90, 150, 90));
        SkylineStyle far{
            QColor(36, 38, 66), QColor(80, 80, 120), QColor(230, 210, 160, 120), 60, 200, 16, 40, 6};
        PaintSkyline(p, 0, W, 520, H, far, dice);
        SkylineStyle near{
            QColor(14, 14, 26), QColor(60, 56, 90), QColor(255, 204, 120, 220), 40, 160, 26, 70, 3};
        PaintSkyline(p, 0, W, 600, H, near, dice);
        Vignette(p, W, H, 120);
        GlassPanel(p, QRectF(14.5, 4.5, 330, 252), QColor(10, 14, 30), 190);
        GlassPanel(p, QRectF(344.5, 4.5, 450, 592), QColor(8, 12, 26), 205);
    });
}

// The agency's office in the evening: a wall of grey-blue panels in a middle
// tone (yellow and black lines read on it alike), a window on the city, a
// pale notice board and a pale chair rail that the score form's blue lines
// lie on.
QImage Office() {
    return Painted(W, H, "office", [&](QPainter& p, SceneDice& dice) {
        PaintSky(p, QRect(0, 0, W, H),
                 {{0, QColor(96, 108, 128)}, {0.5, QColor(112, 122, 140)}, {1, QColor(100, 108, 124)}});
        // Fine stripes of the wall covering and the pools of the ceiling lights.
        for (int x = 0; x < W; x += 8) p.fillRect(x, 0, 3, 494, QColor(255, 255, 255, 7));
        for (double x : {150.0, 400.0, 650.0}) PaintGlow(p, QPointF(x, -10), 180, QColor(255, 236, 200, 34));
        // Wall panels with a soft bevel.
        for (int x = 0; x < W; x += 100)
            for (int y : {0, 200}) {
                const QRectF panel(x + 8.5, y + 10.5, 84, 180);
                p.setPen(QPen(QColor(140, 150, 168), 1));
                p.setBrush(Qt::NoBrush);
                p.drawRect(panel);
                p.setPen(QPen(QColor(78, 86, 102), 1));
                p.drawRect(panel.adjusted(1, 1, 1, 1));
            }
        // A pale notice board under the score form's blue captions, whose
        // upper part the character selection covers with its portraits; it
        // ends between the captions and the check boxes under them.
        Plaque(p, QRectF(34.5, 92.5, 546, 121), QColor(214, 216, 210));
        // A tall window on the city, beside the name fields and clear of the
        // score form's captions and fields, its blinds half down.
        const QRect window(590, 206, 64, 172);
        PaintSky(p, window, {{0, QColor(70, 84, 126)}, {1, QColor(150, 110, 110)}});
        SkylineStyle city{
            QColor(74, 78, 100), QColor(120, 110, 130), QColor(240, 220, 170, 160), 30, 110, 14, 34, 4};
        p.save();
        p.setClipRect(window);
        PaintSkyline(p, window.left(), window.right(), window.bottom(), window.bottom() + 1, city, dice);
        for (int y = window.top(); y < window.top() + 60; y += 6)
            p.fillRect(window.left(), y, window.width(), 4, QColor(150, 156, 170, 200));
        p.restore();
        p.setPen(QPen(QColor(60, 64, 76), 6));
        p.setBrush(Qt::NoBrush);
        p.drawRect(window);
        p.drawLine(window.center().x(), window.top(), window.center().x(), window.bottom());
        // The pale chair rail and the floor.
        QLinearGradient rail(0, 494, 0, 520);
        rail.setColorAt(0, QColor(236, 232, 220));
        rail.setColorAt(1, QColor(200, 196, 184));
        p.fillRect(0, 494, W, 24, rail);
        p.fillRect(0, 518, W, 2, QColor(90, 90, 96));
        PaintWood(p, QRect(0, 520, W, 80), QColor(104, 96, 92), 50, dice);
        // The picture's credit is written in navy at (5, 587).
        Plaque(p, QRectF(2.5, 585.5, 112, 13), QColor(226, 222, 208));
    });
}

// The briefing room: a wall of dark panelled wood with three brass plaques
// under the black captions, a slate board for the briefing and a felt board
// for the agency's cards.
QImage BriefingRoom() {
    return Painted(W, H, "briefing room", [&](QPainter& p, SceneDice& dice) {
        PaintWood(p, QRect(0, 0, W, H), QColor(62, 38, 24), 64, dice);
        PaintGlow(p, QPointF(250, -30), 330, QColor(255, 190, 120, 50));
        // The dark moulded rail that the mission's red name is written along.
        QLinearGradient rail(0, 15, 0, 46);
        rail.setColorAt(0, QColor(20, 10, 6));
        rail.setColorAt(0.1, QColor(34, 18, 10));
        rail.setColorAt(0.9, QColor(14, 7, 4));
        rail.setColorAt(1, QColor(60, 36, 22));
        p.fillRect(QRect(0, 15, 496, 31), rail);
        // The slate board in its frame.
        const QRectF slate(6, 252, 480, 344);
        p.setPen(QPen(QColor(40, 24, 14), 8));
        QLinearGradient stone(slate.topLeft(), slate.bottomRight());
        stone.setColorAt(0, QColor(34, 44, 42));
        stone.setColorAt(1, QColor(18, 24, 24));
        p.setBrush(stone);
        p.drawRect(slate);
        for (int i = 0; i < 40; ++i) { // old chalk, wiped
            p.setPen(QPen(QColor(200, 210, 200, 10 + dice.Next(12)), 1 + dice.Next(3)));
            const double y = slate.top() + 10 + dice.Next(static_cast<int>(slate.height()) - 20);
            const double x = slate.left() + dice.Next(static_cast<int>(slate.width()) - 80);
            p.drawLine(QPointF(x, y), QPointF(x + 40 + dice.Next(120), y + dice.Next(9) - 4));
        }
        // The felt board on the right.
        const QRectF felt(500, 2, 298, 596);
        p.setPen(QPen(QColor(40, 24, 14), 5));
        p.setBrush(QColor(26, 38, 34));
        p.drawRect(felt);
        Vignette(p, W, H, 100);
        // The plaques under "Mission:", "Mission Objective:" and "Mission Time:".
        const QColor brass(226, 198, 128);
        Plaque(p, QRectF(1.5, 1.5, 66, 15), brass);
        Plaque(p, QRectF(1.5, 40.5, 124, 13), brass);
        Plaque(p, QRectF(1.5, 72.5, 96, 14), brass);
    });
}

// The end of mission (and the bank robbery's battlefield): the city under a
// clear night sky, its lights mostly out, calm behind every line of the
// balance; ivory plates behind the black "?" of the quick help and the
// picture credit.
QImage NightCity() {
    return Painted(W, H, "night city", [&](QPainter& p, SceneDice& dice) {
        PaintSky(p, QRect(0, 0, W, H),
                 {{0, QColor(4, 6, 18)}, {0.6, QColor(12, 16, 38)}, {1, QColor(26, 24, 50)}});
        PaintStars(p, QRect(0, 0, W, 460), 260, dice);
        PaintGlow(p, QPointF(430, 100), 70, QColor(170, 180, 230, 60));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(214, 218, 236));
        p.drawEllipse(QPointF(430, 100), 11, 11);
        p.setBrush(QColor(12, 16, 38));
        p.drawEllipse(QPointF(435, 97), 10, 10); // a crescent
        const CalmAreas text{QRect(0, 476, W, 24), QRect(0, 574, W, 26)};
        SkylineStyle far{
            QColor(18, 20, 40), QColor(40, 40, 70), QColor(220, 200, 150, 90), 40, 120, 16, 44, 9};
        PaintSkyline(p, 0, W, 600, H, far, dice, text);
        SkylineStyle near{
            QColor(8, 8, 18), QColor(26, 26, 46), QColor(240, 190, 110, 120), 20, 70, 24, 70, 8};
        PaintSkyline(p, 0, W, 610, H, near, dice, text);
        Vignette(p, W, H, 90);
        Plaque(p, QRectF(757.5, 144.5, 29, 27), QColor(226, 222, 208));
        // The picture's credit is written in blue at (5, 587).
        Plaque(p, QRectF(2.5, 585.5, 132, 13), QColor(226, 222, 208));
    });
}

// The score tables: a night sky over the city with a police helicopter's
// searchlight; the title row above the table's bars stays deep dark for the
// red heading.
QImage HelicopterSky() {
    return Painted(W, H, "helicopter sky", [&](QPainter& p, SceneDice& dice) {
        PaintSky(p, QRect(0, 0, W, H),
                 {{0, QColor(4, 6, 18)},
                  {0.14, QColor(8, 12, 30)},
                  {0.7, QColor(34, 40, 80)},
                  {1, QColor(90, 60, 80)}});
        PaintStars(p, QRect(0, 0, W, 70), 70, dice);
        SkylineStyle city{
            QColor(16, 16, 30), QColor(50, 44, 70), QColor(250, 200, 120, 200), 40, 130, 20, 60, 4};
        PaintSkyline(p, 0, W, 600, H, city, dice);
        // The helicopter and its beam.
        const QPointF heli(640, 486);
        QLinearGradient beam(heli, heli + QPointF(-90, 120));
        beam.setColorAt(0, QColor(255, 250, 220, 110));
        beam.setColorAt(1, QColor(255, 250, 220, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(beam);
        p.drawPolygon(QPolygonF({heli + QPointF(-6, 6), heli + QPointF(6, 6), heli + QPointF(-40, 120),
                                 heli + QPointF(-150, 120)}));
        p.setBrush(QColor(10, 10, 20));
        p.drawEllipse(heli, 22, 10);
        p.drawRect(QRectF(heli.x() + 14, heli.y() - 4, 42, 4));
        p.drawRect(QRectF(heli.x() + 54, heli.y() - 12, 3, 12));
        p.drawRect(QRectF(heli.x() - 18, heli.y() + 10, 38, 2));
        p.setPen(QPen(QColor(10, 10, 20), 1.5));
        p.drawLine(heli + QPointF(-46, -12), heli + QPointF(46, -12));
        p.drawLine(heli + QPointF(0, -10), heli + QPointF(0, -12));
        PaintGlow(p, heli + QPointF(-18, 2), 6, QColor(255, 60, 50, 220));
        // A lit billboard on the roofs, under the black caption of the
        // button that sends the scores.
        const QRectF board(294.5, 444.5, 204, 34);
        p.setPen(QPen(QColor(20, 20, 28), 3));
        p.drawLine(board.bottomLeft() + QPointF(30, 0), board.bottomLeft() + QPointF(30, 60));
        p.drawLine(board.bottomRight() + QPointF(-30, 0), board.bottomRight() + QPointF(-30, 60));
        PaintGlow(p, board.center(), 130, QColor(255, 240, 200, 40));
        Plaque(p, board, QColor(232, 228, 214));
        Vignette(p, W, H, 100);
    });
}

// The escort screen: the skyline at dusk under a dark heading band, with an
// ivory label under the picture credit.
QImage EscortSkyline() {
    return Painted(W, H, "escort skyline", [&](QPainter& p, SceneDice& dice) {
        PaintSky(p, QRect(0, 0, W, 560),
                 {{0, QColor(10, 12, 34)},
                  {0.45, QColor(34, 36, 80)},
                  {0.8, QColor(96, 58, 90)},
                  {1, QColor(170, 90, 70)}});
        PaintStars(p, QRect(0, 0, W, 200), 100, dice);
        PaintClouds(p, QRect(0, 200, W, 200), 6, QColor(40, 40, 80, 90), QColor(130, 80, 100, 90), dice);
        SkylineStyle far{
            QColor(40, 34, 66), QColor(100, 70, 90), QColor(255, 200, 130, 110), 60, 190, 16, 44, 6};
        PaintSkyline(p, 0, W, 580, H, far, dice);
        SkylineStyle near{
            QColor(14, 12, 24), QColor(60, 40, 56), QColor(255, 200, 120, 220), 30, 120, 24, 70, 4};
        PaintSkyline(p, 0, W, 600, H, near, dice, {QRect(230, 582, 120, 18)});
        Vignette(p, W, H, 110);
        DarkScrim(p, QRectF(220, 0, 300, 26), 120);
        Plaque(p, QRectF(231.5, 584.5, 116, 14), QColor(226, 222, 208));
        // Under the black captions of "Repair Unit" and "Sell Unit".
        ButtonPlate(p, QRectF(367, 296, 97, 25));
        ButtonPlate(p, QRectF(367, 332, 97, 25));
    });
}

// The station hangar: riveted gunmetal under two work lamps.
QImage Hangar() {
    return Painted(W, H, "hangar", [&](QPainter& p, SceneDice& dice) {
        PaintSteel(p, QRect(0, 0, W, 470), QColor(46, 52, 62), 60, dice);
        // The concrete floor in perspective, its joints running to the far
        // wall, and a steel skirting where it meets the wall.
        PaintSky(p, QRect(0, 470, W, 130), {{0, QColor(34, 36, 40)}, {1, QColor(52, 54, 58)}});
        p.setPen(QPen(QColor(20, 22, 26), 1));
        for (int x = -800; x <= 1600; x += 80)
            p.drawLine(QPointF(400 + (x - 400) * 0.35, 470), QPointF(x, 600));
        for (double y : {488.0, 512.0, 545.0}) p.drawLine(QPointF(0, y), QPointF(W, y));
        p.fillRect(0, 466, W, 5, QColor(70, 76, 86));
        p.fillRect(0, 466, W, 1, QColor(110, 116, 126));
        // Hazard stripes along the floor.
        p.save();
        p.setClipRect(QRect(0, 586, W, 14));
        for (int x = -20; x < W; x += 28) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(150, 120, 30));
            p.drawPolygon(QPolygonF(
                {QPointF(x, 600), QPointF(x + 14, 586), QPointF(x + 28, 586), QPointF(x + 14, 600)}));
        }
        p.restore();
        PaintGlow(p, QPointF(140, -20), 260, QColor(255, 220, 160, 46));
        PaintGlow(p, QPointF(620, -20), 260, QColor(200, 220, 255, 40));
        Vignette(p, W, H, 120);
        // A beam of lighter steel in a middle tone along the whole wall: the
        // station screen's four buttons with their black captions lie on it
        // at the left, and on the station list it is the wall's own girder
        // that the yellow rows cross, no plate left empty.
        const QRect beam(0, 314, W, 76);
        QLinearGradient face(0, beam.top(), 0, beam.bottom());
        face.setColorAt(0, QColor(132, 138, 148));
        face.setColorAt(1, QColor(112, 118, 128));
        p.fillRect(beam, face);
        p.setPen(QPen(QColor(24, 26, 32), 1));
        p.drawLine(beam.topLeft(), beam.topRight());
        p.drawLine(beam.bottomLeft(), beam.bottomRight());
        p.setPen(QPen(QColor(170, 176, 186), 1));
        p.drawLine(beam.topLeft() + QPoint(0, 1), beam.topRight() + QPoint(0, 1));
        p.setPen(Qt::NoPen);
        for (int x = 10; x < W; x += 36)
            for (const int y : {beam.top() + 4, beam.bottom() - 3}) {
                p.setBrush(QColor(70, 74, 82));
                p.drawEllipse(QPointF(x, y), 1.8, 1.8);
            }
    });
}

// A battlefield's dark heading band, where the battle's title lines lie.
void BattleHeading(QPainter& p) {
    QLinearGradient band(0, 0, 0, 22);
    band.setColorAt(0, QColor(0, 0, 0, 190));
    band.setColorAt(0.7, QColor(0, 0, 0, 150));
    band.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(0, 0, W, 22, band);
}

// The urban battle: streets between towers at dusk.
QImage UrbanBattle() {
    return Painted(W, H, "urban battle", [&](QPainter& p, SceneDice& dice) {
        PaintSky(p, QRect(0, 0, W, 470),
                 {{0, QColor(20, 22, 44)}, {0.6, QColor(70, 60, 84)}, {1, QColor(150, 100, 80)}});
        PaintClouds(p, QRect(0, 40, W, 150), 6, QColor(50, 50, 70, 110), QColor(140, 100, 90, 100), dice);
        SkylineStyle far{
            QColor(52, 50, 66), QColor(110, 90, 100), QColor(240, 210, 150, 90), 80, 220, 20, 60, 7};
        PaintSkyline(p, 0, W, 400, 470, far, dice);
        // The street: asphalt with lane marks, smoke in the distance.
        PaintSky(p, QRect(0, 400, W, 200), {{0, QColor(50, 48, 52)}, {1, QColor(26, 24, 28)}});
        p.setPen(QPen(QColor(180, 170, 120, 90), 3, Qt::DashLine));
        p.drawLine(0, 440, W, 440);
        for (int i = 0; i < 5; ++i)
            PaintGlow(p, QPointF(80 + dice.Next(640), 380 + dice.Next(40)), 50 + dice.Next(40),
                      QColor(90, 86, 90, 90));
        SkylineStyle near{
            QColor(24, 22, 30), QColor(70, 56, 60), QColor(255, 190, 110, 160), 200, 330, 40, 90, 6};
        PaintSkyline(p, -20, 60, 460, 470, near, dice);
        PaintSkyline(p, 740, W + 20, 460, 470, near, dice);
        BattleHeading(p);
    });
}

// The land battle: open hills in late light.
QImage LandBattle() {
    return Painted(W, H, "land battle", [&](QPainter& p, SceneDice& dice) {
        PaintSky(p, QRect(0, 0, W, 300),
                 {{0, QColor(40, 64, 110)}, {0.7, QColor(110, 120, 140)}, {1, QColor(170, 150, 120)}});
        PaintClouds(p, QRect(0, 30, W, 160), 8, QColor(90, 100, 130, 110), QColor(200, 170, 140, 110), dice);
        PaintHills(p, QRect(0, 200, W, 400), 250, QColor(44, 56, 30), QColor(110, 120, 110), 5, dice);
        // Tracks across the field.
        p.setPen(QPen(QColor(30, 34, 20, 120), 2));
        for (int i = 0; i < 3; ++i) {
            QPainterPath track(QPointF(0, 380 + i * 40));
            track.cubicTo(QPointF(250, 350 + i * 50), QPointF(550, 430 - i * 20), QPointF(W, 400 + i * 30));
            p.setBrush(Qt::NoBrush);
            p.drawPath(track);
        }
        BattleHeading(p);
    });
}

// The air battle: a deep afternoon sky over a sea of cloud.
QImage AirBattle() {
    return Painted(W, H, "air battle", [&](QPainter& p, SceneDice& dice) {
        PaintSky(p, QRect(0, 0, W, H),
                 {{0, QColor(14, 30, 70)}, {0.6, QColor(46, 80, 130)}, {1, QColor(80, 110, 150)}});
        PaintGlow(p, QPointF(680, 90), 120, QColor(255, 240, 200, 70));
        PaintClouds(p, QRect(0, 120, W, 120), 5, QColor(70, 90, 130, 90), QColor(150, 160, 180, 80), dice);
        PaintClouds(p, QRect(0, 380, W, 100), 12, QColor(80, 100, 136, 150), QColor(140, 150, 170, 120),
                    dice);
        // Contrails.
        p.setPen(QPen(QColor(220, 230, 255, 60), 2));
        p.drawLine(QPointF(40, 300), QPointF(420, 180));
        p.drawLine(QPointF(46, 306), QPointF(424, 186));
        BattleHeading(p);
    });
}

// The dialogs' sky: a middle tone throughout, so that their black lines and
// their yellow lines both read on it.
QImage DialogSky(int w, int h, const std::string& name) {
    return Painted(w, h, name, [&](QPainter& p, SceneDice& dice) {
        PaintSky(p, QRect(0, 0, w, h),
                 {{0, QColor(70, 102, 150)}, {0.6, QColor(102, 124, 156)}, {1, QColor(118, 128, 150)}});
        PaintClouds(p, QRect(0, 0, w, h), 6, QColor(110, 126, 156, 100), QColor(140, 146, 162, 90), dice);
    });
}

// The flight window: high altitude, deep blue above and cloud tops below.
QImage FlightSky(int w, int h) {
    return Painted(w, h, "flight sky", [&](QPainter& p, SceneDice& dice) {
        PaintSky(p, QRect(0, 0, w, h),
                 {{0, QColor(8, 18, 50)}, {0.5, QColor(40, 80, 140)}, {1, QColor(120, 150, 190)}});
        PaintGlow(p, QPointF(w * 0.8, h * 0.9), 140, QColor(255, 220, 170, 80));
        PaintClouds(p, QRect(0, h * 2 / 3, w, h / 3), 8, QColor(140, 160, 200, 120),
                    QColor(240, 230, 220, 140), dice);
    });
}

} // namespace

void DrawScreenBackgrounds(FolderWriter& folder) {
    const QImage menu = MenuCity();
    folder.Picture("\\SLI\\SCR\\FULL\\paris.bmp", menu);
    folder.Picture("\\SLI\\SCR\\LABEL\\LOGO.BMP", Logo(menu));
    folder.Picture("\\SLI\\SCR\\FULL\\grad4.JPG", MissionBoard());
    const QImage office = Office();
    folder.Picture("\\SLI\\SCR\\cupa.JPG", office);
    folder.Picture("\\SLI\\SCR\\FULL\\MISSION.JPG", BriefingRoom());
    folder.Picture("\\SLI\\SCR\\FULL\\grad3.JPG", NightCity());
    folder.Picture("\\SLI\\SCR\\FULL\\NEBOhel.JPG", HelicopterSky());
    folder.Picture("\\SLI\\SCR\\FULL\\GRAD2.JPG", EscortSkyline());
    folder.Picture("\\SLI\\SCR\\BAZA1.JPG", Hangar());
    folder.Picture("\\SLI\\SCR\\FULL\\city4ads.JPG", UrbanBattle());
    folder.Picture("\\SLI\\SCR\\FULL\\ZEMazi.JPG", LandBattle());
    folder.Picture("\\SLI\\SCR\\FULL\\skyADS.JPG", AirBattle());
    folder.Picture("\\SLI\\SCR\\FULL\\NEBO1.JPG", DialogSky(520, 360, "dialog sky"));
    folder.Picture("\\SLI\\SCR\\NEBO.jpg", FlightSky(451, 285));
}
