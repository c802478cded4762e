/*
 * Moves units in and out of the agency's slots and keeps the cargo room, travel speed and
 * unique-unit roles in line with them. Joining copies the catalogue values into a slot, and
 * leaving resets the slot to the template; both then pass escort units to UpdateCargoCapacity. The
 * speed is recomputed from the slots themselves, so a slot must be changed before the cargo
 * figures are.
 */
#include "core/agency_units.h"

#include "core/random_numbers.h"
#include "core/unit_catalogue.h"
#include "core/unit_type.h"

namespace {

// Aircraft fly on their own; attack helicopters travel in the hold.
bool FliesOnItsOwn(const UnitType& type) {
    return type.Category == 3 && type.Subcategory != 4;
}

u8 FirstFreeUnitSlot() {
    for (int slot = 1; slot <= MaxAgencyUnits; ++slot)
        if (AgencyUnits[slot].TypeNumber == 0) return static_cast<u8>(slot);
    return 0;
}

} // namespace

u8 RoleOnJoining(u8 role) {
    if (role == RoleOrdinary) return RoleOwned;
    if (role == RoleReserved) return RoleReservedNowOwned;
    return role;
}

u8 RoleOnLeaving(u8 role) {
    if (role == RoleOwned) return RoleOrdinary;
    if (role == RoleReservedNowOwned) return RoleReserved;
    return role;
}

u8 AddAgencyUnit(u16 unitType, u8 mode, u8 stationCountry) {
    const u8 slot = mode == OwnCharacterMode ? 0 : FirstFreeUnitSlot();
    // Slot 0 is a real place for the own character but means a full table for other units, hence
    // the test of the mode.
    if (slot == 0 && mode != OwnCharacterMode) return 0;

    UnitType& type = UnitCatalogue[unitType];
    AgencyUnit& unit = AgencyUnits[slot];
    unit.TypeNumber = unitType;
    unit.Strength = type.Strength;
    unit.SpareByte = type.SpareByte;
    unit.Category = type.Category;
    unit.Subcategory = type.Subcategory;
    unit.StationCountry = stationCountry;
    unit.Experience = 0;
    unit.Level = 0;
    unit.Capacity = type.Capacity;
    unit.PricePaid = type.Price;

    if (stationCountry == 0) UpdateCargoCapacity(-1, unitType, true, 1, false);
    if (mode == OwnCharacterMode) {
        type.Unique = 1;
        type.Role = RoleOwned;
    } else if (type.Unique == 1) {
        type.Role = RoleOnJoining(type.Role);
    }
    return slot;
}

void RemoveAgencyUnit(u16 slot) {
    // Copied by value, because the slot is reset while the unit's type and country are still
    // needed.
    const AgencyUnit unit = AgencyUnits[slot];
    if (unit.TypeNumber == 0) return;
    AgencyUnits[slot] = AgencyUnitTemplate;
    if (unit.StationCountry == 0) UpdateCargoCapacity(+1, unit.TypeNumber, true, 1, true);

    UnitType& type = UnitCatalogue[unit.TypeNumber];
    if (type.Unique != 1) return;
    if (type.Role == RoleOwned) {
        // Set free, the unit waits for the agency again somewhere in the world.
        SeedRandomFromClock(unit.TypeNumber);
        // The upper bound is exclusive, so the draw covers 1 to CountryCount.
        type.Origin = static_cast<u8>(RandomInt(1, GameState.CountryCount + 1));
    }
    type.Role = RoleOnLeaving(type.Role);
}

void UpdateCargoCapacity(i8 sign, u16 unitType, bool skipAir, u8 count, bool removing) {
    const UnitType& type = UnitCatalogue[unitType];
    if (IsCargoPlane(type)) {
        // For a plane the direction comes from removing, not from sign. A Capacity of 20 adds
        // 20,000 to both figures on joining and takes 20,000 from both on leaving.
        const i32 room = (removing ? -1 : 1) * i32(type.Capacity) * 1000;
        GameState.MaxCargo += room;
        GameState.FreeCargo += room;
        GameState.TravelSpeed = SlowestCargoPlaneSpeed();
        return;
    }
    if (skipAir && FliesOnItsOwn(type)) return;
    // Three items of weight 500 joining with sign -1 lower the free cargo by 1,500; the same call
    // with +1 gives it back.
    GameState.FreeCargo += static_cast<i32>(static_cast<std::int64_t>(type.Weight) * sign * count);
}

u16 SlowestCargoPlaneSpeed() {
    u16 slowest = SpeedWithoutCargoPlane;
    for (int slot = 1; slot <= MaxAgencyUnits; ++slot) {
        const AgencyUnit& unit = AgencyUnits[slot];
        // Planes posted at a station do not slow the escort, so just those with country 0 count.
        if (unit.TypeNumber == 0 || unit.StationCountry != 0 || unit.Category != 3 || unit.Subcategory != 2)
            continue;
        const u16 speed = UnitCatalogue[unit.TypeNumber].Speed;
        if (speed < slowest) slowest = speed;
    }
    return slowest;
}

bool FitsFreeCargo(u16 unitType, i32 amount) {
    // Aircraft that fly on their own pass whatever the amount, since they take no room in the
    // hold.
    return amount <= GameState.FreeCargo || FliesOnItsOwn(UnitCatalogue[unitType]);
}
