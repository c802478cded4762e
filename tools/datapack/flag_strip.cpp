#include "flag_strip.h"

#include "core/country_record.h"

#include <QPainter>
#include <QPolygon>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

// Each country's design: tokens of a kind, a colon and colours, drawn in order.
//   F fill; H, V equal stripes; N Nordic cross (field, cross, inner cross);
//   D large disc; O small disc; o lower half of a small disc; T hoist
//   triangle; A, a arrowheads; C canton; K canton with a cross; U the British
//   canton; X, x saltire; P, p cross; + short cross; * star; s star at the fly;
//   c star in the canton; ( crescent; E emblem; L hoist band; R rhombus;
//   Q quarters; Z diagonal band; - thin bar.
const char* const Designs[] = {
    "",
    "N:rwb",                   // 1 Norway
    "N:by",                    // 2 Sweden
    "N:wb",                    // 3 Finland
    "N:rw",                    // 4 Denmark
    "V:bwr",                   // 5 France
    "H:kry",                   // 6 Germany
    "V:kyr",                   // 7 Belgium
    "H:rwb",                   // 8 Netherlands
    "F:b X:w x:r P:w p:r",     // 9 Great Britain
    "V:gwo",                   // 10 Ireland
    "H:ryyr E:r",              // 11 Spain
    "V:ggrrr O:y",             // 12 Portugal
    "V:gwr",                   // 13 Italy
    "H:lwlwlwlwl K:lw",        // 14 Greece
    "H:bwr *:r",               // 15 Yugoslavia
    "H:wgr",                   // 16 Bulgaria
    "V:byr",                   // 17 Romania
    "H:rwg",                   // 18 Hungary
    "H:rwr",                   // 19 Austria
    "F:r +:w",                 // 20 Switzerland
    "H:ly",                    // 21 Ukraina
    "H:rrg L:w",               // 22 Belarus
    "H:lkw",                   // 23 Estonia
    "H:mmwmm",                 // 24 Latvia
    "H:ygr",                   // 25 Lithuania
    "H:wbr",                   // 26 Russia
    "H:wr T:b",                // 27 Chech Rep
    "H:wr",                    // 28 Poland
    "H:rwrwrwrwrwrwr C:b",     // 29 United States
    "V:gwr O:m",               // 30 Mexico
    "V:lwl O:g",               // 31 Guatemala
    "H:bwb O:y",               // 32 El Salvador
    "H:rbbbbbbbbbr O:w",       // 33 Belize
    "H:bwb *:b",               // 34 Honduras
    "H:bwb O:l",               // 35 Nicaragua
    "H:bwrrwb",                // 36 Costa Rica
    "Q:wrbw",                  // 37 Panama
    "H:bwbwb T:r",             // 38 Cuba
    "V:rwwr *:r",              // 39 Canada
    "F:g X:y",                 // 40 Jamaica
    "H:br E:w",                // 41 Haiti
    "Q:brrb P:w",              // 42 Dominicana
    "H:lyl T:k",               // 43 Bahamas
    "H:ybr *:w",               // 44 Venezuela
    "H:yybr",                  // 45 Colombia
    "F:g A:y a:r",             // 46 Guyana
    "H:gwrrrwg *:y",           // 47 Suriname
    "F:b U s:r",               // 48 New Zealend
    "H:yybr O:m",              // 49 Ecuador
    "V:rwr",                   // 50 Peru
    "F:g R:y O:b",             // 51 Brazil
    "H:ryg",                   // 52 Bolivia
    "H:rwb O:l",               // 53 Paraguay
    "H:wr C:b",                // 54 Chile
    "H:lwl O:y",               // 55 Argentina
    "H:wlwlwlwlw C:w",         // 56 Uruguay
    "F:r (:w",                 // 57 Turkey
    "H:rwk *:g",               // 58 Syria
    "H:wbwwwbw *:b",           // 59 Israel
    "H:kwg T:r",               // 60 Jordan
    "H:rwk E:g",               // 61 Iraq
    "F:g -:w",                 // 62 Saudi Arabia
    "H:gwr T:k",               // 63 Kuwait
    "H:rwk",                   // 64 Yemen
    "H:wrg L:r",               // 65 Oman
    "H:gwr O:r",               // 66 Iran
    "H:gwk L:r",               // 67 Emirates
    "H:lwg (:w",               // 68 Uzbekistan
    "H:rwg O:y",               // 69 Tajikistan
    "F:g L:m (:w",             // 70 Turkmenistan
    "H:lrg (:w",               // 71 Azerbejdzan
    "F:l O:y",                 // 72 Kazakhstan
    "V:krg O:w",               // 73 Afghanistan
    "F:g L:w (:w",             // 74 Pakistan
    "H:owg O:b",               // 75 India
    "F:m L:o",                 // 76 Sri Lanka
    "F:g D:r",                 // 77 Bangladesh
    "H:ygr *:w",               // 78 Burma
    "H:rwbbwr",                // 79 Thailand
    "H:brrb E:w",              // 80 Cambodia
    "F:r *:y",                 // 81 Vietnam
    "H:br T:w",                // 82 Philipines
    "F:r c:y",                 // 83 China
    "V:rlr",                   // 84 Mongolia
    "F:r C:b",                 // 85 Taiwan
    "F:w O:r o:b",             // 86 South Korea
    "H:bwrrrwb O:w",           // 87 North Korea
    "F:w D:r",                 // 88 Japan
    "H:rwrwrwrwrwrwr C:b (:y", // 89 Malaysia
    "H:rw",                    // 90 Indonesia
    "F:b U s:w",               // 91 Australia
    "F:r *:g",                 // 92 Morocco
    "V:gw (:r",                // 93 Algeria
    "F:r O:w (:r",             // 94 Tunisia
    "H:rkkg (:w",              // 95 Libya
    "H:rwk O:y",               // 96 Egypt
    "F:g (:y",                 // 97 Mauritania
    "V:gyr",                   // 98 Mali
    "H:owg O:o",               // 99 Niger
    "V:nyr",                   // 100 Chad
    "H:rwk T:g",               // 101 Sudan
    "H:gyr O:b",               // 102 Ethiopia
    "F:l *:w",                 // 103 Somalia
    "V:ryg",                   // 104 Guinea
    "H:ryg *:k",               // 105 Ghana
    "V:gwg",                   // 106 Nigeria
    "V:gry *:y",               // 107 Cameron
    "F:g O:y",                 // 108 Congo
    "H:kkwrrwgg E:r",          // 109 Kenya
    "F:g Z:k",                 // 110 Tanzania
    "H:gwkwy T:r",             // 111 Mozambique
    "H:rk O:y",                // 112 Angola
    "F:g E:o",                 // 113 Zambia
    "F:b Z:r *:y",             // 114 Namibia
    "H:llwkwll",               // 115 Botswana
    "H:rrwggwbb T:k",          // 116 South Africa
    "H:rg L:w",                // 117 Madagascar
};
static_assert(sizeof(Designs) / sizeof(Designs[0]) == MaxCountries + 1);

QColor Colour(char letter) {
    switch (letter) {
    case 'r': return {200, 16, 46};
    case 'w': return {255, 255, 255};
    case 'b': return {0, 46, 150};
    case 'n': return {0, 28, 96};
    case 'l': return {90, 160, 222};
    case 'g': return {0, 130, 64};
    case 'y': return {252, 206, 22};
    case 'k': return {24, 24, 24};
    case 'o': return {255, 128, 0};
    case 'm': return {130, 22, 44};
    }
    throw std::runtime_error(std::string("no flag colour ") + letter);
}

// A five-pointed star the size of a flag's emblem, pixel by pixel.
void Star(QPainter& p, double cx, double cy, const QColor& colour) {
    const char* const rows[] = {"..#..", "#####", ".###.", ".#.#."};
    const int left = static_cast<int>(std::lround(cx)) - 2, top = static_cast<int>(std::lround(cy)) - 2;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            if (rows[y][x] == '#') p.fillRect(left + x, top + y, 1, 1, colour);
}

void Disc(QPainter& p, double cx, double cy, double r, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QPointF(cx, cy), r, r);
}

void Stripes(QPainter& p, const std::string& colours, bool horizontal) {
    const int n = static_cast<int>(colours.size());
    for (int i = 0; i < n; ++i) {
        if (horizontal) {
            const int top = i * FlagHeight / n, bottom = (i + 1) * FlagHeight / n;
            p.fillRect(0, top, FlagWidth, bottom - top, Colour(colours[i]));
        } else {
            const int left = i * FlagWidth / n, right = (i + 1) * FlagWidth / n;
            p.fillRect(left, 0, right - left, FlagHeight, Colour(colours[i]));
        }
    }
}

void BritishCanton(QPainter& p, int w, int h) {
    p.fillRect(0, 0, w, h, Colour('b'));
    p.setPen(QPen(Colour('w'), 2));
    p.drawLine(0, 0, w - 1, h - 1);
    p.drawLine(0, h - 1, w - 1, 0);
    p.fillRect(w / 2 - 1, 0, 3, h, Colour('w'));
    p.fillRect(0, h / 2 - 1, w, 3, Colour('w'));
    p.fillRect(w / 2, 0, 1, h, Colour('r'));
    p.fillRect(0, h / 2, w, 1, Colour('r'));
}

void DrawToken(QPainter& p, char kind, const std::string& c) {
    const double cx = FlagWidth / 2.0, cy = FlagHeight / 2.0;
    switch (kind) {
    case 'F': p.fillRect(0, 0, FlagWidth, FlagHeight, Colour(c[0])); break;
    case 'H': Stripes(p, c, true); break;
    case 'V': Stripes(p, c, false); break;
    case 'N':
        p.fillRect(0, 0, FlagWidth, FlagHeight, Colour(c[0]));
        p.fillRect(5, 0, 3, FlagHeight, Colour(c[1]));
        p.fillRect(0, 5, FlagWidth, 3, Colour(c[1]));
        if (c.size() > 2)
            p.fillRect(6, 0, 1, FlagHeight, Colour(c[2])), p.fillRect(0, 6, FlagWidth, 1, Colour(c[2]));
        break;
    case 'D': Disc(p, cx, cy, 4, Colour(c[0])); break;
    case 'O': Disc(p, cx, cy, 2.5, Colour(c[0])); break;
    case 'o':
        p.setPen(Qt::NoPen);
        p.setBrush(Colour(c[0]));
        p.drawPie(QRectF(cx - 2.5, cy - 2.5, 5, 5), 180 * 16, 180 * 16);
        break;
    case 'T':
    case 'A':
    case 'a': {
        const double reach = kind == 'T' ? FlagWidth * 0.4 : kind == 'A' ? FlagWidth : FlagWidth * 0.5;
        const double inset = kind == 'a' ? 2 : 0;
        p.setPen(Qt::NoPen);
        p.setBrush(Colour(c[0]));
        p.drawPolygon(QPolygonF({QPointF(0, inset), QPointF(reach, cy), QPointF(0, FlagHeight - inset)}));
        break;
    }
    case 'C': p.fillRect(0, 0, 8, 7, Colour(c[0])); break;
    case 'K':
        p.fillRect(0, 0, 8, 7, Colour(c[0]));
        p.fillRect(3, 0, 2, 7, Colour(c[1]));
        p.fillRect(0, 3, 8, 1, Colour(c[1]));
        break;
    case 'U': BritishCanton(p, 10, 7); break;
    case 'X':
    case 'x':
        p.setPen(QPen(Colour(c[0]), kind == 'X' ? 3 : 1));
        p.drawLine(0, 0, FlagWidth - 1, FlagHeight - 1);
        p.drawLine(0, FlagHeight - 1, FlagWidth - 1, 0);
        break;
    case 'P':
        p.fillRect(8, 0, 4, FlagHeight, Colour(c[0])), p.fillRect(0, 5, FlagWidth, 3, Colour(c[0]));
        break;
    case 'p':
        p.fillRect(9, 0, 2, FlagHeight, Colour(c[0])), p.fillRect(0, 6, FlagWidth, 1, Colour(c[0]));
        break;
    case '+': p.fillRect(9, 3, 2, 7, Colour(c[0])), p.fillRect(6, 5, 8, 3, Colour(c[0])); break;
    case '*': Star(p, cx, cy, Colour(c[0])); break;
    case 's': Star(p, FlagWidth - 5, cy, Colour(c[0])); break;
    case 'c': Star(p, 4, 3.5, Colour(c[0])); break;
    case '(': {
        const QColor field = QColor::fromRgb(p.device() ? static_cast<QImage*>(p.device())->pixel(1, 1) : 0);
        Disc(p, cx - 1, cy, 3.2, Colour(c[0]));
        Disc(p, cx, cy, 2.6, field);
        p.fillRect(static_cast<int>(cx) + 2, static_cast<int>(cy) - 1, 2, 2, Colour(c[0]));
        break;
    }
    case 'E': p.fillRect(8, 4, 4, 5, Colour(c[0])); break;
    case 'L': p.fillRect(0, 0, 5, FlagHeight, Colour(c[0])); break;
    case 'R':
        p.setPen(Qt::NoPen);
        p.setBrush(Colour(c[0]));
        p.drawPolygon(QPolygonF(
            {QPointF(cx, 1), QPointF(FlagWidth - 2, cy), QPointF(cx, FlagHeight - 1), QPointF(2, cy)}));
        break;
    case 'Q':
        p.fillRect(0, 0, 10, 6, Colour(c[0])), p.fillRect(10, 0, 10, 6, Colour(c[1]));
        p.fillRect(0, 6, 10, 7, Colour(c[2])), p.fillRect(10, 6, 10, 7, Colour(c[3]));
        break;
    case 'Z':
        p.setPen(QPen(Colour(c[0]), 4));
        p.drawLine(0, FlagHeight, FlagWidth, 0);
        break;
    case '-': p.fillRect(3, 9, 14, 1, Colour(c[0])); break;
    default: throw std::runtime_error(std::string("no flag token ") + kind);
    }
}

// The cells no country uses.
QImage PlainFlag() {
    QImage flag(FlagWidth, FlagHeight, QImage::Format_RGB32);
    flag.fill(QColor(236, 236, 236));
    QPainter p(&flag);
    p.setPen(QColor(150, 150, 150));
    p.drawRect(0, 0, FlagWidth - 1, FlagHeight - 1);
    return flag;
}

} // namespace

QImage DrawFlag(int country) {
    QImage flag(FlagWidth, FlagHeight, QImage::Format_RGB32);
    flag.fill(Qt::white);
    QPainter p(&flag);
    p.setRenderHint(QPainter::Antialiasing, false);
    std::istringstream tokens(Designs[country]);
    std::string token;
    while (tokens >> token) {
        const std::size_t colon = token.find(':');
        DrawToken(p, token[0], colon == std::string::npos ? std::string() : token.substr(colon + 1));
    }
    // A thin dark edge so that white flags stand out on yellow.
    p.setPen(QColor(60, 60, 60));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, FlagWidth - 1, FlagHeight - 1);
    return flag;
}

QImage DrawFlagStrip() {
    QImage strip((FlagWidth + 1) * FlagColumns - 1, (FlagHeight + 1) * FlagRows - 1, QImage::Format_RGB32);
    strip.fill(Qt::white);
    QPainter p(&strip);
    std::vector<bool> used(FlagRows * FlagColumns, false);
    for (int k = 1; k <= MaxCountries; ++k) {
        const int cell = Countries[k].FlagNumber - 1;
        if (cell < 0 || cell >= FlagRows * FlagColumns || used[cell])
            throw std::runtime_error("country " + std::to_string(k) + " has no flag cell of its own");
        used[cell] = true;
        p.drawImage((FlagWidth + 1) * (cell % FlagColumns), (FlagHeight + 1) * (cell / FlagColumns),
                    DrawFlag(k));
    }
    const QImage plain = PlainFlag();
    for (int cell = 0; cell < FlagRows * FlagColumns; ++cell)
        if (!used[cell])
            p.drawImage((FlagWidth + 1) * (cell % FlagColumns), (FlagHeight + 1) * (cell / FlagColumns),
                        plain);
    return strip;
}
