// The two title lines of an encounter: what kind of combat it is, and who
// attacks or defends. The battle window draws them at its top and the
// encounter dialog opens with them.
#pragma once

#include <string>

struct CombatTitle {
    std::string Title;
    std::string SecondLine; // "Attacker: ..." or "Defender: ..."
};

// From CombatSetup: by the enemy group's kind when a group fights, else by
// category, code and event.
CombatTitle BuildCombatTitle();
