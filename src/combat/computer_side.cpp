/*
 * Fills the computer's half of the field for a new battle. The encounter's stacks are flattened
 * into ComputerWorkingList, with an experience worked out for each unit, and the list is then
 * dealt out over the cells of a randomly chosen formation variant. The list is the only link
 * between the two steps, so it must be built before units are placed.
 */
#include "combat/computer_side.h"

#include "combat/battle_observer.h"
#include "combat/formation_templates.h"
#include "core/combat_setup.h"
#include "core/country_record.h"
#include "core/random_numbers.h"
#include "core/unit_type.h"

ComputerWorkingListRecord ComputerWorkingList;

namespace {

// The experience base of an encounter event from the country's ratings; the
// events without one use the salt.
int ExperienceBase(u16 event, const CountryRecord& c, u16 salt) {
    const int r1 = c.Ratings[1], r2 = c.Ratings[2], r3 = c.Ratings[3];
    switch (event) {
    case 11:
    case 45:
    case 101:
    case 201: return r1;
    case 21:
    case 42:
    case 102:
    case 202: return (r1 + r3) / 2;
    case 31:
    case 103:
    case 203: return r2;
    // The rating is turned round: a country rated 5 gives base 1, one rated 1 gives base 5.
    case 43:
    case 206: return 6 - r1;
    case 46:
    case 51:
    case 52:
    case 53:
    case 54:
    case 104:
    case 204:
    case 205: return (r1 + r2) / 2;
    // The salt itself becomes the base here, so the third unit of stack 2 starts from 6, or 72
    // points before the other terms.
    default: return salt;
    }
}

} // namespace

u8 ComputeEnemyExperience(u16 unitType, u8 country, u16 salt) {
    if (country == 0) Shown().Message(" 0 ZEM U ISKUST  AI23_POPUNIradnu");
    const int base = ExperienceBase(CombatSetup.Event, Countries[country], salt);
    SeedRandomFromClock(salt * 101u + unitType * 2u);
    const int r = RandomInt(1, 51) - 25;
    // With base 3, threat level 2, r 0 and day 30 this is 36 + 20 + 0 + 15 = 71. The limits below
    // keep the sum within a u8; a negative sum becomes 1, while an exact 0 stays.
    int experience = base * 12 + GameState.ThreatLevel * 10 + r + GameState.Day / 2;
    if (experience < 0) experience = 1;
    if (experience > 120) experience = 121;
    return static_cast<u8>(experience);
}

void BuildComputerWorkingList() {
    ComputerWorkingList = ComputerWorkingListRecord{};
    // Stack order decides who gets in: stacks of 5, 5 and 2 yield five of the first, four of the
    // second and none of the third.
    for (u8 s = 1; s <= 3; ++s) {
        const EnemyStack& stack = CombatSetup.EnemyStacks[s];
        if (stack.UnitType == 0) continue;
        for (u8 p = 1; p <= stack.Count; ++p) {
            // The field holds nine; a larger force leaves the rest behind.
            if (ComputerWorkingList.Count >= MaxComputerUnits) return;
            ComputerUnitEntry& entry = ComputerWorkingList.Entries[++ComputerWorkingList.Count];
            entry.UnitType = stack.UnitType;
            entry.Experience =
                ComputeEnemyExperience(stack.UnitType, CombatSetup.Place, static_cast<u16>(s * p));
        }
    }
}

void PlaceComputerUnits() {
    const FormationTemplate* formation = FindFormation(ComputerWorkingList.Count);
    // Without a formation for this count the field is left as it is.
    if (!formation) return;
    Randomize();
    const FormationVariant& variant = formation->Variants[Random(FormationVariantCount(*formation)) + 1];
    int next = 1;
    for (u8 depth = 0; depth <= 2; ++depth)
        for (u8 lane = 1; lane <= 3; ++lane) {
            // Only a fitting cell uses up a unit, so list order follows depth first, then lane.
            if (!FormationCellFits(variant.Columns[depth], lane)) continue;
            if (next > ComputerWorkingList.Count) return;
            const ComputerUnitEntry& entry = ComputerWorkingList.Entries[next++];
            PlaceComputerUnit(entry.UnitType, entry.Experience, OwnerComputer, depth, lane);
        }
}

void PlaceComputerUnit(u16 unitType, u8 experience, u8 half, u8 depth, u8 lane) {
    BattleCell& cell = CellAt({half, depth, lane});
    cell.Strength = UnitCatalogue[unitType].Strength[FieldStrengthCategory(unitType)];
    cell.Points = experience;
    // Level must be set before Roster, which is derived from it.
    cell.Level = static_cast<i8>(experience / ExperiencePerLevel);
    cell.Roster = static_cast<u16>(ComputerRosterBase + cell.Level);
    cell.Unit = unitType;
    cell.Owner = OwnerComputer;
}

void PrepareComputerSide() {
    InitFormationTemplates();
    BuildComputerWorkingList();
    PlaceComputerUnits();
}
