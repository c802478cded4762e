/*
 * Checks the wording shown around an encounter: its title, the question with its two button
 * captions, the lines after fighting or declining, the warning about missing units and the mission
 * briefings. The text functions take little or nothing as arguments and read CombatSetup,
 * Countries, Stations and EnemyGroups instead. The helpers of the fixture class therefore put an
 * encounter into those globals before each call. Names from the station and bank tables are looked
 * up rather than spelled out, so the checks follow the tables.
 */
#include "combat/combat_title.h"
#include "combat/encounter_dialog_text.h"
#include "core/countries.h"
#include "core/text_helpers.h"

#include "combat_fixture.h"

namespace {

// Gives two countries readable names and offers three ways to describe an encounter. The helpers
// write only the fields they name, and whatever an earlier call in the same test set elsewhere
// stays in force.
class EncounterTextTest : public CombatTest {
  protected:
    void SetUp() override {
        // The base set-up comes first, so that the names are written onto the state it leaves.
        CombatTest::SetUp();
        Countries[7].Name = "Ostravia";
        Countries[9].Name = "Belmark";
    }
    // DemandAmount, GroupNumber and the station fields are not touched here. Leaving out the last
    // argument resets the second country to 0, so a partner from an earlier encounter does not
    // linger.
    static void Encounter(u16 event, u8 category, u8 code, u8 place, u8 second = 0) {
        CombatSetup.Event = event;
        CombatSetup.CombatCategory = category;
        CombatSetup.EncounterCode = code;
        CombatSetup.Place = place;
        CombatSetup.SecondCountry = second;
    }
    // A station of type 3 in Ostravia, in slot 4, meeting the encounter.
    static void StationEncounter(u16 event, u8 category, u8 code) {
        // The slot and the place must agree: slot 4 holds the station in country 7, and the
        // encounter is set in country 7 as well. The station mark stays on until a test clears it
        // by hand.
        Stations[4].Country = 7;
        Stations[4].Type = 3;
        Encounter(event, category, code, 7);
        CombatSetup.StationBattle = 1;
        CombatSetup.StationSlot = 4;
    }
    // Category and place are left as they were, so a test calls Encounter or StationEncounter
    // first and then lets this overwrite the event and code. The group's own flag and
    // ComputerAttacks are set together, because the texts are to see the same side attacking in
    // both.
    static void Group(u16 event, u8 code, bool aggressive) {
        EnemyGroups[2].Kind = code;
        EnemyGroups[2].Boss = TestSoldier;
        EnemyGroups[2].Aggressive = aggressive ? 1 : 0;
        CombatSetup.GroupNumber = 2;
        CombatSetup.ComputerAttacks = aggressive ? 1 : 0;
        CombatSetup.Event = event;
        CombatSetup.EncounterCode = code;
    }
};

TEST_F(EncounterTextTest, TitleFollowsCategoryCodeAndEventWithLaterRowsWinning) {
    struct Case {
        u16 event;
        u8 category, code;
        const char* title;
        std::string second;
    };
    // The last row matches nothing and must give two empty strings.
    const Case cases[] = {
        {21, 2, 21, "Legal Combat", "Attacker: Lawyers of Ostravia"},
        {54, 5, 54, "Air Combat", "Attacker: Air Force of Ostravia"},
        {42, 4, 42, "Urban Combat", "Defender: " + GetCentralBankName(7).Str()},
        {45, 4, 45, "Urban Combat", "Attacker: AntiDrug Team of Ostravia"},
        {48, 4, 48, "Urban Combat - Political Elimination", "Defender: Ostravia Politician"},
        // The station's police come with code 41, which only the event row names.
        {204, 4, 41, "Urban Combat", "Attacker: Police of Ostravia"},
        // The air force at a station matches the code row, then its own event row.
        {205, 5, 51, "Air Combat", "Attacker: Air Force of Ostravia"},
        {201, 1, 11, "Sex Combat", "Attacker: Girls of Ostravia"},
        {99, 1, 99, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        Encounter(c.event, c.category, c.code, 7);
        const CombatTitle t = BuildCombatTitle();
        EXPECT_EQ(t.Title, c.title);
        EXPECT_EQ(t.SecondLine, c.second);
    }
}

TEST_F(EncounterTextTest, AGroupIsTitledByItsKindAndItsBoss) {
    // The category stays 3 for both groups. The change from Army to Urban Combat below therefore
    // comes from the event and code that Group writes.
    Encounter(0, 3, 0, 7);
    Group(303, 31, true);
    CombatTitle t = BuildCombatTitle();
    EXPECT_EQ(t.Title, "Army Combat");
    // The number belongs to the boss's unit type, TestSoldier, and not to the group's kind: this
    // group is of kind 31 and the next of kind 41, yet both show the same name.
    EXPECT_EQ(t.SecondLine, "Attacker:Type 41");
    Group(304, 41, false);
    t = BuildCombatTitle();
    EXPECT_EQ(t.Title, "Urban Combat");
    EXPECT_EQ(t.SecondLine, "Defender:Type 41");
}

TEST_F(EncounterTextTest, QuestionsOfJourneysAndActions) {
    GameState.Cash = 20000;
    Encounter(21, 2, 21, 7);
    CombatSetup.DemandAmount = 4000;
    EncounterQuestion q = BuildEncounterQuestion();
    EXPECT_EQ(q.Lines[0], "Legal Combat");
    EXPECT_EQ(q.Lines[1], "Attacker: Lawyers of Ostravia");
    EXPECT_EQ(q.Lines[2], "You must pay customs tax: " + FormatMoney(4000).Str() + " in cash.");
    EXPECT_EQ(q.Lines[3], "Will you fight or pay?");
    EXPECT_EQ(q.Lines[4], "");
    EXPECT_EQ(q.FightCaption, "Fight");
    EXPECT_EQ(q.DeclineCaption, "Pay Tax");
    EXPECT_FALSE(q.OkOnly);

    // The place, 9, is the country whose air force blocks the way, and the second country, 7, is
    // the one it is at war with. Swapping the two arguments would swap the names in the first
    // line.
    Encounter(53, 5, 53, 9, 7);
    q = BuildEncounterQuestion();
    EXPECT_EQ(q.Lines[0], "Belmark is in war with Ostravia");
    EXPECT_EQ(q.Lines[1], "Air Force of Belmark has blocked this airspace");
    EXPECT_EQ(q.DeclineCaption, "Runaway");

    Encounter(42, 4, 42, 7);
    q = BuildEncounterQuestion();
    EXPECT_EQ(q.Lines[0], "Urban Combat");
    // The question runs over two lines, with the bank's name on the second, so both have to be
    // checked together.
    EXPECT_EQ(q.Lines[1], "Are you ready to rob");
    EXPECT_EQ(q.Lines[2], "the " + GetCentralBankName(7).Str() + "?");
    EXPECT_EQ(q.Lines[3], "(Government of Ostravia won`t forget this action!)");
    EXPECT_EQ(q.FightCaption, "YES");
    EXPECT_EQ(q.DeclineCaption, "NO");
}

TEST_F(EncounterTextTest, TheArmyOnLandingSpeaksByTheAgencysStanding) {
    struct Case {
        i8 attitude;
        std::string line2;
    };
    // The first two rows sit on either side of the limit: -34 is still an arrest and -33 is not.
    // The third shows that even a standing of 60 does not change the wording again.
    const Case cases[] = {
        {-34, "Ostravia wants to arrest you."},
        {-33, "At this moment, you are not welcome in Ostravia"},
        {60, "At this moment, you are not welcome in Ostravia"},
    };
    for (const Case& c : cases) {
        Countries[7].Attitude = c.attitude;
        Encounter(31, 3, 31, 7);
        const EncounterQuestion q = BuildEncounterQuestion();
        EXPECT_EQ(q.Lines[1], c.line2);
        EXPECT_EQ(q.Lines[2], "(Agency status in Ostravia : " + StatusText(c.attitude, 1) + ")");
        EXPECT_EQ(q.DeclineCaption, "Runaway");
    }
    EXPECT_TRUE(EncounterLinesYellow(31));
    EXPECT_TRUE(EncounterLinesYellow(203));
    EXPECT_FALSE(EncounterLinesYellow(46));
}

TEST_F(EncounterTextTest, StationsAndGroupsOfferAChoiceOrOnlyOk) {
    // An army attack on a station cannot be declined, so the dialog has a single button. The tax
    // demand that follows can be paid and offers both.
    StationEncounter(203, 3, 31);
    EncounterQuestion q = BuildEncounterQuestion();
    EXPECT_TRUE(q.OkOnly);
    EXPECT_EQ(q.Lines[2], "Army of Ostravia want to ");
    EXPECT_EQ(q.Lines[3], "destroy your Agency " + StationTypes[3].Name.Str() + " in Ostravia.");

    StationEncounter(202, 2, 21);
    CombatSetup.DemandAmount = 12000;
    q = BuildEncounterQuestion();
    EXPECT_FALSE(q.OkOnly);
    EXPECT_EQ(q.Lines[3], "must pay tax ammount: " + FormatMoney(12000).Str() + ".");
    EXPECT_EQ(q.DeclineCaption, "Pay");

    // Only the station fields and the category matter here. The zeros for event and code are
    // replaced by Group on the next line.
    StationEncounter(0, 4, 0);
    Group(104, 41, true);
    q = BuildEncounterQuestion();
    const std::string station = StationTypes[3].Name.Str();
    EXPECT_TRUE(q.OkOnly);
    EXPECT_EQ(q.Lines[0], "Agency " + station + " Ostravia informs:");
    EXPECT_EQ(q.Lines[1], "Enemy group has arrived in Ostravia");
    EXPECT_EQ(q.Lines[3], "You must defend your " + station);
    // Nothing but the aggression changes, and that alone turns the forced defence into a choice
    // between attacking and letting the group go.
    Group(104, 41, false);
    q = BuildEncounterQuestion();
    EXPECT_FALSE(q.OkOnly);
    EXPECT_EQ(q.Lines[3], "Do you want your Agency " + station + " to attack group?");
    EXPECT_EQ(q.FightCaption, "Attack");
    EXPECT_EQ(q.DeclineCaption, "Let them go");

    // Without this the station set up above would still count, and the question would speak for
    // the station instead of the agency itself.
    CombatSetup.StationBattle = 0;
    CombatSetup.StationSlot = 0;
    Group(301, 11, false);
    q = BuildEncounterQuestion();
    EXPECT_EQ(q.Lines[0], "Enemy group is in Ostravia");
    EXPECT_EQ(q.Lines[1], "Defender:Type 41");
    EXPECT_EQ(q.Lines[3], "Do you want to attack?");
    EXPECT_EQ(DeclinedLines()[0], "Group has left the country.");
    EXPECT_EQ(FightChosenLines()[1], "");
    // The same event with an aggressive group: declining now means that the agency has to leave
    // the country, where before it was the group that left.
    Group(301, 11, true);
    EXPECT_EQ(BuildEncounterQuestion().DeclineCaption, "Runaway");
    EXPECT_EQ(DeclinedLines()[0], "You must immediately leave the country.");
}

TEST_F(EncounterTextTest, FightAndDeclineLinesByEvent) {
    struct Case {
        u16 event;
        const char* fight;
        const char* declined1;
        const char* declined2;
    };
    const Case cases[] = {
        {21, "You must defend  for 10 turns", "Tax is paid", "Enemy retreated"},
        {206, "You must defend station for 10 tyrns", "Money is paid", "Enemy retreated"},
        {37, "You have 10 turns for attack", "Military Coup canceled", ""},
        {45, "You must defend for 10 turns", "You must immediately leave the country", ""},
        {52, "You must defend for 10 tyrns", "You must now return to the origin", ""},
        {48, "", "Politician elimination canceled", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // Only the event is set between cases, so these lines have to follow from it alone. An
        // event without a fight text, such as 48, still gets the closing prompt in the last line.
        CombatSetup.Event = c.event;
        const EncounterLines fight = FightChosenLines();
        EXPECT_EQ(fight[1], c.fight);
        EXPECT_EQ(fight[3], "(Click to continue)");
        const EncounterLines declined = DeclinedLines();
        EXPECT_EQ(declined[0], c.declined1);
        EXPECT_EQ(declined[1], c.declined2);
        EXPECT_EQ(declined[3], "Click to continue");
    }
}

TEST_F(EncounterTextTest, NoUnitsWarningNamesTheStation) {
    EXPECT_EQ(NoUnitsWarningText(),
              std::string("You don`t have any units to deploy for this type of combat.") + LineBreak +
                  "Are you sure you want to fight?");
    // With a station set the warning grows from two lines to four, because the station's type and
    // country are worked into it.
    StationEncounter(204, 4, 41);
    EXPECT_EQ(NoUnitsWarningText(), std::string("You don`t have any units in") + LineBreak + "Agency " +
                                        StationTypes[3].Name.Str() + " in Ostravia" + LineBreak +
                                        "to deploy for this type of combat." + LineBreak +
                                        "Are you sure you want to fight?");
}

TEST_F(EncounterTextTest, BriefingsOfTheCountryActions) {
    // A tag packs the action and the country as action x 1000 + country, so action 37 in country 7
    // is 37007. Small numbers such as 1 and 100 carry no action and are turned down.
    EXPECT_TRUE(IsMissionBriefingTag(37 * 1000 + 7));
    EXPECT_TRUE(IsMissionBriefingTag(48 * 1000 + 117));
    EXPECT_FALSE(IsMissionBriefingTag(1));
    EXPECT_FALSE(IsMissionBriefingTag(100));

    auto coup = MissionBriefingLines(CoupAction, 7);
    EXPECT_EQ(coup[1], "Ready to overthrow Government of Ostravia?");
    EXPECT_EQ(coup[3], "Reward 1: Free Agency " + StationTypes[5].Name.Str() + " in country.");
    EXPECT_EQ(coup[5], "Reward 3: `Ally` Agency status in Ostravia");
    auto spy = MissionBriefingLines(EspionageAction, 7);
    EXPECT_EQ(spy[4], "(Ostravia Government won`t forget this action!)");
    auto kill = MissionBriefingLines(EliminationAction, 7);
    // The elimination briefing leaves this line blank and puts its question further down, unlike
    // the coup, which asks here.
    EXPECT_EQ(kill[1], "");
    EXPECT_EQ(kill[3], "Ostravia Politician?");
    EXPECT_EQ(kill[4], "(Ostravia Government won`t forget this action)");
    for (const auto& lines : {coup, spy, kill}) EXPECT_EQ(lines[6], "");

    // Numbers 2, 3 and 5 bring the general city, land and sky pictures, while 47 has one of its
    // own.
    EXPECT_EQ(EncounterPictureFile(3), "\\SLI\\SCR\\POR\\porLAND.JPG");
    EXPECT_EQ(EncounterPictureFile(5), "\\SLI\\SCR\\POR\\porSKY.JPG");
    EXPECT_EQ(EncounterPictureFile(2), "\\SLI\\SCR\\POR\\porCITY.JPG");
    EXPECT_EQ(EncounterPictureFile(47), "\\SLI\\SCR\\POR\\steal.JPG");
}

} // namespace
