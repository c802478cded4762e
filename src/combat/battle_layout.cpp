/*
 * Computes where the battle window places fields and column outlines, and which field lies under
 * the pointer. LayoutBattleGridPositions stores each field's corner in its grid cell, and both
 * pointer tests read those stored corners, so it must run after the grid is cleared and before the
 * first test. The outlines calculate their corners afresh and do not depend on it.
 */
#include "combat/battle_layout.h"

namespace {
constexpr int ColumnPitch = FieldSize + 37;
constexpr int LanePitch = FieldSize + 51;
constexpr int MiddleShift = 26;
constexpr int HeadquartersColumnGap = 105;
constexpr int HoverSize = 70;
} // namespace

ScreenPoint BattleFieldPosition(const BattleField& field) {
    const bool player = field.Half == OwnerPlayer;
    // The player's columns are mirrored so that depth 0 of both halves meets at the middle: player
    // depth 0 is column 2 at x = 222 + 56 = 278, computer depth 0 is column 0 at x = 446.
    const int column = player ? 2 - field.Depth : field.Depth;
    int x = ColumnPitch * column + (player ? 56 : 446);
    if (field.Lane == 2) x += player ? MiddleShift : -MiddleShift;
    return {x, LanePitch * (field.Lane - 1) + 31};
}

void LayoutBattleGridPositions() {
    ForEachField([](BattleField f) {
        const ScreenPoint at = BattleFieldPosition(f);
        CellAt(f).X = static_cast<u16>(at.X);
        CellAt(f).Y = static_cast<u16>(at.Y);
    });
}

BattleField HitTestBattleGrid(int px, int py) {
    BattleField hit = NoField;
    ForEachField([&](BattleField f) {
        if (hit.Exists()) return;
        const BattleCell& cell = CellAt(f);
        // The left and top edges are excluded here, whereas UpdateHover includes them and uses a
        // smaller square.
        if (cell.X < px && px < cell.X + FieldSize && cell.Y < py && py < cell.Y + FieldSize) hit = f;
    });
    return hit;
}

std::vector<ColumnOutline> ColumnOutlines() {
    std::vector<ColumnOutline> outlines;
    for (u8 half = 1; half <= 2; ++half) {
        const int direction = half == OwnerPlayer ? 1 : -1;
        for (u8 depth = 0; depth <= 2; ++depth) {
            const ScreenPoint at = BattleFieldPosition({half, depth, 1});
            outlines.push_back({at.X, at.Y, direction});
        }
        // Behind the rear column, where the headquarters banner stands.
        const ScreenPoint rear = BattleFieldPosition({half, 2, 1});
        outlines.push_back({rear.X - HeadquartersColumnGap * direction, rear.Y, direction});
    }
    return outlines;
}

std::vector<ScreenPoint> ColumnOutlinePoints(const ColumnOutline& o) {
    constexpr int MiddleRow = FieldSize + 51 + FieldSize / 2; // 162
    constexpr int Bottom = 3 * FieldSize + 2 * 51 + 14;       // 338
    // The corners run around an arrow shape whose tip points to the middle line. For the player's
    // depth 0 at (278, 31) they are (251, 17), (322, 17), (388, 193), (322, 369), (251, 369) and
    // (317, 193).
    const ScreenPoint p1{o.X - 27 * o.Direction, o.Y - 14};
    const ScreenPoint p2{p1.X + 71, o.Y - 14};
    const ScreenPoint p3{p2.X + 66 * o.Direction, o.Y + MiddleRow};
    const ScreenPoint p4{p2.X, o.Y + Bottom};
    const ScreenPoint p5{p1.X, o.Y + Bottom};
    const ScreenPoint p6{p3.X - 71, o.Y + MiddleRow};
    return {p1, p2, p3, p4, p5, p6};
}

u8 HoverCode(const BattleField& field) {
    // Real codes run from 101 to 223, which fits a byte and leaves 0 free to mean that nothing is
    // hovered.
    return static_cast<u8>(field.Half * 100 + field.Depth * 10 + field.Lane);
}

HoverChange UpdateHover(int px, int py, u8& hovered) {
    HoverChange change;
    bool done = false;
    ForEachField([&](BattleField f) {
        if (done) return;
        const BattleCell& cell = CellAt(f);
        const bool under = cell.Unit != 0 && cell.X <= px && px < cell.X + HoverSize && cell.Y <= py &&
                           py < cell.Y + HoverSize;
        const u8 code = HoverCode(f);
        if (under && code != hovered) {
            hovered = code;
            change.Show = f;
            done = true;
            return;
        }
        // Reached only for fields visited before a new one is found. If the new field comes
        // earlier in the order than the old one, Show is set without Clear.
        if (!under && code == hovered) {
            change.Clear = true;
            hovered = 0;
        }
    });
    return change;
}
