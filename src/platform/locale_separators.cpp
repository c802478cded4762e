/*
 * Turns a locale's decimal and group separators into single Latin-1 characters, the decimal first
 * because the grouping character must differ from it.
 */
#include "platform/locale_separators.h"

#include <QLocale>

namespace {

constexpr char NoBreakSpace = '\xA0';

// 0 when the separator has no one-byte form.
char OneByteForm(const QString& separator) {
    if (separator.size() != 1) return '\0';
    const QChar c = separator.front();
    if (c.unicode() < 0x100) return static_cast<char>(c.unicode());
    if (c.isSpace()) return NoBreakSpace;
    if (c == QChar(0x2019) || c == QChar(0x02BC)) return '\'';
    return '\0';
}

} // namespace

NumberSeparators LocaleSeparators(const QLocale& locale) {
    NumberSeparators separators;
    const char decimal = OneByteForm(locale.decimalPoint());
    // With no one-byte form the field keeps its initial value.
    if (decimal != '\0') separators.Decimal = decimal;
    const QString group = locale.groupSeparator();
    if (group.isEmpty()) {
        separators.Thousands = '\0'; // the locale groups no digits
        return separators;
    }
    const char thousands = OneByteForm(group);
    // If both would be ',', grouping becomes '.'; with '.' as the decimal, an unusable group
    // separator becomes ','.
    if (thousands != '\0' && thousands != separators.Decimal)
        separators.Thousands = thousands;
    else
        separators.Thousands = separators.Decimal == ',' ? '.' : ',';
    return separators;
}
