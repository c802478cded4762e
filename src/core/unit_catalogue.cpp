/*
 * Fills UnitCatalogue in two passes. The first blanks the rows and copies in the authored
 * characters and ranges, whose strengths are still only adjustments. The second adds the
 * subcategory defaults, so the category tables must be built before it. It adds to the strengths
 * in place and so must run just once after each build.
 */
#include "core/unit_catalogue.h"

#include "core/catalogue_tables.h"
#include "core/percent.h"
#include "core/unit_categories.h"

#include <string>

namespace {

// For example, -2 is held as 254; a default of 5 later makes 259, which the cast to 8 bits cuts to
// 3.
void WriteAdjustments(UnitType& type, const Adjustments& adjust) {
    // Negative adjustments are stored as their 8-bit pattern; adding the
    // subcategory strength brings them back into range.
    for (int c = 1; c <= 5; ++c) type.Strength[c] = static_cast<u8>(adjust[c - 1]);
}

// A character's number is first plus its row index, so a row inserted in the middle renumbers
// those after it. Weight and price are not written and keep the template's values.
void WriteCharacters(std::span<const CharacterRow> rows, u16 first, u8 role) {
    u16 number = first;
    for (const CharacterRow& row : rows) {
        UnitType& type = UnitCatalogue[number];
        type.Number = number;
        type.Category = row.category;
        type.Subcategory = row.subcategory;
        type.Name = row.name;
        type.Tier = row.tier;
        type.Origin = 0;
        WriteAdjustments(type, row.adjust);
        type.PictureFolder = row.folder;
        type.Picture = row.picture;
        type.Unique = 1;
        type.Role = role;
        ++number;
    }
}

// The two-letter prefix of the range and the type's number in three digits.
std::string PictureName(const char* prefix, u16 number) {
    // Copies exactly two characters, so the prefix must have at least that many; number 47 adds
    // 047.
    std::string name(prefix, 2);
    name += static_cast<char>('0' + number / 100 % 10);
    name += static_cast<char>('0' + number / 10 % 10);
    name += static_cast<char>('0' + number % 10);
    return name;
}

// The number comes from the row's position and also goes into the picture name, so moving a row
// changes the picture it asks for.
void WriteRange(const CatalogueRange& range) {
    u16 number = range.first;
    for (const CatalogueRow& row : range.rows) {
        UnitType& type = UnitCatalogue[number];
        type.Number = number;
        type.Category = range.category;
        type.Subcategory = range.subcategory;
        type.Name = row.name;
        type.Picture = PictureName(range.picturePrefix, number);
        type.PictureFolder = range.folder;
        type.Tier = row.tier;
        type.Origin = row.origin;
        WriteAdjustments(type, row.adjust);
        type.Weight = row.weight;
        type.PricePercent = row.percent;
        type.Unique = range.unique;
        type.Role = range.role;
        type.Speed = row.speed;
        type.Capacity = row.capacity;
        ++number;
    }
}

// (Tier x 0.1 + 1.0) x (speed x 1000 x capacity); planes of the Russian bloc
// leader sell at 80 %; the price is cut down to whole hundreds.
u32 CargoPlanePrice(const UnitType& type) {
    const Extended load = static_cast<Extended>(u32(type.Speed) * 1000u * type.Capacity);
    // Tier 2 with speed 800 and capacity 10 gives 1.2 x 8,000,000 = 9,600,000, or 7,680,000 with
    // origin 26.
    auto price = RoundHalfEven((type.Tier * 0.1L + 1.0L) * load);
    if (type.Origin == 26) price = ScaleBy(price, 0.8L);
    return static_cast<u32>((price / 100) * 100);
}

} // namespace

bool IsCargoPlane(const UnitType& type) {
    return type.Category == 3 && type.Subcategory == 2;
}

void BuildUnitCatalogue() {
    // Comes first so that fields the writers leave alone hold the template's values.
    for (int k = 1; k <= UnitCatalogue.Last; ++k) UnitCatalogue[k] = ItemTemplate;
    WriteCharacters(PlayableCharacterRows(), FirstPlayableCharacter, RoleOwned);
    CharacterCount = static_cast<u8>(PlayableCharacterRows().size());
    WriteCharacters(TargetCharacterRows(), FirstTargetCharacter, RoleReserved);
    for (auto ranges : {SmallArmsRanges(), AirForceRanges(), ArmyRanges(), HiredForcesRanges(),
                        CivilianRanges(), MassDestructionRanges(), DocumentRanges()})
        for (const CatalogueRange& range : ranges) WriteRange(range);
    // Row 0 is no type: its Number is the upper limit for searches such as FindByName.
    UnitCatalogue[0].Number = HighestUnitNumber;
}

void DeriveUnitTypeStats() {
    for (int k = 1; k <= HighestUnitNumber; ++k) {
        UnitType& type = UnitCatalogue[k];
        if (type.Number == 0) continue;
        const UnitSubcategory& sub = SubcategoryOf(type.Category, type.Subcategory);
        // Category 7 has no default strengths, so its types keep the authored values.
        if (type.Category != 7)
            for (int c = 1; c <= 5; ++c)
                type.Strength[c] = static_cast<u8>(type.Strength[c] + sub.Strength[c][type.Tier]);
        // An authored price stays; a PricePercent of 0 means the plain tier price, not a free
        // unit.
        if (type.Price == 0) {
            const u32 price = sub.Price[type.Tier];
            type.Price =
                type.PricePercent == 0 ? price : static_cast<u32>(PercentOf(price, type.PricePercent));
        }
        // Runs after the general rule because it replaces whatever price a cargo plane has by
        // then.
        if (IsCargoPlane(type)) type.Price = CargoPlanePrice(type);
        if (type.Weight == 0) type.Weight = sub.Weight;
        // A playable character is never helpless in the Legal, Army and Urban categories.
        if (type.Role == RoleOwned)
            for (int c = 2; c <= 4; ++c)
                if (type.Strength[c] == 0) type.Strength[c] = 1;
    }
}
