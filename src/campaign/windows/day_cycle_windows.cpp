/*
 * Connects the day cycle to the real windows by implementing its screen interface. Each call is
 * passed on to a window or to the hub, and a report, battle or button update whose window does not
 * exist is skipped.
 */
#include "campaign/windows/day_cycle_windows.h"

#include "campaign/day_cycle_screens.h"
#include "campaign/windows/daily_report_window.h"
#include "campaign/windows/hub_window.h"
#include "combat/windows/battle_window.h"

namespace {
class DayCycleWindows : public DayCycleScreens {
  public:
    void ShowDailyReport(u8 days) override {
        if (!F_noviDan) return;
        // Tag must be set before the modal call, because the report reads it on activation to
        // credit the profit.
        F_noviDan->Tag = days;
        F_noviDan->ShowModal();
    }
    void ShowBattle() override {
        if (F_COMBAT) F_COMBAT->ShowModal();
    }
    void UpdateActionButtons() override {
        if (f_mapa) f_mapa->UpdateActionButtons();
    }
    void ShowMissionEnd() override { CloseHubIntoMissionEnd(); }
};

// The day cycle is given this object's address, so it has static lifetime.
DayCycleWindows windows;
} // namespace

void InstallDayCycleWindows() {
    SetDayCycleScreens(&windows);
}
