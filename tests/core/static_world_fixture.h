// A fixture with the tables built at start-up (categories, catalogue,
// countries and their groups) and a fake clock for the seeded draws.
#pragma once

#include "core/countries.h"
#include "core/system_clock.h"
#include "core/unit_catalogue.h"
#include "core/unit_categories.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

class StaticWorldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetClock(&clock);
        BuildCategoryTables();
        BuildUnitCatalogue();
        DeriveUnitTypeStats();
        BuildCountryTable();
        ResetCountryState();
        BuildCountryGroups();
    }
    void TearDown() override { SetClock(nullptr); }

    // A new moment for both clock-seeded generators.
    void NextMoment(std::uint32_t step) {
        clock.Advance(step);
        clock.timeOfDay = (clock.timeOfDay + 7919u * step) % 86400000u;
    }

    // Everything a draw returns over many moments of the clock.
    template <class T> std::set<T> Outcomes(const std::function<T()>& draw, int moments = 300) {
        std::set<T> seen;
        for (int i = 1; i <= moments; ++i) {
            NextMoment(static_cast<std::uint32_t>(i));
            seen.insert(draw());
        }
        return seen;
    }

    FakeClock clock;
};
