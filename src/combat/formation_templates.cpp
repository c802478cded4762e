/*
 * Holds the table of formations and looks them up by number of units. InitFormationTemplates must
 * run before FindFormation can match a count; a caller then picks a variant and tests its column
 * codes lane by lane.
 */
#include "combat/formation_templates.h"

#include <initializer_list>

BoundedArray<FormationTemplate, 1, 10> FormationTemplates;

namespace {

struct Codes {
    u16 front, middle, rear;
};

void SetFormation(int record, u8 count, std::initializer_list<Codes> variants) {
    FormationTemplate& formation = FormationTemplates[record];
    formation.UnitCount = count;
    int v = 1;
    for (const Codes& c : variants) {
        formation.Variants[v].Columns[0] = c.front;
        formation.Variants[v].Columns[1] = c.middle;
        formation.Variants[v].Columns[2] = c.rear;
        ++v;
    }
}

} // namespace

void InitFormationTemplates() {
    FormationTemplates.Fill(FormationTemplate{});
    // The record number is not the unit count: record 4 serves one unit. In each variant the ones
    // add up to the count, as 10 and 101 do for 3. Lane 2 alone is written 10, since 010 would be
    // octal 8.
    SetFormation(1, 2, {{101, 0, 0}, {110, 0, 0}});
    SetFormation(2, 3, {{111, 0, 0}, {10, 101, 0}});
    SetFormation(3, 4, {{111, 10, 0}, {10, 111, 0}, {111, 0, 10}});
    SetFormation(4, 1, {{10, 0, 0}});
    SetFormation(5, 5, {{111, 101, 0}, {101, 111, 0}, {111, 0, 101}});
    SetFormation(6, 6, {{111, 111, 0}, {111, 10, 101}, {10, 101, 111}});
    SetFormation(7, 7, {{111, 101, 101}, {10, 111, 111}, {111, 101, 101}});
    SetFormation(8, 8, {{111, 101, 111}, {111, 111, 101}});
    SetFormation(9, 9, {{111, 111, 111}});
}

u8 FormationCellFits(u16 code, u8 lane) {
    switch (lane) {
    case 1: return static_cast<u8>(code / 100 % 10);
    // Code 101 gives 101 / 10 = 10, whose last digit is 0, so lane 2 is free.
    case 2: return static_cast<u8>(code / 10 % 10);
    case 3: return static_cast<u8>(code % 10);
    default: return 0;
    }
}

const FormationTemplate* FindFormation(u16 unitCount) {
    // Record 10 is left with count 0 and would otherwise match.
    if (unitCount == 0) return nullptr;
    for (const FormationTemplate& formation : FormationTemplates)
        if (formation.UnitCount == unitCount) return &formation;
    return nullptr;
}

u8 FormationVariantCount(const FormationTemplate& formation) {
    u8 n = 0;
    for (const FormationVariant& v : formation.Variants)
        if (v.Columns[0] != 0) ++n;
    return n;
}
