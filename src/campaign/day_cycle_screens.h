// What the day cycle shows. The campaign's windows implement this; without
// them nothing is shown and the cycle's rules run on.
#pragma once

#include "core/game_records.h"

class DayCycleScreens {
  public:
    virtual ~DayCycleScreens() = default;
    // The daily report F_noviDan, modal, with its Tag set to the days passed;
    // it credits the stations' profit for those days.
    virtual void ShowDailyReport(u8 /*days*/) {}
    // The battle window F_COMBAT, modal, for the encounter in CombatSetup.
    virtual void ShowBattle() {}
    // The hub's action buttons, after MayActHere changed: the agency was made
    // to leave the country, or a journey departed.
    virtual void UpdateActionButtons() {}
    // The mission is over: the hub closes and F_pobeda is shown with Tag 0.
    virtual void ShowMissionEnd() {}
};

// The screens in use; silent ones unless the windows installed theirs.
DayCycleScreens& DayCycleShown();
// Installs the screens (not owned); nullptr brings back the silent ones.
void SetDayCycleScreens(DayCycleScreens* screens);
