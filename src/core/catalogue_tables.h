// The authored rows of the unit catalogue, one table per unit category.
// A range is a run of consecutive catalogue numbers of one subcategory;
// its rows carry what differs from type to type.
#pragma once

#include "core/game_records.h"

#include <array>
#include <span>

// Strength adjustments Convert / Legal / Army / Urban / Air, added to the
// subcategory strengths of the type's tier.
using Adjustments = std::array<i8, 5>;

struct CatalogueRow {
    const char* name;
    u8 tier;
    u8 origin; // location code
    Adjustments adjust;
    u32 weight = 0;  // kg; 0 takes the subcategory weight
    u8 percent = 0;  // of the subcategory price of the tier; 0 takes the whole price
    u16 speed = 0;   // cargo planes: mph
    u8 capacity = 0; // cargo planes: tonnes
};

struct CatalogueRange {
    u16 first; // catalogue number of the first row
    u8 category;
    u8 subcategory;
    const char* folder;        // under "\SLI\ROB\"
    const char* picturePrefix; // the picture is this prefix and the three-digit number
    u8 unique;
    u8 role;
    std::span<const CatalogueRow> rows;
};

// The playable characters (numbers 1..13) and the target characters (21..33)
// have pictures and folders of their own.
struct CharacterRow {
    const char* name;
    u8 category;
    u8 subcategory;
    u8 tier;
    Adjustments adjust;
    const char* folder;
    const char* picture;
};

constexpr u16 FirstPlayableCharacter = 1;
constexpr u16 FirstTargetCharacter = 21;
std::span<const CharacterRow> PlayableCharacterRows();
std::span<const CharacterRow> TargetCharacterRows();

// The ranges of each category, in number order.
std::span<const CatalogueRange> SmallArmsRanges();
std::span<const CatalogueRange> AirForceRanges();
std::span<const CatalogueRange> ArmyRanges();
std::span<const CatalogueRange> HiredForcesRanges();
std::span<const CatalogueRange> CivilianRanges();
std::span<const CatalogueRange> MassDestructionRanges();
std::span<const CatalogueRange> DocumentRanges();
