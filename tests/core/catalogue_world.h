// A world with its countries and a freshly built catalogue, for the tests of
// unit origins and producers. The clock is a fake one, so draws repeat.
#pragma once

#include "core/countries.h"
#include "core/location_codes.h"
#include "core/system_clock.h"
#include "core/unit_catalogue.h"
#include "core/unit_categories.h"

#include <gtest/gtest.h>

#include <vector>

class CatalogueWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        SetClock(&clock);
        BuildCategoryTables();
        BuildCountryTable();
        ResetCountryState();
        BuildCountryGroups();
        NewCatalogue();
    }
    void TearDown() override { SetClock(nullptr); }

    static void NewCatalogue() {
        BuildUnitCatalogue();
        DeriveUnitTypeStats();
    }
    static bool IsBlocLeader(u8 country) {
        return country == BlocFrance || country == BlocBritain || country == BlocRussia ||
               country == BlocUnitedStates;
    }
    // The first five members of a country group, in country order.
    static std::vector<u8> FirstGroupMembers(u8 code) {
        std::vector<u8> members;
        for (int c = 1; c <= MaxCountries && members.size() < 5; ++c)
            if (GroupOrRegionHolds(code, c)) members.push_back(static_cast<u8>(c));
        return members;
    }
    static std::vector<u8> ProducersOf(const UnitType& type) {
        std::vector<u8> producers;
        for (u8 p : type.Producers)
            if (p != 0) producers.push_back(p);
        return producers;
    }

    FakeClock clock;
};
