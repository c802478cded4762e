/*
 * Builds the lists and text lines of the developers' campaign screens from the game's records.
 * Most functions only read; creating and clearing tenders change the Tenders records, and the
 * station message borrows the message fields of GameState for a moment. Several tables keep their
 * number of rows in a field of entry 0, so the loops start at 1 and stop at that count or at the
 * table's last entry, whichever comes first.
 */
#include "campaign/developer_reports.h"

#include "campaign/coded_message_rules.h"
#include "core/countries.h"
#include "core/random_numbers.h"
#include "core/text_helpers.h"
#include "core/unit_categories.h"
#include "core/unit_type.h"

#include <string>

namespace {
constexpr u8 StatusWar = 5;
// Once 100 types have passed, later ones are left out, so the draw favours low catalogue numbers
// when more would qualify.
constexpr int MaxTenderCandidates = 100;

std::string CountryName(u8 country) {
    return Countries.Contains(country) ? Countries[country].Name.Str() : "";
}

// A place of the move log: a country's name, or the number of a location code.
std::string PlaceName(u8 place) {
    if (place >= 1 && place <= MaxCountries) return CountryName(place);
    return std::to_string(place);
}

bool PassesTenderPriceTest(const UnitType& type) {
    // These range tests come first, so a price is looked up only for categories 2 to 5 and tiers
    // up to 3.
    if (type.Number == 0 || type.Category < 2 || type.Category > 5 || type.Tier > 3) return false;
    return type.Price >= SubcategoryOf(type.Category, type.Subcategory).Price[type.Tier];
}

std::vector<u8> CountriesAtWar() {
    std::vector<u8> countries;
    for (int c = 1; c <= MaxCountries; ++c)
        if (Countries[c].Status == StatusWar) countries.push_back(static_cast<u8>(c));
    return countries;
}

// The three message fields of GameState, given back when the scope ends.
class MessageFieldsGuard {
  public:
    // Copies the fields on entry; the destructor writes them back on every way out of the scope,
    // early returns included. Copying is deleted so that one guard restores them once.
    MessageFieldsGuard()
        : code_(GameState.MessageCode), p1_(GameState.MessageParam1), p2_(GameState.MessageParam2) {}
    ~MessageFieldsGuard() {
        GameState.MessageCode = code_;
        GameState.MessageParam1 = p1_;
        GameState.MessageParam2 = p2_;
    }
    MessageFieldsGuard(const MessageFieldsGuard&) = delete;
    MessageFieldsGuard& operator=(const MessageFieldsGuard&) = delete;

  private:
    i32 code_, p1_, p2_;
};
} // namespace

u8 StatBoxOf(u8 category, u8 subcategory) {
    // Category 5 with subcategory 7 gives 57, box 9. The number is unique only while subcategories
    // stay below 10: category 2 with 14 would read as 34.
    const int kind = category * 10 + subcategory;
    if (kind >= 21 && kind <= 23) return 4;
    if (kind == 24 || kind == 25) return 2;
    if (kind == 26) return 1;
    if (kind == 34) return 5;
    if (kind == 35) return 6;
    if (kind == 36 || kind == 37) return 7;
    if (kind == 41 || kind == 42) return 11;
    if (kind == 43) return 10;
    if ((kind >= 51 && kind <= 54) || kind == 57) return 9;
    if (kind == 55 || kind == 56) return 3;
    return 8; // cargo planes (32) and every kind without a box of its own
}

StatBoxes SortRosterIntoBoxes() {
    StatBoxes boxes;
    for (int slot = 1; slot <= MaxAgencyUnits; ++slot) {
        const AgencyUnit& unit = AgencyUnits[slot];
        if (unit.TypeNumber == 0) continue;
        const UnitType& type = UnitCatalogue[unit.TypeNumber];
        // The box keeps the slot number, not the unit, so it is valid only until the roster
        // changes.
        boxes[StatBoxOf(type.Category, type.Subcategory)].push_back(static_cast<u8>(slot));
    }
    return boxes;
}

std::string ShortStatusLabel(u8 status) {
    static const char* const labels[] = {"NOR", "DIS", "SAN", "CLD", "CIV", "WAR"};
    return status <= 5 ? labels[status] : "?";
}

std::string WorldStatusLine(u8 country) {
    const CountryRecord& record = Countries[country];
    return record.Name.Str() + " " + ShortStatusLabel(record.Status) + " " +
           std::to_string(record.Ratings[1]) + "/" + std::to_string(record.Ratings[2]) + " " +
           std::to_string(record.Attitude);
}

bool CreateRandomTender() {
    // 0 means that no free tender was found; the loop ends at the first free one.
    int free = 0;
    for (int k = Tenders.First; k <= Tenders.Last && free == 0; ++k)
        if (Tenders[k].TypeNumber == 0) free = k;
    const std::vector<u8> atWar = CountriesAtWar();
    std::vector<u16> candidates;
    for (int n = 1; n <= UnitCatalogue[0].Number && n <= UnitCatalogue.Last; ++n)
        if (candidates.size() < MaxTenderCandidates && PassesTenderPriceTest(UnitCatalogue[n]))
            candidates.push_back(static_cast<u16>(n));
    // All three conditions are tested before anything is written, so a refusal leaves the tenders
    // as they were. The draws below also need lists that are not empty.
    if (free == 0 || atWar.empty() || candidates.empty()) return false;

    SeedRandomFromClock(7u * static_cast<u32>(free));
    TenderRecord& tender = Tenders[free];
    tender.TypeNumber =
        candidates[static_cast<std::size_t>(RandomInt(0, static_cast<i32>(candidates.size())))];
    tender.Country = atWar[static_cast<std::size_t>(RandomInt(0, static_cast<i32>(atWar.size())))];
    tender.PricePercent = static_cast<u16>(RandomInt(120, 181));
    tender.Extra = 0;
    return true;
}

void ClearTenders() {
    Tenders.Fill(TenderRecord{});
}

std::vector<std::string> ListTenders() {
    std::vector<std::string> lines;
    for (const TenderRecord& tender : Tenders) {
        if (tender.TypeNumber == 0 || !UnitCatalogue.Contains(tender.TypeNumber)) continue;
        lines.push_back(UnitCatalogue[tender.TypeNumber].Name.Str() + " for " + CountryName(tender.Country) +
                        " at " + std::to_string(tender.PricePercent) + "%");
    }
    return lines;
}

ServiceLists FillServiceLists() {
    ServiceLists lists;
    for (int n = 1; n <= UnitCatalogue[0].Number && n <= UnitCatalogue.Last; ++n) {
        const UnitType& type = UnitCatalogue[n];
        lists.CatalogueNames.push_back(std::to_string(n) + " " + type.Name.Str());
        // A type without an origin appears among the catalogue names only. The two lists below
        // grow together, so the same index in both means the same type.
        if (type.Origin == 0) continue;
        lists.OriginCountries.push_back(PlaceName(type.Origin));
        lists.TradeableTypes.push_back(type.Name.Str());
    }
    const int rows = CountryMarket[0].Number;
    for (int row = 1; row <= rows && row <= CountryMarket.Last; ++row) {
        // Names and prices are added in pairs, so a row has the same index in both lists.
        lists.MarketNames.push_back(CountryMarket[row].Name.Str());
        lists.MarketPrices.push_back(FormatMoney(CountryMarket[row].OfferPrice).Str());
    }
    return lists;
}

std::string EnemyMoveLine(const EnemyMoveEntry& move) {
    const std::string boss =
        EnemyGroups.Contains(move.Group) && UnitCatalogue.Contains(EnemyGroups[move.Group].Boss)
            ? UnitCatalogue[EnemyGroups[move.Group].Boss].Name.Str()
            : "";
    return boss + " " + PlaceName(move.From) + "->" + PlaceName(move.To);
}

std::vector<std::string> EnemyMoveLines() {
    std::vector<std::string> lines;
    for (int k = 1; k <= EnemyMovementLog[0].Group && k <= EnemyMovementLog.Last; ++k)
        lines.push_back(EnemyMoveLine(EnemyMovementLog[k]));
    return lines;
}

std::vector<std::string> WorldNewsLines() {
    std::vector<std::string> lines;
    // In entry 0 of the news, OldStatus holds the number of entries, not a status.
    for (int k = 1; k <= WorldNews[0].OldStatus && k <= WorldNews.Last; ++k) {
        const WorldNewsEntry& news = WorldNews[k];
        lines.push_back(CountryName(news.Country) + ": " + StatusText(static_cast<i8>(news.OldStatus), 0) +
                        " -> " + StatusText(static_cast<i8>(news.NewStatus), 0));
    }
    return lines;
}

std::array<std::string, 2> StationMessageLines(i32 tag) {
    // A tag of 200120003 splits into kind 2, country 12 (20012 modulo 10000) and station type 3.
    const i32 kind = tag / 100000000;
    // The guard has to stand before the first write and live until CodedMessageFor has read the
    // parameters; leaving the function then restores the fields.
    const MessageFieldsGuard keep;
    if (kind == 1) {
        GameState.MessageCode = MessageAgencyDead;
    } else if (kind == 2) {
        GameState.MessageCode = MessageStationDestroyed;
        GameState.MessageParam1 = tag / 10000 % 10000;
        GameState.MessageParam2 = tag % 10000;
    } else {
        return {};
    }
    const CodedMessage message = CodedMessageFor(static_cast<u8>(GameState.MessageCode));
    // Two lines are enough: the agency's end fills the first two and a destroyed station only the
    // first.
    return {message.Lines[0], message.Lines[1]};
}
