/*
 * Paints unit cards from catalogue data and the strengths, levels and experience supplied by the
 * rule functions. RenderUnitCard builds the picture card in a bitmap in layers, so later fills and
 * texts rely on covering earlier ones; a running battle decides whether it ends in strength boxes
 * or one battle figure. The info and character cards go straight onto the caller's canvas: a
 * shared frame first, then rows drawn by DrawStrengthRow, whose bars come from DrawSquareBar.
 * Those entry points restore the canvas state through a guard, while DrawPanelPips and the file's
 * local helpers leave their pen, brush and font behind.
 */
#include "campaign/windows/unit_card.h"

#include "campaign/unit_card_rules.h"
#include "campaign/windows/unit_picture.h"
#include "core/unit_catalogue.h"
#include "core/windows/shared_images.h"
#include "platform/canvas_helpers.h"
#include "platform/canvas_state.h"

#include <string>

namespace {

// A bitmap flipped left to right.
void Mirror(Bitmap& bitmap) {
    bitmap.Assign(bitmap.Image().mirrored(true, false));
}

void DrawStrengthBoxes(Canvas& canvas, const UnitType& type, const Strengths& figures) {
    SetCanvasFont(canvas, "ARIAL", 9, fsBold, Black);
    for (const CardStrengthBox& box : CardStrengthBoxes(type)) {
        const StrengthColours& colours = StrengthCategory(box.Category);
        FillArea(canvas, {box.Left, 61, box.Left + 13, 72}, colours.Fill);
        // The brush is cleared again for each box because the fill comes first and the figure must
        // stand on it without a background of its own.
        canvas.Brush.Style = BrushStyle::Clear;
        canvas.Font.Color = colours.Figure;
        canvas.TextOut(CardFigureLeft(box.Left, type.Strength[box.Category]), 59,
                       std::to_string(figures[box.Category]));
    }
    // A cargo plane gets its catalogue speed in addition to the strength boxes; for other types
    // the card is finished here.
    if (!IsCargoPlane(type)) return;
    canvas.Brush.Style = BrushStyle::Clear;
    SetCanvasFont(canvas, "ARIAL", 7, 0, Yellow);
    canvas.TextOut(30, 52, "speed");
    canvas.Font.Size = 8;
    canvas.TextOut(30, 60, std::to_string(type.Speed));
    canvas.Font.Size = 7;
    canvas.TextOut(49, 62, "mph");
}

void DrawBattleBox(Canvas& canvas, const UnitType& type, u8 combatCategory, u8 battleValue) {
    const StrengthColours colours = BattleBoxColours(type, combatCategory);
    FillArea(canvas, {43, 55, 65, 71}, colours.Fill);
    canvas.Brush.Style = BrushStyle::Clear;
    // A one-digit value moves 5 pixels right to sit centred in the box: 7 is drawn at x 48 with
    // its shadow at 49, while 12 starts at 43 and 44.
    const int s = battleValue < 10 ? 5 : 0;
    SetCanvasFont(canvas, "ARIAL", 13, fsBold, colours.Shadow);
    canvas.TextOut(44 + s, 54, std::to_string(battleValue));
    canvas.Font.Color = colours.Figure;
    canvas.TextOut(43 + s, 53, std::to_string(battleValue));
    // One pip per point, 3 pixels apart from x 1. The fourteenth spans 40 to 42, so fourteen fit
    // to the left of the box, which starts at 43.
    DrawPanelPips(canvas, 1, 64, 2, 4, 1, battleValue, Yellow);
}

// Each text is drawn twice, yellow first and then black one pixel up and left, so that the black
// lettering lies on top with a yellow edge. Swapping the passes would turn the colours round.
void DrawNameLines(Canvas& canvas, const UnitType& type) {
    const std::string name = type.Name.Str();
    const std::string subcategory = SubcategoryNameOf(type);
    canvas.Brush.Style = BrushStyle::Clear;
    SetCanvasFont(canvas, "arial", 8, 0, Yellow);
    canvas.TextOut(1, 74, name);
    canvas.TextOut(1, 83, subcategory);
    canvas.Font.Color = Black;
    canvas.TextOut(0, 73, name);
    canvas.TextOut(0, 82, subcategory);
}

// How one strength row of the info-card family is drawn.
struct RowStyle {
    // The defaults suit the unit info card, which passes an empty style; the two character
    // drawings change only the fields in which they differ.
    u8 FigureShiftBelow = 10;  // a figure below this moves 4 pixels right
    bool NarrowSquares = true; // squares narrow when the maximum is above 12
    bool ShadowedFigures = false;
    bool PanelColours = false; // the agency panel's colours, its Convert label black
};

// Rules a line along the bottom of a row. Pen mode and width are set here too, since the caller's
// canvas may arrive with others.
void DrawSeparator(Canvas& canvas, int x, int y, const InfoCardRow& row, Colour colour) {
    canvas.Pen.Color = colour;
    canvas.Pen.Mode = PenMode::Copy;
    canvas.Pen.Width = 1;
    canvas.MoveTo(x + 1, y + row.Top + 10);
    canvas.LineTo(x + 96, y + row.Top + 10);
}

// Draws the row with x and y as the card's corner and the row's own offsets added: label strip and
// figure box, separator, label, figure, then the bar. The maximum affects only the bar; the
// printed figure is the current strength.
void DrawStrengthRow(Canvas& canvas, int x, int y, const InfoCardRow& row, u8 current, u8 maximum,
                     const RowStyle& style) {
    const StrengthColours colours =
        style.PanelColours ? CharacterPanelColours(row.Category) : StrengthCategory(row.Category);
    const int top = y + row.Top;
    FillArea(canvas, {x + 1, top, x + row.LabelRight, top + 11}, colours.Fill);
    FillArea(canvas, {x + 84, top, x + 97, top + 11}, colours.Fill);
    DrawSeparator(canvas, x, y, row, colours.Fill);

    canvas.Brush.Style = BrushStyle::Clear;
    const bool blackLabel = style.PanelColours && row.Category == StrengthConvert;
    SetCanvasFont(canvas, "ARIAL", 8, 0, blackLabel ? Black : colours.Figure);
    canvas.TextOut(x + 2, top - 2, colours.Label);

    // With the default limit of 10, a strength of 7 starts at x + 88 and one of 12 at x + 84,
    // which keeps both inside the box filled from x + 84.
    const int figureLeft = current < style.FigureShiftBelow ? x + 88 : x + 84;
    SetCanvasFont(canvas, "ARIAL", 9, fsBold, colours.Shadow);
    // The shadow must come before the figure, which is then drawn one pixel up and left over it.
    if (style.ShadowedFigures) canvas.TextOut(figureLeft + 1, top - 1, std::to_string(current));
    canvas.Font.Color = colours.Figure;
    canvas.TextOut(figureLeft, top - 2, std::to_string(current));

    // The army row takes lime squares instead of its category's fill colour.
    const Colour bar = row.Category == StrengthArmy ? Lime : colours.Fill;
    // Narrowing takes one pixel from each square and so from the step between squares: a maximum
    // of 15 needs 15 x 3 = 45 pixels instead of 60.
    const u8 d = style.NarrowSquares && maximum > 12 ? 1 : 0;
    const u16 bx = static_cast<u16>(x + row.BarLeft);
    // The maximum is laid down as short squares and the current strength as tall ones over them,
    // so 3 of 5 shows three tall squares and two short ones. Each yellow square lies under a
    // coloured one shifted right and up, leaving a yellow edge. Width plus gap is equal in both
    // passes (3 + 1 and 2 + 2), which keeps them aligned; change them together.
    DrawSquareBar(bx, static_cast<u16>(top + 7), 3 - d, 3, 1, maximum, Yellow, canvas);
    DrawSquareBar(bx + 1, static_cast<u16>(top + 6), 2 - d, 3, 2, maximum, bar, canvas);
    DrawSquareBar(bx, static_cast<u16>(top + 2), 3 - d, 8, 1, current, Yellow, canvas);
    DrawSquareBar(bx + 1, static_cast<u16>(top + 1), 2 - d, 8, 2, current, bar, canvas);
}

// The frame, body, title band and names shared by the info card and the character card.
void DrawInfoCardFrame(Canvas& canvas, int x, int y, const UnitType& type) {
    // The navy body is one pixel smaller than the blue ground at the right and bottom, which
    // leaves a blue edge there.
    FillArea(canvas, {x, y, x + 100, y + 74}, Blue);
    FillArea(canvas, {x, y + 25, x + 99, y + 73}, Navy);
    // The title band takes the colours of the unit's main strength row, so the card's colour tells
    // what the unit is for.
    const StrengthColours& main = StrengthCategory(InfoCardMainRow(type.Category, type.Subcategory));
    FillArea(canvas, {x + 1, y + 1, x + 84, y + 12}, main.Fill);
    canvas.Brush.Style = BrushStyle::Clear;
    SetCanvasFont(canvas, "ARIAL", 8, 0, main.Figure);
    canvas.TextOut(x + 2, y - 1, SubcategoryNameOf(type));
    SetCanvasFont(canvas, "ARIAL", 8, fsBold, Yellow);
    canvas.TextOut(x + 2, y + 11, type.Name.Str());
}

} // namespace

void RenderUnitCard(const UnitCardPictures& pictures, u16 unitType, u8 battleValue, u8 unitRef, u8 side,
                    u8 hideNames) {
    const UnitType& type = UnitCatalogue[unitType];
    const Strengths figures = CardStrengthFigures(unitType, unitRef);
    Bitmap picture;
    LoadUnitPicture(type, picture);
    if (side == 1) Mirror(picture);

    Bitmap& card = pictures.Card;
    card.SetSize(FieldSize, FieldSize + CardExtraHeight);
    Canvas& canvas = card.Canvas();
    // The card bitmap is used again for card after card, so the pen starts from its defaults
    // instead of what the last drawing left.
    canvas.Pen = CanvasPen{};
    // Purple covers the whole card first; whatever no later fill covers stays transparent. The
    // black areas below are offset from the coloured body, so their uncovered rims look like a
    // shadow.
    FillArea(canvas, {0, 0, 74, 104}, CardPurple);
    FillArea(canvas, {3, 3, 69, 74}, Black);
    FillArea(canvas, {42, 3, 74, 23}, Black);
    FillArea(canvas, {0, 3, 66, 71}, side == 1 ? Red : Blue);
    FillArea(canvas, {1, 4, 50, 53}, Black);
    // Centres the picture in the 50 x 50 window whose corner is (1, 4): a 40 x 30 picture lands at
    // (6, 14).
    canvas.Draw((50 - picture.Width()) / 2 + 1, (50 - picture.Height()) / 2 + 4, picture);

    // With ReleaseMode 0 the unit reference is printed in the corner, which helps to tell cards
    // apart while testing.
    if (Settings.ReleaseMode == 0) {
        canvas.Brush.Style = BrushStyle::Clear;
        SetCanvasFont(canvas, "ARIAL", 8, 0, Black);
        canvas.TextOut(2, 2, std::to_string(unitRef));
        canvas.Font.Color = Yellow;
        canvas.TextOut(3, 3, std::to_string(unitRef));
    }

    const u8 symbol = CategorySymbolCell(type.Category, type.Subcategory);
    if (side == 1) {
        // The symbol is flipped in a copy, because the image list is shared with the cards of the
        // other side.
        Bitmap mirrored;
        pictures.Symbols.GetBitmap(symbol, mirrored);
        Mirror(mirrored);
        canvas.Draw(43, 0, mirrored);
    } else {
        pictures.Symbols.Draw(canvas, 43, 0, symbol);
    }
    pictures.Ranks.Draw(canvas, 51, 21, RankCell(CardExperienceLevel(unitType, unitRef), side));

    // Category 0 selects the strength boxes, and battleValue is then ignored; any other category
    // selects the battle box.
    const u8 combatCategory = BattleCardCategory();
    FillArea(canvas, {1, 54, 66, 71}, side == 1 ? Red : Navy);
    canvas.Brush.Style = BrushStyle::Clear;
    SetCanvasFont(canvas, "small fonts", 7, fsBold, Yellow);
    canvas.TextOut(1, 51, CardStrengthLabel(type, combatCategory != 0));

    if (combatCategory == 0)
        DrawStrengthBoxes(canvas, type, figures);
    else
        DrawBattleBox(canvas, type, combatCategory, battleValue);

    // Only the value 1 hides the names; the strip beneath the body then stays purple and so
    // transparent.
    if (hideNames != 1) DrawNameLines(canvas, type);
    GameState.CardSpareByte = 0;
}

void DrawUnitCard(u16 unitType, u8 battleValue, u8 unitRef, u8 side, u8 hideNames) {
    // Each call overwrites the shared bitmap, so a card must be drawn out before the next one is
    // rendered.
    RenderUnitCard({UnitCardBitmap, SymbolImages, RankImages}, unitType, battleValue, unitRef, side,
                   hideNames);
}

void DrawPanelPips(u16 x, u16 y, u8 width, u8 height, u8 gap, u8 count, Colour colour) {
    DrawPanelPips(UnitCardBitmap.Canvas(), x, y, width, height, gap, count, colour);
}

// Pen and brush keep the pip colour afterwards, even when count is 0; callers set what they need
// next.
void DrawPanelPips(Canvas& canvas, u16 x, u16 y, u8 width, u8 height, u8 gap, u8 count, Colour colour) {
    canvas.Pen.Color = colour;
    canvas.Brush.Style = BrushStyle::Solid;
    canvas.Brush.Color = colour;
    for (int i = 0; i < count; ++i) {
        const int left = x + i * (width + gap);
        canvas.Rectangle(left, y, left + width, y + height);
    }
}

void DrawSquareBar(u16 x, u16 y, u8 width, u8 height, u8 gap, u8 count, Colour colour, Canvas& canvas) {
    // An empty bar leaves before the guard is made, so the canvas is not touched at all.
    if (count == 0) return;
    CanvasStateGuard keep(canvas);
    canvas.Pen.Mode = PenMode::Copy;
    canvas.Pen.Width = 1;
    canvas.Brush.Style = BrushStyle::Solid;
    for (int i = 0; i < count; ++i) {
        const int left = x + i * (width + gap);
        // Each shadow is drawn before its own rectangle, which then covers all but the right and
        // bottom edge of it.
        canvas.Pen.Color = canvas.Brush.Color = Black;
        canvas.Rectangle(left + 1, y + 1, left + 1 + width, y + 1 + height);
        canvas.Pen.Color = canvas.Brush.Color = colour;
        canvas.Rectangle(left, y, left + width, y + height);
    }
}

void DrawUnitInfoCard(u16 x, u16 y, u16 unitType, u16 unitSlot, Canvas& canvas) {
    CanvasStateGuard keep(canvas);
    const InfoCardValues values = InfoCardValuesFor(unitType, unitSlot);
    // The type is looked up by the resolved number, since unitType is 0 when the card is asked for
    // by agency slot.
    const UnitType& type = UnitCatalogue[values.TypeNumber];
    DrawInfoCardFrame(canvas, x, y, type);

    canvas.Brush.Style = BrushStyle::Clear;
    SetCanvasFont(canvas, "ARIAL", 7, 0, Yellow);
    // Cargo planes show their capacity in the line where other units show experience.
    if (IsCargoPlane(type)) {
        canvas.TextOut(x + 33, y + 62, "Cargo:");
        canvas.Font.Size = 8;
        canvas.TextOut(x + 63, y + 60, std::to_string(type.Capacity) + " T");
    } else {
        canvas.TextOut(x + 30, y + 62, "Experience:");
        canvas.Font.Size = 8;
        canvas.TextOut(x + 81, y + 60, std::to_string(values.Experience));
    }

    // For these two main rows the separators of the full row set come first, so the card keeps its
    // ruled lines whichever rows InfoCardRows then returns.
    const u8 mainRow = InfoCardMainRow(type.Category, type.Subcategory);
    if (mainRow == StrengthConvert || mainRow == StrengthLegal)
        for (const InfoCardRow& row : InfoCardFullRows())
            DrawSeparator(canvas, x, y, row, StrengthCategory(row.Category).Fill);
    for (const InfoCardRow& row : InfoCardRows(mainRow))
        DrawStrengthRow(canvas, x, y, row, values.Current[row.Category], values.Maximum[row.Category], {});
}

void DrawCharacterCard(u16 x, u16 y, u16 characterType, Canvas& canvas) {
    CanvasStateGuard keep(canvas);
    const UnitType& type = UnitCatalogue[characterType];
    DrawInfoCardFrame(canvas, x, y, type);
    RowStyle style;
    // Figures of 10 and 11 are shifted as well here: 11 starts at x + 88 and 12 at x + 84.
    style.FigureShiftBelow = 12;
    // The 25 equals the top of the navy body below the title; DrawCharacterStrengths has no title
    // and passes 0. Catalogue strength serves as both current and maximum, so the bars are always
    // full.
    for (const InfoCardRow& row : CharacterCardRows(25))
        DrawStrengthRow(canvas, x, y, row, type.Strength[row.Category], type.Strength[row.Category], style);
}

void DrawCharacterStrengths(u16 x, u16 y, u16 characterType, Canvas& canvas) {
    CanvasStateGuard keep(canvas);
    const InfoCardValues values = CharacterStrengthValues(characterType);
    FillArea(canvas, {x, y, x + 100, y + 47}, Navy);
    RowStyle style;
    // Squares keep their full width here, even for a maximum above 12.
    style.NarrowSquares = false;
    style.ShadowedFigures = true;
    style.PanelColours = true;
    for (const InfoCardRow& row : CharacterCardRows(0))
        DrawStrengthRow(canvas, x, y, row, values.Current[row.Category], values.Maximum[row.Category], style);
}
