// Draws seeded from the clock in quick succession. The game makes many of
// them within one millisecond, so with the clock standing still (or moving a
// millisecond now and then) they must still spread as independent draws do.
#include "catalogue_world.h"
#include "core/countries.h"
#include "core/scenario_plans.h"
#include "core/system_clock.h"
#include "core/unit_origins.h"
#include "core/world_politics.h"
#include "frontend/world_situation_presets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// A clock that moves on by a millisecond every so many readings, as the real
// one does during a long run of draws.
class SlowClock : public FakeClock {
  public:
    std::uint32_t TickCount() override {
        Read();
        return ticks;
    }
    std::uint32_t TimeOfDayMs() override {
        Read();
        return timeOfDay;
    }

  private:
    void Read() {
        if (++readings % 25 == 0) Advance(1);
    }
    int readings = 0;
};

// Puts the clock at a moment of its own, taken from the test's fixed sequence.
void SetMoment(FakeClock& clock, std::mt19937& moments) {
    clock.ticks = moments();
    clock.timeOfDay = moments() % 86400000u;
}

struct Sample {
    double mean = 0, variance = 0;
};

Sample Describe(const std::vector<double>& values) {
    Sample s;
    for (double v : values) s.mean += v;
    s.mean /= static_cast<double>(values.size());
    for (double v : values) s.variance += (v - s.mean) * (v - s.mean);
    s.variance /= static_cast<double>(values.size() - 1);
    return s;
}

// Two samples of one measure agree when their means lie within five standard
// errors of each other.
void ExpectSameMean(const std::vector<double>& seen, const std::vector<double>& independent,
                    const std::string& what) {
    const Sample a = Describe(seen), b = Describe(independent);
    const double error = std::sqrt(a.variance / static_cast<double>(seen.size()) +
                                   b.variance / static_cast<double>(independent.size()));
    EXPECT_LE(std::abs(a.mean - b.mean), 5 * error + 1e-9)
        << what << ": " << a.mean << " where independent draws give " << b.mean;
}

// --- World politics ----------------------------------------------------------

class WorldSituationDraws : public ::testing::Test {
  protected:
    void SetUp() override {
        SetClock(&clock);
        BuildCountryTable();
    }
    void TearDown() override { SetClock(nullptr); }

    void NewMission(u16 worldCode) {
        ResetCountryState();
        GameState.Day = 1;
        FillWorldSituationQuota(worldCode);
    }

    // The crises one mission start gives: per region, and the longest run of
    // consecutive country numbers that all have one.
    struct Crises {
        std::array<double, 7> perRegion{};
        double longestChain = 0;
    };
    static Crises Measure() {
        Crises crises;
        int chain = 0;
        for (int k = 1; k <= GameState.CountryCount; ++k) {
            if (Countries[k].Status == 0) {
                chain = 0;
                continue;
            }
            crises.perRegion[Countries[k].Region] += 1;
            crises.longestChain = std::max(crises.longestChain, static_cast<double>(++chain));
        }
        return crises;
    }

    FakeClock clock;
};

TEST_F(WorldSituationDraws, EachMissionWorldSpreadsItsCrisesAsIndependentDraws) {
    std::set<u16> worldCodes;
    for (const ScenarioPlan& plan : BuiltInScenarioPlans()) worldCodes.insert(plan.WorldCode);
    constexpr int runs = 500;
    std::mt19937 moments(14);

    for (u16 code : worldCodes) {
        std::vector<Crises> frozen, independent;
        for (int run = 0; run < runs; ++run) {
            // The clock stands still for the whole mission start.
            NewMission(code);
            SetMoment(clock, moments);
            GenerateWorldSituation();
            frozen.push_back(Measure());

            // The same quota with every crisis drawn at a moment of its own.
            NewMission(code);
            for (u8 status = 1; status <= 5; ++status)
                for (int n = 0; n < WorldSituationQuota[status].Count; ++n) {
                    SetMoment(clock, moments);
                    AssignRandomStatus(status, WorldSituationQuota[status].Region);
                }
            independent.push_back(Measure());
        }

        const std::string world = "world code " + std::to_string(code);
        auto measure = [](const std::vector<Crises>& sample, auto&& of) {
            std::vector<double> values;
            for (const Crises& c : sample) values.push_back(of(c));
            return values;
        };
        std::array<double, 7> share{};
        for (const Crises& c : independent)
            for (int r = 1; r <= 6; ++r) share[r] += c.perRegion[r] / runs;
        for (int r = 1; r <= 6; ++r) {
            if (share[r] == 0) continue;
            auto inRegion = [r](const Crises& c) { return c.perRegion[r]; };
            ExpectSameMean(measure(frozen, inRegion), measure(independent, inRegion),
                           world + ", crises in region " + std::to_string(r));
        }
        // How far one start's crises stray from the regions' shares.
        auto spread = [&share](const Crises& c) {
            double sum = 0;
            for (int r = 1; r <= 6; ++r)
                if (share[r] > 0) sum += (c.perRegion[r] - share[r]) * (c.perRegion[r] - share[r]) / share[r];
            return sum;
        };
        ExpectSameMean(measure(frozen, spread), measure(independent, spread),
                       world + ", spread over regions");
        auto chain = [](const Crises& c) { return c.longestChain; };
        ExpectSameMean(measure(frozen, chain), measure(independent, chain),
                       world + ", longest run of consecutive countries");
    }
}

// --- Unique units --------------------------------------------------------------

class UniqueUnitDraws : public CatalogueWorld {
  protected:
    void SetUp() override {
        CatalogueWorld::SetUp();
        for (int k = 1; k <= HighestUnitNumber; ++k) {
            const UnitType& type = UnitCatalogue[k];
            if (type.Number == 0 || type.Unique != 1 || type.Category == 7 || type.Role != RoleOrdinary)
                continue;
            freeUnits.push_back({static_cast<u16>(k), type.Origin});
            if (type.Origin == 0 || type.Origin == 250) anywhere.push_back(static_cast<u16>(k));
        }
    }

    // Places the free unique units as a new game does and answers the most
    // of those placed anywhere in the world that share one country.
    int MostInOneCountry() {
        for (const auto& [number, origin] : freeUnits) UnitCatalogue[number].Origin = origin;
        AssignUnitOrigins();
        std::array<int, MaxCountries + 1> perCountry{};
        for (u16 number : anywhere) ++perCountry[UnitCatalogue[number].Origin];
        return *std::max_element(perCountry.begin(), perCountry.end());
    }

    struct FreeUnit {
        u16 number;
        u8 origin;
    };
    std::vector<FreeUnit> freeUnits;
    std::vector<u16> anywhere;
};

TEST_F(UniqueUnitDraws, NoCountryGathersMoreUnitsThanIndependentDrawsGive) {
    ASSERT_EQ(anywhere.size(), 26u);
    constexpr int games = 2500, referenceGames = 100000;
    constexpr int top = 10;

    // How often independent draws put at least m of the units in one country.
    std::array<double, top + 1> independent{};
    std::mt19937 draws(105);
    std::uniform_int_distribution<int> country(1, MaxCountries);
    for (int game = 0; game < referenceGames; ++game) {
        std::array<int, MaxCountries + 1> perCountry{};
        for (std::size_t u = 0; u < anywhere.size(); ++u) ++perCountry[country(draws)];
        const int most = std::min(top, *std::max_element(perCountry.begin(), perCountry.end()));
        for (int m = 0; m <= most; ++m) independent[m] += 1.0 / referenceGames;
    }

    // New games on a clock, each from a moment of its own: how often at least
    // m of the units share a country, set beside independent draws.
    std::mt19937 moments(106);
    auto expectLikeIndependent = [&](FakeClock& on, const char* how) {
        SetClock(&on);
        std::array<int, top + 1> atLeast{};
        for (int game = 0; game < games; ++game) {
            SetMoment(on, moments);
            const int most = std::min(top, MostInOneCountry());
            for (int m = 0; m <= most; ++m) ++atLeast[m];
        }
        for (int m = 3; m <= top; ++m) {
            const double p = independent[m], seen = static_cast<double>(atLeast[m]) / games;
            const double error = std::sqrt(p * (1 - p) / games + p * (1 - p) / referenceGames);
            EXPECT_LE(seen, p + 5 * error) << how << ": " << m << " or more in one country";
            if (m == 3) {
                EXPECT_GE(seen, p - 5 * error) << how << ": " << m << " or more in one country";
            }
        }
    };
    expectLikeIndependent(clock, "clock frozen");
    SlowClock slow;
    expectLikeIndependent(slow, "clock moving");

    // At midnight sharp the runtime generator's first draw is always 0.
    SetClock(&clock);
    clock.timeOfDay = 0;
    for (std::uint32_t ticks : {0u, 1000u, 123456u}) {
        clock.ticks = ticks;
        EXPECT_LE(MostInOneCountry(), 5) << "at 0 ms, ticks " << ticks;
    }
}

} // namespace
