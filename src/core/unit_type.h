// The record of every unit and good, the catalogue of them, and the three
// lists of the market and the cargo that hold whole copies of catalogue rows.
#pragma once

#include "core/game_records.h"

struct UnitType {
    u16 Number = 0;
    u8 Category = 0;
    u8 Subcategory = 0;
    ShortString<25> Name;
    u8 Origin = 0;
    ShortString<5> Picture;
    Strengths Strength;
    u8 SpareByte = 0;
    u8 Capacity = 0;
    u32 Weight = 0;
    u32 Price = 0;
    u8 PricePercent = 0;
    i32 OfferPrice = 0;
    u8 Quantity = 0;
    ShortString<2> PictureFolder;
    u8 Tier = 0;
    u8 Unique = 0;
    u16 Speed = 0;
    u8 Role = 0;
    BoundedArray<u8, 1, 5> Producers;

    friend bool operator==(const UnitType&, const UnitType&) = default;
};

// Roles of a catalogue type.
constexpr u8 RoleOrdinary = 0;
constexpr u8 RoleOwned = 10;
constexpr u8 RoleReservedNowOwned = 11;
constexpr u8 RoleReserved = 100;

constexpr int MaxListRows = 250;
// Element 0's Number holds the row count; rows 1..count are in use.
using UnitList = BoundedArray<UnitType, 0, MaxListRows>;

extern const UnitType ItemTemplate;
// Element k holds type number k; element 0's Number holds the highest number in use.
extern BoundedArray<UnitType, 0, 1000> UnitCatalogue;
extern UnitList CountryMarket;
extern UnitList MarketView;
extern UnitList CargoHold;
