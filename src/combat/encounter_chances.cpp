/*
 * Decides whether a flight, a landing or a station meets an encounter, and starts it. A roll
 * seeded from the clock is compared with chances built from the country's status, attitude, level
 * and the threat level. The roll is passed in as an argument to the functions that choose the
 * event, which keeps them free of random numbers and of side effects.
 */
#include "combat/encounter_chances.h"

#include "combat/battle_observer.h"
#include "combat/encounter_start.h"
#include "core/country_record.h"
#include "core/random_numbers.h"
#include "core/unit_type.h"

namespace {

int RollFromSeed(u32 salt) {
    // On day 2 at 3:10 the time part is 3 * (2 + 15 + 40) = 171. The salt adds the country, times
    // 5 for journeys and 7 for stations.
    SeedRandomFromClock(salt + 3u * (GameState.Day + 5u * GameState.Hour + 4u * GameState.Minute));
    return RandomInt(1, 101);
}

bool CarriesWeaponsOfMassDestruction() {
    for (int row = 1; row <= CargoHold[0].Number && row <= MaxListRows; ++row)
        if (CargoHold[row].Category == 6) return true;
    return false;
}

int ByLevel(u8 level, int low, int middle, int high) {
    if (level <= 2) return low;
    if (level <= 4) return middle;
    return high;
}

u8 AirEventForRoll(const CountryRecord& c, Standing s, int roll, int t) {
    static constexpr int sanctions[3] = {10, 20, 30}, coldWar[3] = {0, 0, 0}, war[3] = {15, 25, 35},
                         closed[3] = {40, 15, 0};
    // The tables are indexed by standing, so their columns must keep the enum's order: enemy,
    // neutral, ally.
    const int k = static_cast<int>(s);
    // The same roll meets each test in turn and the first success wins. The comparison is strict:
    // an enemy with status 2 at threat level 1 has chance 20, so rolls 1 to 19 give 52 and rolls
    // 20 to 49 fall through to 54.
    if (c.Status == 2 && sanctions[k] + t > roll) return 52;
    if (c.Status == 3 && coldWar[k] + t > roll) return 53;
    if (c.Status == 5 && war[k] + t > roll) return 53;
    if (closed[k] + t > roll) return 54;
    return 0;
}

u8 LandingEventForRoll(const CountryRecord& c, Standing s, int roll, int t) {
    static constexpr int weapons[3] = {3, 17, 30}, army[3] = {50, 0, 0}, police[3] = {35, 10, 5},
                         customs[3] = {0, 15, 24}, criminals[3] = {0, 18, 25};
    const int k = static_cast<int>(s);
    if (CarriesWeaponsOfMassDestruction() && weapons[k] + ByLevel(c.Level, 10, 22, 30) + t > roll) return 45;
    if (army[k] + t > roll) return 31;
    // For a neutral country of level 3 at threat level 0, rolls 1 to 9 give 46 and 10 to 19 give
    // 21. The 18 for event 43 is then used up, unless status 4 lifts it to 28.
    if (police[k] + t > roll) return 46;
    if (customs[k] + ByLevel(c.Level, 3, 5, 8) + t > roll) return 21;
    if (criminals[k] + (c.Status == 4 ? 10 : 0) + t > roll) return 43;
    return 0;
}

} // namespace

Standing StandingOf(i8 attitude) {
    if (attitude <= -34) return Standing::Enemy;
    if (attitude >= 34) return Standing::Ally;
    return Standing::Neutral;
}

u8 PossibleAttackForRoll(u8 mode, u8 to, int roll) {
    const CountryRecord& c = Countries[to];
    const int t = 10 * GameState.ThreatLevel;
    if (mode == AirCheck) return AirEventForRoll(c, StandingOf(c.Attitude), roll, t);
    if (mode == LandingCheck) return LandingEventForRoll(c, StandingOf(c.Attitude), roll, t);
    return 0;
}

u8 StationAttackForRoll(u8 country, int roll) {
    const CountryRecord& c = Countries[country];
    struct Chances {
        int k[4];
    };
    static constexpr Chances byStanding[3] = {{{0, 0, 20, 20}}, {{10, 0, 0, 0}}, {{15, 10, 0, 0}}};
    // A copy, because the adjustments below must not touch the shared table.
    Chances ch = byStanding[static_cast<int>(StandingOf(c.Attitude))];
    if (c.Status == 1) ch.k[1] += 8;
    if (c.Status == 4) ch.k[1] += 16, ch.k[2] += 8, ch.k[3] += 8;
    if (c.Status == 5) ch.k[2] += 13, ch.k[3] += 16;
    ch.k[1] += c.Level <= 2 ? 12 : c.Level == 3 ? 8 : c.Level == 4 ? 4 : 0;
    // Threat raises even the zero chances. A neutral country with status 4, level 3 and threat
    // level 1 ends at 20, 34, 18 and 18.
    for (int& k : ch.k) k += 10 * GameState.ThreatLevel;
    if (ch.k[0] > roll) return 202;
    if (ch.k[1] > roll) return 206;
    const u8 type = c.AgencyStationType;
    if (type >= 1 && type <= 3 && ch.k[2] > roll) return 204;
    // At rating 5 a roll divisible by three brings 205 instead of 203.
    if (type >= 4 && type <= 5 && ch.k[3] > roll) return c.Ratings[2] == 5 && roll % 3 == 0 ? 205 : 203;
    return 0;
}

u8 CheckPossibleAttack(u8 mode, u8 from, u8 to) {
    if (from == 0) Shown().Message("0 for Dep. Country in C3 Poss.Att.");
    if (to == 0) Shown().Message("0 for Arr. Country in C3 Poss.Att.");
    const int roll = RollFromSeed(5u * to);
    const u8 event = PossibleAttackForRoll(mode, to, roll);
    if (event == 0) return 0;
    if (from == 0) Shown().Message("0 for dep. country in C3 possible attack end");
    if (to == 0) Shown().Message("0 for arr. country in C3 possible attack end");
    StartEncounter(event, from, to);
    return event;
}

u8 CheckStationAttack(u8 country) {
    const int roll = RollFromSeed(7u * country);
    const u8 event = StationAttackForRoll(country, roll);
    if (event == 0) return 0;
    StartEncounter(event, country, country);
    return event;
}
