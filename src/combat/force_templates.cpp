/*
 * Holds the table of ready-made enemy forces and the rules for choosing among them.
 * ForceKindForEvent turns an event into a kind, ForceTemplatesFor finds the rows of that kind and
 * level, and ForceColumns tells which unit category and subcategory each count stands for.
 * GenerateEnemyForce joins the three, matching counts to columns by position, so a change to a
 * kind's columns changes the meaning of all its rows.
 */
#include "combat/force_templates.h"

#include <initializer_list>

namespace {

// Counts are listed from the first column on, and columns at the end that bring nothing may be
// left out.
struct Variant {
    u8 level;
    std::initializer_list<u8> counts;
};

// A row may list at most six counts, the number that GenerateEnemyForce reads.
void AddKind(std::vector<ForceTemplate>& table, u8 kind, std::initializer_list<Variant> variants) {
    for (const Variant& v : variants) {
        ForceTemplate t;
        // The row's position in the whole table, counted from 1 across kinds: kind 30 has 24 rows,
        // so the first row of kind 40 is number 25. A row inserted earlier shifts the numbers
        // after it.
        t.Number = static_cast<u8>(table.size() + 1);
        t.Kind = kind;
        t.Level = v.level;
        int column = 0;
        for (u8 count : v.counts) t.Counts[column++] = count;
        table.push_back(t);
    }
}

// Kinds whose every level n brings n units of the first column.
void AddOneColumnKind(std::vector<ForceTemplate>& table, u8 kind) {
    for (u8 n = 1; n <= 9; ++n) AddKind(table, kind, {{n, {n}}});
}

std::vector<ForceTemplate> BuildForceTemplates() {
    std::vector<ForceTemplate> table;
    // Rows of the same level are alternatives. The row of level 7 with 2, 0, 0, 4, 0, 1 brings two
    // units of {5, 5}, four of {2, 5} and one of {3, 4}. No row has more than three counts above
    // zero, as an encounter has three enemy stacks.
    AddKind(table, 30,
            {{1, {1}},
             {2, {2}},
             {3, {3}},
             {3, {2, 1}},
             {3, {0, 3}},
             {3, {2, 0, 1}},
             {4, {3, 1}},
             {4, {2, 2}},
             {4, {0, 4}},
             {4, {3, 0, 1}},
             {4, {2, 0, 2}},
             {4, {3, 0, 0, 1}},
             {5, {3, 2}},
             {5, {1, 4}},
             {5, {0, 3, 0, 2}},
             {5, {0, 4, 0, 1}},
             {6, {3, 1, 2}},
             {6, {3, 1, 0, 2}},
             {6, {0, 4, 0, 2}},
             {7, {4, 0, 3}},
             {7, {2, 0, 0, 4, 0, 1}},
             {7, {0, 5, 0, 1, 0, 1}},
             {8, {4, 3, 0, 1}},
             {9, {4, 2, 0, 3}}});
    // The first count is 0 in every row, so this kind draws its units from {5, 2} and {5, 8} only.
    AddKind(table, 40,
            {{2, {0, 2}},    {2, {0, 1, 1}}, {3, {0, 3}},    {3, {0, 2, 1}}, {4, {0, 4}},    {4, {0, 3, 1}},
             {5, {0, 4, 1}}, {5, {0, 3, 2}}, {6, {0, 5, 1}}, {6, {0, 4, 2}}, {6, {0, 3, 3}}, {7, {0, 5, 2}},
             {7, {0, 4, 3}}, {7, {0, 3, 4}}, {8, {0, 6, 2}}, {8, {0, 5, 3}}, {8, {0, 4, 4}}, {9, {0, 8, 1}},
             {9, {0, 7, 2}}, {9, {0, 6, 3}}, {9, {0, 5, 4}}});
    AddKind(table, 42,
            {{1, {0, 0, 1}},
             {2, {0, 0, 2}},
             {2, {0, 1, 0, 1}},
             {3, {0, 1, 2}},
             {3, {0, 2, 1}},
             {4, {0, 3, 1}},
             {4, {0, 2, 2}},
             {5, {1, 2, 2}},
             {5, {0, 2, 2, 1}},
             {6, {3, 0, 2, 1}},
             {6, {2, 1, 3}},
             {7, {3, 0, 3, 1}},
             {8, {3, 0, 3, 2}},
             {9, {0, 4, 3, 2}}});
    AddOneColumnKind(table, 27);
    // Uses the same six columns as kind 30, but its first count is 0 in every row, so no {5, 5}
    // units appear.
    AddKind(table, 37, {{1, {0, 0, 0, 1}},       {2, {0, 0, 0, 2}},       {3, {0, 0, 2, 1}},
                        {3, {0, 0, 2, 0, 0, 1}}, {3, {0, 0, 3}},          {3, {0, 0, 0, 2, 0, 1}},
                        {4, {0, 1, 0, 3}},       {4, {0, 0, 2, 2}},       {4, {0, 0, 3, 0, 0, 1}},
                        {5, {0, 0, 3, 2}},       {5, {0, 0, 2, 3}},       {5, {0, 0, 3, 0, 0, 2}},
                        {6, {0, 0, 3, 1, 0, 2}}, {6, {0, 0, 3, 1, 0, 2}}, {6, {0, 0, 4, 0, 0, 2}},
                        {7, {0, 0, 4, 0, 0, 3}}, {7, {0, 0, 2, 4, 0, 1}}, {7, {0, 0, 3, 2, 0, 2}},
                        {8, {0, 0, 5, 2, 0, 1}}, {8, {0, 0, 4, 3, 0, 1}}, {8, {0, 0, 3, 3, 0, 2}},
                        {9, {0, 0, 4, 4, 0, 1}}, {9, {0, 0, 3, 4, 0, 2}}, {9, {0, 0, 3, 3, 0, 3}},
                        {9, {0, 0, 2, 4, 0, 3}}});
    AddKind(table, 45, {{1, {0, 1}},    {2, {2}},       {2, {0, 2}},    {3, {0, 3}},    {3, {2, 1}},
                        {4, {3, 0, 1}}, {4, {2, 1, 1}}, {4, {2, 0, 2}}, {4, {0, 2, 2}}, {5, {3, 2}},
                        {5, {4, 0, 1}}, {5, {3, 0, 2}}, {5, {0, 3, 2}}, {6, {5, 0, 1}}, {6, {4, 0, 2}},
                        {6, {2, 2, 2}}, {7, {6, 0, 1}}, {7, {4, 1, 2}}, {7, {2, 2, 3}}, {8, {5, 2, 1}},
                        {8, {4, 2, 2}}, {8, {3, 2, 3}}, {9, {6, 1, 2}}, {9, {4, 2, 3}}, {9, {3, 2, 4}}});
    AddOneColumnKind(table, 20);
    AddKind(table, 50,
            {{1, {0, 1}},
             {2, {2}},
             {2, {0, 2}},
             {3, {0, 3}},
             {3, {0, 2}},
             {4, {2, 2}},
             {4, {0, 4}},
             {5, {2, 3}},
             {6, {2, 4}},
             {7, {3, 4}},
             {8, {3, 5}},
             {9, {2, 7}}});
    return table;
}

} // namespace

// The table is built on the first call and then kept for the rest of the program, so the reference
// stays valid.
const std::vector<ForceTemplate>& ForceTemplates() {
    static const std::vector<ForceTemplate> table = BuildForceTemplates();
    return table;
}

// Kinds with fewer than six columns leave the rest empty, so their rows must not place counts
// there.
std::array<ForceColumn, 6> ForceColumns(u8 kind) {
    switch (kind) {
    case 20: return {{{4, 3}}};
    case 30:
    case 37: return {{{5, 5}, {5, 6}, {2, 4}, {2, 5}, {2, 5}, {3, 4}}};
    case 40: return {{{5, 1}, {5, 2}, {5, 8}}};
    case 45: return {{{5, 3}, {5, 4}, {5, 9}}};
    case 50: return {{{3, 6}, {3, 5}, {3, 7}}};
    case 42: return {{{5, 3}, {5, 4}, {5, 9}, {2, 4}}};
    default: return {};
    }
}

// Expects the whole event number, not the low byte that ComputeEnemyForceLevel gets. An event
// without a case gives 0, a kind that has no rows.
u8 ForceKindForEvent(u16 event) {
    switch (event) {
    case 21:
    case 27:
    case 202: return 20;
    case 31:
    case 203: return 30;
    case 37: return 37;
    case 42:
    case 43:
    case 206: return 40;
    case 45:
    case 46:
    case 47:
    case 48:
    case 204: return 45;
    case 52:
    case 53:
    case 54:
    case 205: return 50;
    case 201: return 10;
    default: return 0;
    }
}

// Returns copies in table order: kind 30 at level 6 gives three candidates, kind 20 one at each
// level. The result may be empty, which the caller must check before drawing.
std::vector<ForceTemplate> ForceTemplatesFor(u8 kind, u8 level) {
    std::vector<ForceTemplate> found;
    for (const ForceTemplate& t : ForceTemplates())
        if (t.Kind == kind && t.Level == level) found.push_back(t);
    return found;
}
