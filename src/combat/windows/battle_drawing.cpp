/*
 * Paints the battle's side banners, unit cards, moving units and info panel. Unit cards are first
 * composed by DrawUnitCard in the shared UnitCardBitmap and then copied to the canvas, so the
 * latest card is the one an animation moves. UnitSpriteBitmap likewise holds the background
 * beneath a single moving card. The info panel takes its figures from BattleInfoValues and its row
 * layout from the info card rules. Several functions put a state guard on the canvas, so pens,
 * brushes and fonts set inside them don't carry over to the caller.
 */
#include "combat/windows/battle_drawing.h"

#include "campaign/unit_card_rules.h"
#include "campaign/windows/unit_card.h"
#include "combat/unit_info_panel.h"
#include "core/combat_setup.h"
#include "core/game_clock.h"
#include "core/line_points.h"
#include "core/unit_catalogue.h"
#include "core/windows/shared_images.h"
#include "platform/canvas_helpers.h"
#include "platform/canvas_state.h"

#include <string>

namespace {

const CombatSide& SideRecord(u8 side) {
    return side == OwnerPlayer ? CombatSetup.PlayerSide : CombatSetup.ComputerSide;
}

void DrawBannerPicture(Canvas& canvas, u8 side, const CombatSide& record) {
    std::string path;
    if (record.PictureKind == 1)
        path = UnitPicturePath(UnitCatalogue[record.PictureId]);
    else if (record.PictureKind == 2)
        path = "\\SLI\\SCR\\BAZ\\B" + std::to_string(record.PictureId) + ".JPG";
    else
        return;
    Bitmap picture;
    picture.LoadFromGameFile(path);
    if (picture.Width() > 55) picture.LoadFromGameFile(path, 2);
    const int x = BannerX(side);
    auto draw = [&](const Bitmap& shown) {
        // Centres the picture in the 50 pixels inside a one-pixel border: a width of 40 starts at
        // x + 6. A width of 54 gives -2 and starts at x - 1, so slightly larger pictures overlap
        // the border evenly.
        canvas.Draw(x + 1 + (50 - shown.Width()) / 2, BannerTop + 1 + (50 - shown.Height()) / 2, shown);
    };
    if (side == OwnerComputer)
        draw(*MirrorBitmap(false, true, picture));
    else
        draw(picture);
}

// One strength row of the info panel; t is the top of its label box.
void DrawPanelRow(Canvas& canvas, int px, const InfoCardRow& row, int t, u8 current, u8 full) {
    const StrengthColours& colours = StrengthCategory(row.Category);
    FillArea(canvas, {px + 1, t, px + row.LabelRight, t + 11}, colours.Fill);
    FillArea(canvas, {px + 84, t, px + 97, t + 11}, colours.Fill);
    canvas.Pen = CanvasPen{colours.Fill};
    canvas.MoveTo(px + 1, t + 10);
    canvas.LineTo(px + 96, t + 10);
    canvas.Brush.Style = BrushStyle::Clear;
    SetCanvasFont(canvas, "Arial", 8, 0, colours.Figure);
    canvas.TextOut(px + 2, t - 2, colours.Label);
    canvas.Font.Style = fsBold;
    // A single digit is moved 4 pixels right so that it stands nearer the middle of its box.
    canvas.TextOut(px + 84 + (current < 10 ? 4 : 0), t - 2, std::to_string(current));

    const u16 x0 = static_cast<u16>(px + row.BarLeft);
    // Both pip rows take their spacing from the full value, even the current one, so that they can
    // be compared by eye: 13 full and 5 current both use the tighter setting.
    const u8 n = full > 12 ? 1 : 0;
    const Colour pip = row.Category == StrengthArmy ? Lime : colours.Fill;
    const u16 top = static_cast<u16>(t);
    DrawPanelPips(canvas, x0, top + 7, 3 - n, 3, 1, full, Yellow);
    // The coloured pips go over the yellow ones, one pixel right and one up, so the order of the
    // calls matters. The lower pair shows the full strength and the upper pair the current one.
    DrawPanelPips(canvas, x0 + 1, top + 6, 2 - n, 3, 2, full, pip);
    DrawPanelPips(canvas, x0, top + 2, 3 - n, 8, 1, current, Yellow);
    DrawPanelPips(canvas, x0 + 1, top + 1, 2 - n, 8, 2, current, pip);
}

// The figure of a headquarters strength box: yellow on the Convert and Army
// boxes, black on Legal and Urban, navy on Air.
Colour BannerFigureColour(u8 category) {
    if (category == StrengthConvert) return Yellow;
    return StrengthCategory(category).Figure;
}

// The panel's rows stand two pixels lower than an info card's.
constexpr int PanelRowDrop = 2;

} // namespace

int BannerX(u8 side) {
    return side == OwnerPlayer ? 5 : 743;
}

Colour SideColour(u8 side) {
    return side == OwnerPlayer ? Blue : Red;
}

void DrawCellFrame(Canvas& canvas, const BattleField& field) {
    CanvasStateGuard keep(canvas);
    const BattleCell& cell = CellAt(field);
    // The colour follows the field's half and not the owner of a unit on it.
    canvas.Pen = CanvasPen{cell.Colour == ColourBlue ? Blue : Red};
    canvas.Brush.Style = BrushStyle::Clear;
    // The frame lies just outside the field square, so drawing a card on the field does not cover
    // it.
    canvas.Rectangle(cell.X - 1, cell.Y - 1, cell.X + FieldSize + 1, cell.Y + FieldSize + 1);
}

void DrawSideBanner(Canvas& canvas, u8 side) {
    CanvasStateGuard keep(canvas);
    const CombatSide& record = SideRecord(side);
    const int x = BannerX(side);
    const Colour colour = SideColour(side);
    FillArea(canvas, {x, BannerTop, x + 52, BannerTop + 52}, colour);
    FillArea(canvas, {x, 214, x + 52, 224}, colour);
    // One long text shrinks both lines: 8 characters keep the bold size 8, while 9 switch name and
    // title to the regular size 7.
    const bool longText = record.Name.View().size() >= 9 || record.Title.View().size() >= 9;
    canvas.Brush.Style = BrushStyle::Clear;
    SetCanvasFont(canvas, "Arial", longText ? 7 : 8, longText ? 0 : fsBold, Yellow);
    canvas.TextOut(x + 2, 212, record.Name.Str());
    if (!record.Title.View().empty()) {
        FillArea(canvas, {x, 226, x + 52, 236}, colour);
        // Set again because the fill before it may have changed the brush, and the text must not
        // paint its own background.
        canvas.Brush.Style = BrushStyle::Clear;
        canvas.TextOut(x + 2, 224, record.Title.Str());
    }
    DrawSideStrengthBar(canvas, side);
    DrawBannerPicture(canvas, side, record);
}

// Repaints its own background, so it can be called alone when a headquarters strength changes.
// Nothing is drawn when the battle has no card category.
void DrawSideStrengthBar(Canvas& canvas, u8 side) {
    const u8 category = BattleCardCategory();
    if (category == 0) return;
    CanvasStateGuard keep(canvas);
    const StrengthColours& colours = StrengthCategory(category);
    const int x = BannerX(side);
    FillArea(canvas, {x, 240, x + 22, 256}, colours.Fill);
    const u8 value = SideRecord(side).Headquarters;
    const int indent = value < 10 ? 5 : 0;
    Colour shadow = Black;
    if (category == 4 || category == 5) shadow = Yellow;
    if (category == 2) shadow = Silver;
    canvas.Brush.Style = BrushStyle::Clear;
    SetCanvasFont(canvas, "Arial", 13, fsBold, shadow);
    // The shadow is drawn first and the figure over it, one pixel up and left. A value of 7 has an
    // indent of 5, so its shadow starts at x + 6 and its figure at x + 5.
    canvas.TextOut(x + indent + 1, 240, std::to_string(value));
    canvas.Font.Color = BannerFigureColour(category);
    canvas.TextOut(x + indent, 239, std::to_string(value));
}

void DrawUnitOnField(Canvas& canvas, int x, int y, u16 unit, u8 strength, u16 roster, u8 side) {
    if (unit == 0) return;
    // The card stays in UnitCardBitmap after the copy, ready for AnimateStep.
    DrawUnitCard(unit, strength, static_cast<u8>(roster), side, 0);
    canvas.Draw(x, y, UnitCardBitmap);
}

void DrawAllUnits(Canvas& canvas) {
    ForEachField([&](BattleField f) {
        const BattleCell& cell = CellAt(f);
        if (cell.Unit == 0) return;
        DrawUnitOnField(canvas, cell.X, cell.Y, cell.Unit, cell.Strength, cell.Roster,
                        static_cast<u8>(cell.Owner - 1));
    });
}

void SaveSpriteBackground(Canvas& canvas, int x, int y) {
    // A card reaches below its field by CardExtraHeight, so that strip is saved along with the
    // square.
    constexpr int height = FieldSize + CardExtraHeight;
    UnitSpriteBitmap.Canvas().CopyRect({0, 0, FieldSize, height}, canvas, {x, y, x + FieldSize, y + height});
}

// Valid only for the place saved last, since there is a single background buffer.
void RestoreSpriteBackground(Canvas& canvas, int x, int y) {
    constexpr int height = FieldSize + CardExtraHeight;
    canvas.CopyRect({x, y, x + FieldSize, y + height}, UnitSpriteBitmap.Canvas(), {0, 0, FieldSize, height});
}

void AnimateStep(Canvas& canvas, int fromX, int fromY, int toX, int toY) {
    // The old background must go back before the new one is saved. Where the two places overlap,
    // the reverse order would save part of the card and leave a trail.
    RestoreSpriteBackground(canvas, fromX, fromY);
    SaveSpriteBackground(canvas, toX, toY);
    canvas.Draw(toX, toY, UnitCardBitmap);
    Delay(AnimationPause);
}

// Before the call, the card must be in UnitCardBitmap and the background at the start point must
// have been saved. The coordinates are passed on as u16 and so must not be negative. Afterwards
// the card stands at the end point and the buffer holds what lies beneath it.
void AnimateUnitMove(Canvas& canvas, int x0, int y0, int x1, int y1, u16 /*unit*/, u8 step) {
    const LinePoints points = ComputeLinePoints(static_cast<u16>(x0), static_cast<u16>(y0),
                                                static_cast<u16>(x1), static_cast<u16>(y1), step);
    // Element 0 carries the number of points in its x; the points themselves start at 1.
    const int count = points[0].x;
    int x = x0, y = y0;
    for (int k = 1; k <= count; ++k) {
        AnimateStep(canvas, x, y, points[k].x, points[k].y);
        x = points[k].x;
        y = points[k].y;
    }
    // A last step lands exactly on the target, even if the computed points stop short of it. Three
    // points make four steps, and no points make one direct jump.
    AnimateStep(canvas, x, y, x1, y1);
}

std::unique_ptr<Bitmap> MirrorBitmap(bool vertical, bool horizontal, const Bitmap& bitmap) {
    auto mirrored = std::make_unique<Bitmap>();
    // The two flags change places here: this function takes vertical first, while mirrored takes
    // horizontal first. The source bitmap is not altered.
    mirrored->Assign(bitmap.Image().mirrored(horizontal, vertical));
    return mirrored;
}

void ShowUnitInfo(Canvas& canvas, const BattleField& field, int x, int y) {
    const BattleCell& cell = CellAt(field);
    if (cell.Owner != OwnerPlayer)
        DrawUnitCard(cell.Unit, cell.Strength, static_cast<u8>(ComputerRosterBase + cell.Level), 1, 1);
    else
        DrawUnitCard(cell.Unit, cell.Strength, static_cast<u8>(cell.Roster), 0, 1);
    canvas.Draw(x, y, UnitCardBitmap);
    DrawUnitInfoPanel(canvas, x + 78, y, field);
}

void DrawUnitInfoPanel(Canvas& canvas, int px, int py, const BattleField& field) {
    CanvasStateGuard keep(canvas);
    const BattleCell& cell = CellAt(field);
    const bool player = cell.Owner == OwnerPlayer;
    const InfoCardValues values = BattleInfoValues(field);
    const UnitType& type = UnitCatalogue[values.TypeNumber];
    // The main row depends on the unit type alone, not on the battle, and decides both the
    // heading's colours and which strength rows follow.
    const u8 kind = InfoCardMainRow(type.Category, type.Subcategory);
    const StrengthColours& kindColours = StrengthCategory(kind);

    FillArea(canvas, {px, py, px + 100, py + 75}, player ? Blue : Red);
    FillArea(canvas, {px, py + 27, px + 99, py + 73}, player ? Navy : Maroon);
    FillArea(canvas, {px + 1, py + 1, px + 84, py + 12}, kindColours.Fill);
    const UnitNames names = FormatUnitNames(values.TypeNumber);
    canvas.Brush.Style = BrushStyle::Clear;
    SetCanvasFont(canvas, "Arial", 8, 0, kindColours.Figure);
    canvas.TextOut(px + 2, py - 1, names.Subcategory);
    SetCanvasFont(canvas, "Arial", 8, fsBold, Yellow);
    canvas.TextOut(px + 2, py + 11, names.Name);

    // These kinds get the base line of each row of the full card first, so that rows they don't
    // fill still show a line. The height matches DrawPanelRow: a Top of 20 gives t = py + 22 and
    // the line at py + 32.
    if (kind == StrengthConvert || kind == StrengthLegal)
        for (const InfoCardRow& row : InfoCardFullRows()) {
            const int t = py + row.Top + PanelRowDrop;
            canvas.Pen = CanvasPen{StrengthCategory(row.Category).Fill};
            canvas.MoveTo(px + 1, t + 10);
            canvas.LineTo(px + 96, t + 10);
        }
    for (const InfoCardRow& row : InfoCardRows(kind))
        DrawPanelRow(canvas, px, row, py + row.Top + PanelRowDrop, values.Current[row.Category],
                     values.Maximum[row.Category]);

    canvas.Brush.Style = BrushStyle::Clear;
    SetCanvasFont(canvas, "Arial", 7, 0, Yellow);
    // Cargo planes show their capacity where other units show experience. The label is written at
    // size 7 and the figure at size 8.
    if (IsCargoPlane(type)) {
        canvas.TextOut(px + 34, py + 62, "Cargo:");
        canvas.Font.Size = 8;
        canvas.TextOut(px + 64, py + 62, std::to_string(type.Capacity) + " T");
    } else {
        canvas.TextOut(px + 34, py + 62, "Experience:");
        canvas.Font.Size = 8;
        canvas.TextOut(px + 83, py + 61, std::to_string(values.Experience));
    }
    // Uses the font and colour left by the branch above.
    if (Settings.ReleaseMode == 0) canvas.TextOut(px + 2, py + 62, "Cin:" + std::to_string(cell.Level));
}
