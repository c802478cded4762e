// What the battle window draws: the headquarters banners with their strength
// boxes, the units on the field, the sliding cards and the info panel of a
// unit. Everything draws on the canvas given, the battle window's.
#pragma once

#include "combat/battle_grid.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"

#include <memory>

constexpr int BannerTop = 160;
constexpr int InfoPanelX = 599;
constexpr int InfoPanelY = 492;
constexpr int AnimationPause = 40;
constexpr u8 MoveStep = 25;
constexpr u8 LeaveStep = 40;

// The left edge of a side's banner: 5 for the player (side 1), 743 for the computer.
int BannerX(u8 side);
Colour SideColour(u8 side);

// A field's frame, one pixel outside its square: blue while the player
// holds it, red otherwise.
void DrawCellFrame(Canvas& canvas, const BattleField& field);

void DrawSideBanner(Canvas& canvas, u8 side);
void DrawSideStrengthBar(Canvas& canvas, u8 side);

// side 0 the player's card, 1 the computer's.
void DrawUnitOnField(Canvas& canvas, int x, int y, u16 unit, u8 strength, u16 roster, u8 side);
void DrawAllUnits(Canvas& canvas);

// The picture under a card-sized rectangle, kept in UnitSpriteBitmap.
void SaveSpriteBackground(Canvas& canvas, int x, int y);
void RestoreSpriteBackground(Canvas& canvas, int x, int y);
// One step of a sliding card: what lay under it is put back, the card drawn further on.
void AnimateStep(Canvas& canvas, int fromX, int fromY, int toX, int toY);
// Slides the card in UnitCardBitmap; UnitSpriteBitmap must hold what lies
// under the start position, and holds what lies under the end afterwards.
void AnimateUnitMove(Canvas& canvas, int x0, int y0, int x1, int y1, u16 unit, u8 step);

// A new bitmap of the same size holding the picture flipped.
std::unique_ptr<Bitmap> MirrorBitmap(bool vertical, bool horizontal, const Bitmap& bitmap);

// The unit's card at (x, y) and its strengths beside it.
void ShowUnitInfo(Canvas& canvas, const BattleField& field, int x, int y);
void DrawUnitInfoPanel(Canvas& canvas, int px, int py, const BattleField& field);
