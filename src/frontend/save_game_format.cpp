// The field-by-field layout of a saved game: ten groups of 116-byte records.
#include "core/scenario_record.h"
#include "core/unit_categories.h"
#include "core/world_politics.h"
#include "frontend/record_bytes.h"
#include "frontend/save_game.h"

#include <algorithm>
#include <string>

namespace {

constexpr int StationTypeCount = decltype(StationTypes)::Last;
constexpr int UnitCategoryCount = 7; // of the ten slots of UnitCategories
constexpr int SubcategoryCount = decltype(UnitCategory::Subcategories)::Last;
// Four cargo elements or nine log entries share a record, which makes 61 and 51 records. The
// element counts must stay multiples of 4 and 9, or the division drops the last ones.
constexpr int CargoRecords = SavedCargoElements / 4;
constexpr int BattleLogRecords = SavedBattleLogEntries / 9;
// Records before the catalogue count, with the 117 countries.
constexpr std::size_t CatalogueCountRecord =
    1 + 1 + MaxCountries + (MaxAgencyUnits + 1) + CargoRecords + MaxStations + EnemyGroupCount;
// Adds the count record itself and the battle log. With the 522 fixed records, the count record
// has index 470, counted from 0.
constexpr std::size_t FixedRecords = CatalogueCountRecord + 1 + BattleLogRecords;

using Catalogue = BoundedArray<UnitType, 0, 1000>;

// Element 0 of the catalogue holds the highest number in use, not the number of defined entries;
// numbers in between may be undefined.
int CatalogueCount(const Catalogue& catalogue) {
    return std::min<int>(catalogue[0].Number, Catalogue::Last);
}

// Takes a wide signed number so that a negative value from the file fails the range test instead
// of wrapping. The range is tested before the lookup, and an entry whose Number is 0 is a gap.
bool IsDefinedType(const Catalogue& catalogue, long long number) {
    return number >= 1 && number <= CatalogueCount(catalogue) && catalogue[number].Number != 0;
}

// Keeps the bit pattern of an unsigned price in a signed field: 3,000,000,000 is stored as
// -1,294,967,296, and SaveReader::Unsigned32 turns it back.
i32 Bits(u32 value) {
    return static_cast<i32>(value);
}

// Being noreturn, it can end a check without a return value after it.
[[noreturn]] void RefuseFile(const std::string& fileName, const std::string& detail) {
    throw SavedGameError("The saved game \"" + fileName + "\" cannot be loaded: " + detail + ".");
}

// Writes the groups in order, each record cleared before it is filled.
class SaveWriter {
  public:
    // Appends to the caller's vector, which must outlive the writer.
    explicit SaveWriter(std::vector<u8>& bytes) : out_(bytes) {}
    // Hands out the writer's single record. The reference from an earlier Begin names the same
    // object, so a record must be filled and ended before the next one is begun.
    SaveRecord& Begin() {
        // Without the clearing, integers a group does not set would carry over from the previous
        // record.
        ClearSaveRecord(record_);
        return record_;
    }
    // The record's byte order: 19 integers of 4 bytes, two texts of 1 + 18 bytes, two single
    // bytes, together 76 + 38 + 2 = 116. Next reads the same order.
    void End() {
        for (i32 value : record_.I) out_.I32(value);
        out_.Text(record_.S1.View(), 18);
        out_.Text(record_.S2.View(), 18);
        out_.U8(record_.B1);
        out_.U8(record_.B2);
    }

  private:
    RecordWriter out_;
    SaveRecord record_;
};

// Reads the groups in order and refuses, naming the file and the record,
// any value that does not fit its field or names nothing in the game.
class SaveReader {
  public:
    // The file name and the catalogue are kept by reference and must outlive the reader. The
    // catalogue may be the one being loaded, because ReadCatalogue never changes a Number and so
    // the set of defined types stays the same.
    SaveReader(std::span<const u8> bytes, const std::string& fileName, const Catalogue& catalogue)
        : in_(bytes), fileName_(fileName), catalogue_(catalogue) {}

    // Reads the next record; `item`, `first` and `last` name it in a refusal.
    const SaveRecord& Next(const char* item, int first = -1, int last = -1) {
        // The item is named before anything is read, so that an overlong text in this record is
        // already refused under the right name.
        item_ = item;
        first_ = first;
        last_ = last;
        for (i32& value : record_.I) value = in_.I32();
        record_.S1 = Text();
        record_.S2 = Text();
        record_.B1 = in_.U8();
        record_.B2 = in_.U8();
        // The reference is to the reader's one record and shows the new contents after the
        // following Next.
        return record_;
    }

    // For fields where the whole i32 range is allowed; nothing is checked.
    i32 Int(int k) const { return record_.I[k]; }
    // The counterpart of Bits: the same 32 bits read as unsigned.
    u32 Unsigned32(int k) const { return static_cast<u32>(record_.I[k]); }
    // Both limits are included. The narrowing readers below go through here first, so their casts
    // lose nothing: a stored 300 in a byte field is refused instead of becoming 44.
    long long Range(int k, const char* field, long long lo, long long hi) const {
        const i32 value = record_.I[k];
        if (value < lo || value > hi)
            Refuse(std::string(field) + " " + std::to_string(value) + " is outside " + std::to_string(lo) +
                   ".." + std::to_string(hi));
        return value;
    }
    u8 Byte(int k, const char* field) const { return static_cast<u8>(Range(k, field, 0, 255)); }
    // For bytes with a narrower range; the limits must themselves lie within 0..255 for the cast
    // to keep the value.
    u8 Byte(int k, const char* field, long long lo, long long hi) const {
        return static_cast<u8>(Range(k, field, lo, hi));
    }
    u16 Word(int k, const char* field) const { return static_cast<u16>(Range(k, field, 0, 65535)); }
    // Accepts -128..127, so a field stored as 200 is refused, not read as -56.
    i8 Signed(int k, const char* field) const { return static_cast<i8>(Range(k, field, -128, 127)); }
    // A byte field written with its sign (255 as -1).
    u8 SignedByte(int k, const char* field) const { return static_cast<u8>(Signed(k, field)); }
    // 0 (none, where `noneAllowed`) or the number of a defined catalogue entry.
    u16 TypeNumber(int k, const char* field, bool noneAllowed = true) const {
        // With noneAllowed false a 0 goes on to IsDefinedType, which rejects it because catalogue
        // numbers start at 1.
        const i32 value = record_.I[k];
        if ((value != 0 || !noneAllowed) && !IsDefinedType(catalogue_, value))
            Refuse(std::string(field) + " " + std::to_string(value) + " is no unit type of the catalogue");
        // Whatever gets here is 0 or a number within the catalogue, so it fits 16 bits.
        return static_cast<u16>(value);
    }

    // Puts the record's name before the detail. Negative bounds are left out, so the same code
    // gives "the mission: ...", "country 5: ..." and "cargo rows 4..7: ...".
    [[noreturn]] void Refuse(const std::string& detail) const {
        std::string item = item_;
        if (first_ >= 0) item += " " + std::to_string(first_);
        if (last_ >= 0) item += ".." + std::to_string(last_);
        RefuseFile(fileName_, item + ": " + detail);
    }

  private:
    ShortString<18> Text() {
        // Uses the length byte as stored, so that a length above 18 is refused; CutText would
        // shorten it silently. Character bytes past the length are ignored.
        const RecordReader::StoredText text = in_.Text(18);
        if (text.length > 18)
            Refuse("a text of " + std::to_string(text.length) + " characters is longer than its 18");
        return ShortString<18>(text.chars.substr(0, text.length));
    }

    RecordReader in_;
    const std::string& fileName_;
    const Catalogue& catalogue_;
    const char* item_ = "";
    int first_ = -1;
    int last_ = -1;
    SaveRecord record_;
};

// Reads one integer without moving any reader. The caller must have made sure that offset + 4 lies
// within the bytes, since subspan does not check it.
i32 IntAt(std::span<const u8> bytes, std::size_t offset) {
    RecordReader in(bytes.subspan(offset, 4));
    return in.I32();
}

// Fills two records. The field positions are the file format: ReadGameState must use the same
// numbers, and a changed position makes existing saves unreadable or wrong.
void WriteGameState(SaveWriter& out, const GameStateRecord& g) {
    SaveRecord& r1 = out.Begin();
    r1.I[1] = g.BattlePhase;
    r1.I[2] = g.CurrentCountry;
    // A place without a field; ReadGameState passes over it.
    r1.I[3] = 0;
    r1.I[4] = g.MapView;
    r1.I[5] = g.Cash;
    r1.I[6] = g.MaxCargo;
    r1.I[7] = g.FreeCargo;
    r1.I[8] = g.TravelSpeed;
    r1.I[9] = g.SpareWord1;
    r1.I[10] = g.SpareWord2;
    r1.I[11] = g.SpareWord3;
    // DecodeSavedGame looks at this integer, at byte offset 44, before it reads anything else, so
    // it cannot move without changing that offset.
    r1.I[12] = g.CountryCount;
    r1.I[13] = g.Day;
    r1.I[14] = g.Hour;
    r1.I[15] = g.Minute;
    r1.I[16] = g.InitialCapital;
    r1.I[17] = g.DaysPassed;
    r1.S1 = g.PlayerName.View();
    r1.S2 = g.AgencyName.View();
    // B1 keeps its cleared value of 1 in this record.
    r1.B2 = g.MayActHere;
    out.End();

    // From here on r1 refers to the second record as well.
    SaveRecord& r2 = out.Begin();
    r2.I[1] = g.MapColourMode;
    r2.I[2] = g.PendingDays;
    r2.I[3] = g.PendingHours;
    r2.I[4] = g.PendingMinutes;
    r2.I[5] = g.CardSpareByte;
    r2.I[6] = g.MessageCode;
    r2.I[7] = g.MessageParam1;
    r2.I[8] = g.MessageParam2;
    r2.I[9] = g.SpareLong;
    r2.I[10] = g.SpareByte;
    r2.I[11] = g.ThreatLevel;
    r2.I[12] = g.MissionGoal;
    // The byte 255 is written as -1; SignedByte restores 255 on reading.
    r2.I[13] = static_cast<i8>(g.MissionResult);
    r2.I[14] = g.GoalTarget;
    r2.I[15] = g.GoalAmount;
    r2.I[16] = g.DeadlineDay;
    r2.I[17] = g.EncounterOutcome;
    r2.I[18] = g.WorldAttitudeBias;
    r2.I[19] = g.ScenarioNumber;
    r2.S1 = g.MissionName.View();
    r2.B1 = g.DiagnosticMessages;
    out.End();
}

// Reads the two records in the order they were written. The goal kind has to be known before the
// target and the amount, because it decides what they may hold.
void ReadGameState(SaveReader& in, GameStateRecord& g) {
    const SaveRecord& r1 = in.Next("the game state");
    g.BattlePhase = in.Word(1, "BattlePhase");
    // 0 is refused, unlike in fields where it means no country.
    g.CurrentCountry = in.Byte(2, "CurrentCountry", 1, MaxCountries);
    g.MapView = in.Byte(4, "MapView");
    if (g.MapView > 6 && g.MapView != 10)
        in.Refuse("MapView " + std::to_string(g.MapView) + " is no map view");
    g.Cash = in.Int(5);
    g.MaxCargo = in.Int(6);
    g.FreeCargo = in.Int(7);
    g.TravelSpeed = in.Word(8, "TravelSpeed");
    g.SpareWord1 = in.Word(9, "SpareWord1");
    g.SpareWord2 = in.Word(10, "SpareWord2");
    g.SpareWord3 = in.Word(11, "SpareWord3");
    // Equal limits allow just one value, the game's own number of countries.
    g.CountryCount = in.Byte(12, "CountryCount", MaxCountries, MaxCountries);
    g.Day = in.Word(13, "Day");
    g.Hour = in.Byte(14, "Hour");
    g.Minute = in.Byte(15, "Minute");
    g.InitialCapital = in.Int(16);
    g.DaysPassed = in.Byte(17, "DaysPassed");
    // Both names and the B2 byte must be taken now: the next call to Next overwrites the record
    // behind r1.
    g.PlayerName = r1.S1.View();
    g.AgencyName = r1.S2.View();
    g.MayActHere = r1.B2;

    const SaveRecord& r2 = in.Next("the mission");
    g.MapColourMode = in.Byte(1, "MapColourMode");
    g.PendingDays = in.Byte(2, "PendingDays");
    g.PendingHours = in.Byte(3, "PendingHours");
    g.PendingMinutes = in.Byte(4, "PendingMinutes");
    g.CardSpareByte = in.Byte(5, "CardSpareByte");
    g.MessageCode = in.Int(6);
    g.MessageParam1 = in.Int(7);
    g.MessageParam2 = in.Int(8);
    g.SpareLong = in.Int(9);
    g.SpareByte = in.Byte(10, "SpareByte");
    g.ThreatLevel = in.Byte(11, "ThreatLevel");
    g.MissionGoal = in.Byte(12, "MissionGoal");
    g.MissionResult = in.SignedByte(13, "MissionResult");
    // The goal target names a unit type, a station type or a country by goal kind.
    switch (g.MissionGoal) {
    case 2:
    // A target of 0 passes here, as it does for the other goal kinds.
    case 5: g.GoalTarget = in.TypeNumber(14, "GoalTarget"); break;
    case 3: g.GoalTarget = static_cast<u16>(in.Range(14, "GoalTarget", 0, StationTypeCount)); break;
    case 4:
    case 7: g.GoalTarget = static_cast<u16>(in.Range(14, "GoalTarget", 0, MaxCountries)); break;
    default: g.GoalTarget = in.Word(14, "GoalTarget");
    }
    // A hunt's amount is the enemy group that guards its target.
    if (g.MissionGoal == 2)
        g.GoalAmount = static_cast<u16>(in.Range(15, "GoalAmount", 1, EnemyGroupCount));
    else
        g.GoalAmount = in.Word(15, "GoalAmount");
    g.DeadlineDay = in.Word(16, "DeadlineDay");
    g.EncounterOutcome = in.Byte(17, "EncounterOutcome");
    g.WorldAttitudeBias = in.Signed(18, "WorldAttitudeBias");
    // The range check makes the value a valid index for the lookup in Scenarios; the slot may
    // still be empty.
    g.ScenarioNumber = in.Byte(19, "ScenarioNumber", 1, ScenarioCount);
    // The file keeps 18 characters of the mission's name and not its
    // briefing: both come back whole from the mission of the list.
    const ScenarioRecord& scenario = Scenarios[g.ScenarioNumber];
    if (scenario.Number == 0)
        in.Refuse("ScenarioNumber " + std::to_string(g.ScenarioNumber) + " is no mission of the list");
    g.MissionName = scenario.Name;
    g.BriefingCode = scenario.BriefingCode;
    g.DiagnosticMessages = r2.B1;
}

// Writes as many records as CountryCount says, while ReadCountries reads MaxCountries of them. The
// two must be equal for the groups that follow to start at the right record.
void WriteCountries(SaveWriter& out, const SavedGameRecords& records) {
    for (int c = 1; c <= records.GameState.CountryCount; ++c) {
        const CountryRecord& country = records.Countries[c];
        SaveRecord& r = out.Begin();
        r.I[1] = country.Status;
        r.I[2] = country.StatusDay;
        r.I[3] = country.AgencyStationSlot;
        r.I[4] = country.AgencyStationType;
        r.I[5] = country.Attitude;
        r.I[6] = country.PriceModifier;
        r.I[7] = country.StatusPartner;
        r.B1 = country.Active;
        out.End();
    }
}

void ReadCountries(SaveReader& in, SavedGameRecords& records) {
    // Country 0 is not in the file and keeps what the copy held, as do fields not named below.
    for (int c = 1; c <= MaxCountries; ++c) {
        CountryRecord& country = records.Countries[c];
        const SaveRecord& r = in.Next("country", c);
        // Relies on StatusNormal and StatusWar being the lowest and highest status values.
        country.Status = in.Byte(1, "Status", StatusNormal, StatusWar);
        country.StatusDay = in.Word(2, "StatusDay");
        country.AgencyStationSlot = in.Byte(3, "AgencyStationSlot", 0, MaxStations);
        country.AgencyStationType = in.Byte(4, "AgencyStationType", 0, StationTypeCount);
        country.Attitude = in.Signed(5, "Attitude");
        country.PriceModifier = in.Signed(6, "PriceModifier");
        country.StatusPartner = in.Byte(7, "StatusPartner", 0, MaxCountries);
        country.Active = r.B1;
    }
}

// Slot 0 is written too, which is why this group has MaxAgencyUnits + 1 records.
void WriteAgencyUnits(SaveWriter& out, const SavedGameRecords& records) {
    for (int s = 0; s <= MaxAgencyUnits; ++s) {
        const AgencyUnit& unit = records.AgencyUnits[s];
        SaveRecord& r = out.Begin();
        r.I[1] = unit.SpareWord;
        r.I[2] = unit.TypeNumber;
        // The five strengths take integers 3..7.
        for (int c = 1; c <= 5; ++c) r.I[2 + c] = unit.Strength[c];
        r.I[8] = unit.SpareByte;
        r.I[9] = unit.Category;
        r.I[10] = unit.Subcategory;
        r.I[11] = unit.StationCountry;
        r.I[12] = unit.Experience;
        r.I[13] = unit.Level;
        r.I[14] = unit.Capacity;
        // The price is unsigned in the record and may exceed the signed range, so its bits are
        // stored.
        r.I[15] = Bits(unit.PricePaid);
        out.End();
    }
}

void ReadAgencyUnits(SaveReader& in, SavedGameRecords& records) {
    for (int s = 0; s <= MaxAgencyUnits; ++s) {
        AgencyUnit& unit = records.AgencyUnits[s];
        // The returned record is not needed, since this group uses neither the texts nor the two
        // bytes.
        in.Next("agency unit slot", s);
        unit.SpareWord = in.Word(1, "SpareWord");
        unit.TypeNumber = in.TypeNumber(2, "TypeNumber");
        for (int c = 1; c <= 5; ++c) unit.Strength[c] = in.Byte(2 + c, "Strength");
        unit.SpareByte = in.Byte(8, "SpareByte");
        unit.Category = in.Byte(9, "Category", 0, UnitCategoryCount);
        unit.Subcategory = in.Byte(10, "Subcategory", 0, SubcategoryCount);
        unit.StationCountry = in.Byte(11, "StationCountry", 0, MaxCountries);
        unit.Experience = in.Word(12, "Experience");
        unit.Level = in.Byte(13, "Level");
        unit.Capacity = in.Byte(14, "Capacity");
        unit.PricePaid = in.Unsigned32(15);
    }
}

// Packs four elements into each record, four integers apiece. Element 6 is in record 1 at j = 2
// and takes integers 9..12; integers 17..19 stay 0.
void WriteCargoHold(SaveWriter& out, const SavedGameRecords& records) {
    for (int rec = 0; rec < CargoRecords; ++rec) {
        SaveRecord& r = out.Begin();
        for (int j = 0; j < 4; ++j) {
            const int e = 4 * rec + j;
            const UnitType& row = records.CargoHold[e];
            // Rows past what the file holds are not counted.
            r.I[4 * j + 1] = e == 0 ? std::min<int>(row.Number, SavedCargoElements - 1) : row.Number;
            r.I[4 * j + 2] = Bits(row.Price);
            // The offer price is a signed field, so it needs no Bits and comes back through Int.
            r.I[4 * j + 3] = row.OfferPrice;
            r.I[4 * j + 4] = row.Quantity;
        }
        out.End();
    }
}

// Takes the rows apart as WriteCargoHold packed them. Needs the catalogue in `records`, from which
// the rows are completed.
void ReadCargoHold(SaveReader& in, SavedGameRecords& records) {
    for (int rec = 0; rec < CargoRecords; ++rec) {
        in.Next("cargo rows", 4 * rec, 4 * rec + 3);
        for (int j = 0; j < 4; ++j) {
            const int e = 4 * rec + j;
            UnitType& row = records.CargoHold[e];
            if (e == 0) {
                // Element 0 carries the row count and no unit type, so its other three integers
                // are skipped. At most 243 rows can follow it in the file.
                row.Number = static_cast<u16>(in.Range(1, "the row count", 0, SavedCargoElements - 1));
                continue;
            }
            const u16 number = in.TypeNumber(4 * j + 1, "Number");
            // An empty row gets just its Number cleared; its other fields keep their earlier
            // contents.
            if (number == 0) {
                row.Number = 0;
                continue;
            }
            // A cargo row is the catalogue's row with what was paid and offered.
            row = records.UnitCatalogue[number];
            // These three are set after the row was copied from the catalogue, since the copy
            // would overwrite them.
            row.Price = in.Unsigned32(4 * j + 2);
            row.OfferPrice = in.Int(4 * j + 3);
            row.Quantity = in.Byte(4 * j + 4, "Quantity");
        }
    }
}

void WriteStations(SaveWriter& out, const SavedGameRecords& records) {
    for (int s = 1; s <= MaxStations; ++s) {
        const StationRecord& station = records.Stations[s];
        SaveRecord& r = out.Begin();
        r.I[1] = station.Country;
        r.I[2] = station.Type;
        r.I[3] = station.SpareByte;
        // Integers 4..8 hold the TypeStrength values and 9..13 the Strength values.
        for (int c = 1; c <= 5; ++c) {
            r.I[3 + c] = station.TypeStrength[c];
            r.I[8 + c] = station.Strength[c];
        }
        out.End();
    }
}

void ReadStations(SaveReader& in, SavedGameRecords& records) {
    for (int s = 1; s <= MaxStations; ++s) {
        StationRecord& station = records.Stations[s];
        in.Next("station", s);
        // 0 is allowed for the country and the type, as an empty station slot has type 0.
        station.Country = in.Byte(1, "Country", 0, MaxCountries);
        station.Type = in.Byte(2, "Type", 0, StationTypeCount);
        station.SpareByte = in.Byte(3, "SpareByte");
        for (int c = 1; c <= 5; ++c) {
            station.TypeStrength[c] = in.Byte(3 + c, "TypeStrength");
            station.Strength[c] = in.Byte(8 + c, "Strength");
        }
    }
}

// Uses all 19 integers: three for the group, five for each of three members and the last for
// HomeCode. Another field would need one of the unused texts or B2.
void WriteEnemyGroups(SaveWriter& out, const SavedGameRecords& records) {
    for (int g = 1; g <= EnemyGroupCount; ++g) {
        const EnemyGroup& group = records.EnemyGroups[g];
        SaveRecord& r = out.Begin();
        r.I[1] = group.Kind;
        r.I[2] = group.Boss;
        r.I[3] = group.Location;
        r.B1 = group.Aggressive;
        // Member 1 takes integers 4..8, member 2 takes 9..13 and member 3 takes 14..18.
        for (int m = 1; m <= 3; ++m) {
            const EnemyGroupMember& member = group.Members[m];
            r.I[5 * m - 1] = member.Count;
            r.I[5 * m] = member.Category;
            r.I[5 * m + 1] = member.Subcategory;
            r.I[5 * m + 2] = member.Tier;
            r.I[5 * m + 3] = member.TypeNumber;
        }
        r.I[19] = group.HomeCode;
        out.End();
    }
}

void ReadEnemyGroups(SaveReader& in, SavedGameRecords& records) {
    for (int g = 1; g <= EnemyGroupCount; ++g) {
        EnemyGroup& group = records.EnemyGroups[g];
        const SaveRecord& r = in.Next("enemy group", g);
        // The values accepted are 0, 11, 21, 31 and 41; the test below refuses a number such as 51
        // or 12.
        group.Kind = in.Byte(1, "Kind");
        // The kind is the encounter category (1..4) x 10 + 1.
        if (group.Kind != 0 && (group.Kind % 10 != 1 || group.Kind / 10 < 1 || group.Kind / 10 > 4))
            in.Refuse("Kind " + std::to_string(group.Kind) + " is no kind of enemy group");
        group.Boss = in.TypeNumber(2, "Boss");
        group.Location = in.Byte(3, "Location");
        group.Aggressive = r.B1;
        // The same positions as in WriteEnemyGroups. A type number of 0 is accepted, so a member
        // may be without a type.
        for (int m = 1; m <= 3; ++m) {
            EnemyGroupMember& member = group.Members[m];
            member.Count = in.Byte(5 * m - 1, "Count");
            member.Category = in.Byte(5 * m, "Category", 0, UnitCategoryCount);
            member.Subcategory = in.Byte(5 * m + 1, "Subcategory", 0, SubcategoryCount);
            member.Tier = in.Byte(5 * m + 2, "Tier");
            member.TypeNumber = in.TypeNumber(5 * m + 3, "TypeNumber");
        }
        group.HomeCode = in.Byte(19, "HomeCode");
    }
}

// Stores the producers, role and Unique flag of each defined type; its other fields are not in the
// file and come from the catalogue of the game that loads it.
void WriteCatalogue(SaveWriter& out, const Catalogue& catalogue) {
    // The first integer of record 470, which DecodeSavedGame reads ahead of the rest to compare
    // the catalogues.
    out.Begin().I[1] = CatalogueCount(catalogue);
    out.End();
    for (int n = 1; n <= CatalogueCount(catalogue); ++n) {
        const UnitType& type = catalogue[n];
        // Gaps get no record, and the records carry no type number. ReadCatalogue finds the owner
        // of a record by skipping the same gaps.
        if (type.Number == 0) continue;
        SaveRecord& r = out.Begin();
        for (int p = 1; p <= 5; ++p) r.I[p] = type.Producers[p];
        r.I[6] = type.Role;
        r.B1 = type.Unique;
        out.End();
    }
}

void ReadCatalogue(SaveReader& in, Catalogue& catalogue) {
    // The count was checked against the running catalogue before anything was read.
    in.Next("the catalogue count");
    // Number is left alone in this loop, so the count and the gaps that steer it stay fixed while
    // entries are filled.
    for (int n = 1; n <= CatalogueCount(catalogue); ++n) {
        UnitType& type = catalogue[n];
        if (type.Number == 0) continue;
        const SaveRecord& r = in.Next("unit type", n);
        // A producer of 0 is accepted; other values must be a country's number.
        for (int p = 1; p <= 5; ++p) type.Producers[p] = in.Byte(p, "Producers", 0, MaxCountries);
        type.Role = in.Byte(6, "Role");
        if (type.Role != RoleOrdinary && type.Role != RoleOwned && type.Role != RoleReservedNowOwned &&
            type.Role != RoleReserved)
            in.Refuse("Role " + std::to_string(type.Role) + " is no role of a unit type");
        type.Unique = r.B1;
    }
}

// Packs nine entries of two integers into each record: entry 21 is in record 2 at k = 3 and takes
// integers 7 and 8. Integer 19 stays 0.
void WriteBattleLog(SaveWriter& out, const SavedGameRecords& records) {
    for (int rec = 0; rec < BattleLogRecords; ++rec) {
        SaveRecord& r = out.Begin();
        for (int k = 0; k < 9; ++k) {
            const int e = 9 * rec + k;
            const BattleStatsEntry& entry = records.BattleStatsLog[e];
            r.I[2 * k + 1] = entry.Kind;
            // Entries past what the file holds are not counted.
            r.I[2 * k + 2] = e == 0 ? std::min<int>(entry.Value, SavedBattleLogEntries - 1) : entry.Value;
        }
        out.End();
    }
}

// Entry 0 comes first and gives the count, which decides how strictly each later entry is checked.
void ReadBattleLog(SaveReader& in, SavedGameRecords& records) {
    int count = 0;
    for (int rec = 0; rec < BattleLogRecords; ++rec) {
        in.Next("battle log entries", 9 * rec, 9 * rec + 8);
        for (int k = 0; k < 9; ++k) {
            const int e = 9 * rec + k;
            BattleStatsEntry& entry = records.BattleStatsLog[e];
            entry.Kind = in.Byte(2 * k + 1, "Kind");
            if (e == 0) {
                // The highest count is 458, the last entry the file has room for, so a loaded
                // count never points past the stored entries.
                count = static_cast<int>(in.Range(2, "the entry count", 0, SavedBattleLogEntries - 1));
                entry.Value = static_cast<u16>(count);
            } else if (e <= count && entry.Kind == StatsEnemyUnitDestroyed) {
                // Passing false refuses 0: a counted entry of a destroyed unit must name a defined
                // type.
                entry.Value = in.TypeNumber(2 * k + 2, "the destroyed unit type", false);
            } else if (e <= count && entry.Kind == StatsBankRobbed) {
                // A robbed bank must belong to a real country, so 0 is refused here too.
                entry.Value = static_cast<u16>(in.Range(2 * k + 2, "the robbed country", 1, MaxCountries));
            } else {
                // Entry values of other kinds, and those beyond the count, are merely required to
                // fit 16 bits. Leftovers after the last counted entry therefore cannot make a file
                // fail for an unknown type.
                entry.Value = in.Word(2 * k + 2, "Value");
            }
        }
    }
}

} // namespace

void ClearSaveRecord(SaveRecord& record) {
    record.I.Fill(0);
    record.S1 = "";
    record.S2 = "";
    record.B1 = 1;
    record.B2 = 1;
}

// The size depends on the defined entries alone, not on the highest number: with 300 defined types
// it is 822 records, or 95,352 bytes.
std::size_t SavedGameSize(const Catalogue& catalogue) {
    std::size_t defined = 0;
    for (int n = 1; n <= CatalogueCount(catalogue); ++n)
        if (catalogue[n].Number != 0) ++defined;
    return SaveRecordBytes * (FixedRecords + defined);
}

// The groups have no marks between them, so their order is part of the format and must match the
// calls in DecodeSavedGame and the sum in CatalogueCountRecord.
std::vector<u8> EncodeSavedGame(const SavedGameRecords& records) {
    std::vector<u8> bytes;
    bytes.reserve(SavedGameSize(records.UnitCatalogue));
    SaveWriter out(bytes);
    WriteGameState(out, records.GameState);
    WriteCountries(out, records);
    WriteAgencyUnits(out, records);
    WriteCargoHold(out, records);
    WriteStations(out, records);
    WriteEnemyGroups(out, records);
    WriteCatalogue(out, records.UnitCatalogue);
    WriteBattleLog(out, records);
    return bytes;
}

// Checks the counts and the exact length first and then reads the groups. `records` must come in
// holding the running catalogue, because the expected size and the check of each type number rest
// on it.
void DecodeSavedGame(std::span<const u8> bytes, const std::string& fileName, SavedGameRecords& records) {
    Catalogue& catalogue = records.UnitCatalogue;
    const std::size_t expected = SavedGameSize(catalogue);
    const auto sizeText = [&] {
        return "it is " + std::to_string(bytes.size()) + " bytes long, where a saved game of this game is " +
               std::to_string(expected);
    };
    // The counts that decide the file's length come first, so that the
    // message names the real difference.
    if (bytes.size() < SaveRecordBytes) RefuseFile(fileName, sizeText());
    // CountryCount is integer 12 of the first record, so eleven integers of 4 bytes lie before it.
    const i32 countries = IntAt(bytes, 11 * 4);
    if (countries != MaxCountries)
        RefuseFile(fileName, "it holds " + std::to_string(countries) + " countries, where the game has " +
                                 std::to_string(MaxCountries));
    // The count can be read only if record 470 is there, which takes 471 records or 54,636 bytes.
    // A shorter file skips this and is refused by the length check below.
    if (bytes.size() >= (CatalogueCountRecord + 1) * SaveRecordBytes) {
        const i32 types = IntAt(bytes, CatalogueCountRecord * SaveRecordBytes);
        if (types != CatalogueCount(catalogue))
            RefuseFile(fileName, "it was saved with a catalogue of " + std::to_string(types) +
                                     " unit types, where the game has " +
                                     std::to_string(CatalogueCount(catalogue)));
    }
    // Once the length is exact, the readers below use up precisely the bytes there are, and
    // RecordReader has no reason to throw its own length_error.
    if (bytes.size() != expected) RefuseFile(fileName, sizeText());

    SaveReader in(bytes, fileName, catalogue);
    // The game state goes first and the catalogue near the end, in the order EncodeSavedGame wrote
    // them. Each call leaves the reader at the first record of the next group, so none can be left
    // out or moved.
    ReadGameState(in, records.GameState);
    ReadCountries(in, records);
    ReadAgencyUnits(in, records);
    ReadCargoHold(in, records);
    ReadStations(in, records);
    ReadEnemyGroups(in, records);
    ReadCatalogue(in, catalogue);
    ReadBattleLog(in, records);
}
