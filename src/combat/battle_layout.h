// Where the battle window puts its fields and strip, and what lies under the
// pointer: the places of the 18 fields, the column outlines, the hit tests
// and the field whose unit the info panel shows.
#pragma once

#include "combat/battle_grid.h"

#include <vector>

struct ScreenPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// The top left corner of a field's FieldSize square: three columns per half
// 111 pixels apart, lane 2 moved 26 pixels toward the middle line.
ScreenPoint BattleFieldPosition(const BattleField& field);
// Gives every field its x and y.
void LayoutBattleGridPositions();

// The field whose square strictly contains the point; NoField when none.
BattleField HitTestBattleGrid(int px, int py);

// One column outline: its corner, and 1 for the player's (blue) or -1 for
// the computer's (red).
struct ColumnOutline {
    int X = 0;
    int Y = 0;
    int Direction = 1;
};
// The outlines of the three columns of both halves and of the two
// headquarters columns behind them.
std::vector<ColumnOutline> ColumnOutlines();
// The six corners of a column outline.
std::vector<ScreenPoint> ColumnOutlinePoints(const ColumnOutline& outline);

// The info panel's key of a field: half x 100 + depth x 10 + lane.
u8 HoverCode(const BattleField& field);

struct HoverChange {
    bool Clear = false;         // the panel is cleared (first)
    BattleField Show = NoField; // then shows this field's unit
};
// The pointer moved to (px, py) with no drag under way: the first occupied
// field under it that is not the one shown becomes the hovered field; a
// field passed on the way that is the hovered one, but no longer under the
// pointer or empty, clears the panel. hovered is updated.
HoverChange UpdateHover(int px, int py, u8& hovered);
