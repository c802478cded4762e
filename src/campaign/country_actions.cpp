/*
 * Answers the hub's questions about country actions from the country, station and game state
 * records; only the lock changes anything, by clearing MayActHere.
 */
#include "campaign/country_actions.h"

#include "core/country_record.h"

#include <algorithm>

namespace {
constexpr u8 BaseStationType = 5;
constexpr u8 MustLeaveCountry = 101;
} // namespace

bool ActionNeedsBriefing(u8 event) {
    return event == CoupAction || event == EspionageAction || event == EliminationAction;
}

// Event 37 in country 12 gives 37012. A u8 country stays below 1000, so dividing by 1000 gives
// back both parts.
i32 ActionBriefingTag(u8 event, u8 country) {
    return static_cast<i32>(event) * 1000 + country;
}

bool CoupRefused(u8 country) {
    return Countries[country].AgencyStationType >= BaseStationType;
}

std::string CoupRefusalText(u8 country) {
    return "You can`t have coup in " + Countries[country].Name.Str() + "Agency already has Base here.";
}

bool LockActionsAfterCountryAction() {
    if (GameState.EncounterOutcome != MustLeaveCountry || GameState.TutorialActive != 0) return false;
    GameState.MayActHere = 0;
    return true;
}

bool AnyStationPlaced() {
    return std::any_of(Stations.begin(), Stations.end(), [](const StationRecord& s) { return s.Type != 0; });
}
