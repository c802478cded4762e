// Which explosion the battle shows for a unit's strike, by the striker's
// catalogue category and subcategory, and how long each frame stands.
#pragma once

#include "core/game_records.h"

constexpr int ExplosionFrames = 6;

// The row of the explosion strip for an attack or a conversion.
int AttackExplosionRow(u16 attackerType);
// The row for a strike at a headquarters.
int BreakthroughExplosionRow(u16 moverType);
// Milliseconds per attack frame; a lawyer's frames stand longer.
int AttackFramePause(u16 attackerType);
