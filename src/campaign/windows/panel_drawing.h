// The side panels' shared drawing: the canvas helpers and a country's flag.
#pragma once

#include "core/countries.h"
#include "core/windows/shared_images.h"
#include "platform/canvas_helpers.h"

// A country without a flag of its own (none, or a number past the strip) shows none.
inline void DrawCountryFlag(Canvas& canvas, int x, int y, u8 country) {
    if (!Countries.Contains(country)) return;
    const int cell = Countries[country].FlagNumber - 1;
    if (cell >= 0 && cell < FlagImages.Count()) FlagImages.Draw(canvas, x, y, cell);
}
