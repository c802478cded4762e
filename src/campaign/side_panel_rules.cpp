#include "campaign/side_panel_rules.h"

#include "core/countries.h"
#include "core/percent.h"
#include "core/text_helpers.h"

int CargoBarFill(i32 freeCargo, i32 maxCargo) {
    // An agency without cargo space or with an overload shows an all-red bar.
    if (maxCargo <= 0 || freeCargo <= 0) return 0;
    const auto fill =
        RoundHalfEven(static_cast<Extended>(freeCargo) / static_cast<Extended>(maxCargo) * CargoBarLength);
    return fill > CargoBarLength ? CargoBarLength : static_cast<int>(fill);
}

int ClockDayShift(u16 day) {
    if (day < 10) return 8;
    if (day < 100) return 4;
    return 0;
}

u8 AttitudeClass(i8 attitude) {
    if (attitude <= -34) return 1;
    if (attitude <= 33) return 3;
    return 5;
}

std::string RelationBadgeText(u8 country, i8 value, u8 mode) {
    std::string text = StatusText(value, mode);
    if (mode != 0 || !Countries.Contains(country)) return text;
    const u8 partner = Countries[country].StatusPartner;
    const std::string partnerName = Countries.Contains(partner) ? Countries[partner].Name.Str() : "";
    if (value == 2) text += " by " + partnerName;
    if (value == 3 || value == 5) text += " vs " + partnerName;
    return text;
}

BadgeColours BadgeColoursFor(i8 value, u8 mode) {
    if (mode == 0) {
        // A status outside the six known ones keeps the colours of a normal one.
        const int status = Settings.StatusBackColour.Contains(value) ? value : 0;
        return {Settings.StatusBackColour[status], Settings.StatusTextColour[status]};
    }
    const u8 c = AttitudeClass(value);
    return {Settings.AttitudeBackColour[c], Settings.AttitudeTextColour[c]};
}

std::vector<u8> StripUnitSlots(u8 location) {
    const std::size_t limit = location == 0 ? EscortStripLimit : StationStripLimit;
    std::vector<u8> slots;
    for (int slot = 1; slot <= MaxAgencyUnits && slots.size() < limit; ++slot) {
        const AgencyUnit& unit = AgencyUnits[slot];
        if (unit.TypeNumber != 0 && unit.StationCountry == location) slots.push_back(static_cast<u8>(slot));
    }
    return slots;
}

std::string ImageCreditText(u8 caption) {
    // The pictures shipped with the game are drawn by its own picture
    // generator; none of these three backgrounds shows a map.
    // The line stays short: the end of mission centres its long score line
    // just above it.
    switch (caption) {
    case 1: return "City at night: Karvossa art";
    case 3: return "Skyline: Karvossa art";
    case 4: return "Office: Karvossa art";
    default: return "";
    }
}
