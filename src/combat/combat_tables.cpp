/*
 * Pure lookups turn the gap between two combat values into damage, a conversion percentage or an
 * experience award. They keep no state and draw no random numbers: the caller supplies the draw,
 * so equal arguments give equal results.
 */
#include "combat/combat_tables.h"

namespace {

i32 BaseDamage(i32 d) {
    if (d <= 15) return -1;
    if (d <= 30) return -2;
    if (d <= 45) return -3;
    if (d <= 60) return -4;
    if (d <= 900) return -5;
    return 0;
}

// The draw at or below which a stronger attacker does one point more.
i32 ExtraDamageThreshold(i32 d) {
    const i32 k = d / 10;
    if (k == 0 || k > 200) return -1;
    if (k == 2 || k == 4 || k == 6 || k == 8) return 33;
    return 20;
}

// The draw at or below which a weaker attacker still does one point.
i32 WeakHitThreshold(i32 d) {
    if (d >= -9) return 50;
    if (d >= -19) return 40;
    if (d >= -29) return 30;
    if (d >= -39) return 15;
    if (d >= -900) return 5;
    return -1;
}

} // namespace

// For 30 against 15 and a draw of 10, d is 15: base -1, one more for 10 <= 20, then +1 for the
// ratio of 200, which leaves -1.
i32 DamageForDraw(i32 attackerValue, i32 defenderValue, i32 r) {
    const i32 d = attackerValue - defenderValue;
    i32 result = 0;
    if (d > 0) {
        result = BaseDamage(d);
        if (r <= ExtraDamageThreshold(d)) result -= 1;
    } else if (r <= WeakHitThreshold(d)) {
        result = -1;
    }
    // Guards the division. With a positive defender value, only a stronger attacker can reach 150
    // percent.
    if (defenderValue > 0) {
        const long double ratio = static_cast<long double>(attackerValue) / defenderValue * 100;
        if (ratio >= 150 && ratio <= 300) result += 1;
    }
    return result;
}

i32 ConversionChance(i32 d) {
    struct Band {
        i32 upTo, chance;
    };
    static constexpr Band bands[] = {{-50, 8}, {-40, 11}, {-30, 14}, {-20, 16}, {-10, 18}, {-5, 20}, {5, 23},
                                     {10, 26}, {20, 29},  {30, 32},  {40, 35},  {50, 39},  {900, 43}};
    if (d < -900) return 0;
    // The bands ascend and the first match wins, so -45 falls to the -40 band and gives 11.
    for (const Band& band : bands)
        if (d <= band.upTo) return band.chance;
    return 0;
}

u8 ExperienceForAttack(u32 outcome, i32 damage) {
    if (outcome == 0) return 3;
    if (damage <= 0) return 0;
    if (damage == 1) return 1;
    return 2;
}
