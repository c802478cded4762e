/*
 * Runs the reset and build steps in a fixed order, once at start-up and again for each new game.
 * Both chains clear the game state first and then rebuild the catalogue and the countries'
 * changing state. Only the start-up chain builds the category, country and scenario tables and
 * connects the mission check.
 */
#include "core/game_setup.h"

#include "campaign/hub_map_rules.h"
#include "campaign/mission_goal.h"
#include "combat/mission_goal_hook.h"
#include "core/countries.h"
#include "core/game_records.h"
#include "core/game_reset.h"
#include "core/scenario_record.h"
#include "core/unit_catalogue.h"
#include "core/unit_categories.h"
#include "core/unit_origins.h"

#include <filesystem>

namespace {
// With an error code passed in, a failed lookup gives an empty string instead of an exception.
// Trailing slashes are removed, but a lone "/" is kept.
std::string CurrentDirectory() {
    std::error_code error;
    std::string folder = std::filesystem::current_path(error).string();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}
} // namespace

void InitGameData(SharedImagesLoader loadSharedImages) {
    Settings.VersionText = "1.10";
    Settings.VersionSuffix = ".0.";
    Settings.VersionBuild = 3;
    Settings.ReleaseMode = 1;
    GameFolder = CurrentDirectory();
    Settings.FontScale = 1.0;
    Settings.ResolutionChanged = 0;
    Settings.StartupScreenDone = 0;
    InitRegionArrows();
    ResetGameState();
    BuildCategoryTables();
    BuildUnitCatalogue();
    DeriveUnitTypeStats();
    BuildCountryTable();
    ResetCountryState();
    RandomizeCountryModifiers();
    // Rules-only callers pass a null pointer, and the step is skipped.
    if (loadSharedImages) loadSharedImages();
    BuildCountryGroups();
    AssignUnitOrigins();
    ResetCargoHold();
    ResetCountryMarket();
    ResetMarketView();
    ResetAgencyUnits();
    ResetBattleStatsLog();
    BuildScenarioTable();
    // The battles report destroyed units and won actions to the mission check.
    SetMissionGoalCheck(&CheckMissionGoal);
}

// The scenario table is not rebuilt, so the type numbers stored in it at start-up must still mean
// the same types after the catalogue is built again.
void ResetGameData() {
    ResetGameState();
    BuildUnitCatalogue();
    DeriveUnitTypeStats();
    ResetCountryState();
    RandomizeCountryModifiers();
    AssignUnitOrigins();
    ResetCargoHold();
    ResetCountryMarket();
    ResetMarketView();
    ResetAgencyUnits();
    ResetEnemyGroups();
    ResetBattleStatsLog();
}
