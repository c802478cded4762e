// What a journey shows besides the battles, the hub's action buttons and the
// end of the mission (those go through the day cycle's screens). The
// campaign's windows implement this; without them nothing is shown and the
// journey's rules run on.
#pragma once

#include "core/game_records.h"

class JourneyScreens {
  public:
    virtual ~JourneyScreens() = default;
    // The flight window F_LET, modal, with its Tag set to kind x 10 + stage.
    virtual void ShowFlight(u8 /*tag*/) {}
    // The clock on the hub, after the flight.
    virtual void ShowClock() {}
    // Lets the clicks made during the flight reach the hub, which ignores
    // them while MapReady is 0.
    virtual void ProcessPendingMessages() {}
    // The hub after the agency arrived: the agency panel, the station
    // command's glyph, the map and the new country's panel.
    virtual void ShowArrival() {}
};

// The screens in use; silent ones unless the windows installed theirs.
JourneyScreens& JourneyShown();
// Installs the screens (not owned); nullptr brings back the silent ones.
void SetJourneyScreens(JourneyScreens* screens);
