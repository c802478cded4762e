// The decisions of the start-up screen and the display switch: the font scale
// from the screen's pixels per inch, the screen mode found at start, and the
// parameters the display switch is started with.
#pragma once

#include "core/game_records.h"

#include <optional>
#include <string>
#include <string_view>

// The notice drawn while the display is being switched.
constexpr const char* ResolutionNotice = "CHANGING SCREEN RESOLUTION TO 800x600....";
// The five lines shown when the display could not be switched.
std::string ResolutionFailureText();
// The error box of a display switch that could not be started.
constexpr const char* BatchFailureText = "Couldnt execute the application";
constexpr const char* BatchFailureCaption = "Error";
// The display switch, beside the program in the game folder.
constexpr const char* ResolutionBatchFile = "\\BIN\\AUT\\quellbrin.bat";

// 96 / p for 96 < p <= 120, else 1.0: undoes the larger text setting of a desktop.
double FontScaleForPixelsPerInch(int pixelsPerInch);

// 1 shl bits, kept inside the record's 32-bit field: 31 bits and more give
// the largest count it holds.
i32 ScreenColoursForBits(i32 bits);

// Writes the screen mode into Settings; true when it is not 800 x 600 and the
// display must be switched.
bool RecordScreenMode(i32 width, i32 height, i32 bits);

// " /w800 /h600 /b16": the parameters of the display switch.
std::string ResolutionBatchParameters(i32 width, i32 height, i32 bits);

struct RequestedMode {
    i32 Width = 0, Height = 0, Bits = 0;
    friend bool operator==(const RequestedMode&, const RequestedMode&) = default;
};
// What the display switch reads from its parameters; nothing when one of
// /w, /h and /b is missing or not a number.
std::optional<RequestedMode> ParseResolutionParameters(std::string_view parameters);
