/*
 * Saves the running game through the game's own SaveGame, loads the file back and compares a
 * capture taken before with one taken after. The comparison is made twice: record by record, which
 * can name the field, and byte by byte, by encoding the loaded records again. Differences the
 * format is known to cause are first levelled out in both captures. The load replaces the running
 * game, so the soak plays on from the loaded records.
 */
#include "soak_saves.h"

#include "soak_finding.h"

#include "campaign/market_rules.h"
#include "frontend/main_menu_rules.h"
#include "frontend/save_game.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// A file that cannot be opened gives an empty vector and no error; the size check in
// SaveAndLoadBack then reports 0 bytes. Binary mode keeps line-end bytes as they are.
std::vector<u8> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The first field of a catalogue entry or an enemy group that differs.
std::string FirstDifference(const UnitType& a, const UnitType& b) {
    // Called once == has already found the entries unequal, so this only words the finding. A
    // difference in a field not listed here is still reported, as "another field".
    if (a.Origin != b.Origin)
        return "Origin " + std::to_string(a.Origin) + " came back " + std::to_string(b.Origin);
    if (a.Role != b.Role) return "Role " + std::to_string(a.Role) + " came back " + std::to_string(b.Role);
    if (a.Unique != b.Unique)
        return "Unique " + std::to_string(a.Unique) + " came back " + std::to_string(b.Unique);
    if (!(a.Producers == b.Producers)) return "Producers";
    return "another field";
}
std::string FirstDifference(const EnemyGroup& a, const EnemyGroup& b) {
    if (a.CarriedByte != b.CarriedByte)
        return "CarriedByte " + std::to_string(a.CarriedByte) + " came back " + std::to_string(b.CarriedByte);
    if (a.ArmsBloc != b.ArmsBloc)
        return "ArmsBloc " + std::to_string(a.ArmsBloc) + " came back " + std::to_string(b.ArmsBloc);
    if (a.HomeCode != b.HomeCode) return "HomeCode";
    if (!(a.Members == b.Members)) return "Members";
    return "another field";
}
// Only the first difference in this order is named: if Cash and Hour both differ, the finding says
// Cash. A new field of the record needs a line here to be named.
std::string FirstDifference(const GameStateRecord& a, const GameStateRecord& b) {
    if (!(a.BattlePhase == b.BattlePhase)) return "BattlePhase";
    if (!(a.CurrentCountry == b.CurrentCountry)) return "CurrentCountry";
    if (!(a.MapView == b.MapView)) return "MapView";
    if (!(a.Cash == b.Cash)) return "Cash";
    if (!(a.MaxCargo == b.MaxCargo)) return "MaxCargo";
    if (!(a.FreeCargo == b.FreeCargo)) return "FreeCargo";
    if (!(a.TravelSpeed == b.TravelSpeed)) return "TravelSpeed";
    if (!(a.SpareWord1 == b.SpareWord1)) return "SpareWord1";
    if (!(a.SpareWord2 == b.SpareWord2)) return "SpareWord2";
    if (!(a.SpareWord3 == b.SpareWord3)) return "SpareWord3";
    if (!(a.PlayerName == b.PlayerName)) return "PlayerName";
    if (!(a.AgencyName == b.AgencyName)) return "AgencyName";
    if (!(a.CountryCount == b.CountryCount)) return "CountryCount";
    if (!(a.Day == b.Day)) return "Day";
    if (!(a.Hour == b.Hour)) return "Hour";
    if (!(a.Minute == b.Minute)) return "Minute";
    if (!(a.DaysPassed == b.DaysPassed)) return "DaysPassed";
    if (!(a.MapColourMode == b.MapColourMode)) return "MapColourMode";
    if (!(a.PendingDays == b.PendingDays)) return "PendingDays";
    if (!(a.PendingHours == b.PendingHours)) return "PendingHours";
    if (!(a.PendingMinutes == b.PendingMinutes)) return "PendingMinutes";
    if (!(a.CardSpareByte == b.CardSpareByte)) return "CardSpareByte";
    if (!(a.MessageCode == b.MessageCode)) return "MessageCode";
    if (!(a.MessageParam1 == b.MessageParam1)) return "MessageParam1";
    if (!(a.MessageParam2 == b.MessageParam2)) return "MessageParam2";
    if (!(a.SpareLong == b.SpareLong)) return "SpareLong";
    if (!(a.SpareByte == b.SpareByte)) return "SpareByte";
    if (!(a.WorldAttitudeBias == b.WorldAttitudeBias)) return "WorldAttitudeBias";
    if (!(a.ThreatLevel == b.ThreatLevel)) return "ThreatLevel";
    if (!(a.MissionGoal == b.MissionGoal)) return "MissionGoal";
    if (!(a.MissionResult == b.MissionResult)) return "MissionResult";
    if (!(a.GoalTarget == b.GoalTarget)) return "GoalTarget";
    if (!(a.GoalAmount == b.GoalAmount)) return "GoalAmount";
    if (!(a.DeadlineDay == b.DeadlineDay)) return "DeadlineDay";
    if (!(a.InitialCapital == b.InitialCapital)) return "InitialCapital";
    if (!(a.DiagnosticMessages == b.DiagnosticMessages)) return "DiagnosticMessages";
    if (!(a.EncounterOutcome == b.EncounterOutcome)) return "EncounterOutcome";
    if (!(a.MissionName == b.MissionName)) return "MissionName";
    if (!(a.ScenarioNumber == b.ScenarioNumber)) return "ScenarioNumber";
    if (!(a.MayActHere == b.MayActHere)) return "MayActHere";
    if (!(a.MissionScore == b.MissionScore)) return "MissionScore";
    if (!(a.BriefingCode == b.BriefingCode)) return "BriefingCode";
    if (!(a.TutorialActive == b.TutorialActive)) return "TutorialActive";
    return "another field";
}
// Taken for record types without an overload of their own; for the three types above, the plain
// functions win over the template.
template <class T> std::string FirstDifference(const T&, const T&) {
    return "a field";
}

template <class Table>
void CompareTable(const char* name, const Table& before, const Table& after, int first, int last) {
    // Both bounds are included, so a list of 0 rows, with first 1 and last 0, compares nothing.
    for (int i = first; i <= last; ++i)
        if (!(before[i] == after[i]))
            Finding(std::string("the load gave back another ") + name + " " + std::to_string(i) + ": " +
                    FirstDifference(before[i], after[i]));
}

// Tables without a row count are compared whole, the unused slots too.
template <class Table> void CompareTable(const char* name, const Table& before, const Table& after) {
    CompareTable(name, before, after, Table::First, Table::Last);
}

// A cargo row keeps its type, prices and quantity; the rest of it is read
// back from the catalogue's record.
void KeepSavedCargoFields(SavedGameRecords& records) {
    // The second bound keeps the loop inside the table even when the count in element 0 is larger
    // than the table.
    for (int r = 1; r <= records.CargoHold[0].Number && r <= records.CargoHold.Last; ++r) {
        UnitType& row = records.CargoHold[r];
        // A row whose type is not in the catalogue starts from a blank UnitType, so its four saved
        // fields are still compared.
        UnitType kept =
            records.UnitCatalogue.Contains(row.Number) ? records.UnitCatalogue[row.Number] : UnitType{};
        kept.Number = row.Number;
        kept.Price = row.Price;
        kept.OfferPrice = row.OfferPrice;
        kept.Quantity = row.Quantity;
        row = kept;
    }
}

// What the format does not keep: after a load from the menu these hold the
// values of the reset records.
void ForgetWhatIsNotSaved(SavedGameRecords& records) {
    // Cleared in both captures, these fields can no longer differ. A field added here goes
    // unchecked after a load from the menu, while a direct load still compares it.
    records.GameState.MissionScore = 0;
    records.GameState.TutorialActive = 0;
    for (AgencyUnit& unit : records.AgencyUnits) unit.JoinedInBattle = 0;
    for (EnemyGroup& group : records.EnemyGroups) group.ArmsBloc = group.CarriedByte = 0;
    for (UnitType& type : records.UnitCatalogue) type.Origin = 0;
}

// The format keeps 243 cargo rows and 458 battle log entries: a longer list
// comes back cut there.
void CompareRecords(const SavedGameRecords& before, const SavedGameRecords& after) {
    if (!(before.GameState == after.GameState))
        Finding("the load gave back another game state: " +
                FirstDifference(before.GameState, after.GameState));
    CompareTable("country", before.Countries, after.Countries);
    CompareTable("agency unit", before.AgencyUnits, after.AgencyUnits);
    // Element 0 takes one of the saved elements, hence the - 1. A shorter list must come back with
    // its full count.
    const int rows = std::min<int>(before.CargoHold[0].Number, SavedCargoElements - 1);
    // The count is tested first, so a lost row is reported as such and not as a difference in some
    // row.
    if (after.CargoHold[0].Number != rows) Finding("the load gave back another count of cargo rows");
    CompareTable("cargo row", before.CargoHold, after.CargoHold, 1, rows);
    CompareTable("station", before.Stations, after.Stations);
    CompareTable("enemy group", before.EnemyGroups, after.EnemyGroups);
    CompareTable("unit type", before.UnitCatalogue, after.UnitCatalogue);
    const int entries = std::min<int>(before.BattleStatsLog[0].Value, SavedBattleLogEntries - 1);
    if (after.BattleStatsLog[0].Value != entries)
        Finding("the load gave back another count of battle log entries");
    CompareTable("battle log entry", before.BattleStatsLog, after.BattleStatsLog, 1, entries);
}

} // namespace

void SaveAndLoadBack(const std::string& path, bool throughMenu) {
    // Taken before the save, since both the reset and the load write over the running records.
    const std::unique_ptr<SavedGameRecords> before = SavedGameRecords::Capture();
    SaveGame(path);
    // SaveGame gets the plain path, while the file is read and loaded under the name SaveFilePath
    // makes of it.
    const std::string written = SaveFilePath(path);
    const std::vector<u8> bytes = FileBytes(written);
    // The expected size is worked out from the catalogue as it was before the save, not from a
    // constant.
    if (bytes.size() != SavedGameSize(before->UnitCatalogue))
        Finding("the save holds " + std::to_string(bytes.size()) + " bytes");
    // Leaving for the menu resets the game; the load comes after.
    if (throughMenu) ResetGameBeforeMenu();
    try {
        LoadGame(written);
    } catch (const SavedGameError& refusal) {
        Finding(std::string("the game's own save is refused: ") + refusal.what());
    }
    const std::unique_ptr<SavedGameRecords> after = SavedGameRecords::Capture();
    if (throughMenu) {
        // This has to come before KeepSavedCargoFields, which copies catalogue entries into the
        // cargo rows. The other way round, the rows would take over Origin before it is cleared
        // and could differ there.
        ForgetWhatIsNotSaved(*before);
        ForgetWhatIsNotSaved(*after);
    }
    // Needed for a direct load too. Both captures are treated alike, so only the saved fields of a
    // row and the catalogue behind it decide.
    KeepSavedCargoFields(*before);
    KeepSavedCargoFields(*after);
    CompareRecords(*before, *after);
    // The levelling above does not disturb this comparison, as it leaves the saved fields of the
    // capture alone.
    if (EncodeSavedGame(*after) != bytes) Finding("save, load and save again wrote other bytes");
    // The menu's load builds the market of the country before the hub opens.
    if (throughMenu) BuildCountryMarket();
}
