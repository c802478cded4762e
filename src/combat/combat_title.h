// The two title lines of an encounter, shown over the battle field and as the
// first lines of the encounter dialog, and the caption of the player's units.
#pragma once

#include <string>

struct CombatTitle {
    std::string Title;
    std::string SecondLine; // who attacks or defends
};

// The title of the encounter in CombatSetup.
CombatTitle BuildCombatTitle();

// Whose units fight: the escort, or the units of the station of the battle.
std::string DeployOwnerCaption();
