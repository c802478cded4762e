/*
 * Turns a message code and the two parameters in GameState into the text lines and the button
 * choice of the message dialog. One switch fills the lines and reads each parameter as a unit
 * type, an amount of money, a country or a station type, depending on the code; a second switch
 * picks the codes that get a single OK. The name functions turn numbers into text and give an
 * empty name for a number they can't resolve, so an odd parameter leaves a gap in the sentence.
 * GameState is only read here, so its parameters must be set before the call.
 */
#include "campaign/coded_message_rules.h"

#include "campaign/unit_card_rules.h"
#include "core/countries.h"
#include "core/text_helpers.h"
#include "core/unit_categories.h"
#include "core/unit_type.h"
#include "core/version_line.h"

namespace {
// A label's text keeps its first n characters.
std::string Cut(const std::string& text, std::size_t n) {
    return text.substr(0, n);
}

// A parameter that names no catalogue type, country or station type shows as an empty name.
const UnitType* TypeOf(i32 number) {
    // Entry 0 of the catalogue carries the count of types in its Number, so it must not pass as a
    // unit type.
    if (number < 1 || !UnitCatalogue.Contains(number)) return nullptr;
    return &UnitCatalogue[number];
}
std::string UnitName(i32 number) {
    const UnitType* type = TypeOf(number);
    return type ? type->Name.Str() : std::string();
}
std::string SubcategoryName(i32 number) {
    const UnitType* type = TypeOf(number);
    return type ? SubcategoryNameOf(*type) : std::string();
}
std::string CountryName(i32 number) {
    return number >= 1 && Countries.Contains(number) ? Countries[number].Name.Str() : std::string();
}
std::string StationTypeName(i32 number) {
    return StationTypes.Contains(number) ? StationTypes[number].Name.Str() : std::string();
}
std::string Money(i32 amount) {
    return FormatMoney(amount).Str();
}
} // namespace

CodedMessage CodedMessageFor(u8 code) {
    const i32 param1 = GameState.MessageParam1;
    const i32 param2 = GameState.MessageParam2;
    CodedMessage message;
    auto& line = message.Lines;
    switch (code) {
    case MessageSellUnit:
        line[1] = "Do you want to sell";
        line[2] = UnitName(param1);
        // "for  " takes 5 of the 19 characters, which leaves 14 for the amount.
        line[3] = Cut("for  " + Money(param2), 19);
        break;
    case MessageSaleNoCargoSpace:
        line[0] = "At this moment you can not sell";
        line[1] = Cut(UnitName(param1) + " because", 33);
        line[2] = "there isn`t enough free cargo space";
        line[3] = "in other planes.";
        line[4] = "Try to increase free cargo space.";
        break;
    case MessageSaleLastCargoPlane:
        line[0] = "At this moment you CAN`T sell";
        line[1] = UnitName(param1) + " because";
        line[2] = "this is your ONLY cargo aircraft.";
        line[3] = "Try to buy additional plane";
        line[4] = "and then sell this one.";
        break;
    case MessageRepairUnit:
        line[0] = "Do you want to repair";
        // The inner cut holds the subcategory and its blank to 21 characters, so at least 25 of
        // the 46 remain for the unit's name.
        line[1] = Cut(Cut(SubcategoryName(param1) + " ", 21) + UnitName(param1), 46);
        line[3] = Cut("for " + Money(param2), 18);
        break;
    case MessageVersionBox:
        line[0] = "Karvossa";
        line[1] = "Sarvenne Extension Pack";
        line[2] = VersionLine();
        line[3] = "(c) The Karvossa developers";
        line[4] = "All rights reserved.";
        message.ShowsCredits = true;
        break;
    case MessageEnemyRetreated: line[2] = "Enemy retreated."; break;
    case MessageEnemyLeftCountry: line[2] = "Enemy has left the country."; break;
    case MessageLastTurnOver:
        line[1] = "End of last turn.";
        line[2] = "Fight has finished.";
        break;
    case MessageAgencyDead:
        line[0] = "You are dead.";
        line[1] = "End of Mission.";
        break;
    case MessageStationDestroyed:
        // "Your " leaves 13 characters for the country's name. With those used up, the 42 leave 10
        // for the station type's name before the end of " is destroyed" is cut off.
        line[0] =
            Cut(Cut("Your " + CountryName(param1), 18) + " " + StationTypeName(param2) + " is destroyed", 42);
        break;
    default: break;
    }
    // YesNo starts out true, so the sell and repair questions and unknown codes keep both buttons.
    // A new code that only informs needs a case here as well as its lines above.
    switch (code) {
    case MessageSaleNoCargoSpace:
    case MessageSaleLastCargoPlane:
    case MessageVersionBox:
    case MessageEnemyRetreated:
    case MessageEnemyLeftCountry:
    case MessageLastTurnOver:
    case MessageAgencyDead:
    case MessageStationDestroyed: message.YesNo = false; break;
    default: break;
    }
    return message;
}

std::string VersionBoxCredits() {
    return std::string("Pictures:") + LineBreak + "  drawn for this edition by its own tools" + LineBreak +
           "World map:" + LineBreak + "  Natural Earth (public domain)" + LineBreak + LineBreak +
           "Thanks to:" + LineBreak + "  everyone who played the test builds";
}
