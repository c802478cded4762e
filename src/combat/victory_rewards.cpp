/*
 * Pays out what the agency gains or loses by winning a country action: cash, a document, a
 * station, units and a changed attitude. Each reward works on GameState.CurrentCountry and ends by
 * reporting to the mission's goal check with unit type 0 and a mode. Hostile actions also set the
 * outcome that makes the agency leave. The demanded sum must still be in CombatSetup when the
 * robbery and elimination rewards run.
 */
#include "combat/victory_rewards.h"

#include "combat/battle_observer.h"
#include "combat/battle_stats.h"
#include "combat/cash.h"
#include "combat/catalogue_pickers.h"
#include "combat/encounter_outcome.h"
#include "combat/mission_goal_hook.h"
#include "core/agency_stations.h"
#include "core/agency_units.h"
#include "core/combat_setup.h"
#include "core/country_record.h"
#include "core/text_helpers.h"
#include "core/unit_categories.h"
#include "core/unit_type.h"

#include <algorithm>

namespace {

CountryRecord& CurrentCountry() {
    return Countries[GameState.CurrentCountry];
}

void ChangeAttitude(int change) {
    CountryRecord& c = CurrentCountry();
    // The sum is formed as an int, so it can't overflow the i8 before it is clamped: 60 + 70 = 130
    // becomes 100, and -50 - 70 becomes -100.
    c.Attitude = static_cast<i8>(std::clamp(c.Attitude + change, -100, 100));
}

// A country action the government will not forget: the agency must leave.
void HostileActionDone(u8 mode) {
    GameState.EncounterOutcome = OutcomeLeaveCountry;
    ChangeAttitude(-70);
    ReportToMissionGoal(0, mode);
}

// Establishes the reward station; a station of type keptFrom or better stays.
// Returns false when no station slot was free and the country has none.
bool GrantStation(u8 type, u8 keptFrom) {
    const u8 country = GameState.CurrentCountry;
    const u8 existing = Countries[country].AgencyStationType;
    // With type 2 and keptFrom 3, an existing type 3 is left alone, while types 0 to 2 go on to
    // PlaceStation.
    if (existing >= keptFrom) return true;
    if (PlaceStation(country, type, existing == 0) != 0) return true;
    Shown().Message("No free station slot: no " + StationTypes[type].Name.Str() + " was established in " +
                    Countries[country].Name.Str());
    return false;
}

u8 DocumentSubcategory(u8 level, int which) {
    static constexpr u8 pairs[6][2] = {{0, 0}, {2, 3}, {3, 1}, {1, 1}, {2, 5}, {5, 6}};
    // Row 0 is never reached, as the level is clamped to 1..5. Level 2 gives subcategories 3 and
    // 1, and a level of 9 is read as 5.
    return pairs[std::clamp<int>(level, 1, 5)][which];
}

bool AppendToCargoHold(const UnitType& document) {
    // Row 0 is no cargo; its Number counts the rows in use, so the new item goes to the row after
    // that and the count follows.
    const int rows = CargoHold[0].Number;
    if (rows >= MaxListRows) return false;
    // A copy, so setting the offer price and quantity leaves the catalogue entry unchanged.
    UnitType row = document;
    row.OfferPrice = static_cast<i32>(document.Price);
    row.Quantity = 1;
    CargoHold[rows + 1] = row;
    CargoHold[0].Number = static_cast<u16>(rows + 1);
    return true;
}

} // namespace

void RewardBankRobbery() {
    RegisterComputerStats(StatsBankRobbed, GameState.CurrentCountry, OwnerComputer);
    AddCash(CombatSetup.DemandAmount);
    GameState.EncounterOutcome = OutcomeLeaveCountry;
    Shown().Message("You`ve robbed the bank for " + FormatMoney(CombatSetup.DemandAmount).Str());
    ChangeAttitude(-70);
    ReportToMissionGoal(0, 1);
}

void RewardNegotiations() {
    Shown().Message("Negotiations succeed. Agency status is friendly,You have agency house.");
    ChangeAttitude(70);
    // The result is not needed: the goal is reported whether or not a station slot was free.
    GrantStation(2, 3);
    ReportToMissionGoal(0, 0);
}

void RewardEspionage() {
    const u8 level = CurrentCountry().Level;
    const u16 picked = PickCatalogueItem(7, DocumentSubcategory(level, 0), DocumentSubcategory(level, 1));
    // When nothing suitable is found there is no loot, but the action still counts as hostile.
    if (picked != 0) {
        UnitType& document = UnitCatalogue[picked];
        const std::string name = document.Name.Str();
        // The append is tried only when the weight fits. If either test fails the document is
        // turned into cash, and neither its Role nor the free cargo changes.
        if (FitsFreeCargo(picked, static_cast<i32>(document.Weight)) && AppendToCargoHold(document)) {
            document.Role = RoleOwned; // not to be stolen twice
            GameState.FreeCargo -= static_cast<i32>(document.Weight);
            Shown().Message("Stealing success. " + name + " is in your possesion now");
        } else {
            const i32 price = static_cast<i32>(document.Price);
            AddCash(price);
            Shown().Message("Stealing success. You have stollen " + name + " and sold it for " +
                            FormatMoney(price).Str());
            Shown().Message("Not enough free cargo space");
        }
    }
    HostileActionDone(0);
}

void RewardPoliticalElimination() {
    Shown().Message(std::string("Politician has been removed.") + LineBreak +
                    "Profit from Contract for this job is:" + FormatMoney(CombatSetup.DemandAmount).Str() +
                    LineBreak + "You must leave the country now.");
    AddCash(CombatSetup.DemandAmount);
    HostileActionDone(0);
}

void RewardCoup() {
    const u8 country = GameState.CurrentCountry;
    ChangeAttitude(70);
    Shown().Message("Now you have Base and 3 Heavy units in " + Countries[country].Name.Str());
    // The units depend on the station: without one of type 5 or better none are added, though the
    // goal is still reported.
    if (GrantStation(5, 5)) {
        // The heavy units are of the kinds every army has, picked as for country 1.
        static constexpr u8 kinds[3][2] = {{2, 5}, {3, 4}, {5, 5}};
        for (const auto& kind : kinds) {
            const u16 type = PickCatalogueUnit(kind[0], kind[1], 1);
            // A kind with no catalogue match is skipped and the remaining kinds are still tried.
            if (type == 0) continue;
            if (AddAgencyUnit(type, 0, country) == 0) {
                Shown().Message("No free unit slot: " + UnitCatalogue[type].Name.Str() + " could not join");
            }
        }
    }
    ReportToMissionGoal(0, 2);
}
