// The static world of a new game, without stations or enemy groups, where
// the tests put the agency's stations.
#pragma once

#include "../core/static_world_fixture.h"
#include "core/game_reset.h"

class CampaignWorldTest : public StaticWorldTest {
  protected:
    void SetUp() override {
        StaticWorldTest::SetUp();
        ResetGameState();
        ResetCargoHold(); // clears the stations
        EnemyGroups.Fill(EnemyGroup{});
        GameState.CountryCount = MaxCountries;
    }

    // A station in the next free slot.
    void PutStation(u8 country, u8 type) {
        const u8 slot = ++stations;
        Stations[slot].Country = country;
        Stations[slot].Type = type;
        Countries[country].AgencyStationSlot = slot;
        Countries[country].AgencyStationType = type;
    }

    u8 stations = 0;
};
