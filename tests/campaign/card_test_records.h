// The records the card, message and menu tests read: the catalogue with its
// categories, and the version of the release game.
#pragma once

#include "core/game_records.h"
#include "core/unit_catalogue.h"
#include "core/unit_categories.h"

inline void BuildTestCatalogue() {
    BuildCategoryTables();
    BuildUnitCatalogue();
    DeriveUnitTypeStats();
}

inline void SetReleaseVersion() {
    Settings.VersionText = "1.10";
    Settings.VersionSuffix = ".0.";
    Settings.VersionBuild = 3;
    Settings.ReleaseMode = 1;
}
