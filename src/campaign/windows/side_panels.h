// The side panels shared by the campaign screens: the agency panel, the
// escort strip, the clock, the country panel and the small badges, arrows
// and frames they are built from.
#pragma once

#include "core/game_records.h"
#include "platform/canvas.h"

// The agency panel; every screen draws it at (600, 415).
void DrawAgencyPanel(Canvas& canvas, u16 x, u16 y);
// The unit strip of a location: 0 the escort, else the country whose
// station's units are shown.
void DrawEscortPanel(Canvas& canvas, u16 x, u16 y, u8 location);
// Day and time; (0, 1) stands for the default place (715, 490).
void DrawClockPanel(u16 x, u16 y, u8 withBackground, Canvas& canvas);
// The country's flag, name, level, status and the agency's standing there.
void DrawCountryInfoPanel(u8 country, u16 x, u16 y, Canvas& canvas, u8 withBackground, u8 raiseTitle);
// An 80 x 12 badge; mode 0 value is a political status, mode 1 an attitude.
void DrawStatusBadge(i8 value, Canvas& canvas, u16 x, u16 y, u8 mode);
// A 170 x 12 badge with shadow; mode 0 names the status partner as well.
void DrawRelationBadge(u8 country, i8 value, Canvas& canvas, u16 x, u16 y, u8 mode);
// A filled triangle pointing left (direction 1) or right (2).
void DrawSideArrow(u16 x, u16 y, u8 size, u8 direction, Canvas& canvas, Colour colour);
// A 3-pixel black line along the bottom and the right edge of a window.
void DrawShadowFrame(Canvas& canvas, u16 width, u16 height);
// The credit line of a screen's background picture (captions 1, 3, 4).
void DrawImageCredit(u16 x, u16 y, Canvas& canvas, Colour fontColour, Colour backColour, u8 caption);
