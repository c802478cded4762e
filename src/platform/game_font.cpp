/*
 * Turns a game font into a Qt font. The family goes through a table of substitutes, and the size
 * goes from points, scaled if the font asks for it, to pixels at the stored resolution.
 */
#include "platform/game_font.h"

#include <QString>
#include <cmath>
#include <map>

namespace {
int pixelsPerInch = 96;

QString FamilyFor(const std::string& name) {
    // Keys must be lower case, because the lookup lowers the given name; a name not found is
    // passed on as spelt.
    static const std::map<QString, QString> twins = {
        {"arial", "Liberation Sans"},       {"ms sans serif", "Liberation Sans"},
        {"courier new", "Liberation Mono"}, {"curier new", "Liberation Mono"},
        {"courier", "Liberation Mono"},     {"times new roman", "Liberation Serif"},
    };
    const QString given = QString::fromLatin1(name.c_str()).trimmed();
    auto found = twins.find(given.toLower());
    return found == twins.end() ? given : found->second;
}
} // namespace

int ScaledFontSize(int nominal) {
    // With FontScale 0.5, size 5 gives 2.5 and becomes 2, while 7 gives 3.5 and becomes 4.
    return static_cast<int>(std::nearbyint(Settings.FontScale * nominal)); // default rounding: halves to even
}

void SetFontPixelsPerInch(int value) {
    pixelsPerInch = value > 0 ? value : 96;
}

int FontPixelsPerInch() {
    return pixelsPerInch;
}

int FontPixelSize(const GameFont& font) {
    int pixels = font.PixelHeight;
    if (pixels <= 0) {
        const int points = font.Scaled ? ScaledFontSize(font.Size) : font.Size;
        // Adding half of 72 rounds to nearest: 8 points at 96 per inch give 804 / 72 = 11.
        pixels = (points * pixelsPerInch + 36) / 72; // rounded as the desktop rounds it
    }
    // Qt accepts only pixel sizes above 0.
    return pixels > 0 ? pixels : 1;
}

QFont ToQFont(const GameFont& font) {
    QFont result(FamilyFor(font.Name));
    result.setPixelSize(FontPixelSize(font));
    result.setBold(font.Style & fsBold);
    result.setItalic(font.Style & fsItalic);
    result.setUnderline(font.Style & fsUnderline);
    result.setStrikeOut(font.Style & fsStrikeOut);
    result.setStyleStrategy(QFont::PreferMatch);
    return result;
}
