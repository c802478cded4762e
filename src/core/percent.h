// The game's one rule for percentages and factors on money and quantities:
// every product is formed in 80-bit extended floating point, in the order
// the rule writes it, with constants such as 0.01 held as their nearest
// extended value, and the result is rounded to the nearest integer with
// halves going to the even neighbour. Because 0.01 is held slightly below its
// exact value, a product that should end in exactly one half can come out
// just below it and round down (30 at +5 % gives 1, not 2).
#pragma once

#include <cmath>
#include <cstdint>

static_assert(sizeof(long double) >= 10, "the game's arithmetic needs 80-bit extended floating point");

using Extended = long double;

// Constants of the price rules, as their nearest extended values.
constexpr Extended Hundredth = 0.01L;

// The nearest integer to x, halves to even.
inline std::int64_t RoundHalfEven(Extended x) {
    Extended down = std::floor(x);
    Extended rest = x - down;
    auto result = static_cast<std::int64_t>(down);
    if (rest > 0.5L || (rest == 0.5L && (result & 1) != 0)) ++result;
    return result;
}

// R(amount x factor): a factor such as 0.8L or 1.15L applied to an amount.
inline std::int64_t ScaleBy(std::int64_t amount, Extended factor) {
    return RoundHalfEven(static_cast<Extended>(amount) * factor);
}

// R((amount x 0.01) x percent): the hundredth is taken first.
inline std::int64_t PercentOf(std::int64_t amount, std::int64_t percent) {
    return RoundHalfEven((static_cast<Extended>(amount) * Hundredth) * static_cast<Extended>(percent));
}

// R(product x 0.01): the integer product is formed first, then its hundredth.
inline std::int64_t HundredthOf(std::int64_t product) {
    return RoundHalfEven(static_cast<Extended>(product) * Hundredth);
}
