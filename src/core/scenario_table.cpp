/*
 * Turns the built-in mission plans into scenario records. Every slot is blanked first, then each
 * plan is written into the slot of its own number, with its units resolved to type numbers and its
 * enemy groups copied from templates.
 */
#include "core/scenario_plans.h"
#include "core/scenario_record.h"
#include "core/unit_type_picks.h"

BoundedArray<ScenarioRecord, 1, ScenarioCount> Scenarios;
u8 DefinedScenarioCount = 0;

namespace {

ScenarioRecord BlankScenario() {
    ScenarioRecord blank;
    // Entries the plan leaves alone stay aggressive; a copied template brings its own value.
    for (EnemyGroup& group : blank.EnemyGroupEntries) group.Aggressive = 1;
    return blank;
}

u16 ResolveUnit(const UnitPlan& unit) {
    if (unit.Empty) return 0;
    const UnitCriteria& c = unit.Criteria;
    return FindOrPickUnitType(unit.Name, c.Category, c.Subcategory, c.Bloc, c.MinTier, c.MaxTier,
                              c.MinCapacity, c.MaxCapacity);
}

// Expects a blanked slot, since entries beyond the plan's lists are not cleared here.
void WriteScenario(const ScenarioPlan& plan) {
    const u8 k = plan.Number;
    ScenarioRecord& s = Scenarios[k];
    s.Number = k;
    s.TableNumber = static_cast<u8>(100 + k);
    s.Name = plan.Name;
    s.Goal = plan.Goal;
    s.BriefingCode = plan.BriefingCode;
    s.Target = plan.Target;
    s.Amount = plan.Amount;
    s.Days = plan.Days;
    s.StartCash = plan.StartCash;
    s.StartCode = plan.StartCode;
    s.WorldCode = plan.WorldCode;
    // Incrementing before use puts the first unit in entry 1. A plan with Count 3 fills three
    // entries, and an empty one still takes up its place, so the counts together must fit in
    // ScenarioUnitSlots.
    int entry = 0;
    for (const UnitPlan& unit : plan.Units)
        for (int i = 0; i < unit.Count; ++i) {
            // Each entry draws on its own, so equal picks in a row may differ.
            s.UnitEntries[++entry] = ScenarioUnitEntry{ResolveUnit(unit), unit.StationNumber};
        }
    int slot = 0;
    for (const ScenarioStationEntry& station : plan.Stations) s.StationEntries[++slot] = station;
    slot = 0;
    for (const ScenarioAttitudeEntry& attitude : plan.Attitudes) s.AttitudeEntries[++slot] = attitude;
    s.AttitudeBias = plan.AttitudeBias;
    for (const EnemyGroupPlan& group : plan.EnemyGroups)
        SetScenarioEnemyGroup(k, group.Entry, group.Template);
    // Must come after the enemy groups are copied, because it reads the boss from entry 1. It
    // replaces the Target and Amount taken from the plan.
    if (s.Goal == GoalFindAndDestroy) {
        // The target is the boss of the group in entry 1.
        s.Target = s.EnemyGroupEntries[1].Boss;
        s.Amount = 1;
    }
}

} // namespace

void SetScenarioEnemyGroup(u8 scenario, u8 entry, u8 templateNumber) {
    Scenarios[scenario].EnemyGroupEntries[entry] = EnemyGroupTemplates[templateNumber];
}

void BuildScenarioTable() {
    Scenarios.Fill(BlankScenario());
    for (const ScenarioPlan& plan : BuiltInScenarioPlans()) WriteScenario(plan);
    // The count is a constant, not the length of the plan list, so both must change together when
    // a mission is added.
    DefinedScenarioCount = BuiltInScenarioCount;
}
