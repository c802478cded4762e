/*
 * Words the encounter dialog from the current CombatSetup. BuildEncounterQuestion starts from the
 * title of BuildCombatTitle, lets the event's own case or the group branches replace lines and
 * captions, and cuts the result to the dialog's width. FightChosenLines and DeclinedLines word the
 * answer from the same event, so CombatSetup must be filled beforehand and still hold the same
 * encounter when they are called. The briefing and the picture work from their arguments instead
 * of that record.
 */
#include "combat/encounter_dialog_text.h"

#include "combat/combat_title.h"
#include "combat/encounter_chances.h"
#include "combat/fighting_station.h"
#include "core/combat_setup.h"
#include "core/countries.h"
#include "core/country_record.h"
#include "core/text_helpers.h"
#include "core/unit_categories.h"

namespace {

// A number that is not in the table gives an empty name, so a sentence is still built, with a gap
// where the name would stand.
std::string CountryName(u8 country) {
    return Countries.Contains(country) ? Countries[country].Name.Str() : std::string();
}

std::string StationTypeName(u8 type) {
    return StationTypes.Contains(type) ? StationTypes[type].Name.Str() : std::string();
}

// A group number that is not in the table counts as defensive, so the dialog then offers a choice
// instead of a lone OK.
bool GroupAggressive() {
    const u8 group = CombatSetup.GroupNumber;
    return EnemyGroups.Contains(group) && EnemyGroups[group].Aggressive != 0;
}

// SetGroupEvent makes these numbers as 100 plus the tens digit of the group's Kind: a Kind of 32
// gives event 103.
bool GroupAtStation(u16 event) {
    return event >= 101 && event <= 104;
}

// The same scheme with 300 as its base, for encounters started with event 44: a Kind of 32 gives
// 303.
bool GroupMet(u16 event) {
    return event >= 301 && event <= 304;
}

bool StationAttack(u16 event) {
    return event >= 201 && event <= 206;
}

// Works on its own copy of the lines. A line of 75 characters keeps its first 60; a shorter or
// empty one comes back whole.
EncounterLines CutToFit(EncounterLines lines) {
    for (std::string& line : lines) line = line.substr(0, EncounterLineLength);
    return lines;
}

} // namespace

EncounterQuestion BuildEncounterQuestion() {
    const CombatSetupRecord& setup = CombatSetup;
    const u16 event = setup.Event;
    const std::string place = CountryName(setup.Place);
    const std::string second = CountryName(setup.SecondCountry);
    const std::string demand = FormatMoney(setup.DemandAmount).Str();
    const std::string agency = AgencyWord;
    // Empty when the station slot holds no station. Only the events 202 to 206 and the groups at a
    // station print it.
    const std::string station = FightingStationName();

    EncounterQuestion q;
    // The title gives the first two lines for a start. Event 21 keeps both, 27 replaces the second
    // and 45 replaces both, so this has to come before the switch.
    const CombatTitle title = BuildCombatTitle();
    EncounterLines& l = q.Lines;
    l[0] = title.Title;
    l[1] = title.SecondLine;
    // Cases that don't call this, such as 27 and 37, keep the YES and NO that EncounterQuestion
    // starts with.
    auto buttons = [&q](const char* fight, const char* decline) {
        q.FightCaption = fight;
        q.DeclineCaption = decline;
    };

    switch (event) {
    case 21:
        l[2] = "You must pay customs tax: " + demand + " in cash.";
        l[3] = "Will you fight or pay?";
        buttons("Fight", "Pay Tax");
        break;
    case 27:
        l[1] = "You are ready for negotiations";
        l[2] = "with " + place + " Officials?";
        l[3] = "REWARD 1: New Agency status will be `Ally`.";
        l[4] = "REWARD 2: Free Agency " + StationTypeName(2) + " in country.";
        break;
    case 31:
    case 46:
    case 54: {
        // A country missing from the table is treated as attitude 0. Only a standing of Enemy
        // speaks of arrest; each other standing gets the milder line, and both show the status in
        // the line below.
        const i8 attitude = Countries.Contains(setup.Place) ? Countries[setup.Place].Attitude : 0;
        l[1] = StandingOf(attitude) == Standing::Enemy ? place + " wants to arrest you."
                                                       : "At this moment, you are not welcome in " + place;
        l[2] = "(" + agency + " status in " + place + " : " + StatusText(attitude, 1) + ")";
        l[3] = "Do you insist to enter this country?";
        buttons("YES", "Runaway");
        break;
    }
    case 37:
        l[1] = "Are you ready to overthrow";
        l[2] = "Government of " + place + "?";
        l[3] = "Reward (1): Free Agency " + StationTypeName(5) + " in country.";
        l[4] = "Reward (2),(3): 3 Heavy Units, `Ally` Agency status.";
        break;
    case 42:
        l[1] = "Are you ready to rob";
        l[2] = "the " + GetCentralBankName(setup.Place).Str() + "?";
        l[3] = "(Government of " + place + " won`t forget this action!)";
        break;
    case 43:
        l[2] = "Criminals want " + demand + " in cash.";
        l[3] = "Will you fight or pay?";
        buttons("Fight", "Pay");
        break;
    case 45:
        l[0] = "Authorities of " + place;
        l[1] = "found WMD in your cargo.";
        l[2] = "Trade of WMD is strictly forbidden.";
        l[3] = "Will you fight?";
        buttons("Fight", "Runaway");
        break;
    case 47:
        l[1] = "Are you ready to steal documents";
        l[2] = "from " + place + " ministry?";
        l[3] = "(Government of " + place + " won`t forget this action!)";
        break;
    case 48:
        l[1] = "Are you ready to eliminate";
        l[2] = place + " Politician?";
        l[3] = "(Government of " + place + " won`t forget this action!)";
        break;
    case 52:
        // For 52 and 53 StartEncounter stores its argument b as SecondCountry and the
        // StatusPartner of b as Place, so Place is the country that performs the sanctions or
        // blocks the airspace.
        l[0] = second + " is under sanctions";
        l[1] = "performed by " + place;
        l[2] = "You are entering forbidden flight zone.";
        l[3] = "Do you want to continue?";
        buttons("YES", "Runaway");
        break;
    case 53:
        l[0] = place + " is in war with " + second;
        l[1] = "Air Force of " + place + " has blocked this airspace";
        l[2] = "You are entering forbidden war zone";
        l[3] = "Do you want to continue?";
        buttons("YES", "Runaway");
        break;
    case 202:
        l[2] = "Your " + agency + " " + station + " in " + place;
        l[3] = "must pay tax ammount: " + demand + ".";
        l[4] = "Will you fight or pay?";
        buttons("Fight", "Pay");
        break;
    case 203:
    case 204:
    case 205:
        // The three attackers share one text and differ in its first words; 205 takes the last
        // branch. The player can't refuse this fight, hence OkOnly.
        l[2] = (event == 203   ? "Army of "
                : event == 204 ? "Police of "
                               : "Air Force of ") +
               place + " want to ";
        l[3] = "destroy your " + agency + " " + station + " in " + place + ".";
        q.OkOnly = true;
        break;
    case 206:
        l[2] = "Criminals want " + demand + " in cash";
        l[3] = "from your " + agency + " " + station + " in " + place + ".";
        l[4] = "Will you fight or pay?";
        buttons("Fight", "Pay");
        break;
    default: break;
    }

    // Group events have no case in the switch, so the third and fourth lines are still empty here,
    // and the title lines are replaced by the station's report.
    if (GroupAtStation(event)) {
        // Taken from the station's own record, not from Place, so the report names the country in
        // which the station stands.
        const std::string stationCountry = FightingStationCountry();
        l[0] = agency + " " + station + " " + stationCountry + " informs:";
        l[1] = "Enemy group has arrived in " + stationCountry;
        // An aggressive group leaves no choice but to defend, while a defensive one may be let go,
        // so only the second branch sets captions.
        if (GroupAggressive()) {
            l[2] = "(Enemy is aggressive)";
            l[3] = "You must defend your " + station;
            q.OkOnly = true;
        } else {
            l[2] = "(Enemy is defensive)";
            l[3] = "Do you want your " + agency + " " + station + " to attack group?";
            buttons("Attack", "Let them go");
        }
    }
    // Only the first title line is replaced; the second one stays above the group's mood. Unlike
    // at a station, even an aggressive group can be declined here, by running away.
    if (GroupMet(event)) {
        l[0] = "Enemy group is in " + place;
        if (GroupAggressive()) {
            l[2] = "(Enemy is aggressive)";
            l[3] = "Will you fight?";
            buttons("Fight", "Runaway");
        } else {
            l[2] = "(Enemy is defensive)";
            l[3] = "Do you want to attack?";
            buttons("Fight", "Let them go");
        }
    }
    // Cutting comes last because names and money amounts of varying length were put into the lines
    // above; a line changed after this point would escape the limit.
    q.Lines = CutToFit(q.Lines);
    return q;
}

// These are the two events to which ForceKindForEvent gives force kind 30.
bool EncounterLinesYellow(u16 event) {
    return event == 31 || event == 203;
}

// An event without a text leaves the second line empty; the prompt in the fourth line is set for
// every event.
EncounterLines FightChosenLines() {
    const u16 event = CombatSetup.Event;
    EncounterLines l;
    switch (event) {
    case 21:
    case 31:
    case 46: l[1] = "You must defend  for 10 turns"; break;
    case 27:
    case 37:
    case 42:
    case 47: l[1] = "You have 10 turns for attack"; break;
    case 43:
    case 45: l[1] = "You must defend for 10 turns"; break;
    case 52:
    case 53:
    case 54: l[1] = "You must defend for 10 tyrns"; break;
    default: break;
    }
    // The ranges 101 to 104 and 201 to 206 don't meet the cases above, so these assignments
    // overwrite nothing. For a group the wording depends on who attacks: an aggressive one makes
    // the player defend.
    if (GroupAtStation(event))
        l[1] = GroupAggressive() ? "You must defend for 10 tyrns" : "You have 10 turns for attack";
    if (StationAttack(event)) l[1] = "You must defend station for 10 tyrns";
    l[3] = "(Click to continue)";
    return l;
}

// Only words the result; no payment or move is made here. The events 202 and 206 share the texts
// of 21 and 43, whose codes they also carry in EventTable.
EncounterLines DeclinedLines() {
    const u16 event = CombatSetup.Event;
    EncounterLines l;
    switch (event) {
    case 21:
    case 202:
        l[0] = "Tax is paid";
        l[1] = "Enemy retreated";
        break;
    case 43:
    case 206:
        l[0] = "Money is paid";
        l[1] = "Enemy retreated";
        break;
    case 31:
    case 45:
    case 46: l[0] = "You must immediately leave the country"; break;
    case 42: l[0] = "BANK ATTACK CANCELED"; break;
    case 27: l[0] = "Negotiations canceled"; break;
    case 37: l[0] = "Military Coup canceled"; break;
    case 47: l[0] = "Espionage canceled"; break;
    case 48: l[0] = "Politician elimination canceled"; break;
    case 52:
    case 53:
    case 54: l[0] = "You must now return to the origin"; break;
    default: break;
    }
    // An aggressive group drives the player out, whereas a defensive one leaves by itself.
    if (GroupMet(event))
        l[0] = GroupAggressive() ? "You must immediately leave the country." : "Group has left the country.";
    l[3] = "Click to continue";
    return l;
}

// In a station battle the units are looked for at the station, so the text names it and its
// country; otherwise it speaks of the player's units in general. Both end in the same question.
std::string NoUnitsWarningText() {
    const std::string question = "Are you sure you want to fight?";
    if (CombatSetup.StationBattle == 0)
        return std::string("You don`t have any units to deploy for this type of combat.") + LineBreak +
               question;
    return std::string("You don`t have any units in") + LineBreak + AgencyWord + " " + FightingStationName() +
           " in " + CountryName(CombatSetup.Place) + LineBreak + "to deploy for this type of combat." +
           LineBreak + question;
}

// Blank entries hold their place so that the texts keep their rows. An action without a briefing
// gives seven empty strings.
std::array<std::string, 7> MissionBriefingLines(u8 action, u8 country) {
    const std::string name = CountryName(country);
    switch (action) {
    case CoupAction:
        return {"Army Attack - Government Overthrow",
                "Ready to overthrow Government of " + name + "?",
                "",
                "Reward 1: Free Agency " + StationTypeName(5) + " in country.",
                "Reward 2: 3 Heavy Units; ",
                "Reward 3: `Ally` Agency status in " + name,
                ""};
    case EspionageAction:
        return {"Urban Attack",
                "Stealing Technology / Secret Documents",
                "Are you ready to steal documents",
                "from " + name + " ministry?",
                "(" + name + " Government won`t forget this action!)",
                "",
                ""};
    case EliminationAction:
        return {"Urban Attack - Political Elimination",
                "",
                "Are you ready to eliminate",
                name + " Politician?",
                "(" + name + " Government won`t forget this action)",
                "Reward: Money for job done",
                ""};
    default: return {};
    }
}

// Categories and action numbers share one key without colliding, as categories are small and
// actions start at 37. Key 4 gives porCITY2, while 1, 2 and unknown keys fall back to porCITY.
std::string EncounterPictureFile(int key) {
    const char* name = "porCITY";
    switch (key) {
    case 3: name = "porLAND"; break;
    case 4: name = "porCITY2"; break;
    case 5: name = "porSKY"; break;
    case CoupAction: name = "coup"; break;
    case EspionageAction: name = "steal"; break;
    case EliminationAction: name = "murder"; break;
    default: break;
    }
    return std::string("\\SLI\\SCR\\POR\\") + name + ".JPG";
}
