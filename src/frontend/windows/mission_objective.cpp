/*
 * Draws a mission's objective as one shadowed line of text, with a banknote beside it for goal 1,
 * a target card for goal 2 and no picture for other goals. DrawMissionObjective sets the font and
 * brush itself under a guard, so the helpers may change colour and size without restoring them.
 */
#include "frontend/windows/mission_objective.h"

#include "campaign/windows/unit_card.h"
#include "core/text_helpers.h"
#include "core/windows/shared_images.h"
#include "frontend/objective_text.h"
#include "platform/bitmap.h"
#include "platform/canvas_helpers.h"
#include "platform/canvas_state.h"

namespace {

constexpr std::size_t ObjectiveTextLength = 35;

std::string LocationText(u8 location) {
    if (location == 0) return "Whole World";
    // Regions are stored as 200 plus their number, so 203 names region 3. Values from 1 to 200
    // give an empty text.
    return location > 200 ? RegionName(static_cast<u8>(location - 200)) : std::string();
}

void DrawBanknote(Canvas& canvas, int pictureX, int pictureY) {
    Bitmap banknote;
    banknote.LoadFromGameFile("\\SLI\\SCR\\lov\\dol5000.JPG", 2);
    canvas.Draw(pictureX - 30, pictureY + 2, banknote);
}

void DrawTarget(Canvas& canvas, u16 target, int pictureX, int pictureY, u8 location) {
    // The headline's red lies one pixel below and right of its black.
    canvas.Font.Color = Black;
    // Black goes first so that the red covers it where the two overlap.
    canvas.TextOut(pictureX, pictureY, "Target");
    canvas.Font.Color = Red;
    canvas.TextOut(pictureX + 1, pictureY + 1, "Target");

    canvas.Font.Size = 8;
    const std::string where = LocationText(location);
    canvas.Font.Color = Black;
    canvas.TextOut(pictureX + 1, pictureY + 17, "Location:");
    canvas.TextOut(pictureX + 1, pictureY + 27, where);
    canvas.Font.Color = Yellow;
    canvas.TextOut(pictureX, pictureY + 16, "Location:");
    canvas.TextOut(pictureX, pictureY + 26, where);

    // The card is composed in the shared UnitCardBitmap, so it has to be copied out before another
    // card is drawn.
    DrawUnitCard(target, 0, 0, 1, 0);
    canvas.Draw(pictureX, pictureY + 40, UnitCardBitmap);
}

} // namespace

void DrawMissionObjective(u8 goal, u16 target, u16 amount, u16 days, Canvas& canvas, int textX, int textY,
                          int pictureX, int pictureY, u8 location, bool withTime) {
    CanvasStateGuard keep(canvas);
    canvas.Font.Name = "Arial";
    canvas.Font.Size = 11;
    canvas.Font.PixelHeight = 0;
    canvas.Font.Scaled = true;
    canvas.Font.Style = fsBold;
    canvas.Brush.Style = BrushStyle::Clear;

    const std::string text =
        BuildObjectiveText(goal, target, amount, withTime, days).substr(0, ObjectiveTextLength);
    ShadowedText(canvas, textX, textY, text, Black, Yellow);

    if (goal == 1) DrawBanknote(canvas, pictureX, pictureY);
    if (goal == 2) DrawTarget(canvas, target, pictureX, pictureY, location);
}
