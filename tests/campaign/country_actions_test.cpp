/*
 * Checks the rules around actions in a country: which ones need a briefing, when a coup is
 * refused, when further actions are locked, and whether the agency has a station at all. Each test
 * sets stations or GameState fields in a freshly reset world and reads the answer.
 */
#include "campaign/country_actions.h"
#include "campaign_world_fixture.h"

namespace {

class CountryActionsTest : public CampaignWorldTest {};

TEST_F(CountryActionsTest, OnlyTheBankRobberyGoesWithoutABriefing) {
    EXPECT_FALSE(ActionNeedsBriefing(BankRobberyAction));
    for (u8 event : {CoupAction, EspionageAction, EliminationAction}) EXPECT_TRUE(ActionNeedsBriefing(event));
    // The tag is the country number added to a base for the action: 37000 + 12 and 48000 + 117.
    EXPECT_EQ(ActionBriefingTag(CoupAction, 12), 37012);
    EXPECT_EQ(ActionBriefingTag(EliminationAction, 117), 48117);
}

TEST_F(CountryActionsTest, ACoupIsRefusedOnlyWhereTheAgencyHasABase) {
    PutStation(12, 4);
    EXPECT_FALSE(CoupRefused(12));
    PutStation(13, 5);
    EXPECT_TRUE(CoupRefused(13));
    EXPECT_EQ(CoupRefusalText(13),
              "You can`t have coup in " + Countries[13].Name.Str() + "Agency already has Base here.");
}

TEST_F(CountryActionsTest, BeingToldToLeaveLocksTheActionsOutsideTheTutorial) {
    struct Case {
        u8 outcome, tutorial, mayAct;
        bool locked;
    };
    // Outcome 101 outside the tutorial is the one case that locks. MayActHere starts at 1 in every
    // row, so a 0 afterwards can only come from the call.
    for (const Case& c :
         {Case{101, 0, 0, true}, Case{101, 1, 1, false}, Case{100, 0, 1, false}, Case{0, 0, 1, false}}) {
        GameState.MayActHere = 1;
        GameState.EncounterOutcome = c.outcome;
        GameState.TutorialActive = c.tutorial;
        EXPECT_EQ(LockActionsAfterCountryAction(), c.locked) << int(c.outcome) << " " << int(c.tutorial);
        EXPECT_EQ(GameState.MayActHere, c.mayAct);
    }
}

TEST_F(CountryActionsTest, TheStationListNeedsOneStationAnywhere) {
    EXPECT_FALSE(AnyStationPlaced());
    Stations[30].Country = 4; // a slot without a type is no station
    EXPECT_FALSE(AnyStationPlaced());
    Stations[30].Type = 1;
    EXPECT_TRUE(AnyStationPlaced());
}

} // namespace
