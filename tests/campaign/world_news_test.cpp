/*
 * Runs the daily update of country crises and checks the news it leaves in WorldNews. Outcomes
 * depend on the clock, so DayWhere repeats the same day at different clock values until the wanted
 * outcome appears, and the test then examines the state of that last run. Entry 0 carries the
 * number of news items in its OldStatus, and the items themselves start at entry 1.
 */
#include "../core/static_world_fixture.h"
#include "campaign/world_news.h"
#include "core/game_reset.h"
#include "core/world_politics.h"

#include <functional>

namespace {

constexpr u8 Norway = 1, Sweden = 2;

class WorldNewsTest : public StaticWorldTest {
  protected:
    void SetUp() override {
        StaticWorldTest::SetUp();
        ResetGameState();
        GameState.CountryCount = MaxCountries;
        GameState.Day = 3;
    }

    static void Crisis(u8 country, u8 status, u8 partner = 0) {
        Countries[country].Status = status;
        // With the game on day 3, a crisis dated day 1 is already two days old when the update
        // runs.
        Countries[country].StatusDay = 1;
        Countries[country].StatusPartner = partner;
    }

    // Replays the day from fresh crises at one moment after another until
    // the outcome wanted comes up.
    bool DayWhere(const std::function<void()>& crises, const std::function<bool()>& wanted) {
        for (u32 moment = 1; moment <= 3000; ++moment) {
            // The previous try has changed the countries, so they are reset and given their crises
            // anew before each update.
            ResetCountryState();
            crises();
            // The ticks are the one thing that differs between tries, running from 1017 to 52000
            // in steps of 17.
            clock.ticks = 1000 + 17 * moment;
            UpdateCountryStatuses();
            if (wanted()) return true;
        }
        return false;
    }

    static u8 NewsCount() { return WorldNews[0].OldStatus; }
};

TEST(FollowUpCrisis, TheRollChoosesTheKindOfTheNextCrisis) {
    EXPECT_EQ(FollowUpCrisis(StatusEnded, 3), StatusDisorder);
    EXPECT_EQ(FollowUpCrisis(StatusEnded, 4), StatusSanctions);
    EXPECT_EQ(FollowUpCrisis(StatusEnded, 5), StatusCivilWar);
    // The roll is not limited to a small range: 100 leaves 1 when divided by 3, just as 4 does,
    // and gives the same crisis.
    EXPECT_EQ(FollowUpCrisis(StatusEnded, 100), StatusSanctions);
    EXPECT_EQ(FollowUpCrisis(StatusEndedWithOpponent, 2), StatusColdWar);
    EXPECT_EQ(FollowUpCrisis(StatusEndedWithOpponent, 1), StatusWar);
    EXPECT_EQ(FollowUpCrisis(StatusEndedWithOpponent, 99), StatusWar);
}

TEST_F(WorldNewsTest, AQuietWorldClearsYesterdaysNews) {
    // Entry 0 is filled as well, so a stale count of 9 would show if the update did not clear it.
    for (WorldNewsEntry& entry : WorldNews) entry = {1, 9, 9, 9};
    UpdateCountryStatuses();
    for (const WorldNewsEntry& entry : WorldNews) EXPECT_EQ(entry, WorldNewsEntry{});
}

TEST_F(WorldNewsTest, AnEndedColdWarIsOneLineAndStartsAnotherCrisis) {
    ASSERT_TRUE(DayWhere(
        [] {
            Crisis(Norway, StatusColdWar, Sweden);
            Crisis(Sweden, StatusColdWar, Norway);
        },
        [] { return Countries[Norway].Status == StatusNormal; }));
    // One item is the end of the cold war, the other the crisis that follows it.
    ASSERT_EQ(NewsCount(), 2);
    EXPECT_EQ(WorldNews[1], (WorldNewsEntry{1, Norway, StatusColdWar, StatusNormal}));
    // The former opponent ended with it and is not news of its own.
    const WorldNewsEntry& next = WorldNews[2];
    EXPECT_EQ(next.Kind, 1);
    EXPECT_EQ(next.OldStatus, 0);
    EXPECT_TRUE(next.NewStatus == StatusColdWar || next.NewStatus == StatusWar);
    EXPECT_EQ(Countries[next.Country].Status, next.NewStatus);
    EXPECT_EQ(Countries[next.Country].StatusDay, 3);
    // A follow-up with an opponent involves two countries, so the partner must have left the
    // normal status too.
    EXPECT_NE(Countries[Countries[next.Country].StatusPartner].Status, StatusNormal);
}

TEST_F(WorldNewsTest, AnEndedCrisisWithoutOpponentIsFollowedByOneWithout) {
    // A partner is set here, yet the crisis that follows is still drawn from the kinds without an
    // opponent.
    ASSERT_TRUE(DayWhere([] { Crisis(Norway, StatusSanctions, 29); },
                         [] { return Countries[Norway].Status == StatusNormal; }));
    ASSERT_EQ(NewsCount(), 2);
    EXPECT_EQ(WorldNews[1], (WorldNewsEntry{1, Norway, StatusSanctions, StatusNormal}));
    const u8 next = WorldNews[2].NewStatus;
    EXPECT_TRUE(next == StatusDisorder || next == StatusSanctions || next == StatusCivilWar);
    EXPECT_EQ(Countries[WorldNews[2].Country].Status, next);
}

TEST_F(WorldNewsTest, ACrisisThatTurnsIntoAnotherStartsNoNewOne) {
    ASSERT_TRUE(DayWhere([] { Crisis(Norway, StatusDisorder); },
                         [] { return Countries[Norway].Status == StatusCivilWar; }));
    ASSERT_EQ(NewsCount(), 1);
    EXPECT_EQ(WorldNews[1], (WorldNewsEntry{1, Norway, StatusDisorder, StatusCivilWar}));
    // An unchanged crisis is no news at all.
    ASSERT_TRUE(DayWhere([] { Crisis(Norway, StatusDisorder); },
                         [] { return Countries[Norway].Status == StatusDisorder; }));
    EXPECT_EQ(NewsCount(), 0);
}

TEST_F(WorldNewsTest, ACountryChangesAtMostOnceADay) {
    // Every country in disorder: each one is news once at most, and a new
    // crisis falls only on a country that has none.
    ASSERT_TRUE(DayWhere(
        [] {
            for (int c = 1; c <= MaxCountries; ++c) Crisis(static_cast<u8>(c), StatusDisorder);
        },
        [] { return WorldNews[0].OldStatus > 3; }));
    std::set<u8> changed;
    for (int n = 1; n <= NewsCount(); ++n) {
        const WorldNewsEntry& entry = WorldNews[n];
        // An item whose old status is normal announces a fresh crisis. It is left out, since the
        // check concerns the crises that existed in the morning.
        if (entry.OldStatus == StatusNormal) continue;
        // The insertion reports false when the country is already in the set, which means it
        // changed twice.
        EXPECT_TRUE(changed.insert(entry.Country).second) << int(entry.Country);
        EXPECT_EQ(entry.OldStatus, StatusDisorder);
    }
    EXPECT_FALSE(changed.empty());
}

} // namespace
