// A battle under way: both headquarters standing and the battle's showing recorded.
#pragma once

#include "combat_fixture.h"
#include "recording_observer.h"

class BattleTest : public CombatTest {
  protected:
    RecordingObserver shown;
    void SetUp() override {
        CombatTest::SetUp();
        SetBattleObserver(&shown);
        CombatSetup.PlayerSide.Headquarters = 50;
        CombatSetup.ComputerSide.Headquarters = 200;
        AgencyUnits[0].TypeNumber = TestCharacter;
    }
    void TearDown() override {
        SetBattleObserver(nullptr);
        CombatTest::TearDown();
    }
    // A player unit in a slot and on a field.
    void Deploy(int slot, u16 type, BattleField f, u8 strength) {
        Own(slot, type);
        Put(f, type, OwnerPlayer, strength, static_cast<u16>(slot));
    }
};
