#include "combat/combat_title.h"

#include "core/combat_setup.h"
#include "core/countries.h"
#include "core/country_record.h"
#include "core/unit_categories.h"
#include "core/unit_type.h"

namespace {

std::string Cut(const std::string& text, std::size_t length) {
    return text.substr(0, length);
}

struct TitleRow {
    u8 Category; // 0: any category
    u8 FirstCode, LastCode;
    u16 Event; // not 0: the event alone decides
    const char* Title;
    const char* Before; // the second line: Before + the country + After
    const char* After;
    bool Bank = false; // the second line names the country's central bank
};

// Tested in order; a later match replaces an earlier one.
constexpr TitleRow TitleRows[] = {
    {2, 21, 21, 0, "Legal Combat", "Attacker: Lawyers of ", ""},
    {3, 31, 31, 0, "Army Combat", "Attacker: Army of ", ""},
    {4, 42, 42, 0, "Urban Combat", "Defender: ", "", true},
    {4, 43, 43, 0, "Urban Combat", "Attacker: Criminals of ", ""},
    {4, 45, 45, 0, "Urban Combat", "Attacker: AntiDrug Team of ", ""},
    {4, 46, 46, 0, "Urban Combat", "Attacker: Police of ", ""},
    {0, 51, 54, 0, "Air Combat", "Attacker: Air Force of ", ""},
    {2, 27, 27, 0, "Legal Combat - Negotiations", "Defender: ", " Legal Officials"},
    {3, 37, 37, 0, "Army Combat - Military Coup", "Defender: Army HQ of ", ""},
    {4, 47, 47, 0, "Urban Combat - Espionage", "Defender: ", " Ministry"},
    {4, 48, 48, 0, "Urban Combat - Political Elimination", "Defender: ", " Politician"},
    {0, 0, 0, 201, "Sex Combat", "Attacker: Girls of ", ""},
    {0, 0, 0, 202, "Legal Combat", "Attacker: Lawyers of ", ""},
    {0, 0, 0, 203, "Army Combat", "Attacker: Army of ", ""},
    {0, 0, 0, 204, "Urban Combat", "Attacker: Police of ", ""},
    {0, 0, 0, 205, "Air Combat", "Attacker: Air Force of ", ""},
    {0, 0, 0, 206, "Urban Combat", "Attacker: Criminals of ", ""},
};

bool Matches(const TitleRow& row) {
    if (row.Event != 0) return CombatSetup.Event == row.Event;
    if (row.Category != 0 && CombatSetup.CombatCategory != row.Category) return false;
    return CombatSetup.EncounterCode >= row.FirstCode && CombatSetup.EncounterCode <= row.LastCode;
}

CombatTitle GroupTitle() {
    CombatTitle title;
    switch (CombatSetup.EncounterCode) {
    case 11: title.Title = "Women Combat"; break;
    case 21: title.Title = "Legal Combat"; break;
    case 31: title.Title = "Army Combat"; break;
    case 41: title.Title = "Urban Combat"; break;
    default: break;
    }
    const EnemyGroup& group = EnemyGroups[CombatSetup.GroupNumber];
    title.SecondLine = std::string(group.Aggressive ? "Attacker:" : "Defender:") +
                       Cut(UnitCatalogue[group.Boss].Name.Str(), 30);
    return title;
}

} // namespace

CombatTitle BuildCombatTitle() {
    if (CombatSetup.GroupNumber != 0) return GroupTitle();
    const std::string country = Countries[CombatSetup.Place].Name.Str();
    CombatTitle title;
    for (const TitleRow& row : TitleRows) {
        if (!Matches(row)) continue;
        title.Title = row.Title;
        const std::string named = row.Bank ? GetCentralBankName(CombatSetup.Place).Str() : country;
        title.SecondLine = Cut(row.Before + named + row.After, 50);
    }
    return title;
}

std::string DeployOwnerCaption() {
    if (!CombatSetup.StationBattle) return "Your Escort Units";
    const StationRecord& station = Stations[CombatSetup.StationSlot];
    const std::string type = StationTypes.Contains(station.Type) ? StationTypes[station.Type].Name.Str() : "";
    return Cut("Units from your " + std::string(AgencyWord) + " " + type + " " + "in " +
                   Countries[station.Country].Name.Str(),
               50);
}
