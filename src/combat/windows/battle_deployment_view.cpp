// The battle window's strip and mouse: units dragged from the strip onto the
// player's half, the strip scrolled, units picked and dropped between turns,
// and the info panel of the unit under the pointer.
#include "campaign/windows/unit_card.h"
#include "combat/battle_layout.h"
#include "combat/battle_phases.h"
#include "combat/deploy_strip.h"
#include "combat/player_moves.h"
#include "combat/windows/battle_drawing.h"
#include "combat/windows/battle_window.h"
#include "core/game_clock.h"
#include "core/windows/shared_images.h"
#include "platform/canvas_helpers.h"
#include "platform/canvas_state.h"
#include "platform/dialogs.h"

namespace {

// Parking place for the drag marker before the pointer has moved. The first toggle of a drag lands
// here, around X 825 to 875, instead of leaving a square on the board.
constexpr ScreenPoint MarkerOffWindow{850, 100};
constexpr int MarkerHalf = 25;
constexpr int ScrollPause = 200;
constexpr Rect StripRect{DeployStripLeft, DeployStripTop, DeployStripLeft + DeployStripWidth,
                         DeployStripTop + DeployStripHeight};

} // namespace

void TF_COMBAT::DrawStripSlot(::Canvas& canvas, int x, int y, int entry) {
    const DeployEntry& listed = DeployList[entry];
    if (listed.Unit != 0) {
        // The card is composed in the shared UnitCardBitmap, so it has to be copied out before
        // another card is drawn.
        DrawUnitCard(listed.Unit, DeployStripStrength(listed.Roster), static_cast<u8>(listed.Roster), 0, 0);
        canvas.Draw(x, y, UnitCardBitmap);
        return;
    }
    CanvasStateGuard keep(canvas);
    canvas.Pen = CanvasPen{Blue};
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.Rectangle(x, y, x + FieldSize, y + FieldSize);
}

void TF_COMBAT::DrawDeployStrip() {
    ::Canvas& canvas = Canvas();
    CanvasStateGuard keep(canvas);
    FillArea(canvas, StripRect, Grey);
    // Entries 1 to DeployVisibleSlots supply the screen positions, while the unit comes from the
    // scrolled entry: with a scroll of 3, slot 1 shows entry 4.
    for (int j = 1; j <= DeployVisibleSlots; ++j)
        DrawStripSlot(canvas, DeployList[j].X, DeployList[j].Y, j + DeployListScroll);
}

// Scrolls in two jumps by building a strip one slot wider in a buffer and copying a shifting
// window of it to the screen. DeployListScroll must still hold the value before the scroll.
// Scrolling back needs it to be at least 1, since entry 0 holds the list's count.
void TF_COMBAT::ScrollDeployStrip(int direction) {
    Bitmap& buffer = CellBitmaps[0];
    ::Canvas& strip = buffer.Canvas();
    CanvasStateGuard keep(strip);
    FillArea(strip, {0, 0, buffer.Width(), buffer.Height()}, Grey);
    // Going back, the old strip is placed one pitch to the right, which frees slot 1 for the entry
    // coming in; going forward, the new entry is added after the last slot.
    const int shifted = direction < 0 ? DeploySlotPitch : 0;
    strip.CopyRect({shifted, 0, shifted + DeployStripWidth, DeployStripHeight}, Canvas(), StripRect);
    // The entry that comes into view, in the slot the shift left free.
    const int entry = direction < 0 ? DeployListScroll : DeployListScroll + DeployVisibleSlots + 1;
    const int freeSlot = direction < 0 ? 1 : DeployVisibleSlots + 1;
    DrawStripSlot(strip, DeploySlotX(freeSlot), DeployList[1].Y - DeployStripTop, entry);

    const int halfway = DeploySlotPitch / 2;
    // With a pitch of 75 halfway is 37: forward the window starts at 37 and then 75, backward at
    // 38 and then 0.
    const int from = direction < 0 ? DeploySlotPitch - halfway : halfway;
    const int to = direction < 0 ? 0 : DeploySlotPitch;
    Canvas().CopyRect(StripRect, strip, {from, 0, from + DeployStripWidth, DeployStripHeight});
    Delay(ScrollPause);
    Canvas().CopyRect(StripRect, strip, {to, 0, to + DeployStripWidth, DeployStripHeight});
}

void TF_COMBAT::ToggleDragMarker(ScreenPoint centre) {
    ::Canvas& canvas = Canvas();
    CanvasStateGuard keep(canvas);
    // Drawing in Xor mode twice at the same place restores the picture, so each marker must be
    // toggled again at exactly the point where it was drawn.
    canvas.Pen = CanvasPen{Red, 1, PenMode::Xor};
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.Rectangle(centre.X - MarkerHalf, centre.Y - MarkerHalf, centre.X + MarkerHalf,
                     centre.Y + MarkerHalf);
}

void TF_COMBAT::FormMouseDown(MouseButton, u8, int x, int y) {
    if (GameState.BattlePhase == PhaseDeployment) {
        // The value is compared with Roster on the drop, so it is an agency slot and not a
        // position in the strip; 0 means that no unit was hit.
        DraggedDeployIndex = HitTestDeployStrip(x, y, DeployListScroll);
        if (DraggedDeployIndex != 0) DragActive = 1;
        DragMarker = MarkerOffWindow;
    } else if (GameState.BattlePhase == PhaseFighting) {
        PickField(x, y);
    }
}

void TF_COMBAT::FormMouseMove(u8, int x, int y) {
    // Hovering is suspended during a drag, which keeps the info panel still.
    if (!DragActive) {
        HoverAt(x, y);
        return;
    }
    // Erase at the old point before DragMarker is overwritten, or the old square would stay on the
    // screen.
    ToggleDragMarker(DragMarker);
    DragMarker = {x, y};
    ToggleDragMarker(DragMarker);
}

void TF_COMBAT::FormMouseUp(MouseButton, u8, int x, int y) {
    if (!DragActive) return;
    DragActive = 0;
    // The marker is taken off before the drop repaints anything, because toggling it over a
    // changed picture would leave its outline behind.
    ToggleDragMarker(DragMarker);
    if (GameState.BattlePhase == PhaseDeployment) {
        DropDeployedUnit(x, y);
    } else {
        DraggedDeployIndex = 0;
        DropPickedField(x, y);
    }
}

void TF_COMBAT::DropDeployedUnit(int x, int y) {
    const BattleField field = HitTestBattleGrid(x, y);
    if (!field.Exists()) return;
    // The list entry is looked up before DeployUnit runs, in case that changes the list. It stays
    // 0 when the unit isn't listed, and then no slot is blanked.
    int entry = 0;
    for (int k = 1; k <= DeployList[0].Unit; ++k)
        if (DeployList[k].Roster == DraggedDeployIndex) entry = k;
    switch (DeployUnit(DraggedDeployIndex, field)) {
    case DeployRefusal::EnemyHalf: ShowMessage(EnemyHalfDropText); return;
    case DeployRefusal::Occupied: ShowMessage(OccupiedDropText); return;
    case DeployRefusal::None: break;
    }
    const BattleCell& cell = CellAt(field);
    DrawUnitOnField(Canvas(), cell.X, cell.Y, cell.Unit, cell.Strength, cell.Roster, 0);
    // Entry 7 with a scroll of 4 stands in slot 3. An entry scrolled out of view needs no
    // blanking.
    const int visible = entry - DeployListScroll;
    if (visible >= 1 && visible <= DeployVisibleSlots) {
        const int sx = DeployList[visible].X, sy = DeployList[visible].Y;
        FillArea(Canvas(), {sx, sy, sx + FieldSize + 20, sy + FieldSize}, Grey);
        // The band below the field square is cleared too, as a card is taller than a field.
        FillArea(Canvas(), {sx, sy + FieldSize, sx + FieldSize + 20, sy + FieldSize + 21}, Grey);
    }
    DraggedDeployIndex = 0;
}

void TF_COMBAT::PickField(int x, int y) {
    const BattleField field = HitTestBattleGrid(x, y);
    // Cleared first, so a press beside the grid or on an enemy unit leaves no earlier pick behind.
    PickedField = NoField;
    if (!field.Exists()) return;
    if (CheckFieldPick(field) == MoveRefusal::EnemyUnit) {
        ShowMessage(EnemyUnitPickText);
        return;
    }
    // An empty field can be picked as well; it starts a drag but has nothing to show in the panel.
    if (CellAt(field).Unit != 0) ShowUnitInfo(Canvas(), field, InfoPanelX, InfoPanelY);
    DragActive = 1;
    DragMarker = MarkerOffWindow;
    PickedField = field;
}

void TF_COMBAT::DropPickedField(int x, int y) {
    // The leading :: selects the rules' function; without it the name would find this method,
    // which takes other arguments.
    if (::DropPickedField(PickedField, HitTestBattleGrid(x, y)) == MoveRefusal::RedField)
        ShowMessage(RedFieldDropText);
    show_.Settle();
}

void TF_COMBAT::HoverAt(int x, int y) {
    const HoverChange change = UpdateHover(x, y, HoveredField);
    // Clearing comes before showing, since both use the same area.
    if (change.Clear) FillArea(Canvas(), {InfoPanelX, InfoPanelY, 779, 570}, Silver);
    if (change.Show.Exists()) ShowUnitInfo(Canvas(), change.Show, InfoPanelX, InfoPanelY);
}
