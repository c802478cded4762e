/*
 * Checks the character selection screen: the list of characters, clicks on the row of five
 * portraits, scrolling, and the names offered from the name file. The fixture builds a list of 13
 * from the global CharacterCount, and tests that change the count must build the list again before
 * using it. The name file tests work in a temporary game folder instead.
 */
#include "frontend/character_selection_rules.h"

#include "sample_game.h"

#include <gtest/gtest.h>

namespace {

class CastTest : public ::testing::Test {
  protected:
    void SetUp() override {
        savedCount = CharacterCount;
        CharacterCount = 13;
        BuildCharacterList(list);
    }
    void TearDown() override { CharacterCount = savedCount; }
    CharacterListTable list;
    u8 savedCount = 0;
};

} // namespace

TEST_F(CastTest, TheListHoldsTheStartingCharacters) {
    // Entry 0 holds the number of characters; the characters follow from entry 1, and unused
    // entries are 0.
    EXPECT_EQ(list[0], 13);
    for (int k = 1; k <= 13; ++k) EXPECT_EQ(list[k], k);
    for (int k = 14; k <= 20; ++k) EXPECT_EQ(list[k], 0);
    CharacterCount = 25; // a bigger cast keeps to the list's 20 entries
    BuildCharacterList(list);
    EXPECT_EQ(list[0], 20);
    EXPECT_EQ(list[20], 20);
}

// Portraits start at 77 and repeat every 120, so x 197 is already the second. The first also
// answers to the ten pixels on its left, from 67. The entry is the scroll position plus the
// column: first 8 and column 5 give 13.
TEST_F(CastTest, ClicksPickTheVisiblePortraits) {
    struct Case {
        int x, y;
        u8 first, entry;
    };
    for (const Case c : {Case{67, 100, 0, 1},
                         {76, 80, 0, 1},
                         {196, 190, 0, 1},
                         {197, 120, 0, 2},
                         {540, 150, 0, 4},
                         {667, 120, 0, 5},
                         {667, 120, 8, 13},
                         {100, 100, 3, 4},
                         {66, 100, 0, 0},
                         {668, 100, 0, 0},
                         {100, 79, 0, 0},
                         {100, 191, 0, 0}})
        EXPECT_EQ(PortraitAtPoint(list, c.first, c.x, c.y), c.entry)
            << c.x << "," << c.y << " from " << +c.first;
}

TEST_F(CastTest, APortraitWithoutACharacterPicksNothing) {
    CharacterCount = 3;
    BuildCharacterList(list);
    EXPECT_EQ(PortraitAtPoint(list, 0, 320, 100), 3);
    // This point lies on the fourth portrait, whose list entry is 0.
    EXPECT_EQ(PortraitAtPoint(list, 0, 440, 100), 0);
    EXPECT_EQ(PortraitAtPoint(list, 0, 667, 100), 0);
}

TEST_F(CastTest, ScrollingStopsAtBothEnds) {
    EXPECT_FALSE(CanScrollBack(0));
    EXPECT_TRUE(CanScrollBack(1));
    EXPECT_TRUE(CanScrollForward(list, 0));
    EXPECT_TRUE(CanScrollForward(list, 7));
    EXPECT_FALSE(CanScrollForward(list, 8)); // characters 9..13 are shown
    EXPECT_EQ(ScrollFrameOffsets(ScrollDirection::Back), (std::array<int, 3>{80, 60, 0}));
    // The last forward offset, 120, is one whole portrait step, while scrolling back ends at 0.
    EXPECT_EQ(ScrollFrameOffsets(ScrollDirection::Forward), (std::array<int, 3>{40, 60, 120}));
}

TEST(CharacterPortraits, PlacesOfThePortraits) {
    EXPECT_EQ(PortraitLeft(1), 77);
    EXPECT_EQ(PortraitLeft(5), 557);
    EXPECT_EQ(CentredInPortrait(100), 0);
    EXPECT_EQ(CentredInPortrait(75), 12);
    EXPECT_EQ(CentredInPortrait(125), -12); // truncated toward zero
    EXPECT_EQ(AgencyNameChoices.front(), std::string("Black Intelligence"));
    EXPECT_EQ(AgencyNameChoices[14], std::string("MOSSAD Co."));
    EXPECT_EQ(AgencyNameChoices.back(), std::string(""));
}

TEST(NameFileOffers, NamesOfAWholeFile) {
    TemporaryGameFolder folder{"offer"};
    SaveNameFile("Ana", "");
    const NameFileOffer offer = ReadNameFileOffer();
    EXPECT_TRUE(offer.Error.empty());
    EXPECT_EQ(offer.Names.PlayerName, "Ana");
    EXPECT_TRUE(offer.Names.AgencyName.Empty());

    // The file starts with a length byte and 18 characters for the player, so the agency's length
    // byte is at 19.
    std::vector<std::uint8_t> bytes(NameFileSize, 'x');
    bytes[0] = 200; // a length above 18 is taken as 18
    bytes[19] = 2;
    WriteBytes(NameFilePath(), bytes);
    const NameFileOffer long_ = ReadNameFileOffer();
    EXPECT_EQ(long_.Names.PlayerName.Length(), 18);
    EXPECT_EQ(long_.Names.AgencyName, "xx");
}

TEST(NameFileOffers, AMissingOrShortFileIsAnError) {
    TemporaryGameFolder folder{"offer-missing"};
    const NameFileOffer missing = ReadNameFileOffer();
    EXPECT_NE(missing.Error.find("NAME.OBJ"), std::string::npos);
    WriteBytes(NameFilePath(), std::vector<std::uint8_t>(20, 1));
    const NameFileOffer shortFile = ReadNameFileOffer();
    EXPECT_NE(shortFile.Error.find("NAME.OBJ"), std::string::npos);
    // The 20 bytes would cover the whole player name, yet a short file must not yield part of its
    // contents.
    EXPECT_TRUE(shortFile.Names.PlayerName.Empty());
}
