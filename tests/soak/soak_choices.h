// The soak player's dice: every choice of one game comes from its seed, so a
// game replays exactly when it is started again with the same seed.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

class Choices {
  public:
    explicit Choices(std::uint64_t seed) : engine_(seed) {}

    // true with probability p.
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(engine_) < p; }
    // lo..hi, both included.
    int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine_); }
    // An index 0..weights.size()-1, drawn by weight.
    int Weighted(const std::vector<int>& weights) {
        return std::discrete_distribution<int>(weights.begin(), weights.end())(engine_);
    }
    template <class T> const T& Pick(const std::vector<T>& from) {
        return from[static_cast<std::size_t>(Between(0, static_cast<int>(from.size()) - 1))];
    }
    std::uint64_t Raw() { return engine_(); }

  private:
    std::mt19937_64 engine_;
};
