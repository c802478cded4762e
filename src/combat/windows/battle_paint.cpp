// The battle window's paint: the scene of the battle's category, the field
// with its frames and column outlines, the units and banners, the panel
// under the field and the two title lines.
#include "campaign/windows/side_panels.h"
#include "combat/battle_layout.h"
#include "combat/battle_phases.h"
#include "combat/combat_title.h"
#include "combat/windows/battle_drawing.h"
#include "combat/windows/battle_window.h"
#include "combat/windows/encounter_window.h"
#include "core/combat_setup.h"
#include "platform/canvas_helpers.h"
#include "platform/canvas_state.h"

#include <string>

namespace {

constexpr i32 EncounterDeclined = 100;

// Gives the bare name that FormPaint puts between the folder and ".JPG". A category other than 2,
// 3 or 4 falls back to the sky scene, so an unexpected value still yields a file name.
std::string SceneName(u8 category) {
    switch (category) {
    case 2: return "city4ads";
    case 3: return "ZEMazi";
    case 4: return "grad3";
    default: return "skyADS";
    }
}

// White pixels of the picture are left out, so whatever was drawn there before shows through. The
// thing meant to lie beneath has to be painted first.
void DrawWhiteTransparent(Canvas& canvas, int x, int y, const char* file) {
    Bitmap picture;
    picture.LoadFromGameFile(file);
    picture.Transparent = true;
    picture.SetTransparentColour(White);
    canvas.Draw(x, y, picture);
}

} // namespace

// Paints from back to front, so the order of the calls decides what covers what. The whole scene
// is redrawn on each call, and only the capture of the field backgrounds is skipped once it has
// been done.
void TF_COMBAT::FormPaint() {
    ::Canvas& canvas = Canvas();
    Bitmap scene;
    scene.LoadFromGameFile("\\SLI\\SCR\\full\\" + SceneName(CombatSetup.CombatCategory) + ".JPG");
    canvas.Draw(0, 0, scene);

    LayoutBattleGrid();
    // The capture reads pixels from the window, so it must come after the scene and the grid and
    // before the units; later, the cards would become part of the backgrounds. LayoutBattleGrid
    // must also have run, since the cells' X and Y are the source of the copy. FormActivate resets
    // the flag for the next opening.
    if (FieldBackgroundsTaken == 0) CaptureCellBackgrounds();
    DrawAllUnits(canvas);
    DrawSideBanner(canvas, OwnerPlayer);
    DrawSideBanner(canvas, OwnerComputer);

    canvas.Brush.Style = BrushStyle::Solid;
    canvas.Brush.Color = Grey;
    canvas.FillRect({1, 465, ClientWidth(), ClientHeight()});
    DrawWhiteTransparent(canvas, 0, 448, "\\SLI\\SCR\\ramComDep.BMP");

    if (GameState.BattlePhase == PhaseDeployment) DrawDeployStrip();

    DrawClockPanel(483, 535, 1, canvas);
    DrawWhiteTransparent(canvas, 483, 464, "\\SLI\\SCR\\baz\\BZlabH.BMP");
    Bitmap frame;
    frame.LoadFromGameFile("\\SLI\\SCR\\COMram.JPG");
    canvas.Draw(566, 477, frame);

    DrawCombatTitle();

    if (F_poruka->Tag == EncounterDeclined) Close();
}

void TF_COMBAT::LayoutBattleGrid() {
    LayoutBattleGridPositions();
    ForEachField([&](BattleField f) { DrawCellFrame(Canvas(), f); });
    for (const ColumnOutline& outline : ColumnOutlines())
        DrawColumnOutline(outline.X, outline.Y, outline.Direction);
}

void TF_COMBAT::DrawColumnOutline(int x, int y, int direction) {
    ::Canvas& canvas = Canvas();
    CanvasStateGuard keep(canvas);
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.Pen = CanvasPen{direction == 1 ? Blue : Red, 1, PenMode::Copy};
    std::vector<Point> corners;
    for (const ScreenPoint& p : ColumnOutlinePoints({x, y, direction})) corners.push_back({p.X, p.Y});
    canvas.Polygon(corners);
}

void TF_COMBAT::CaptureCellBackgrounds() {
    FieldBackgroundsTaken = 1;
    u8 number = 0;
    ForEachField([&](BattleField f) {
        BattleCell& cell = CellAt(f);
        // Incremented before use, so the first field gets slot 1. Slot 0 belongs to the strip
        // buffer, and in a cell it means that no background has been taken.
        cell.BackgroundSlot = ++number;
        CellBitmaps[number].Canvas().CopyRect(
            {0, 0, FieldSize, FieldSize + CardExtraHeight}, Canvas(),
            {cell.X, cell.Y, cell.X + FieldSize, cell.Y + FieldSize + CardExtraHeight});
    });
}

void TF_COMBAT::DrawCombatTitle() {
    ::Canvas& canvas = Canvas();
    CanvasStateGuard keep(canvas);
    const CombatTitle title = BuildCombatTitle();
    canvas.Brush.Style = BrushStyle::Clear;
    // Each line is written twice, in black and then in yellow one pixel up and to the left: (8, 2)
    // then (7, 1). The black text is left as a shadow, so it has to be written first.
    SetCanvasFont(canvas, "Arial", 8, 0, Black);
    canvas.TextOut(8, 2, title.Title);
    canvas.TextOut(474, 2, title.SecondLine);
    canvas.Font.Color = Yellow;
    canvas.TextOut(7, 1, title.Title);
    canvas.TextOut(473, 1, title.SecondLine);
}
