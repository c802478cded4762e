#include "scenery.h"

#include "flight_pictures.h"
#include "money_pictures.h"
#include "scenery_paint.h"
#include "screen_backgrounds.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdint>
#include <functional>

namespace {

// A bank's front: steps, columns, a door and a coin in the pediment. The
// battle mirrors it for the opponent's side, so it is the same both ways
// round: every shape is placed in pairs about the middle, and it carries no
// lettering.
void Bank(QPainter& p, int w, int h) {
    const double middle = w / 2.0, half = w / 4.0, top = h / 3.0, bottom = h;
    const double left = middle - half, right = middle + half, width = right - left;
    const QColor stone(170, 165, 150), shade(130, 125, 115), outline(40, 40, 50);
    p.setPen(QPen(outline, 1));
    p.setBrush(stone);
    p.drawRect(QRectF(left, top, width, bottom - top));
    p.drawPolygon(QPolygonF(
        {QPointF(left - width / 20, top), QPointF(middle, top - h / 8.0), QPointF(right + width / 20, top)}));
    // The coin in the pediment.
    const double coin = h / 30.0 + 1;
    p.setBrush(QColor(220, 180, 60));
    p.drawEllipse(QPointF(middle, top - h / 20.0), coin, coin);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(middle, top - h / 20.0), coin * 0.55, coin * 0.55);
    // The cornice over the columns and the steps under them.
    p.setBrush(shade);
    const double cornice = h / 16.0, step = h / 24.0;
    p.drawRect(QRectF(left, top, width, cornice));
    p.drawRect(QRectF(left - width / 20, bottom - step, width + width / 10, step));
    // Four columns, two on each side of the door.
    const double column = width / 12, shaftTop = top + cornice, shaftHeight = bottom - step - shaftTop;
    for (const double offset : {column, 3 * column}) {
        p.drawRect(QRectF(left + offset, shaftTop, column, shaftHeight));
        p.drawRect(QRectF(right - offset - column, shaftTop, column, shaftHeight));
    }
    p.setBrush(QColor(60, 50, 40));
    const double door = width / 6, doorTop = top + (bottom - top) / 2;
    p.drawRect(QRectF(middle - door / 2, doorTop, door, bottom - step - doorTop));
}

// A rifle scope's cross-hair over the scene.
void Scope(QPainter& p, int w, int h) {
    const QPointF centre(w * 0.6, h * 0.45);
    const double r = h * 0.3;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(10, 10, 10), 4));
    p.drawEllipse(centre, r, r);
    p.setPen(QPen(QColor(10, 10, 10), 1));
    p.drawLine(centre - QPointF(r, 0), centre + QPointF(r, 0));
    p.drawLine(centre - QPointF(0, r), centre + QPointF(0, r));
}

// The encounter dialog writes its five lines over its picture at x 5 to 350,
// y 28 to 154: in black, so a light pane lies under them. On the land picture
// the army also speaks in yellow, so there the pane takes a middle tone that
// carries black and yellow alike.
void TextPane(QPainter& p, QColor tone) {
    p.setPen(QPen(tone.darker(140), 1));
    tone.setAlpha(225);
    p.setBrush(tone);
    p.drawRoundedRect(QRectF(3.5, 22.5, 349, 138), 8, 8);
}

// The coup, espionage and elimination pictures carry their briefing in
// yellow: its two heading lines at the top and five lines from y 122 (132)
// down, on bands of shade that keep the scene showing through.
void BriefingShade(QPainter& p, int, int) {
    DarkScrim(p, QRectF(4, 10, 348, 34), 150, 6);
    DarkScrim(p, QRectF(4, 122, 348, 90), 150, 6);
}

void BankAtNight(QPainter& p, int w, int h) {
    Bank(p, w, h);
    BriefingShade(p, w, h);
}

void ScopeAtDusk(QPainter& p, int w, int h) {
    Scope(p, w, h);
    BriefingShade(p, w, h);
}

void LightPane(QPainter& p, int, int) {
    TextPane(p, QColor(236, 232, 220));
}

void MiddlePane(QPainter& p, int, int) {
    TextPane(p, QColor(105, 122, 92));
}

// The scenes of the backgrounds.
enum class Scene { Dusk, City, Night, Land, Money, Sky, Steel, Palace };

QImage DrawScene(Scene scene, int w, int h, const std::string& name) {
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    SceneDice dice(Seed(name));
    switch (scene) {
    case Scene::Dusk: {
        PaintSky(p, QRect(0, 0, w, h),
                 {{0, QColor(24, 26, 70)},
                  {0.55, QColor(110, 60, 96)},
                  {0.85, QColor(226, 124, 72)},
                  {1, QColor(246, 170, 96)}});
        PaintClouds(p, QRect(0, h / 6, w, h / 3), 4, QColor(70, 44, 90, 100), QColor(230, 130, 90, 120),
                    dice);
        SkylineStyle city{
            QColor(30, 24, 46), QColor(110, 60, 70), QColor(255, 200, 120, 200), h / 8, h / 3, 10, 30, 4};
        PaintSkyline(p, 0, w, h, h, city, dice);
        break;
    }
    case Scene::City: {
        PaintSky(p, QRect(0, 0, w, h), {{0, QColor(110, 140, 184)}, {1, QColor(206, 204, 210)}});
        PaintClouds(p, QRect(0, 0, w, h / 3), 3, QColor(230, 234, 240, 90), QColor(255, 255, 255, 110), dice);
        SkylineStyle far{
            QColor(120, 126, 142), QColor(170, 170, 180), QColor(230, 230, 220, 90), h / 6, h / 2, 10, 26, 6};
        PaintSkyline(p, 0, w, h * 3 / 4, h, far, dice);
        SkylineStyle near{
            QColor(58, 62, 78), QColor(110, 110, 120), QColor(240, 220, 160, 120), h / 8, h / 3, 14, 34, 5};
        PaintSkyline(p, 0, w, h, h, near, dice);
        break;
    }
    case Scene::Night: {
        PaintSky(p, QRect(0, 0, w, h), {{0, QColor(4, 8, 30)}, {1, QColor(40, 30, 70)}});
        PaintStars(p, QRect(0, 0, w, h / 2), w * h / 600, dice);
        SkylineStyle city{
            QColor(14, 14, 26), QColor(40, 36, 60), QColor(255, 200, 110, 220), h / 8, h / 2, 10, 30, 3};
        PaintSkyline(p, 0, w, h, h, city, dice);
        break;
    }
    case Scene::Land:
        PaintSky(p, QRect(0, 0, w, h),
                 {{0, QColor(110, 160, 214)}, {0.6, QColor(200, 210, 214)}, {1, QColor(230, 220, 190)}});
        PaintClouds(p, QRect(0, 0, w, h / 3), 3, QColor(240, 240, 245, 90), QColor(255, 255, 255, 120), dice);
        PaintHills(p, QRect(0, h / 2, w, h / 2), h * 2 / 3, QColor(70, 84, 40), QColor(140, 150, 120), 3,
                   dice);
        break;
    case Scene::Money: {
        // Dark green engraved paper, as the back of a banknote seen close.
        QLinearGradient paper(0, 0, w, h);
        paper.setColorAt(0, QColor(24, 74, 44));
        paper.setColorAt(1, QColor(8, 34, 20));
        p.fillRect(0, 0, w, h, paper);
        Guilloche(p, QRectF(0, 0, w, h), QColor(110, 190, 130, 50), std::max(4, h / 10));
        p.setPen(QPen(QColor(120, 190, 130, 90), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(2.5, 2.5, w - 5, h - 5));
        if (h > 60) {
            const QPointF centre(w / 2.0, h * 0.62);
            for (double r : {h * 0.26, h * 0.2}) p.drawEllipse(centre, r * 1.2, r);
            p.setFont(SceneryFont(static_cast<int>(h * 0.26)));
            p.setPen(QColor(110, 180, 120, 110));
            p.drawText(QRectF(centre.x() - h * 0.3, centre.y() - h * 0.2, h * 0.6, h * 0.4), Qt::AlignCenter,
                       "$");
        }
        break;
    }
    case Scene::Sky:
        PaintSky(p, QRect(0, 0, w, h), {{0, QColor(34, 80, 160)}, {1, QColor(176, 204, 236)}});
        PaintClouds(p, QRect(0, 0, w, h), 6, QColor(220, 230, 245, 110), QColor(255, 255, 255, 150), dice);
        break;
    case Scene::Steel: PaintSteel(p, QRect(0, 0, w, h), QColor(80, 84, 94), 48, dice); break;
    case Scene::Palace: {
        // The presidential palace at sunset: a domed hall behind a colonnade,
        // flags on the roof, searchlights and the crowd in the square.
        PaintSky(p, QRect(0, 0, w, h),
                 {{0, QColor(60, 26, 36)}, {0.6, QColor(170, 80, 50)}, {1, QColor(226, 140, 70)}});
        for (double angle : {-0.5, 0.35})
            PaintGlow(p, QPointF(w / 2.0 + angle * w, h * 0.2), h * 0.35, QColor(255, 230, 180, 40));
        const double left = w * 0.18, right = w * 0.82, top = h * 0.5;
        QLinearGradient stone(left, 0, right, 0);
        stone.setColorAt(0, QColor(120, 90, 70));
        stone.setColorAt(1, QColor(60, 42, 36));
        p.setPen(Qt::NoPen);
        p.setBrush(stone);
        p.drawEllipse(QPointF(w / 2.0, top), w / 8.0, h / 6.0); // the dome
        p.drawRect(QRectF(w / 2.0 - 3, top - h / 6.0 - 14, 6, 14));
        p.drawRect(QRectF(left, top, right - left, h - top));
        p.setBrush(QColor(50, 34, 30));
        p.drawRect(QRectF(left - 6, top - 6, right - left + 12, 8)); // the cornice
        for (double x = left + 8; x < right - 8; x += 20) {
            QLinearGradient column(x, 0, x + 9, 0);
            column.setColorAt(0, QColor(190, 150, 110));
            column.setColorAt(1, QColor(90, 66, 52));
            p.setBrush(column);
            p.drawRect(QRectF(x, top + 6, 9, h - top - 22));
        }
        for (double x : {left + 10, right - 10}) { // flags
            p.setBrush(QColor(30, 20, 20));
            p.drawRect(QRectF(x, top - 34, 1.5, 30));
            p.setBrush(QColor(190, 40, 40));
            p.drawRect(QRectF(x + 1.5, top - 34, 14, 9));
        }
        p.setBrush(QColor(30, 20, 22)); // the crowd
        for (int i = 0; i < w / 4; ++i) {
            const double x = dice.Next(w), y = h - 8 + dice.Next(6);
            p.drawEllipse(QPointF(x, y - 6), 2.2, 2.5);
            p.drawRoundedRect(QRectF(x - 3, y - 4, 6, 12), 2, 2);
        }
        break;
    }
    }
    return image;
}

// A frame on white, which the windows draw with white as the see-through colour.
QImage Frame(int w, int h, QColor key = Qt::white) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(key);
    QPainter p(&image);
    const int t = std::min({4, w / 3, h / 3});
    QLinearGradient steel(0, 0, w, h);
    steel.setColorAt(0, QColor(190, 195, 205));
    steel.setColorAt(1, QColor(70, 75, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(steel);
    QPainterPath ring;
    ring.addRect(0, 0, w, h);
    ring.addRect(t, t, w - 2 * t, h - 2 * t);
    p.drawPath(ring);
    p.setPen(QColor(230, 200, 90));
    p.setBrush(Qt::NoBrush);
    if (w > 2 * t + 1 && h > 2 * t + 1) p.drawRect(t, t, w - 2 * t - 1, h - 2 * t - 1);
    // Keep the corner pixel at the key colour when the window takes its
    // see-through colour from the lower left.
    image.setPixel(0, h - 1, key.rgb());
    return image;
}

// A brass plate with a caption, on the key colour; the caption takes the
// plate's top captionHeight rows when given, else the whole plate.
QImage Plate(int w, int h, const QString& caption, QColor key = QColor(255, 0, 255), int captionHeight = 0) {
    const int band = captionHeight > 0 ? captionHeight : h;
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(key);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    QLinearGradient brass(0, 0, 0, h);
    brass.setColorAt(0, QColor(240, 210, 120));
    brass.setColorAt(1, QColor(150, 110, 40));
    p.setPen(QColor(90, 60, 20));
    p.setBrush(brass);
    p.drawRoundedRect(QRectF(1, 1, w - 3, h - 3), 4, 4);
    if (!caption.isEmpty()) {
        QFont font = SceneryFont(std::clamp(band * 2 / 3, 8, 40));
        font.setStyleStrategy(QFont::NoAntialias);
        // The caption fits inside the plate's rim.
        while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(caption) > w - 10)
            font.setPixelSize(font.pixelSize() - 1);
        p.setFont(font);
        p.setPen(QColor(50, 30, 10));
        p.drawText(QRect(0, 0, w, band), Qt::AlignCenter, caption);
    }
    image.setPixel(0, h - 1, key.rgb());
    return image;
}

// A station: the agency's building of its type (a house, a flat, an office
// block, a tower, a compound) on a green rise under a summer sky, lit from
// the left.
QImage Station(int type) {
    QImage image = DrawScene(Scene::Land, 100, 100, "station" + std::to_string(type));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    SceneDice dice(Seed("station building" + std::to_string(type)));
    const QColor wall(224, 206, 160), shade(168, 150, 112), roof(150, 46, 34), glass(70, 96, 140);
    auto building = [&](double x, double base, double bw, double bh, bool pitched) {
        const double top = base - bh, side = bw * 0.25;
        p.setPen(QPen(QColor(60, 50, 40), 0.8));
        p.setBrush(wall);
        p.drawRect(QRectF(x, top, bw, bh));
        p.setBrush(shade); // the side in shadow
        p.drawPolygon(QPolygonF({QPointF(x + bw, top), QPointF(x + bw + side, top - side * 0.5),
                                 QPointF(x + bw + side, base - side * 0.5), QPointF(x + bw, base)}));
        p.setBrush(roof);
        if (pitched)
            p.drawPolygon(
                QPolygonF({QPointF(x - 2, top), QPointF(x + bw / 2, top - bw * 0.45),
                           QPointF(x + bw / 2 + side, top - bw * 0.45 - side * 0.5),
                           QPointF(x + bw + side + 1, top - side * 0.5), QPointF(x + bw + 2, top)}));
        else
            p.drawPolygon(QPolygonF({QPointF(x, top), QPointF(x + side, top - side * 0.5),
                                     QPointF(x + bw + side, top - side * 0.5), QPointF(x + bw, top)}));
        p.setPen(Qt::NoPen);
        for (double wy = top + 4; wy < base - 8; wy += 7)
            for (double wx = x + 3; wx < x + bw - 4; wx += 6) {
                p.setBrush(dice.Next(4) == 0 ? QColor(250, 230, 150) : glass);
                p.drawRect(QRectF(wx, wy, 3, 4));
            }
        p.setBrush(QColor(80, 56, 40));
        p.drawRect(QRectF(x + bw / 2 - 2.5, base - 8, 5, 8)); // the door
    };
    switch (type) {
    case 1: building(30, 88, 30, 24, true); break;
    case 2:
        building(14, 88, 26, 30, true);
        building(52, 90, 28, 36, true);
        break;
    case 3:
        building(8, 90, 24, 40, false);
        building(38, 88, 28, 52, false);
        building(70, 90, 20, 34, false);
        break;
    case 4:
        building(10, 90, 22, 46, false);
        building(36, 88, 26, 72, false);
        building(68, 90, 20, 54, false);
        break;
    default:
        building(6, 90, 26, 44, false);
        building(36, 88, 30, 64, false);
        building(70, 90, 22, 50, true);
        p.setPen(QPen(QColor(70, 70, 70), 1)); // the compound's fence
        for (int x = 2; x < 98; x += 4) p.drawLine(x, 92, x, 98);
        p.drawLine(1, 93, 99, 93);
        break;
    }
    // Two trees.
    for (double x : {4.0 + type, 92.0 - type}) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 50, 30));
        p.drawRect(QRectF(x - 1, 86, 2, 8));
        p.setBrush(QColor(50, 90, 40));
        p.drawEllipse(QPointF(x, 83), 5, 6);
        p.setBrush(QColor(80, 130, 60));
        p.drawEllipse(QPointF(x - 1.5, 81.5), 2.5, 3);
    }
    return image;
}

// The central bank, the building a bank robbery fights for.
QImage CentralBank() {
    QImage image = DrawScene(Scene::City, 100, 100, "central bank");
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing); // the edges fall on the same pixels both ways round
    Bank(p, 100, 100);
    return image;
}

// The market's grids write black and blue over their backgrounds, so these
// are pale: brushed light steel with the goods of the grid stencilled on it
// a shade darker, as on a warehouse wall.
QImage MarketBackdrop(const std::string& name, int w, int h, int kind) {
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    SceneDice dice(Seed(name));
    // No seams or rivets: the grid lays its rows over the picture's top edge.
    PaintBrushedSteel(p, QRect(0, 0, w, h), QColor(196, 200, 204), dice);
    p.setPen(Qt::NoPen);
    const QColor stencil(120, 128, 136, 46);
    p.setBrush(stencil);
    for (int i = 0; i < 5; ++i) {
        const int x = 10 + (i * (w - 110)) / 4 + dice.Next(20), y = 30 + dice.Next(std::max(1, h - 110));
        switch (kind) {
        case 0: // tanks: hull, tracks, turret, barrel
            p.drawRoundedRect(x, y + 30, 96, 22, 9, 9);
            p.drawRect(x + 10, y + 22, 76, 10);
            p.drawRoundedRect(x + 30, y + 10, 38, 14, 5, 5);
            p.drawRect(x + 66, y + 14, 40, 4);
            break;
        case 1: // small arms: a rifle's stock, body and barrel
            p.drawPolygon(QPolygon(
                {QPoint(x, y + 30), QPoint(x + 24, y + 24), QPoint(x + 24, y + 34), QPoint(x + 4, y + 42)}));
            p.drawRect(x + 24, y + 24, 40, 9);
            p.drawRect(x + 64, y + 26, 40, 3);
            p.drawRect(x + 38, y + 33, 6, 14);
            break;
        case 2: PaintAircraftFromAbove(p, x + 50, y + 40, 80, stencil, false, false); break; // aircraft
        case 3: // people: head and shoulders
            p.drawEllipse(x + 34, y, 24, 28);
            p.drawRoundedRect(x + 18, y + 30, 56, 40, 16, 16);
            break;
        case 4: // weapons of mass destruction: the trefoil
            for (int k = 0; k < 3; ++k) p.drawPie(x + 10, y, 70, 70, (90 + 120 * k - 30) * 16, 60 * 16);
            break;
        default: // papers and crates
            p.drawRect(x, y, 70, 50);
            p.setBrush(QColor(120, 128, 136, 30));
            p.drawRect(x + 10, y + 10, 50, 6);
            p.drawRect(x + 10, y + 24, 50, 6);
            p.setBrush(stencil);
            break;
        }
    }
    return image;
}

} // namespace

void DrawScenery(FolderWriter& folder) {
    auto scene = [&](const std::string& path, Scene kind, void (*extra)(QPainter&, int, int) = nullptr) {
        const ManifestEntry& entry = folder.Entry(path);
        QImage image = DrawScene(kind, entry.Width, entry.Height, path);
        if (extra) {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            extra(p, entry.Width, entry.Height);
        }
        folder.Picture(path, image);
    };
    auto frame = [&](const std::string& path, QColor key = Qt::white) {
        const ManifestEntry& entry = folder.Entry(path);
        folder.Picture(path, Frame(entry.Width, entry.Height, key));
    };
    auto plate = [&](const std::string& path, const QString& caption) {
        const ManifestEntry& entry = folder.Entry(path);
        folder.Picture(path, Plate(entry.Width, entry.Height, caption));
    };

    DrawScreenBackgrounds(folder);
    // Dialogs and pictures.
    scene("\\SLI\\SCR\\LOV\\bigDOL.JPG", Scene::Money);
    scene("\\SLI\\SCR\\POR\\porLAND.JPG", Scene::Land, MiddlePane);
    scene("\\SLI\\SCR\\POR\\porCITY2.JPG", Scene::Night, LightPane);
    scene("\\SLI\\SCR\\POR\\porSKY.JPG", Scene::Sky, LightPane);
    scene("\\SLI\\SCR\\POR\\coup.JPG", Scene::Palace, BriefingShade);
    scene("\\SLI\\SCR\\POR\\steal.JPG", Scene::Night, BankAtNight);
    scene("\\SLI\\SCR\\POR\\murder.JPG", Scene::Dusk, ScopeAtDusk);
    scene("\\SLI\\SCR\\POR\\porCITY.JPG", Scene::City, LightPane);
    const Scene intro[] = {Scene::Dusk, Scene::City, Scene::Sky, Scene::Night};
    for (int page = 1; page <= 4; ++page)
        scene("\\SLI\\SCR\\UVO\\UV" + std::to_string(page) + ".JPG", intro[page - 1]);
    {
        // The hub's right column: steel in a middle tone, under black captions.
        QImage column(200, 600, QImage::Format_RGB32);
        QPainter p(&column);
        SceneDice dice(Seed("hub column"));
        PaintSteel(p, column.rect(), QColor(118, 124, 134), 48, dice);
        p.end();
        folder.Picture("\\SLI\\SCR\\K00.BMP", column);
    }
    scene("\\SLI\\SCR\\BERZA.BMP", Scene::Money);
    folder.Picture("\\SLI\\SCR\\CARGOBUY.BMP", MarketBackdrop("cargo", 524, 170, 5));
    scene("\\SLI\\SCR\\TRAM.bmp", Scene::Steel);
    scene("\\SLI\\SCR\\COMram.JPG", Scene::Steel);
    scene("\\SLI\\SCR\\LABEL\\igrLAM2.BMP", Scene::Steel);

    const char* markets[] = {"alltank", "GUNS", "Abrams2", "avio1", "avojnik", "WMD", "techsec"};
    const int marketKinds[] = {0, 1, 0, 2, 3, 4, 5};
    for (int i = 0; i < 7; ++i) {
        const std::string path = std::string("\\SLI\\SCR\\") + markets[i] + ".BMP";
        const ManifestEntry& entry = folder.Entry(path);
        folder.Picture(path, MarketBackdrop(path, entry.Width, entry.Height, marketKinds[i]));
    }

    // Frames drawn with white as the see-through colour.
    for (const char* path :
         {"\\SLI\\SCR\\LABEL\\lamV2L.BMP", "\\SLI\\SCR\\BAZ\\BZlabH.BMP", "\\SLI\\SCR\\BAZ\\BZrmLEFT.BMP",
          "\\SLI\\SCR\\BAZ\\BZrmRGT.BMP", "\\SLI\\SCR\\BAZ\\bzTRAN.BMP", "\\SLI\\SCR\\LABEL\\labESC.BMP",
          "\\SLI\\SCR\\LABEL\\PRlamD.BMP", "\\SLI\\SCR\\LABEL\\PRlamL.BMP", "\\SLI\\SCR\\LABEL\\lamH1.BMP",
          "\\SLI\\SCR\\ramIGR2.bmp", "\\SLI\\SCR\\ramComDep.BMP"})
        frame(path);
    // Frames and plates whose lower left pixel is their see-through colour.
    frame("\\SLI\\SCR\\LABEL\\RAMme.BMP", QColor(255, 0, 255));
    frame("\\SLI\\SCR\\LABEL\\igrLAM1.BMP", QColor(255, 0, 255));
    frame("\\SLI\\SCR\\LABEL\\RAMigr.BMP", QColor(255, 0, 255));
    plate("\\SLI\\SCR\\LABEL\\LUK.BMP", "");
    {
        // The escort screen draws the selected unit's card at 20 pixels in
        // and 20 down: the sign stands in the band above it.
        const ManifestEntry& entry = folder.Entry("\\SLI\\SCR\\LABEL\\PRbox.BMP");
        folder.Picture(entry.Path, Plate(entry.Width, entry.Height, "ESCORT", QColor(255, 0, 255), 20));
    }

    // Button glyphs of the station command.
    {
        QImage establish = Plate(24, 24, "+", QColor(192, 192, 192));
        QImage visit = Station(2).scaled(24, 24);
        folder.Picture("\\SLI\\SCR\\BT\\nESTABLISH.BMP", establish);
        folder.Picture("\\SLI\\SCR\\BT\\nVISIT.BMP", visit);
    }

    // Money.
    for (const char* name : {"GREENdolar", "REDdolar", "GREENdolarM", "REDdolarM"}) {
        const std::string path = std::string("\\SLI\\SCR\\LOV\\") + name + ".BMP";
        const ManifestEntry& entry = folder.Entry(path);
        const QColor tint = name[0] == 'G' ? QColor(70, 150, 80) : QColor(190, 60, 50);
        folder.Picture(path, BanknotePicture(entry.Width, entry.Height, "", tint));
    }
    folder.Picture("\\SLI\\SCR\\LOV\\D100.JPG", BanknotePicture(100, 100, "100", QColor(70, 150, 80)));
    folder.Picture("\\SLI\\SCR\\LOV\\dol5000.JPG", BanknotePicture(120, 60, "5000", QColor(90, 140, 70)));
    const char* notes[] = {"10", "100", "1000", "10000", "100000"};
    const QColor tints[] = {{110, 160, 90}, {70, 150, 80}, {60, 120, 140}, {140, 100, 60}, {130, 70, 130}};
    for (int i = 0; i < 5; ++i)
        folder.Picture(std::string("\\SLI\\SCR\\LOV\\DOL") + notes[i] + ".JPG",
                       BanknotePicture(200, 90, notes[i], tints[i]));

    for (int type = 1; type <= 5; ++type)
        folder.Picture("\\SLI\\SCR\\BAZ\\B" + std::to_string(type) + ".JPG", Station(type));
    folder.Picture("\\SLI\\SCR\\BAZ\\B20.JPG", CentralBank());

    for (int a = 0; a <= 5; ++a)
        for (int b = 0; b <= 5; ++b) {
            const std::string pair = std::to_string(a) + std::to_string(b);
            folder.Picture("\\SLI\\SCR\\LET\\AV" + pair + ".BMP", FlightPicture(a, b, false));
            folder.Picture("\\SLI\\SCR\\LET\\RAV" + pair + ".BMP", FlightPicture(a, b, true));
        }
    for (int k = 1; k <= 3; ++k)
        folder.Picture("\\SLI\\SCR\\LET\\EN" + std::to_string(k) + ".BMP", EnemyPicture(k));
}
