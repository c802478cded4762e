#include "scenery.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdint>
#include <functional>

namespace {

// Repeatable pseudo-random numbers for the drawings.
class Dice {
  public:
    explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
    int Next(int n) {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(n));
    }

  private:
    std::uint32_t state_;
};

std::uint32_t Seed(const std::string& text) {
    std::uint32_t h = 2166136261u;
    for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

QFont Font(int pixels, bool bold = true) {
    QFont font("Liberation Sans");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void Sky(QPainter& p, int w, int h, QColor top, QColor bottom) {
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(0, 0, w, h, g);
}

void Clouds(QPainter& p, int w, int h, Dice& dice) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        const int x = dice.Next(w), y = dice.Next(std::max(1, h / 2)), r = 10 + dice.Next(30);
        p.setBrush(QColor(255, 255, 255, 40 + dice.Next(60)));
        for (int k = 0; k < 4; ++k) p.drawEllipse(QPoint(x + k * r / 2, y + (k % 2) * r / 4), r, r / 2);
    }
}

void Skyline(QPainter& p, int w, int h, Dice& dice, QColor colour, int base) {
    p.setPen(Qt::NoPen);
    for (int x = 0; x < w;) {
        const int bw = 14 + dice.Next(40), bh = h / 8 + dice.Next(h / 3 + 1);
        p.setBrush(colour);
        p.drawRect(x, base - bh, bw, bh + (h - base));
        p.setBrush(QColor(255, 220, 120, 150));
        for (int wy = base - bh + 6; wy < base - 6; wy += 9)
            for (int wx = x + 4; wx < x + bw - 4; wx += 7)
                if (dice.Next(3) == 0) p.drawRect(wx, wy, 3, 4);
        x += bw + dice.Next(4);
    }
}

void Hills(QPainter& p, int w, int h, Dice& dice, QColor colour, int base) {
    QPainterPath path(QPointF(0, h));
    for (int x = 0; x <= w; x += 20) path.lineTo(x, base - dice.Next(h / 6 + 1));
    path.lineTo(w, h);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

void Plane(QPainter& p, double x, double y, double size, QColor colour, bool facingLeft = false) {
    p.save();
    p.translate(x, y);
    if (facingLeft) p.scale(-1, 1);
    p.scale(size / 40.0, size / 40.0);
    p.setPen(QPen(colour.darker(180), 1));
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(-20, -3, 40, 6), 3, 3);
    p.drawPolygon(QPolygonF({QPointF(-2, 0), QPointF(-10, -14), QPointF(-6, -14), QPointF(6, 0)}));
    p.drawPolygon(QPolygonF({QPointF(-2, 0), QPointF(-10, 14), QPointF(-6, 14), QPointF(6, 0)}));
    p.drawPolygon(QPolygonF({QPointF(-18, 0), QPointF(-22, -8), QPointF(-16, -2)}));
    p.restore();
}

void Vignette(QPainter& p, int w, int h) {
    QRadialGradient g(w / 2.0, h / 2.0, std::max(w, h) * 0.7);
    g.setColorAt(0.6, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, 140));
    p.fillRect(0, 0, w, h, g);
}

// A lattice tower over the skyline.
void Tower(QPainter& p, int w, int h) {
    const double base = h, top = h * 0.25, x = w * 0.72;
    p.setPen(QPen(QColor(20, 20, 35), 2));
    p.setBrush(QColor(20, 20, 35));
    p.drawPolygon(
        QPolygonF({QPointF(x - 40, base), QPointF(x - 4, top), QPointF(x + 4, top), QPointF(x + 40, base)}));
    // The arch between its legs shows the sky.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(226, 128, 72));
    p.drawChord(QRectF(x - 26, base - 44, 52, 88), 0, 180 * 16);
    p.setPen(QPen(QColor(20, 20, 35), 1));
    for (double y = top + 20; y < base; y += 18) p.drawLine(QPointF(x - 30, y), QPointF(x + 30, y));
}

// A bank's front with its columns and name.
void Bank(QPainter& p, int w, int h) {
    const int left = w / 4, right = w * 3 / 4, top = h / 3;
    p.setPen(QPen(QColor(40, 40, 50), 1));
    p.setBrush(QColor(170, 165, 150));
    p.drawRect(left, top, right - left, h - top);
    p.drawPolygon(QPolygon({QPoint(left - 10, top), QPoint(w / 2, top - h / 8), QPoint(right + 10, top)}));
    p.setBrush(QColor(130, 125, 115));
    for (int x = left + 12; x < right - 12; x += (right - left) / 6)
        p.drawRect(x, top + 22, 10, h - top - 22);
    p.setFont(QFont("Liberation Sans", 12, QFont::Bold));
    p.setPen(QColor(40, 40, 50));
    p.drawText(QRect(left, top + 2, right - left, 18), Qt::AlignCenter, "BANK");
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

// The scenes of the backgrounds.
enum class Scene { Dusk, City, Night, Land, Office, Money, Sky, Steel, Palace };

QImage DrawScene(Scene scene, int w, int h, const std::string& name) {
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Dice dice(Seed(name));
    switch (scene) {
    case Scene::Dusk:
        Sky(p, w, h, QColor(40, 50, 110), QColor(230, 130, 70));
        Clouds(p, w, h, dice);
        Skyline(p, w, h, dice, QColor(30, 30, 50), h);
        break;
    case Scene::City:
        Sky(p, w, h, QColor(120, 150, 190), QColor(200, 200, 210));
        Skyline(p, w, h, dice, QColor(90, 95, 110), h * 3 / 4);
        Skyline(p, w, h, dice, QColor(50, 55, 70), h);
        break;
    case Scene::Night:
        Sky(p, w, h, QColor(5, 10, 40), QColor(40, 30, 70));
        for (int i = 0; i < w * h / 900; ++i)
            p.fillRect(dice.Next(w), dice.Next(h / 2), 1, 1, QColor(230, 230, 255));
        Skyline(p, w, h, dice, QColor(15, 15, 25), h);
        break;
    case Scene::Land:
        Sky(p, w, h, QColor(150, 190, 230), QColor(230, 220, 190));
        Hills(p, w, h, dice, QColor(120, 130, 80), h * 2 / 3);
        Hills(p, w, h, dice, QColor(90, 100, 55), h * 5 / 6);
        break;
    case Scene::Office: {
        QLinearGradient wall(0, 0, w, h);
        wall.setColorAt(0, QColor(90, 70, 50));
        wall.setColorAt(1, QColor(40, 30, 25));
        p.fillRect(0, 0, w, h, wall);
        p.setPen(QPen(QColor(120, 95, 70), 1));
        for (int x = 0; x < w; x += 40) p.drawLine(x, 0, x, h);
        p.fillRect(w / 10, h / 8, w / 3, h / 3, QColor(70, 110, 150));
        p.setPen(QPen(QColor(160, 130, 80), 6));
        p.setBrush(Qt::NoBrush);
        p.drawRect(w / 10, h / 8, w / 3, h / 3);
        Vignette(p, w, h);
        break;
    }
    case Scene::Money: {
        Sky(p, w, h, QColor(20, 70, 40), QColor(10, 35, 20));
        p.setPen(QPen(QColor(60, 130, 80, 120), 1));
        for (int x = -h; x < w; x += 12) p.drawLine(x, 0, x + h, h);
        p.setFont(Font(std::max(12, h / 3)));
        p.setPen(QColor(90, 170, 110, 90));
        p.drawText(QRect(0, 0, w, h), Qt::AlignCenter, "$");
        break;
    }
    case Scene::Sky:
        Sky(p, w, h, QColor(40, 90, 170), QColor(170, 200, 235));
        Clouds(p, w, h, dice);
        Clouds(p, w, h, dice);
        break;
    case Scene::Steel: {
        Sky(p, w, h, QColor(100, 105, 115), QColor(55, 58, 66));
        p.setPen(QPen(QColor(140, 145, 155), 1));
        for (int y = 0; y < h; y += 24)
            for (int x = (y / 24) % 2 * 12; x < w; x += 24) p.drawEllipse(QPoint(x, y), 1, 1);
        break;
    }
    case Scene::Palace:
        Sky(p, w, h, QColor(90, 40, 40), QColor(200, 120, 60));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 40, 35));
        p.drawRect(w / 5, h / 2, w * 3 / 5, h / 2);
        p.drawEllipse(QPoint(w / 2, h / 2), w / 8, h / 6);
        for (int x = w / 5 + 10; x < w * 4 / 5; x += 24)
            p.fillRect(x, h / 2 + 10, 8, h / 2 - 20, QColor(90, 70, 60));
        break;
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

// A brass plate with a caption, on the key colour.
QImage Plate(int w, int h, const QString& caption, QColor key = QColor(255, 0, 255)) {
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
        QFont font = Font(std::clamp(h * 2 / 3, 8, 40));
        font.setStyleStrategy(QFont::NoAntialias);
        // The caption fits inside the plate's rim.
        while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(caption) > w - 10)
            font.setPixelSize(font.pixelSize() - 1);
        p.setFont(font);
        p.setPen(QColor(50, 30, 10));
        p.drawText(QRect(0, 0, w, h), Qt::AlignCenter, caption);
    }
    image.setPixel(0, h - 1, key.rgb());
    return image;
}

QImage Banknote(int w, int h, const QString& value, QColor tint) {
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient paper(0, 0, w, h);
    paper.setColorAt(0, tint.lighter(160));
    paper.setColorAt(1, tint);
    p.fillRect(0, 0, w, h, paper);
    p.setPen(QPen(tint.darker(200), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(3, 3, w - 7, h - 7);
    p.drawEllipse(QPointF(w / 2.0, h / 2.0), h / 3.0, h / 3.0);
    p.setFont(Font(std::max(8, h / 4)));
    p.drawText(QRect(6, 4, w / 3, h / 3), Qt::AlignLeft | Qt::AlignTop, value);
    p.drawText(QRect(w * 2 / 3 - 6, h * 2 / 3 - 4, w / 3, h / 3), Qt::AlignRight | Qt::AlignBottom, value);
    p.drawText(QRect(0, 0, w, h), Qt::AlignCenter, "$");
    return image;
}

QImage Station(int type) {
    QImage image = DrawScene(Scene::Land, 100, 100, "station" + std::to_string(type));
    QPainter p(&image);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    const QColor wall(220, 200, 150), roof(150, 40, 30);
    for (int i = 0; i < type; ++i) {
        const int bw = 18 + type * 3, bh = 20 + type * 10 - i * 6, x = 6 + i * (86 / type), y = 90 - bh;
        p.setBrush(wall);
        p.drawRect(x, y, bw, bh);
        p.setBrush(roof);
        p.drawPolygon(QPolygon({QPoint(x - 2, y), QPoint(x + bw / 2, y - 10), QPoint(x + bw + 2, y)}));
        p.setBrush(QColor(60, 80, 120));
        for (int wy = y + 5; wy < y + bh - 6; wy += 9)
            p.drawRect(x + 4, wy, 4, 5), p.drawRect(x + bw - 8, wy, 4, 5);
    }
    if (type == 5) p.setBrush(QColor(90, 120, 60)), p.drawRect(1, 88, 98, 11);
    return image;
}

// The central bank, the building a bank robbery fights for.
QImage CentralBank() {
    QImage image = DrawScene(Scene::City, 100, 100, "central bank");
    QPainter p(&image);
    Bank(p, 100, 100);
    return image;
}

// A flight sprite: the agency's cargo planes and escort aircraft in formation.
QImage Flight(int cargo, int escort, bool facingLeft) {
    QImage image(110, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < cargo; ++i) {
        const double x = facingLeft ? 85 - i * 14 : 25 + i * 14;
        Plane(p, x, 18 + (i % 2) * 10, 26, QColor(120, 128, 145), facingLeft);
    }
    for (int i = 0; i < escort; ++i) {
        const double x = facingLeft ? 90 - i * 16 : 20 + i * 16;
        Plane(p, x, 46, 16, QColor(60, 90, 50), facingLeft);
    }
    return image;
}

QImage Enemy(int k) {
    QImage image(60, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    Plane(p, 30, 15, 24 + k * 4, QColor(150 + k * 30, 40, 40), true);
    return image;
}

// A market grid background: a tinted scene with the silhouettes of its goods.
QImage MarketBackdrop(const std::string& name, int w, int h, int kind) {
    QImage image = DrawScene(Scene::Steel, w, h, name);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 28));
    Dice dice(Seed(name));
    for (int i = 0; i < 6; ++i) {
        const int x = 20 + dice.Next(std::max(1, w - 120)), y = 20 + dice.Next(std::max(1, h - 80));
        switch (kind) {
        case 0: p.drawRoundedRect(x, y + 20, 90, 24, 8, 8), p.drawRect(x + 30, y + 8, 40, 14); break; // tanks
        case 1: p.drawRect(x, y + 20, 80, 8), p.drawRect(x, y + 28, 16, 18); break;                   // guns
        case 2: Plane(p, x + 40, y + 30, 70, QColor(255, 255, 255, 28)); break;              // aircraft
        case 3: p.drawEllipse(x + 30, y, 20, 24), p.drawRect(x + 20, y + 24, 40, 40); break; // people
        case 4: p.drawEllipse(x + 10, y, 50, 50); break; // mass destruction
        default: p.drawRect(x, y, 50, 64); break;        // papers
        }
    }
    return image;
}

QImage Logo() {
    const QColor key(255, 0, 255);
    QImage image(260, 90, QImage::Format_RGB32);
    image.fill(key);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    QFont font = Font(46);
    font.setStyleStrategy(QFont::NoAntialias);
    p.setFont(font);
    p.setPen(QColor(20, 20, 20));
    p.drawText(QRect(3, 3, 260, 60), Qt::AlignCenter, "KARVOSSA");
    p.setPen(QColor(250, 200, 40));
    p.drawText(QRect(0, 0, 260, 60), Qt::AlignCenter, "KARVOSSA");
    QFont small = Font(13);
    small.setStyleStrategy(QFont::NoAntialias);
    p.setFont(small);
    p.setPen(QColor(230, 230, 230));
    p.drawText(QRect(0, 60, 260, 24), Qt::AlignCenter, "agency - trade - conflict");
    return image;
}

// An office with the world map on its wall.
QImage OfficeWithMap(int w, int h, const std::string& name, const QImage& worldMap) {
    QImage image = DrawScene(Scene::Office, w, h, name);
    QPainter p(&image);
    const QRect wall(w / 10, h / 8, w / 3, h / 3);
    p.drawImage(wall, worldMap.scaled(wall.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    p.setPen(QPen(QColor(160, 130, 80), 6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(wall);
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
    auto office = [&](const std::string& path) {
        const ManifestEntry& entry = folder.Entry(path);
        folder.Picture(path,
                       OfficeWithMap(entry.Width, entry.Height, path, folder.Written("\\SLI\\SCR\\K10.BMP")));
    };
    auto frame = [&](const std::string& path, QColor key = Qt::white) {
        const ManifestEntry& entry = folder.Entry(path);
        folder.Picture(path, Frame(entry.Width, entry.Height, key));
    };
    auto plate = [&](const std::string& path, const QString& caption) {
        const ManifestEntry& entry = folder.Entry(path);
        folder.Picture(path, Plate(entry.Width, entry.Height, caption));
    };

    // Full screens.
    scene("\\SLI\\SCR\\FULL\\paris.bmp", Scene::Dusk, Tower);
    scene("\\SLI\\SCR\\FULL\\grad4.JPG", Scene::City);
    scene("\\SLI\\SCR\\FULL\\grad3.JPG", Scene::Night);
    scene("\\SLI\\SCR\\FULL\\GRAD2.JPG", Scene::City);
    office("\\SLI\\SCR\\FULL\\MISSION.JPG");
    scene("\\SLI\\SCR\\FULL\\NEBOhel.JPG", Scene::Sky);
    scene("\\SLI\\SCR\\FULL\\city4ads.JPG", Scene::City);
    scene("\\SLI\\SCR\\FULL\\ZEMazi.JPG", Scene::Land);
    scene("\\SLI\\SCR\\FULL\\skyADS.JPG", Scene::Sky);
    office("\\SLI\\SCR\\cupa.JPG");
    scene("\\SLI\\SCR\\BAZA1.JPG", Scene::Steel);
    // Dialogs and pictures.
    scene("\\SLI\\SCR\\FULL\\NEBO1.JPG", Scene::Sky);
    scene("\\SLI\\SCR\\NEBO.jpg", Scene::Sky);
    scene("\\SLI\\SCR\\LOV\\bigDOL.JPG", Scene::Money);
    scene("\\SLI\\SCR\\POR\\porLAND.JPG", Scene::Land);
    scene("\\SLI\\SCR\\POR\\porCITY2.JPG", Scene::Night);
    scene("\\SLI\\SCR\\POR\\porSKY.JPG", Scene::Sky);
    scene("\\SLI\\SCR\\POR\\coup.JPG", Scene::Palace);
    scene("\\SLI\\SCR\\POR\\steal.JPG", Scene::Night, Bank);
    scene("\\SLI\\SCR\\POR\\murder.JPG", Scene::Dusk, Scope);
    scene("\\SLI\\SCR\\POR\\porCITY.JPG", Scene::City);
    const Scene intro[] = {Scene::Dusk, Scene::City, Scene::Sky, Scene::Night};
    for (int page = 1; page <= 4; ++page)
        scene("\\SLI\\SCR\\UVO\\UV" + std::to_string(page) + ".JPG", intro[page - 1]);
    scene("\\SLI\\SCR\\K00.BMP", Scene::Steel);
    scene("\\SLI\\SCR\\BERZA.BMP", Scene::Money);
    scene("\\SLI\\SCR\\CARGOBUY.BMP", Scene::Steel);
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
    plate("\\SLI\\SCR\\LABEL\\PRbox.BMP", "ESCORT");
    folder.Picture("\\SLI\\SCR\\LABEL\\LOGO.BMP", Logo());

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
        folder.Picture(path, Banknote(entry.Width, entry.Height, "", tint));
    }
    folder.Picture("\\SLI\\SCR\\LOV\\D100.JPG", Banknote(100, 100, "100", QColor(70, 150, 80)));
    folder.Picture("\\SLI\\SCR\\LOV\\dol5000.JPG", Banknote(120, 60, "5000", QColor(90, 140, 70)));
    const char* notes[] = {"10", "100", "1000", "10000", "100000"};
    const QColor tints[] = {{110, 160, 90}, {70, 150, 80}, {60, 120, 140}, {140, 100, 60}, {130, 70, 130}};
    for (int i = 0; i < 5; ++i)
        folder.Picture(std::string("\\SLI\\SCR\\LOV\\DOL") + notes[i] + ".JPG",
                       Banknote(200, 90, notes[i], tints[i]));

    for (int type = 1; type <= 5; ++type)
        folder.Picture("\\SLI\\SCR\\BAZ\\B" + std::to_string(type) + ".JPG", Station(type));
    folder.Picture("\\SLI\\SCR\\BAZ\\B20.JPG", CentralBank());

    for (int a = 0; a <= 5; ++a)
        for (int b = 0; b <= 5; ++b) {
            const std::string pair = std::to_string(a) + std::to_string(b);
            folder.Picture("\\SLI\\SCR\\LET\\AV" + pair + ".BMP", Flight(a, b, false));
            folder.Picture("\\SLI\\SCR\\LET\\RAV" + pair + ".BMP", Flight(a, b, true));
        }
    for (int k = 1; k <= 3; ++k) folder.Picture("\\SLI\\SCR\\LET\\EN" + std::to_string(k) + ".BMP", Enemy(k));
}
