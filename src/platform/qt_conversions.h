// Conversions between the game's values and Qt's: colours are 0x00BBGGRR,
// texts are 8-bit Latin-1 as in the game's records and files.
#pragma once

#include "core/game_records.h"

#include <QColor>
#include <QString>
#include <string>
#include <string_view>

inline QRgb ToQRgb(Colour colour) {
    return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

inline QColor ToQColor(Colour colour) {
    return QColor(ToQRgb(colour));
}

inline Colour FromQRgb(QRgb rgb) {
    return RGB(static_cast<u8>(qRed(rgb)), static_cast<u8>(qGreen(rgb)), static_cast<u8>(qBlue(rgb)));
}

inline QString ToQString(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Characters outside Latin-1 become '?', so a stored text never holds half a character.
inline std::string FromQString(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}
