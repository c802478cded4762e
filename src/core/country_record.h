// The record of each country of the world map and the country groups.
#pragma once

#include "core/game_records.h"

#include <bitset>

struct CountryRecord {
    ShortString<13> Name;
    u8 Region = 0;
    i32 RegionX = 0, RegionY = 0;
    i32 RegionX2 = 0, RegionY2 = 0;
    i32 WorldX = 0, WorldY = 0;
    BoundedArray<u8, 1, 8> Neighbours;
    u8 Status = 0;
    u16 StatusDay = 0;
    u8 Active = 0;
    u8 StatusPartner = 0;
    u8 AgencyStationSlot = 0;
    u8 AgencyStationType = 0;
    BoundedArray<u8, 1, 3> Ratings;
    u8 Level = 0;
    u8 BlocLeader = 0;
    i8 Attitude = 0;
    u8 FlagNumber = 0;
    i8 PriceModifier = 0;

    friend bool operator==(const CountryRecord&, const CountryRecord&) = default;
};

struct CountryGroup {
    u8 GroupCode = 0; // 150 + slot when filled, 0 when empty
    std::bitset<256> MemberSet;
};

constexpr int MaxCountries = 117;

// Countries are numbered 1..117; element 0 and 118..150 stay empty.
extern BoundedArray<CountryRecord, 0, 150> Countries;
extern BoundedArray<CountryGroup, 1, 20> CountryGroups;
