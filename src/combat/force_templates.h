// The enemy force templates: for each kind of opponent and force level, the
// variants of how many units of each column it brings.
#pragma once

#include "core/game_records.h"

#include <array>
#include <vector>

struct ForceTemplate {
    u8 Number = 0; // place in the table, 1..139
    u8 Kind = 0;
    u8 Level = 0;
    std::array<u8, 6> Counts{};
};

struct ForceColumn {
    u8 Category = 0;
    u8 Subcategory = 0;
};

// The 139 templates in table order.
const std::vector<ForceTemplate>& ForceTemplates();
// The catalogue category and subcategory of a kind's columns; 0/0 for an unused column.
std::array<ForceColumn, 6> ForceColumns(u8 kind);
// The force kind of an encounter event; 0 when it has none.
u8 ForceKindForEvent(u16 event);
// The templates of a kind and level, in table order.
std::vector<ForceTemplate> ForceTemplatesFor(u8 kind, u8 level);
