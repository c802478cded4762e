// The unit cards: the picture card of one unit rendered into a card bitmap,
// the info cards drawn straight onto a canvas, and the bars they are made of.
#pragma once

#include "core/game_records.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/image_list.h"

// The pictures a unit card is drawn with: the card bitmap it is rendered
// into (74 x 104, purple its transparent colour), the category symbols and
// the insignia.
struct UnitCardPictures {
    Bitmap& Card;
    const ImageList& Symbols;
    const ImageList& Ranks;
};

// Renders the card of unitType into the card bitmap. unitRef: 1..239 an
// agency unit's slot, 0 a catalogue card, 240..255 a computer unit of level
// unitRef - 240; side 0 the agency (blue), 1 the opposing side (red,
// mirrored); hideNames 1 leaves the name lines out. battleValue is the figure
// of a battle card, drawn while a battle runs.
void RenderUnitCard(const UnitCardPictures& pictures, u16 unitType, u8 battleValue, u8 unitRef, u8 side,
                    u8 hideNames);

// The card of unitType rendered into the shared UnitCardBitmap with the
// shared symbols and insignia; the caller then draws the bitmap where it wants.
void DrawUnitCard(u16 unitType, u8 battleValue, u8 unitRef, u8 side, u8 hideNames);

// count rectangles width x height, gap apart, pen and brush in the colour,
// into UnitCardBitmap or onto the canvas given.
void DrawPanelPips(u16 x, u16 y, u8 width, u8 height, u8 gap, u8 count, Colour colour);
void DrawPanelPips(Canvas& canvas, u16 x, u16 y, u8 width, u8 height, u8 gap, u8 count, Colour colour);
// The same row with a black shadow one pixel right and down of each
// rectangle; the canvas's brush and pen are given back afterwards.
void DrawSquareBar(u16 x, u16 y, u8 width, u8 height, u8 gap, u8 count, Colour colour, Canvas& canvas);

// The 100 x 74 info card of an agency unit (unitType 0) or of a catalogue type (unitSlot 0).
void DrawUnitInfoCard(u16 x, u16 y, u16 unitType, u16 unitSlot, Canvas& canvas);
// The info card of a catalogue character with its four rows.
void DrawCharacterCard(u16 x, u16 y, u16 characterType, Canvas& canvas);
// The four strength rows of the agency's own character on the agency panel.
void DrawCharacterStrengths(u16 x, u16 y, u16 characterType, Canvas& canvas);
