/*
 * Builds the objective sentence from a main part and an optional time part, both chosen by goal
 * kind. What `target` numbers depends on the goal: a unit type, a station type or a country. Each
 * lookup checks its number first and gives an empty name for one it cannot use.
 */
#include "frontend/objective_text.h"

#include "core/countries.h"
#include "core/text_helpers.h"
#include "core/unit_categories.h"
#include "core/unit_type.h"

namespace {

std::string UnitTypeName(u16 target) {
    return UnitCatalogue.Contains(target) ? UnitCatalogue[target].Name.Str() : std::string();
}

std::string StationTypeName(u16 target) {
    return StationTypes.Contains(target) ? StationTypes[target].Name.Str() : std::string();
}

std::string CountryName(u16 target) {
    return Countries.Contains(target) ? Countries[target].Name.Str() : std::string();
}

std::string CentralBankName(u16 target) {
    // The check precedes the cast, which would turn 300 into country 44.
    return target <= 255 ? GetCentralBankName(static_cast<u8>(target)).Str() : std::string();
}

std::string MainSentence(u8 goal, u16 target, u16 amount) {
    switch (goal) {
    // The amount counts thousands: 500 means 500,000. Even 65535 stays within i32 after the
    // multiplication.
    case 1: return "Make profit of " + FormatMoney(static_cast<i32>(amount) * 1000).Str();
    case 2: return "Eliminate " + UnitTypeName(target);
    case 3: return "Establish " + std::to_string(amount) + " " + StationTypeName(target) + "s";
    case 4: return "Rob the " + CentralBankName(target);
    case 5: return "Find and rescue " + UnitTypeName(target);
    case 6: return "Make maximum profit";
    case 7: return "Overthrow government in " + CountryName(target);
    default: return {};
    }
}

std::string TimePart(u8 goal, u16 days) {
    switch (goal) {
    case 1: return " as soon as possible.";
    case 6: return " in " + std::to_string(days) + " days.";
    case 2:
    case 3:
    case 4:
    case 5:
    case 7: return " in " + std::to_string(days) + " days";
    default: return {};
    }
}

} // namespace

std::string BuildObjectiveText(u8 goal, u16 target, u16 amount, bool withTime, u16 days) {
    std::string text = MainSentence(goal, target, amount);
    // An unknown goal adds nothing here either, so the text stays empty.
    if (withTime) text += TimePart(goal, days);
    return text;
}
