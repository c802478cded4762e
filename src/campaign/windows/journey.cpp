/*
 * Runs a journey from the hub's map as one hub command: the journey screen opens modally, and its
 * Tag decides whether TravelToCountry follows. The journey shows its progress through the
 * JourneyScreens interface, implemented here on the flight window and the hub.
 */
#include "campaign/windows/journey.h"

#include "campaign/journey_rules.h"
#include "campaign/journey_screens.h"
#include "campaign/windows/flight_window.h"
#include "campaign/windows/hub_command_run.h"
#include "campaign/windows/hub_window.h"
#include "campaign/windows/journey_window.h"
#include "campaign/windows/side_panels.h"
#include "core/country_record.h"
#include "platform/application.h"

namespace {

class JourneyWindows : public JourneyScreens {
  public:
    void ShowFlight(u8 tag) override {
        F_LET->Tag = tag;
        F_LET->ShowModal();
    }
    void ShowClock() override {
        if (f_mapa) DrawClockPanel(0, 1, 0, f_mapa->Canvas());
    }
    void ProcessPendingMessages() override { Application.ProcessMessages(); }
    // The hub's paint draws the agency panel, the station command's glyph,
    // the map and the country's panel of the new current country.
    void ShowArrival() override {
        if (f_mapa && f_mapa->Visible()) f_mapa->Repaint();
    }
};

JourneyWindows windows;

} // namespace

void InstallJourneyWindows() {
    SetJourneyScreens(&windows);
}

void OpenJourneyScreen(u8 destination) {
    RunHubCommand([destination] {
        F_PUT->Tag = destination;
        F_PUT->ShowModal();
        // The range is tested as well as the Tag, since a destination of 0 would leave Tag at 0
        // even when the player cancelled.
        if (F_PUT->Tag > 0 || destination < 1 || destination > MaxCountries) return;
        InstallJourneyWindows();
        TravelToCountry(destination);
    });
}
