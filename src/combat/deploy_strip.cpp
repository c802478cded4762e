/*
 * Handles the geometry and scrolling of the deployment strip over DeployList. Slot positions are
 * fixed on screen while the scroll offset chooses the entries behind them. The layout wipes the
 * listed units, so it must run before BuildDeployList fills them in.
 */
#include "combat/deploy_strip.h"

#include "combat/fighting_station.h"
#include "core/combat_setup.h"
#include "core/unit_categories.h"

namespace {
constexpr int SlotTop = DeployStripTop + 4;
} // namespace

int DeploySlotX(int k) {
    return DeploySlotPitch * (k - 1) + 15;
}

void LayoutDeploySlots() {
    for (int k = 1; k <= DeploySlotCount; ++k) {
        DeployList[k].X = static_cast<u16>(DeploySlotX(k) + DeployStripLeft);
        DeployList[k].Y = SlotTop;
        DeployList[k].Unit = 0;
        DeployList[k].Roster = 0;
    }
}

u8 DeployStripStrength(u16 roster) {
    const AgencyUnit& unit = AgencyUnits[roster];
    if (unit.Strength[1] > 0) return unit.Strength[1];
    return StrengthIn(unit.Strength, CombatSetup.CombatCategory);
}

u16 HitTestDeployStrip(int px, int py, int scroll) {
    for (int j = 1; j <= DeployVisibleSlots; ++j) {
        const DeployEntry& slot = DeployList[j];
        if (slot.X <= px && px <= slot.X + FieldSize && slot.Y <= py && py <= slot.Y + FieldSize) {
            // With scroll 5, visible slot 2 reads entry 7. The range test covers offsets past the
            // last entry, and an entry already deployed gives 0.
            const int entry = j + scroll;
            return DeployList.Contains(entry) ? DeployList[entry].Roster : 0;
        }
    }
    return 0;
}

bool CanScrollDeployStripLeft(int scroll) {
    return scroll > 0;
}

bool CanScrollDeployStripRight(int scroll) {
    // With six listed units, scrolling right is possible at 0 and 1 and stops at 2.
    return scroll + DeployVisibleSlots < DeployList[0].Unit;
}

std::string DeployOwnerCaption() {
    if (!CombatSetup.StationBattle) return "Your Escort Units";
    const std::string caption = "Units from your " + std::string(AgencyWord) + " " + FightingStationName() +
                                " " + "in " + FightingStationCountry();
    return caption.substr(0, 50);
}
