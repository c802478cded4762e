/*
 * Turns a unit type, and where given an agency unit, into the labels, colours, cells and positions
 * that cards are drawn from. A unit reference or slot chooses between an agency unit's current
 * figures and the catalogue's, with AgencyUnits slot 0 standing for the agency's own character.
 * The strength constants 1 to 5 link the parts: they index the strengths and the colour table, and
 * name the category of each box or row. The functions read the shared game tables and leave them
 * unchanged.
 */
#include "campaign/unit_card_rules.h"

#include "core/combat_setup.h"
#include "core/unit_catalogue.h"
#include "core/unit_categories.h"

#include <algorithm>
#include <array>

namespace {
// Built once, on the first call, and kept for the program's life, so references handed out by
// StrengthCategory stay valid.
const BoundedArray<StrengthColours, 1, 5>& StrengthTable() {
    static const BoundedArray<StrengthColours, 1, 5> table = [] {
        BoundedArray<StrengthColours, 1, 5> rows;
        rows[StrengthConvert] = {"Convert", CardFuchsia, CardBlack, CardYellow};
        rows[StrengthLegal] = {"Legal", CardWhite, CardBlack, CardSilver};
        rows[StrengthArmy] = {"Army", CardGreen, CardYellow, CardBlack};
        rows[StrengthUrban] = {"Urban", CardSilver, CardBlack, CardYellow};
        rows[StrengthAir] = {"A i r", CardAqua, CardNavy, CardYellow};
        return rows;
    }();
    return table;
}

// Key is the category times ten plus the subcategory.
struct SymbolEntry {
    u8 Key;
    u8 Cell;
};
constexpr std::array<SymbolEntry, 24> CategorySymbolTable{{
    {21, 4},  {22, 1},  {23, 1},  {24, 0},  {25, 3},  {26, 2},  {32, 9},  {34, 8},
    {35, 7},  {36, 6},  {37, 5},  {41, 15}, {42, 15}, {43, 16}, {44, 16}, {51, 13},
    {52, 13}, {53, 14}, {54, 12}, {55, 11}, {56, 10}, {57, 14}, {58, 0},  {59, 0},
}};

const UnitType& CatalogueType(u16 number) {
    return UnitCatalogue[number];
}
} // namespace

// Expects 1 to 5; the 0 that BattleCardCategory gives outside a battle has no row in the table.
const StrengthColours& StrengthCategory(u8 category) {
    return StrengthTable()[category];
}

std::string UnitPicturePath(const UnitType& type) {
    return "\\SLI\\ROB\\" + type.PictureFolder.Str() + "\\" + type.Picture.Str() + ".bin";
}

std::string SubcategoryNameOf(const UnitType& type) {
    // The category is tested first because the second test already indexes with it.
    if (!UnitCategories.Contains(type.Category) ||
        !UnitCategories[type.Category].Subcategories.Contains(type.Subcategory))
        return {};
    return SubcategoryOf(type.Category, type.Subcategory).Name.Str();
}

u8 CategorySymbolCell(u8 category, u8 subcategory) {
    // Category 3, subcategory 4 gives 34 and so cell 8. An int is needed, since a large category
    // times ten would not fit a u8. A result of 0 can be a listed symbol, as for 24, or a key that
    // was not found.
    const int key = category * 10 + subcategory;
    for (const SymbolEntry& entry : CategorySymbolTable)
        if (entry.Key == key) return entry.Cell;
    return 0;
}

bool IsAgencySlotReference(u8 unitRef) {
    return unitRef >= 1 && unitRef <= MaxAgencyUnits;
}

// Reference 0 shows a level when the type is that of the agency's own character, and 0 for other
// catalogue cards. Computer units carry the level in the reference itself: 243 gives 3.
u8 CardExperienceLevel(u16 unitType, u8 unitRef) {
    if (unitRef == 0)
        return AgencyUnits[0].TypeNumber == unitType ? LevelForExperience(AgencyUnits[0].Experience) : 0;
    if (IsAgencySlotReference(unitRef)) return LevelForExperience(AgencyUnits[unitRef].Experience);
    return static_cast<u8>(unitRef - 240);
}

// Level 7 on side 1 is capped to 5 and gives cell 11. Without the cap, level 7 on side 0 would
// show an insignia of the other side.
u8 RankCell(u8 level, u8 side) {
    return static_cast<u8>(std::min<u8>(level, 5) + 6 * (side == 0 ? 0 : 1));
}

// Reference 0 takes the catalogue figures even for the agency's own character, unlike the level in
// CardExperienceLevel.
Strengths CardStrengthFigures(u16 unitType, u8 unitRef) {
    if (IsAgencySlotReference(unitRef)) return AgencyUnits[unitRef].Strength;
    return CatalogueType(unitType).Strength;
}

u8 BattleCardCategory() {
    const u8 category = CombatSetup.CombatCategory;
    return category >= 1 && category <= 5 ? category : 0;
}

const char* CardStrengthLabel(const UnitType& type, bool battleCard) {
    return battleCard || IsCargoPlane(type) ? "str" : "strength";
}

std::vector<CardStrengthBox> CardStrengthBoxes(const UnitType& type) {
    if (type.Category == 4) {
        if (type.Subcategory == 3) return {{StrengthLegal, 1}};
        return {{StrengthConvert, 1}};
    }
    if (IsCargoPlane(type)) return {{StrengthAir, 1}};
    // The boxes are 14 pixels wide, so lefts of 1, 15 and 29 place them edge to edge.
    return {{StrengthArmy, 1}, {StrengthUrban, 15}, {StrengthAir, 29}};
}

// The catalogue value decides, not the figure drawn, so a strength that falls from 12 to 8 keeps
// its place.
int CardFigureLeft(int boxLeft, u8 catalogueValue) {
    return catalogueValue < 10 ? boxLeft + 3 : boxLeft;
}

// Being able to convert outweighs the combat category, which is then not looked up.
StrengthColours BattleBoxColours(const UnitType& type, u8 combatCategory) {
    if (type.Strength[StrengthConvert] > 0) return {"Convert", CardFuchsia, CardYellow, CardBlack};
    return StrengthCategory(combatCategory);
}

u8 InfoCardMainRow(u8 category, u8 subcategory) {
    switch (category) {
    case 3: return StrengthAir;
    case 4: return subcategory <= 2 ? StrengthConvert : StrengthLegal;
    case 5: return subcategory >= 4 && subcategory <= 6 ? StrengthArmy : StrengthUrban;
    default: return StrengthArmy;
    }
}

// A nonzero unitType wins and unitSlot is ignored. The type number of an agency unit comes from
// its slot, so callers can rely on TypeNumber in either case.
InfoCardValues InfoCardValuesFor(u16 unitType, u16 unitSlot) {
    InfoCardValues values;
    if (unitType == 0) {
        const AgencyUnit& unit = AgencyUnits[unitSlot];
        values.TypeNumber = unit.TypeNumber;
        values.Current = unit.Strength;
        values.Maximum = CatalogueType(unit.TypeNumber).Strength;
        values.Experience = unit.Experience;
    } else {
        values.TypeNumber = unitType;
        values.Current = values.Maximum = CatalogueType(unitType).Strength;
    }
    return values;
}

std::vector<InfoCardRow> InfoCardFullRows() {
    return {{StrengthArmy, 25, 32, 35}, {StrengthUrban, 37, 32, 35}, {StrengthAir, 49, 32, 35}};
}

// The Convert row has a wider label box, ending at 40 instead of 32, and its bar moves right by
// the same 8 pixels.
std::vector<InfoCardRow> InfoCardRows(u8 mainRow) {
    if (mainRow == StrengthConvert) return {{StrengthConvert, 37, 40, 43}};
    if (mainRow == StrengthLegal) return {{StrengthLegal, 37, 32, 35}};
    return InfoCardFullRows();
}

std::vector<InfoCardRow> CharacterCardRows(int top) {
    return {{StrengthArmy, top, 32, 35},
            {StrengthUrban, top + 12, 32, 35},
            {StrengthLegal, top + 24, 32, 35},
            {StrengthConvert, top + 36, 40, 43}};
}

InfoCardValues CharacterStrengthValues(u16 characterType) {
    InfoCardValues values;
    values.TypeNumber = characterType;
    values.Maximum = CatalogueType(characterType).Strength;
    values.Current = AgencyUnits[0].Strength;
    const Strengths& current = values.Current;
    // One nonzero value among these four keeps the current set, zeros included. Air is not tested,
    // but is replaced with the others when the catalogue set steps in.
    if (current[StrengthConvert] == 0 && current[StrengthLegal] == 0 && current[StrengthArmy] == 0 &&
        current[StrengthUrban] == 0)
        values.Current = values.Maximum;
    values.Experience = AgencyUnits[0].Experience;
    return values;
}

// Legal and Convert differ here from the shared table: Legal has a grey shadow instead of silver,
// and Convert swaps its figure and shadow colours.
StrengthColours CharacterPanelColours(u8 category) {
    if (category == StrengthLegal) return {"Legal", CardWhite, CardBlack, CardGrey};
    if (category == StrengthConvert) return {"Convert", CardFuchsia, CardYellow, CardBlack};
    return StrengthCategory(category);
}
