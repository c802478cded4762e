// The sale-price panel of the market screen (DrawSalePricePanel): what each
// country with an agency station pays for the selected item, and the profit
// against buying it here.
#pragma once

#include "core/game_records.h"
#include "platform/canvas.h"

constexpr int SalePricePanelLeft = 604, SalePricePanelTop = 180;
constexpr int SalePricePanelWidth = 195, SalePricePanelHeight = 230;

// Draws the panel at its place on the market screen's canvas; nothing when
// the agency has no station.
void ShowSalePrices(Canvas& canvas, u16 item);
