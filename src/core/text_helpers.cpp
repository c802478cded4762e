/*
 * Turns numbers and small codes into display text. The two number formats read the shared
 * separators on each call, so a change made through SetNumberSeparators shows in the next text
 * built.
 */
#include "core/text_helpers.h"

#include <cstdint>

namespace {

NumberSeparators separators;

std::string GroupedDigits(std::int64_t value) {
    const bool negative = value < 0;
    // FormatMoney's i32 arrives widened to 64 bits, so even the lowest i32 can be negated without
    // overflow.
    const std::string digits = std::to_string(negative ? -value : value);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Counts the digits still to come: 1234567 gets a separator before the 2 (6 left) and
        // before the 5 (3 left).
        if (i > 0 && (digits.size() - i) % 3 == 0 && separators.Thousands != '\0')
            out += separators.Thousands;
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

} // namespace

const NumberSeparators& Separators() {
    return separators;
}

void SetNumberSeparators(char thousands, char decimal) {
    separators.Thousands = thousands;
    separators.Decimal = decimal;
}

ShortString<14> FormatMoney(i32 amount) {
    // A ten-digit amount with its sign fills the 14 characters and loses the "$".
    return ShortString<14>(GroupedDigits(amount) + "$");
}

ShortString<9> FormatWeight(i32 kg) {
    if (kg < 500) return ShortString<9>(std::to_string(kg) + " kg");
    // Adding 50 kg rounds to the nearest tenth: 1250 gives 13, shown as 1.3 T, and 19960 gives
    // 200, shown as 20 T.
    const std::int64_t tenths = ((std::int64_t(kg) + 50) * 10) / 1000;
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) text += separators.Decimal + std::to_string(tenths % 10);
    return ShortString<9>(text + " T");
}

std::string SpaceString(i8 n) {
    if (n <= 0) return {};
    return std::string(n > 51 ? 51 : static_cast<std::size_t>(n), ' ');
}

std::string StatusText(i8 value, u8 mode) {
    if (mode == 0) {
        static const char* const statuses[] = {"Normal",   "Disorder",  "Sanctions",
                                               "Cold war", "Civil war", "War"};
        return value >= 0 && value <= 5 ? statuses[value] : "";
    }
    if (value < -120 || value > 120) return {};
    // The bands are -120 to -34, -33 to 33 and 34 to 120.
    if (value <= -34) return "State Enemy";
    if (value <= 33) return "Neutral";
    return "Ally";
}

std::string RegionName(u8 region) {
    static const char* const regions[] = {"Europe",      "N.America", " S.America",
                                          "Middle East", "Asia",      "Africa"};
    return region >= 1 && region <= 6 ? regions[region - 1] : "";
}
