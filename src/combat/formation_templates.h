// How the computer sets up its units on its half, by their number.
#pragma once

#include "core/game_records.h"

struct FormationVariant {
    // Lane codes of the front (depth 0), middle and rear columns: the
    // hundreds digit marks lane 1, the tens lane 2, the units lane 3.
    BoundedArray<u16, 0, 2> Columns;
};

struct FormationTemplate {
    u8 UnitCount = 0;
    BoundedArray<FormationVariant, 1, 9> Variants;
};

extern BoundedArray<FormationTemplate, 1, 10> FormationTemplates;

void InitFormationTemplates();
// Digit 1, 2 or 3 of the code read as three digits; non-zero means the lane is taken.
u8 FormationCellFits(u16 code, u8 lane);
// The template for a number of units; nullptr when there is none.
const FormationTemplate* FindFormation(u16 unitCount);
// Variants in use: those whose front code is not 0.
u8 FormationVariantCount(const FormationTemplate& formation);
