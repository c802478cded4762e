/*
 * Moves each country in crisis one step a day and records what changed. Element 0 of WorldNews
 * keeps the entry count in OldStatus and the entries follow from 1. The handled set prevents a
 * second step for countries already changed, drawn in as partners or newly put in crisis during
 * the same pass.
 */
#include "campaign/world_news.h"

#include "core/country_record.h"
#include "core/random_numbers.h"
#include "core/world_politics.h"

#include <bitset>

namespace {

u8 NewsCount() {
    return WorldNews[0].OldStatus;
}

// A day with more changes than the news has room for keeps its first ones.
void AddNews(u8 country, u8 oldStatus, u8 newStatus) {
    const u8 n = NewsCount();
    if (n >= WorldNews.Last) return;
    WorldNews[n + 1] = {1, country, oldStatus, newStatus};
    WorldNews[0].OldStatus = static_cast<u8>(n + 1);
}

} // namespace

u8 FollowUpCrisis(u32 code, int r) {
    if (code == StatusEndedWithOpponent) return r % 2 == 0 ? StatusColdWar : StatusWar;
    switch (r % 3) {
    case 0: return StatusDisorder;
    case 1: return StatusSanctions;
    default: return StatusCivilWar;
    }
}

void UpdateCountryStatuses() {
    WorldNews.Fill(WorldNewsEntry{});
    std::bitset<256> handled;
    for (int k = 1; k <= GameState.CountryCount; ++k) {
        const u8 c = static_cast<u8>(k);
        if (handled[c] || Countries[c].Status == 0) continue;
        u8 oldStatus = 0, newStatus = 0;
        StatusChangeResult result;
        EvolveCountryStatus(c, oldStatus, newStatus, result);
        if (newStatus != oldStatus) {
            AddNews(c, oldStatus, newStatus);
            handled[c] = true;
            // The opponent's crisis ended with this one, so it must not take a step of its own
            // later in the loop.
            if (result.Code == StatusEndedWithOpponent && result.Partner < handled.size())
                handled[result.Partner] = true;
        }
        if (result.Code < StatusEnded) continue;
        // The seed mixes country and clock: country 3 at 2:10 gives 15 + 100 + 10 = 125.
        SeedRandomFromClock(5u * c + 10u * GameState.Minute + 5u * GameState.Hour);
        const u8 status = FollowUpCrisis(result.Code, RandomInt(1, 101));
        const u8 c2 = AssignRandomStatus(status, 0);
        // Zero means that no country received the new crisis, so there is nothing to report.
        if (c2 != 0) {
            handled[c2] = true;
            AddNews(c2, 0, status);
        }
    }
}
