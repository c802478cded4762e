// What a unit card and an info card show: the colours of the five strengths,
// the category symbol, the insignia, the strength boxes and figures, and the
// rows of the info cards. The drawing itself is in the windows.
#pragma once

#include "core/game_records.h"
#include "core/unit_type.h"

#include <string>
#include <vector>

// The strength categories, in the order the strengths are stored.
constexpr u8 StrengthConvert = 1, StrengthLegal = 2, StrengthArmy = 3, StrengthUrban = 4, StrengthAir = 5;

constexpr Colour CardPurple = RGB(128, 0, 128); // the card's transparent background
constexpr Colour CardBlack = RGB(0, 0, 0);
constexpr Colour CardBlue = RGB(0, 0, 255);
constexpr Colour CardRed = RGB(255, 0, 0);
constexpr Colour CardNavy = RGB(0, 0, 128);
constexpr Colour CardYellow = RGB(255, 255, 0);
constexpr Colour CardFuchsia = RGB(255, 0, 255);
constexpr Colour CardWhite = RGB(255, 255, 255);
constexpr Colour CardGreen = RGB(0, 128, 0);
constexpr Colour CardLime = RGB(0, 255, 0);
constexpr Colour CardSilver = RGB(192, 192, 192);
constexpr Colour CardGrey = RGB(128, 128, 128);
constexpr Colour CardAqua = RGB(0, 255, 255);

struct StrengthColours {
    const char* Label; // on the info cards
    Colour Fill;
    Colour Figure;
    Colour Shadow;
};
// The colours that stand for each strength on every card.
const StrengthColours& StrengthCategory(u8 category);

// The unit picture of a type, a path of the game folder, and the one shown
// when that file is missing.
std::string UnitPicturePath(const UnitType& type);
constexpr const char* BlankUnitPicture = "\\SLI\\ROB\\BLANK.bin";

// The name of a type's subcategory (the second name line); empty for a type without one.
std::string SubcategoryNameOf(const UnitType& type);

// The cell of SymbolImages shown for a type (the category symbol table).
// Politicians share the lawyers' symbol; types no card shows get cell 0.
u8 CategorySymbolCell(u8 category, u8 subcategory);

// UnitReference: 1..239 an agency unit's slot, 0 a catalogue card, 240..255
// a computer unit of level value - 240.
bool IsAgencySlotReference(u8 unitRef);

// The experience level a card shows for a type and a unit reference.
u8 CardExperienceLevel(u16 unitType, u8 unitRef);
// The RankImages cell of a level and side: each side has six insignia, and a
// level above 5 shows the top one of its own side.
u8 RankCell(u8 level, u8 side);

// The five figures of a card: an agency unit's current strengths, else the catalogue's.
Strengths CardStrengthFigures(u16 unitType, u8 unitRef);

// The combat category (1..5) of the running battle, 0 outside a battle.
u8 BattleCardCategory();

// "str" for a cargo plane and on every battle card, else "strength".
const char* CardStrengthLabel(const UnitType& type, bool battleCard);

struct CardStrengthBox {
    u8 Category;
    int Left; // the box spans Left..Left + 13, rows 61..72
};
// The strength boxes of a card outside a battle: a lawyer's Legal, another
// civilian's Convert, a cargo plane's Air at the left, else Army, Urban and Air.
std::vector<CardStrengthBox> CardStrengthBoxes(const UnitType& type);
// Where a figure goes in its box: three pixels in when the catalogue value is one digit.
int CardFigureLeft(int boxLeft, u8 catalogueValue);

// The battle box's colours: the combat category's, or the Convert colours
// (fuchsia, yellow figure, black shadow) for a unit that can convert.
StrengthColours BattleBoxColours(const UnitType& type, u8 combatCategory);

// The strength that heads a type's info card and colours its title band.
u8 InfoCardMainRow(u8 category, u8 subcategory);

struct InfoCardValues {
    u16 TypeNumber = 0;
    Strengths Current;
    Strengths Maximum;
    u16 Experience = 0;
};
// With unitType 0 the agency unit of unitSlot against its catalogue type;
// with unitSlot 0 the catalogue type, current equal to maximum, no experience.
InfoCardValues InfoCardValuesFor(u16 unitType, u16 unitSlot);

struct InfoCardRow {
    u8 Category;
    int Top;        // relative to the card
    int LabelRight; // the label box spans 1..LabelRight
    int BarLeft;    // relative to the card
};
// The rows of an info card with a main row: Army, Urban and Air on lines 1..3,
// or Convert or Legal alone on line 2.
std::vector<InfoCardRow> InfoCardRows(u8 mainRow);
// Lines 1..3 as they stand when all three rows are shown (the separators
// drawn behind a single Convert or Legal row).
std::vector<InfoCardRow> InfoCardFullRows();
// The four rows of the character cards: Army, Urban, Legal, Convert, twelve pixels apart from top.
std::vector<InfoCardRow> CharacterCardRows(int top);

// The strengths of the agency's own character against its catalogue type:
// while its Convert, Legal, Army and Urban are all 0 the catalogue values stand for them.
InfoCardValues CharacterStrengthValues(u16 characterType);
// The colours of the agency panel's strength rows.
StrengthColours CharacterPanelColours(u8 category);
