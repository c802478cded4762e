/*
 * Chooses the two title lines for the encounter held in CombatSetup. A valid enemy group decides
 * them alone; otherwise an ordered list of conditions on category, code and event is run through,
 * and the last one that holds supplies both lines. When none holds, both lines stay empty.
 */
#include "combat/combat_title.h"

#include "core/combat_setup.h"
#include "core/countries.h"
#include "core/country_record.h"
#include "core/unit_type.h"

namespace {

// A number outside the table gives an empty name, so the caller's line then ends after its fixed
// words instead of indexing out of range.
std::string CountryName(u8 country) {
    return Countries.Contains(country) ? Countries[country].Name.Str() : std::string();
}

std::string UnitName(u16 type) {
    return UnitCatalogue.Contains(type) ? UnitCatalogue[type].Name.Str() : std::string();
}

CombatTitle GroupTitle(const EnemyGroup& group) {
    CombatTitle title;
    switch (CombatSetup.EncounterCode) {
    case 11: title.Title = "Women Combat"; break;
    case 21: title.Title = "Legal Combat"; break;
    case 31: title.Title = "Army Combat"; break;
    case 41: title.Title = "Urban Combat"; break;
    default: break;
    }
    // The cut to 30 characters binds to the unit name alone; the prefix comes on top of it. This
    // line is filled even when the code matched no case and the title stayed empty.
    title.SecondLine =
        (group.Aggressive != 0 ? "Attacker:" : "Defender:") + UnitName(group.Boss).substr(0, 30);
    return title;
}

} // namespace

CombatTitle BuildCombatTitle() {
    const CombatSetupRecord& setup = CombatSetup;
    if (setup.GroupNumber != 0 && EnemyGroups.Contains(setup.GroupNumber))
        return GroupTitle(EnemyGroups[setup.GroupNumber]);

    const u8 category = setup.CombatCategory;
    const u8 code = setup.EncounterCode;
    const u16 event = setup.Event;
    const std::string country = CountryName(setup.Place);
    CombatTitle t;
    // Later rows replace earlier ones, as the rows are tested in order.
    auto row = [&t](bool holds, const char* title, const std::string& second) {
        // The arguments are built before this test, so the text of each row, including the central
        // bank lookup, is made even when the row does not hold.
        if (!holds) return;
        t.Title = title;
        t.SecondLine = second;
    };
    row(category == 2 && code == 21, "Legal Combat", "Attacker: Lawyers of " + country);
    row(category == 3 && code == 31, "Army Combat", "Attacker: Army of " + country);
    row(category == 4 && code == 42, "Urban Combat", "Defender: " + GetCentralBankName(setup.Place).Str());
    row(category == 4 && code == 43, "Urban Combat", "Attacker: Criminals of " + country);
    row(category == 4 && code == 45, "Urban Combat", "Attacker: AntiDrug Team of " + country);
    row(category == 4 && code == 46, "Urban Combat", "Attacker: Police of " + country);
    row(code >= 51 && code <= 54, "Air Combat", "Attacker: Air Force of " + country);
    row(category == 2 && code == 27, "Legal Combat - Negotiations",
        "Defender: " + country + " Legal Officials");
    row(category == 3 && code == 37, "Army Combat - Military Coup", "Defender: Army HQ of " + country);
    row(category == 4 && code == 47, "Urban Combat - Espionage", "Defender: " + country + " Ministry");
    row(category == 4 && code == 48, "Urban Combat - Political Elimination",
        "Defender: " + country + " Politician");
    // The event rows stand last so that they override the category rows: category 4, code 46 and
    // event 206 first give the police line, then the criminals line.
    row(event == 201, "Sex Combat", "Attacker: Girls of " + country);
    row(event == 202, "Legal Combat", "Attacker: Lawyers of " + country);
    row(event == 203, "Army Combat", "Attacker: Army of " + country);
    row(event == 204, "Urban Combat", "Attacker: Police of " + country);
    row(event == 205, "Air Combat", "Attacker: Air Force of " + country);
    row(event == 206, "Urban Combat", "Attacker: Criminals of " + country);
    // Here the limit of 50 covers the whole line, prefix included.
    t.SecondLine = t.SecondLine.substr(0, 50);
    return t;
}
