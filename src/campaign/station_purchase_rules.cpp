/*
 * Decides what a station in the current country costs, whether it can be bought, and takes the
 * money. The type already recorded for the country steers much of it: it turns a purchase into an
 * improvement, lowers the charge and needs no free slot. PayForStation runs CheckStationPurchase
 * itself, so it does not rely on the caller having done so.
 */
#include "campaign/station_purchase_rules.h"

#include "campaign/station_prices.h"
#include "core/agency_stations.h"
#include "core/country_record.h"

namespace {

bool IsStationType(u8 type) {
    return type >= 1 && type <= StationTypeCount;
}

// A new station needs a free slot; an improvement keeps the one it has.
bool StationSlotAvailable(u8 country) {
    if (country == 0 || !Countries.Contains(country)) return false;
    if (PresentStationType(country) > 0) return true;
    for (const StationRecord& station : Stations)
        if (station.Type == 0) return true;
    return false;
}

} // namespace

u8 PresentStationType(u8 country) {
    return Countries.Contains(country) ? Countries[country].AgencyStationType : 0;
}

i32 StationCharge(u8 country, u8 type) {
    const u8 present = PresentStationType(country);
    const i32 price = ComputeStationPrice(country, type, false);
    if (present == 0) return price;
    // At level 3, going from type 1 to type 3 costs 900,000 minus 300,000, which is 600,000.
    return price - ComputeStationPrice(country, present, false);
}

u8 FirstChosenStationType(u8 presentType) {
    // With type 5 present this gives 5, which IsChoosableStationType then refuses, so nothing is
    // left to choose.
    return presentType >= StationTypeCount ? StationTypeCount : static_cast<u8>(presentType + 1);
}

bool IsChoosableStationType(u8 presentType, u8 type) {
    return IsStationType(type) && type > presentType;
}

StationPurchaseCheck CheckStationPurchase(u8 type) {
    const u8 country = GameState.CurrentCountry;
    // Money is tested first, so its message wins when both checks fail.
    if (StationCharge(country, type) > GameState.Cash) return StationPurchaseCheck::NotEnoughMoney;
    // A type outside 1..5 gets the same answer as a full list.
    if (!IsStationType(type) || !StationSlotAvailable(country)) return StationPurchaseCheck::NoFreeSlot;
    return StationPurchaseCheck::Allowed;
}

std::string StationPurchaseRefusal(StationPurchaseCheck check) {
    switch (check) {
    case StationPurchaseCheck::NotEnoughMoney: return "Not enough money";
    case StationPurchaseCheck::NoFreeSlot:
        return "Maximum number of " + std::string(AgencyWord) + " " + StationWord + "s is " +
               std::to_string(MaxStations);
    case StationPurchaseCheck::Allowed: break;
    }
    return {};
}

u8 PayForStation(u8 type) {
    if (CheckStationPurchase(type) != StationPurchaseCheck::Allowed) return 0;
    const u8 country = GameState.CurrentCountry;
    // The charge is taken before PlaceStation because it depends on the type recorded for the
    // country; once the new type stood there, the difference would be 0.
    GameState.Cash -= StationCharge(country, type);
    return PlaceStation(country, type, false);
}

std::string StationPurchaseTitle(u8 presentType) {
    const char* verb = presentType == 0 ? "Establish " : "Improve ";
    return std::string(verb) + AgencyWord + " " + StationWord;
}

std::string StationPurchaseButtonCaption(u8 presentType) {
    return presentType == 0 ? "BUY" : "IMPROVE";
}

std::string StationRestrictionText(u8 type) {
    switch (type) {
    case 1:
    case 2: return "(human units only)";
    case 3: return "(except aircraft/helicopter units)";
    case 4: return "(except aircraft units)";
    case 5: return "(all units)";
    default: return {};
    }
}

std::vector<std::string> StationFeatureLines(u8 type) {
    std::vector<std::string> lines{"- Show prices in country", "- Detect enemy units in country"};
    if (type >= 4) lines.emplace_back("- Detect enemy units in neighborhood");
    return lines;
}

int TypePictureX(u8 type) {
    return TypePictureLeft + (TypePictureSize + TypePictureGap) * (type - 1);
}

u8 HitTestTypePicture(int x, int y) {
    if (y < TypePictureTop || y > TypePictureTop + TypePictureSize) return 0;
    for (u8 type = 1; type <= StationTypeCount; ++type) {
        // The squares run from 36 to 86, 106 to 156 and so on, so the included edges never touch a
        // neighbour.
        const int left = TypePictureX(type);
        if (x >= left && x <= left + TypePictureSize) return type;
    }
    return 0;
}
