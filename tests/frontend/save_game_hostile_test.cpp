// Saved games that were cut, padded, damaged or made by hand: each is refused
// with a message that names the file, and the running game stays as it was.
#include "frontend/save_game.h"

#include "sample_game.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Record numbers of the groups in a file of the sample world.
constexpr std::size_t MissionRecord = 1;
// Record 0 and the mission record come first, so country 1 is record 2 and country 117 is record
// 118.
constexpr std::size_t CountryRecordAt(int c) {
    return 1 + c;
}
// Slots count from 0, so they take records 119 to 358.
constexpr std::size_t UnitRecordAt(int slot) {
    return 119 + slot;
}
// Four elements share a record with four fields each: element 5 lies in record 360 as fields 5 to
// 8. Element 0 holds the row count.
constexpr std::size_t CargoRecordAt(int element) {
    return 359 + element / 4;
}
constexpr std::size_t StationRecordAt(int s) {
    return 419 + s;
}
constexpr std::size_t GroupRecordAt(int g) {
    return 449 + g;
}
constexpr std::size_t CatalogueCountRecordAt = 470;
constexpr std::size_t FirstTypeRecordAt = 471;
// The 40 numbers less gaps of 7 and 6. Empty numbers have no record, so a change to the sample
// catalogue's gaps moves the log records.
constexpr std::size_t SampleDefinedTypes = 27;
// Nine entries share a record, each a kind and a value: entry 5 lies in the first log record as
// fields 11 and 12.
constexpr std::size_t LogRecordAt(int entry) {
    return FirstTypeRecordAt + SampleDefinedTypes + entry / 9;
}

void PutInt(std::vector<u8>& bytes, std::size_t at, i32 value) {
    // The unsigned form lets negative values be shifted as well, low byte first: 0x10016 is stored
    // as 16 00 01 00. The at() below throws if a case points past the end.
    const auto u = static_cast<u32>(value);
    for (int b = 0; b < 4; ++b) bytes.at(at + b) = static_cast<u8>(u >> (8 * b));
}
// Fields count from 1 and take four bytes, so field 12 starts 44 bytes into its record.
void PutField(std::vector<u8>& bytes, std::size_t record, int k, i32 value) {
    PutInt(bytes, record * SaveRecordBytes + 4 * (k - 1), value);
}

// Holds two different games: good is variant 1 as a file, and running is a copy of variant 2,
// which is live in the globals. A refused load that had let any differing value through would show
// up against running.
class HostileSavedGames : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildSampleWorld();
        BuildSampleGame(1);
        // Must be encoded before variant 2 overwrites the globals that Capture reads.
        good = EncodeSavedGame(*SavedGameRecords::Capture());
        BuildSampleGame(2);
        running = SavedGameRecords::Capture();
        path = folder.Path() + "/hostile.sav";
    }

    void Write(const std::vector<u8>& bytes) const { WriteBytes(path, bytes); }

    // Loads the bytes; expects a refusal that names the file and says `why`,
    // and the running game's records untouched.
    void ExpectRefused(const std::vector<u8>& bytes, const std::string& why) const {
        Write(bytes);
        try {
            LoadGame(path);
            // Does not end the test, so the records are still compared after the try block.
            ADD_FAILURE() << "accepted; expected: " << why;
        } catch (const SavedGameError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("\"" + path + "\""), std::string::npos) << message;
            EXPECT_NE(message.find(why), std::string::npos) << message;
        }
        EXPECT_TRUE(*SavedGameRecords::Capture() == *running) << why;
    }

    TemporaryGameFolder folder{"hostile-saves"};
    std::vector<u8> good;
    std::unique_ptr<SavedGameRecords> running;
    std::string path;
};

TEST_F(HostileSavedGames, TheSampleFileItselfLoads) {
    // 522 + 27 = 549 records. If this fails, the record numbers above no longer fit the file and
    // the damage cases would hit other fields.
    ASSERT_EQ(good.size(), (522 + SampleDefinedTypes) * SaveRecordBytes);
    Write(good);
    EXPECT_NO_THROW(LoadGame(path));
}

TEST_F(HostileSavedGames, AFileCutAtAnyLengthIsRefused) {
    auto copy = SavedGameRecords::Capture();
    // Every shorter length is tried in memory; the few lengths below go through a real file, where
    // the running game is compared as well.
    for (std::size_t length = 0; length < good.size(); ++length) {
        const std::span<const u8> cut(good.data(), length);
        EXPECT_THROW(DecodeSavedGame(cut, "cut.sav", *copy), SavedGameError) << length;
    }
    for (std::size_t length : {std::size_t{0}, std::size_t{1}, SaveRecordBytes - 1, SaveRecordBytes,
                               good.size() / 2, good.size() - 1})
        ExpectRefused(std::vector<u8>(good.begin(), good.begin() + static_cast<long>(length)), "bytes long");
}

TEST_F(HostileSavedGames, AFileOneByteTooLongIsRefused) {
    std::vector<u8> longer = good;
    longer.push_back(0);
    ExpectRefused(longer, "longer than");
}

TEST_F(HostileSavedGames, AMissingFileAFolderOrADeviceIsRefused) {
    // Opening a pipe that has no writer can block, and /dev/zero never ends, so a loader that
    // simply opened and read them would hang here.
    const std::string pipe = folder.Path() + "/pipe.sav";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& name : {path + ".missing", folder.Path(), pipe, std::string("/dev/zero")}) {
        EXPECT_THROW(LoadGame(name), SavedGameError) << name;
        EXPECT_TRUE(*SavedGameRecords::Capture() == *running);
    }
}

TEST_F(HostileSavedGames, CountsIndexesAndLengthsOutOfRangeAreRefused) {
    // The text in why is just a piece of the message. In the case with 0x10016 the value is 65536
    // + 22: cut to 16 bits it would be 22, a defined type, so the range check has to see the full
    // number.
    const struct {
        std::size_t record;
        int field; // 0: the length byte of S1
        i32 value;
        const char* why;
    } cases[] = {
        {0, 12, 118, "holds 118 countries"},
        {0, 12, 0, "holds 0 countries"},
        {CatalogueCountRecordAt, 1, 41, "catalogue of 41 unit types"},
        {CatalogueCountRecordAt, 1, -1, "catalogue of -1 unit types"},
        {0, 2, 0, "CurrentCountry 0 is outside 1..117"},
        {0, 2, 118, "CurrentCountry 118"},
        {0, 4, 7, "MapView 7"},
        {0, 13, 65536, "Day 65536"},
        {0, 0, 19, "longer than its 18"},
        {0, 0, 255, "longer than its 18"},
        {MissionRecord, 13, 255, "MissionResult 255"},
        {MissionRecord, 18, 128, "WorldAttitudeBias 128"},
        {MissionRecord, 19, 0, "ScenarioNumber 0"},
        {MissionRecord, 19, 41, "ScenarioNumber 41"},
        {MissionRecord, 19, 35, "ScenarioNumber 35 is no mission of the list"},
        {MissionRecord, 14, 14, "GoalTarget 14 is no unit type"},
        {MissionRecord, 15, 21, "GoalAmount 21"},
        {CountryRecordAt(5), 1, 6, "country 5: Status 6"},
        {CountryRecordAt(117), 3, 31, "country 117: AgencyStationSlot 31"},
        {CountryRecordAt(9), 4, 6, "AgencyStationType 6"},
        {CountryRecordAt(9), 5, -129, "Attitude -129"},
        {CountryRecordAt(9), 7, 118, "StatusPartner 118"},
        {CountryRecordAt(3), 0, 40, "country 3: a text of 40 characters"},
        {UnitRecordAt(0), 2, 14, "agency unit slot 0: TypeNumber 14 is no unit type"},
        {UnitRecordAt(239), 2, 41, "agency unit slot 239: TypeNumber 41"},
        {UnitRecordAt(12), 9, 8, "Category 8"},
        {UnitRecordAt(12), 10, 11, "Subcategory 11"},
        {UnitRecordAt(12), 11, 118, "StationCountry 118"},
        {UnitRecordAt(12), 3, 256, "Strength 256"},
        {CargoRecordAt(0), 1, 244, "the row count 244"},
        {CargoRecordAt(0), 1, -1, "the row count -1"},
        {CargoRecordAt(5), 1, 0x10016, "Number 65558"},
        {CargoRecordAt(5), 5, 20, "Number 20 is no unit type"},
        {CargoRecordAt(5), 8, 256, "Quantity 256"},
        {StationRecordAt(30), 2, 6, "station 30: Type 6"},
        {StationRecordAt(1), 1, 118, "station 1: Country 118"},
        {GroupRecordAt(1), 1, 12, "enemy group 1: Kind 12"},
        {GroupRecordAt(1), 1, 51, "Kind 51"},
        {GroupRecordAt(20), 2, 39, "enemy group 20: Boss 39"},
        {GroupRecordAt(4), 8, 1000, "TypeNumber 1000"},
        {GroupRecordAt(4), 5, 8, "Category 8"},
        {FirstTypeRecordAt, 1, 118, "unit type 1: Producers 118"},
        {FirstTypeRecordAt + 1, 6, 12, "unit type 2: Role 12"},
        {LogRecordAt(0), 2, 459, "the entry count 459"},
        {LogRecordAt(1), 4, 0, "the destroyed unit type 0"}, // entry 1, kind 1
        {LogRecordAt(5), 12, 118, "the robbed country 118"}, // entry 5, kind 4
        {LogRecordAt(40), 2, 70000, "Value 70000"},          // past the count
    };
    for (const auto& c : cases) {
        // Starting again from the good file leaves one bad value per case, so the message can be
        // tied to that field.
        std::vector<u8> bytes = good;
        // The text's length is a single byte behind the 19 four-byte fields, at 19 x 4 = 76, where
        // PutField would overwrite the characters after it.
        if (c.field == 0)
            bytes.at(c.record * SaveRecordBytes + 76) = static_cast<u8>(c.value);
        else
            PutField(bytes, c.record, c.field, c.value);
        ExpectRefused(bytes, c.why);
    }
}

TEST_F(HostileSavedGames, AnyFlippedByteIsRefusedOrReadAsWhatItSays) {
    // A flipped byte either makes the file unsound or changes a value that
    // the file may hold; what was read then reads the same once written
    // again (checked on every 13th byte: the fuzz target checks it on all).
    auto copy = SavedGameRecords::Capture();
    // Each decode starts from this same state, so nothing read for one flipped byte carries over
    // to the next.
    const auto base = SavedGameRecords::Capture();
    std::size_t refused = 0;
    for (std::size_t at = 0; at < good.size(); ++at) {
        std::vector<u8> bytes = good;
        // Inverts all eight bits, so the byte always differs from the good one: 01 becomes FE.
        bytes[at] ^= 0xFF;
        *copy = *base;
        try {
            DecodeSavedGame(bytes, "flipped.sav", *copy);
        } catch (const SavedGameError&) {
            ++refused;
            continue;
        }
        if (at % 13 != 0) continue;
        // Starts from base as copy did, so whatever decoding leaves alone is equal on both sides.
        auto again = SavedGameRecords::Capture();
        *again = *base;
        DecodeSavedGame(EncodeSavedGame(*copy), "again.sav", *again);
        ASSERT_TRUE(*again == *copy) << "byte " << at;
    }
    // Without this the loop would also pass with a decoder that accepts every flip.
    EXPECT_GT(refused, 0u);
    // A sample of them through the file: the running game never changes when refused.
    for (std::size_t at = 3; at < good.size(); at += 211) {
        std::vector<u8> bytes = good;
        bytes[at] ^= 0xFF;
        Write(bytes);
        try {
            // A load that succeeds replaces the running game, so running is captured anew and the
            // next refusal is measured against that.
            LoadGame(path);
            *running = *SavedGameRecords::Capture();
        } catch (const SavedGameError&) {
            EXPECT_TRUE(*SavedGameRecords::Capture() == *running) << "byte " << at;
        }
    }
}

} // namespace
