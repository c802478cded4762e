// The built-in missions as written by their designers: starting units by
// catalogue name or by criteria, before the table resolves them to numbers.
#pragma once

#include "core/scenario_record.h"

#include <string_view>
#include <vector>

// Criteria of a starting unit that names no catalogue type.
struct UnitCriteria {
    u8 Category = 0, Subcategory = 0;
    u8 Bloc = 0;
    u8 MinTier = 0, MaxTier = 3;
    u8 MinCapacity = 0, MaxCapacity = 0;
};

// A run of equal starting-unit entries.
struct UnitPlan {
    std::string_view Name; // empty for a unit given by criteria
    UnitCriteria Criteria;
    u8 StationNumber = 0;
    u8 Count = 1;
    bool Empty = false; // an entry left without a unit

    UnitPlan& Tiers(u8 low, u8 high) {
        Criteria.MinTier = low;
        Criteria.MaxTier = high;
        return *this;
    }
    UnitPlan& Bloc(u8 bloc) {
        Criteria.Bloc = bloc;
        return *this;
    }
    UnitPlan& Capacity(u8 low, u8 high) {
        Criteria.MinCapacity = low;
        Criteria.MaxCapacity = high;
        return *this;
    }
    UnitPlan& AtStation(u8 station) {
        StationNumber = station;
        return *this;
    }
    UnitPlan& Times(u8 count) {
        Count = count;
        return *this;
    }
};

inline UnitPlan Named(std::string_view name) {
    UnitPlan unit;
    unit.Name = name;
    return unit;
}
inline UnitPlan Pick(u8 category, u8 subcategory) {
    UnitPlan unit;
    unit.Criteria.Category = category;
    unit.Criteria.Subcategory = subcategory;
    return unit;
}
inline UnitPlan NoUnit() {
    UnitPlan unit;
    unit.Empty = true;
    return unit;
}

struct EnemyGroupPlan {
    u8 Entry = 0;
    u8 Template = 0;
};

struct ScenarioPlan {
    u8 Number = 0;
    std::string_view Name;
    u8 Goal = 0;
    u16 Target = 0, Amount = 0, Days = 0, StartCash = 0;
    u8 StartCode = 0;
    u16 WorldCode = 0;
    i8 AttitudeBias = 0;
    u8 BriefingCode = 0;
    std::vector<UnitPlan> Units;
    std::vector<ScenarioStationEntry> Stations;
    std::vector<ScenarioAttitudeEntry> Attitudes;
    std::vector<EnemyGroupPlan> EnemyGroups;
};

// The 34 built-in missions in mission order.
const std::vector<ScenarioPlan>& BuiltInScenarioPlans();
