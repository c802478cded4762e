/*
 * Works out the values of the start-up display check and stores the mode found in the shared
 * Settings. RecordScreenMode also tells whether a switch is needed. ResolutionBatchParameters and
 * ParseResolutionParameters are the two ends of one parameter string, so a change to the flags or
 * the spacing in one must be matched in the other.
 */
#include "frontend/startup_rules.h"

#include <charconv>
#include <limits>

std::string ResolutionFailureText() {
    return std::string(" AUTOMATIC CHANGE FAILED!") + LineBreak + "YOU MUST MANUALLY CHANGE" + LineBreak +
           "    SCREEN RESOLUTION TO" + LineBreak + "  800x600 WITH 256 COLORS" + LineBreak +
           " AND START PROGRAM AGAIN";
}

double FontScaleForPixelsPerInch(int pixelsPerInch) {
    if (pixelsPerInch > 96 && pixelsPerInch <= 120) return 96.0 / pixelsPerInch;
    return 1.0;
}

i32 ScreenColoursForBits(i32 bits) {
    // Both guards keep the shift within a signed 32-bit value. 8 bits give 256 and 16 give 65536;
    // zero or fewer give 1.
    if (bits <= 0) return 1;
    if (bits >= 31) return std::numeric_limits<i32>::max();
    return i32(1) << bits;
}

bool RecordScreenMode(i32 width, i32 height, i32 bits) {
    Settings.ScreenWidth = width;
    Settings.ScreenHeight = height;
    Settings.ScreenColours = ScreenColoursForBits(bits);
    Settings.ScreenBits = bits;
    return !(width == 800 && height == 600);
}

std::string ResolutionBatchParameters(i32 width, i32 height, i32 bits) {
    return " /w" + std::to_string(width) + " /h" + std::to_string(height) + " /b" + std::to_string(bits);
}

namespace {
// The number after a parameter's flag ("/w800"), or nothing.
std::optional<i32> ParameterValue(std::string_view parameters, std::string_view flag) {
    const auto at = parameters.find(flag);
    if (at == std::string_view::npos) return std::nullopt;
    const char* first = parameters.data() + at + flag.size();
    const char* last = parameters.data() + parameters.size();
    i32 value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // The digits must run up to a space or the end of the string: "/w800 /h600" gives 800 for /w,
    // while "/w800x" gives nothing.
    if (error != std::errc() || end == first || (end != last && *end != ' ')) return std::nullopt;
    return value;
}
} // namespace

std::optional<RequestedMode> ParseResolutionParameters(std::string_view parameters) {
    const auto width = ParameterValue(parameters, "/w");
    const auto height = ParameterValue(parameters, "/h");
    const auto bits = ParameterValue(parameters, "/b");
    if (!width || !height || !bits) return std::nullopt;
    return RequestedMode{*width, *height, *bits};
}
