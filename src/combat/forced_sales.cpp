/*
 * Sells agency units that no longer fit after a battle, crediting cash and showing a message for
 * each. A station battle compares the units in that country with the station's capacity, while an
 * escort battle watches the free cargo. Both loops call SellOneUnit, which removes a unit and
 * returns its type, and then CashInSale pays for it. The JoinedInBattle marks steer the choice and
 * are cleared at the very end, so they must still be set when the selling starts.
 */
#include "combat/forced_sales.h"

#include "combat/battle_observer.h"
#include "combat/cash.h"
#include "core/agency_units.h"
#include "core/combat_setup.h"
#include "core/country_record.h"
#include "core/text_helpers.h"
#include "core/unit_categories.h"
#include "core/unit_type.h"

namespace {

// Aircraft other than attack helicopters take no cargo space, so selling
// them gives none back.
bool SaleFreesCargo(const AgencyUnit& unit) {
    const UnitType& type = UnitCatalogue[unit.TypeNumber];
    if (type.Category == 3 && type.Subcategory != 4) return false;
    return type.Weight > 0;
}

bool CanSell(const AgencyUnit& unit, u8 location) {
    // Slot contents with type 0 are empty. Country 0 stands for the escort, the one place where
    // the cargo test below applies.
    if (unit.TypeNumber == 0 || unit.StationCountry != location) return false;
    return location != 0 || SaleFreesCargo(unit);
}

int UnitsAt(u8 country) {
    int n = 0;
    for (int slot = 1; slot <= MaxAgencyUnits; ++slot)
        if (AgencyUnits[slot].TypeNumber != 0 && AgencyUnits[slot].StationCountry == country) ++n;
    return n;
}

// A forced sale fetches the catalogue price.
std::string CashInSale(u16 unitType) {
    const i32 price = static_cast<i32>(UnitCatalogue[unitType].Price);
    AddCash(price);
    return "Unit sold for " + FormatMoney(price).Str();
}

} // namespace

u16 SellOneUnit(u8 location) {
    int chosen = 0;
    for (int slot = 1; slot <= MaxAgencyUnits && chosen == 0; ++slot)
        if (CanSell(AgencyUnits[slot], location) && AgencyUnits[slot].JoinedInBattle) chosen = slot;
    // The second pass runs only if no unit won in the battle could be sold; a hit in the first
    // leaves chosen non-zero and skips this loop.
    for (int slot = 1; slot <= MaxAgencyUnits && chosen == 0; ++slot)
        if (CanSell(AgencyUnits[slot], location)) chosen = slot;
    if (chosen == 0) return 0;
    // Read before the removal, because the slot may not hold the unit afterwards.
    const u16 type = AgencyUnits[chosen].TypeNumber;
    RemoveAgencyUnit(static_cast<u16>(chosen));
    return type;
}

void EnforceCapacityAfterBattle() {
    if (CombatSetup.StationBattle) {
        const u8 country = CombatSetup.Place;
        const u8 stationType = Countries[country].AgencyStationType;
        // Without a station the capacity is 0, so the loop tries to sell all units standing in the
        // country.
        const int capacity = stationType ? StationTypes[stationType].Capacity : 0;
        int n = UnitsAt(country);
        while (n > capacity) {
            const u16 sold = SellOneUnit(country);
            if (sold == 0) break;
            --n;
            const std::string stationName =
                stationType ? StationTypes[stationType].Name.Str() : std::string();
            // CashInSale adds the money while the text is being built, so dropping it from the
            // message would also drop the payment.
            Shown().Message("No free capacity for:" + UnitCatalogue[sold].Name.Str() + LineBreak + "in " +
                            Countries[country].Name.Str() + " " + stationName + LineBreak + CashInSale(sold));
        }
    } else {
        // FreeCargo is read again after each removal; the break ends the loop when nothing that
        // frees space is left.
        while (GameState.FreeCargo < 0) {
            const u16 sold = SellOneUnit(0);
            if (sold == 0) break;
            Shown().Message("No free capacity for:" + UnitCatalogue[sold].Name.Str() + LineBreak +
                            CashInSale(sold));
        }
    }
    for (int slot = 1; slot <= MaxAgencyUnits; ++slot) AgencyUnits[slot].JoinedInBattle = 0;
}
