/*
 * Reads Settings on each call, so later changes show up.
 */
#include "core/version_line.h"

#include "core/game_records.h"

std::string VersionLine() {
    return "Version: " + Settings.VersionText.Str() + Settings.VersionSuffix.Str() +
           std::to_string(Settings.VersionBuild);
}
