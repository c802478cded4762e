// The battle window: the encounter dialog it opens, units dragged from the
// strip and rearranged between turns, the field drawn in its colours, the
// info panel, and a battle fought to its end through "FIGHT".
#include "../../platform/screen_frame.h"
#include "battle_window_fixture.h"

#include "campaign/unit_card_rules.h"
#include "campaign/windows/hub_window.h"
#include "campaign/windows/unit_card.h"
#include "combat/battle_phases.h"
#include "combat/deploy_strip.h"
#include "combat/player_moves.h"
#include "combat/windows/battle_drawing.h"
#include "core/windows/shared_images.h"

#include <QTest>

namespace {

// Colours compared exactly with rendered pixels. qRgb sets full alpha, so a match also needs an
// opaque pixel.
constexpr QRgb Blue = qRgb(0, 0, 255);
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Grey = qRgb(128, 128, 128);
constexpr QRgb Green = qRgb(0, 128, 0);
constexpr QRgb Silver = qRgb(192, 192, 192);
// Marks the parts of a card bitmap that ShowsCard leaves out of its comparison.
constexpr QRgb CardBackground = qRgb(128, 0, 128);

// Sends a real press and release to the centre of the control's widget, so the click goes through
// Qt's event handling rather than straight to a handler.
void Click(Control& control) {
    QTest::mouseClick(control.Widget(), Qt::LeftButton);
}

// Whether the window shows the card now in UnitCardBitmap at (x, y).
::testing::AssertionResult ShowsCard(int x, int y) {
    // UnitCardBitmap holds only the card drawn last, so each check calls DrawUnitCard with the
    // expected values immediately before ShowsCard.
    const QImage& card = UnitCardBitmap.Image();
    int compared = 0;
    // Every third pixel in both directions is enough to tell cards apart and keeps the check
    // quick.
    for (int cy = 0; cy < FieldSize; cy += 3)
        for (int cx = 0; cx < FieldSize; cx += 3) {
            if (card.pixel(cx, cy) == CardBackground) continue;
            ++compared;
            if (F_COMBAT->BackBuffer().pixel(x + cx, y + cy) != card.pixel(cx, cy))
                return ::testing::AssertionFailure() << "differs at " << cx << "," << cy;
        }
    // Without this count, a card made of nothing but background would skip every pixel and pass.
    if (compared == 0) return ::testing::AssertionFailure() << "the card is empty";
    return ::testing::AssertionSuccess();
}

// Gives the player two units of one type, in roster slots 1 and 2, against a single computer unit.
// Tests that need other forces change the records before Open.
class BattleDeploymentTest : public BattleWindowTest {
  protected:
    void SetUp() override {
        BattleWindowTest::SetUp();
        // A skip in the base SetUp returns only from that function, so this one has to stop by
        // itself.
        if (IsSkipped()) return;
        tank = TypeOf(2, 6);
        Own(1, tank);
        Own(2, tank);
        // One computer unit, which stands in the middle lane of its front column.
        CombatSetup.EnemyStacks[1] = {3, 1, tank};
    }
    u16 tank = 0;
};

TEST_F(BattleDeploymentTest, CardsDraggedFromTheStripLandOnlyOnFreeBlueFields) {
    Open();
    ASSERT_EQ(GameState.BattlePhase, PhaseDeployment);
    EXPECT_EQ(CombatSetup.DeployableCount, 2);
    EXPECT_EQ(CellAt({2, 0, 2}).Owner, OwnerComputer);
    const BattleField front{1, 0, 1};
    // Strip slots start at x 32 and lie 104 pixels apart, with their top at y 478. So x 60 grabs
    // the first slot, 160 the second (from 136) and 260 the third (from 240).
    Drag(60, 500, MidX(front), MidY(front));
    EXPECT_EQ(CellAt(front).Unit, tank);
    EXPECT_EQ(CellAt(front).Roster, 1);
    EXPECT_EQ(CellAt(front).Owner, OwnerPlayer);
    EXPECT_EQ(DeployList[1].Roster, 0);
    EXPECT_EQ(At(32 + 37, 478 + 37), Grey) << "the strip slot is cleared at once";

    // The second unit is dropped on an occupied field, on the enemy half and outside the grid.
    // Only the first two give a message, which is why two texts are expected for three drops.
    Drag(160, 500, MidX(front), MidY(front));
    Drag(160, 500, MidX({2, 1, 1}), MidY({2, 1, 1}));
    Drag(160, 500, 400, 440); // onto no field
    EXPECT_EQ((Texts()), (std::vector<std::string>{OccupiedDropText, EnemyHalfDropText}));
    EXPECT_EQ(CellAt(front).Roster, 1);
    EXPECT_EQ(DeployList[2].Roster, 2) << "still in the strip";

    Drag(160, 500, MidX({1, 2, 3}), MidY({1, 2, 3}));
    EXPECT_EQ(CellAt({1, 2, 3}).Roster, 2);

    // Right after the drop the slot is plain grey; the full repaint is what draws the empty frame,
    // whose left edge is at x 32.
    F_COMBAT->Repaint();
    EXPECT_EQ(At(32, 478 + 30), Blue) << "a deployed unit leaves an empty blue frame";

    // Ending the deployment switches the phase and swaps the controls: the attack button appears,
    // while this button and the strip's scroll button go.
    Click(F_COMBAT->sbtKrajDeploy);
    EXPECT_EQ(GameState.BattlePhase, PhaseFighting);
    EXPECT_TRUE(F_COMBAT->sbtAttack.Visible());
    EXPECT_FALSE(F_COMBAT->sbtKrajDeploy.Visible());
    EXPECT_FALSE(F_COMBAT->sbtSCRdesno.Visible());
}

TEST_F(BattleDeploymentTest, BetweenTurnsUnitsMoveAndSwapOnBlueFieldsOnly) {
    Open();
    Drag(60, 500, MidX({1, 0, 1}), MidY({1, 0, 1}));
    Drag(160, 500, MidX({1, 2, 3}), MidY({1, 2, 3}));
    Click(F_COMBAT->sbtKrajDeploy);

    // A move to an empty blue field empties the field it came from; a drop on an own unit, as in
    // the next drag, exchanges the two roster numbers.
    DragField({1, 0, 1}, {1, 1, 1});
    EXPECT_EQ(CellAt({1, 1, 1}).Roster, 1);
    EXPECT_EQ(CellAt({1, 0, 1}).Unit, 0);
    DrawUnitCard(tank, CellAt({1, 1, 1}).Strength, 1, 0, 0);
    EXPECT_TRUE(ShowsCard(CellAt({1, 1, 1}).X, CellAt({1, 1, 1}).Y)) << "the card slid to its new field";

    DragField({1, 1, 1}, {1, 2, 3});
    EXPECT_EQ(CellAt({1, 1, 1}).Roster, 2);
    EXPECT_EQ(CellAt({1, 2, 3}).Roster, 1);

    // Both drags are refused and change no cell: the first drops a player's unit on a red field,
    // the second tries to pick up a computer's unit.
    DragField({1, 2, 3}, {2, 1, 1});
    DragField({2, 0, 2}, {1, 0, 1});
    EXPECT_EQ((Texts()), (std::vector<std::string>{RedFieldDropText, EnemyUnitPickText}));
    EXPECT_EQ(CellAt({1, 2, 3}).Roster, 1);
    EXPECT_EQ(CellAt({2, 0, 2}).Owner, OwnerComputer);

    // An empty red field dropped on the player's unit exchanges the two, colours included.
    DragField({2, 1, 1}, {1, 2, 3});
    // The colour travels with the exchange: {2, 1, 1}, in the computer's half, is now blue and
    // holds unit 1, and {1, 2, 3} is red. Colour therefore can't be told from a field's half.
    EXPECT_EQ(CellAt({2, 1, 1}).Roster, 1);
    EXPECT_EQ(CellAt({2, 1, 1}).Colour, ColourBlue);
    EXPECT_EQ(CellAt({1, 2, 3}).Colour, ColourRed);
    EXPECT_EQ(At(CellAt({2, 1, 1}).X - 1, CellAt({2, 1, 1}).Y + 10), Blue) << "the frame took its new colour";
}

TEST_F(BattleDeploymentTest, TheStripScrollsOneSlotAtATimeWithinItsList) {
    // With the two units from SetUp this makes six entries, enough for the strip to scroll.
    for (int slot = 3; slot <= 6; ++slot) Own(slot, tank);
    Open();
    // The third click has no effect, because the scroll stops at 2 for six entries.
    for (int k = 0; k < 3; ++k) Click(F_COMBAT->sbtSCRdesno);
    EXPECT_EQ(F_COMBAT->DeployListScroll, 2);
    Drag(60, 500, MidX({1, 0, 1}), MidY({1, 0, 1}));
    EXPECT_EQ(CellAt({1, 0, 1}).Roster, 3) << "the first visible slot shows the third unit";
    // At scroll 1 the first slot shows entry 2 and the second, at x 136, shows entry 3, which was
    // just deployed.
    Click(F_COMBAT->sbtSCRlevo);
    EXPECT_EQ(F_COMBAT->DeployListScroll, 1);
    EXPECT_EQ(At(136, 478 + 30), Blue) << "the deployed unit's entry is an empty frame, one slot on";
    DrawUnitCard(tank, DeployStripStrength(2), 2, 0, 0);
    EXPECT_TRUE(ShowsCard(32, 478));
}

TEST_F(BattleDeploymentTest, TheFieldIsDrawnInItsSidesColours) {
    Open();
    // The front field in lane 1 has its card at x 278, y 31, and the frame line runs one pixel to
    // the left of it.
    EXPECT_EQ(At(277, 40), Blue); // the left frame line of the player's front field in lane 1
    EXPECT_EQ(At(445, 40), Red);  // the computer's
    EXPECT_EQ(At(60, 369), Blue); // the bottom of the player's rear column outline
    EXPECT_EQ(At(530, 369), Red); // the bottom of the computer's front column outline
    EXPECT_EQ(At(450, 470), Grey);
    EXPECT_EQ(At(30, 211), Blue); // the banners' boxes
    EXPECT_EQ(At(760, 211), Red);
    EXPECT_EQ(At(26, 241), Green); // the headquarters strength boxes in the army's colour
    EXPECT_EQ(At(764, 241), Green);
    DrawUnitCard(tank, CellAt({2, 0, 2}).Strength, static_cast<u8>(CellAt({2, 0, 2}).Roster), 1, 0);
    EXPECT_TRUE(ShowsCard(CellAt({2, 0, 2}).X, CellAt({2, 0, 2}).Y));
}

// The headquarters figure in each category's box colour pair; a Convert
// battle's figure is yellow on fuchsia, over its black shadow.
TEST(BattleBanner, TheHeadquartersFigureTakesItsCategorysColourOverItsShadow) {
    const struct {
        u8 category;
        QRgb figure;
    } rows[] = {{1, qRgb(255, 255, 0)},
                {2, qRgb(0, 0, 0)},
                {3, qRgb(255, 255, 0)},
                {4, qRgb(0, 0, 0)},
                {5, qRgb(0, 0, 128)}};
    // This test uses no window fixture, so it saves the global record itself and puts it back for
    // the tests that follow.
    const CombatSetupRecord saved = CombatSetup;
    for (const auto& row : rows) {
        CombatSetup.CombatCategory = row.category;
        CombatSetup.PlayerSide.Headquarters = 88;
        Bitmap target(60, 300);
        DrawSideStrengthBar(target.Canvas(), OwnerPlayer);
        // Counts exact matches of the figure's colour within the box area only, x 5 to 26 and y
        // 240 to 255.
        int figure = 0;
        for (int y = 240; y < 256; ++y)
            for (int x = 5; x < 27; ++x) figure += target.Image().pixel(x, y) == row.figure;
        EXPECT_GT(figure, 5) << "category " << int(row.category);
    }
    CombatSetup = saved;
}

TEST_F(BattleDeploymentTest, TheComputersBannerPictureFacesThePlayers) {
    // Both banners get the same picture, so that one can be compared with the mirror image of the
    // other.
    for (CombatSide* side : {&CombatSetup.PlayerSide, &CombatSetup.ComputerSide}) {
        side->PictureKind = 1;
        side->PictureId = tank;
    }
    Open();
    Bitmap picture;
    picture.LoadFromGameFile(UnitPicturePath(UnitCatalogue[tank]));
    // The expected picture has to be loaded by the same width rule as the banner's, or the sizes
    // would not match.
    if (picture.Width() > 55) picture.LoadFromGameFile(UnitPicturePath(UnitCatalogue[tank]), 2);
    const int w = picture.Width(), h = picture.Height();
    ASSERT_GT(w, 1);
    // Centres the picture in a box 50 pixels wide and high. A width of 40 gives left 11 and right
    // 749; a width of 55 gives an offset of -2, so the picture sticks out of the box on both
    // sides.
    const int left = 6 + (50 - w) / 2, right = 744 + (50 - w) / 2, top = 161 + (50 - h) / 2;
    int differing = 0;
    for (int y = 0; y < h; y += 2)
        for (int x = 0; x < w; x += 2) {
            EXPECT_EQ(At(left + x, top + y), picture.Image().pixel(x, y));
            // Column x of the picture is expected counted from the right edge: with width 40 and
            // right 749, column 0 is at 788.
            EXPECT_EQ(At(right + w - 1 - x, top + y), picture.Image().pixel(x, y));
            // Compares the banners without mirroring; a symmetric picture would leave this at 0
            // and the mirror check would prove nothing.
            differing += At(left + x, top + y) != At(right + x, top + y);
        }
    EXPECT_GT(differing, 0) << "the picture is not symmetric, so the mirror shows";
}

TEST_F(BattleDeploymentTest, TheInfoPanelFollowsThePointer) {
    Open();
    Drag(60, 500, MidX({1, 0, 1}), MidY({1, 0, 1}));
    const int panelX = InfoPanelX + 78 + 90, panelY = InfoPanelY + 5;
    F_COMBAT->DispatchMouseMove(0, MidX({2, 0, 2}), MidY({2, 0, 2}));
    EXPECT_EQ(At(panelX, panelY), Red);
    // The number is made of half, depth and lane as decimal digits, so {2, 0, 2} is 202; 0 stands
    // for no field.
    EXPECT_EQ(F_COMBAT->HoveredField, 202);
    F_COMBAT->DispatchMouseMove(0, MidX({1, 0, 1}), MidY({1, 0, 1}));
    EXPECT_EQ(At(panelX, panelY), Blue);
    F_COMBAT->DispatchMouseMove(0, 400, 440);
    EXPECT_EQ(At(panelX, panelY), Silver);
    EXPECT_EQ(F_COMBAT->HoveredField, 0);
}

TEST_F(BattleDeploymentTest, AfterATurnOfAttacksEveryFieldShowsItsUnitAsTheRecordsHaveIt) {
    Own(3, tank);
    // Replaces the stack from SetUp, and must come before Open, which places the computer's units.
    CombatSetup.EnemyStacks[1] = {3, 3, TypeOf(5, 5)}; // soldiers: the tanks push them back
    Open();
    Drag(60, 500, MidX({1, 0, 1}), MidY({1, 0, 1}));
    Drag(160, 500, MidX({1, 0, 2}), MidY({1, 0, 2}));
    Drag(260, 500, MidX({1, 0, 3}), MidY({1, 0, 3}));
    Click(F_COMBAT->sbtKrajDeploy);
    Click(F_COMBAT->sbtAttack); // the soldiers are struck and hold
    Click(F_COMBAT->sbtAttack); // now they are pushed back or destroyed
    // The cells are compared with the screen only while the battle is still open.
    ASSERT_TRUE(F_COMBAT->Visible());
    int units = 0;
    ForEachField([&](BattleField f) {
        const BattleCell& cell = CellAt(f);
        // The frame is checked against the cell's recorded colour, not its half, since attacks may
        // change who holds a field.
        const QRgb frame = At(cell.X - 1, cell.Y + 10);
        EXPECT_EQ(frame, cell.Colour == ColourBlue ? Blue : Red)
            << int(f.Half) << int(f.Depth) << int(f.Lane);
        // Leaves only the lambda, so the walk goes on with the next field.
        if (cell.Unit == 0) return;
        ++units;
        // DrawUnitCard takes the side as 0 for the player and 1 for the computer, one less than
        // the cell's owner.
        DrawUnitCard(cell.Unit, cell.Strength, static_cast<u8>(cell.Roster), static_cast<u8>(cell.Owner - 1),
                     0);
        EXPECT_TRUE(ShowsCard(cell.X, cell.Y)) << int(f.Half) << int(f.Depth) << int(f.Lane);
    });
    // Makes sure the card comparison ran for at least one field.
    EXPECT_GT(units, 0);
}

TEST_F(BattleWindowTest, TheTenthTurnEndsTheBattleWithItsMessage) {
    Open();
    Click(F_COMBAT->sbtKrajDeploy);
    for (int turn = 1; turn <= 10; ++turn) {
        // The window has to stay open before each click, so only the tenth may close it.
        ASSERT_TRUE(F_COMBAT->Visible()) << turn;
        Click(F_COMBAT->sbtAttack);
    }
    EXPECT_FALSE(F_COMBAT->Visible());
    EXPECT_EQ(watcher->codedMessages, (std::vector<i32>{115}));
    // Each turn takes ten minutes: ten turns from 8:00 make 100 minutes, hence 9:40.
    EXPECT_EQ(GameState.Hour, 9);
    EXPECT_EQ(GameState.Minute, 40);
}

TEST_F(BattleWindowTest, TheFirstTickOpensTheEncounterDialogOnceAndADeclineClosesTheBattle) {
    GameState.TutorialActive = 1;
    Open();
    // The answer is run in place of the player's reply to the dialog, so it has to be set before
    // the first tick.
    watcher->encounterAnswer = [] { F_poruka->Tag = 100; };
    F_COMBAT->startTIMERTimer();
    // The second tick must do nothing: one encounter tag and one tutorial chapter are expected,
    // and the timer is off.
    F_COMBAT->startTIMERTimer();
    EXPECT_EQ(watcher->encounterTags, (std::vector<i32>{100}));
    EXPECT_EQ(watcher->tutorialChapters, (std::vector<i32>{50}));
    EXPECT_FALSE(F_COMBAT->startTIMER.Enabled());
    F_COMBAT->Repaint();
    EXPECT_FALSE(F_COMBAT->Visible());
    EXPECT_EQ(CombatSetup, CombatSetupTemplate);
    EXPECT_TRUE(f_mapa->Visible());
}

TEST_F(BattleWindowTest, WithNoUnitToDeployTheDialogLeavesOnlyFight) {
    Open();
    EXPECT_EQ(CombatSetup.DeployableCount, 0);
    watcher->encounterAnswer = [] { F_poruka->ShowDeployControls(false); };
    F_COMBAT->startTIMERTimer();
    EXPECT_TRUE(F_COMBAT->sbtAttack.Visible());
    EXPECT_FALSE(F_COMBAT->sbtKrajDeploy.Visible());
    // Fights without ending the deployment first. The turn still counts, moving on to turn 2 and
    // adding ten minutes.
    Click(F_COMBAT->sbtAttack);
    EXPECT_EQ(GameState.BattlePhase, PhaseDeployment) << "the phase stays, the turns are played all the same";
    EXPECT_EQ(CombatSetup.TurnNumber, 2);
    EXPECT_EQ(GameState.Minute, 10);
}

TEST_F(BattleWindowTest, HelpOpensTheBattlesQuickHelpPage) {
    Open();
    Click(F_COMBAT->sbtHelp);
    EXPECT_EQ(watcher->helpPages, (std::vector<i32>{2}));
}

TEST_F(BattleWindowTest, ABattleFoughtToItsEndThroughFight) {
    const u16 tank = TypeOf(2, 6);
    Own(1, tank);
    CombatSetup.ComputerSide.Headquarters = 1; // the first strike at it wins
    Open();
    Drag(60, 500, MidX({1, 0, 1}), MidY({1, 0, 1}));
    Click(F_COMBAT->sbtKrajDeploy);
    // Read before the attack so that the growth of the fake clock's waiting time can be put down
    // to the slide.
    const std::uint64_t waitedBefore = session->clock.waited;

    Click(F_COMBAT->sbtAttack);
    // With nothing opposite in lane 1, the unit crosses from its own front field to the computer's
    // in the first turn.
    EXPECT_EQ(CellAt({2, 0, 1}).Roster, 1);
    EXPECT_EQ(F_COMBAT->lbTURN.Caption(), "Turn 2");
    EXPECT_GT(session->clock.waited, waitedBefore) << "the card slid with pauses";
    DrawUnitCard(tank, CellAt({2, 0, 1}).Strength, 1, 0, 0);
    EXPECT_TRUE(ShowsCard(CellAt({2, 0, 1}).X, CellAt({2, 0, 1}).Y));
    // The background bitmap is found through the cell's slot, and 278, 31 is the corner of {1, 0,
    // 1}.
    const u8 oldSlot = CellAt({1, 0, 1}).BackgroundSlot;
    EXPECT_EQ(At(278 + 20, 31 + 20), F_COMBAT->CellBitmaps[oldSlot].Image().pixel(20, 20))
        << "the field it left shows its clean background";

    // The bound keeps a battle that fails to end from looping for ever; the visibility test stops
    // the clicks once the window closes.
    for (int turn = 2; turn <= 4 && F_COMBAT->Visible(); ++turn) Click(F_COMBAT->sbtAttack);
    EXPECT_FALSE(F_COMBAT->Visible());
    // The unit gains one depth a turn, {2, 0, 1}, {2, 1, 1}, {2, 2, 1}. The cells keep this last
    // position after the close, although CombatSetup is back to its template.
    EXPECT_EQ(CellAt({2, 2, 1}).Roster, 1) << "the unit broke through from the enemy's rear field";
    EXPECT_EQ(CombatSetup, CombatSetupTemplate);
    EXPECT_EQ(GameState.Hour, 8);
    EXPECT_EQ(GameState.Minute, 35); // three turns and the half-turn of the breakthrough
    EXPECT_TRUE(f_mapa->Visible());
}

TEST_F(BattleWindowTest, EveryFrameOfTheStripsScrollTheTurnsAndTheBreakthroughReachesTheScreen) {
    const u16 tank = TypeOf(2, 6);
    for (int slot = 1; slot <= 6; ++slot) Own(slot, tank);
    CombatSetup.ComputerSide.Headquarters = 1; // the first strike at it wins
    Open();
    // Created after Open, so the pauses counted start with the first scroll.
    ScreenAtEveryPause watch;
    Click(F_COMBAT->sbtSCRdesno);
    Click(F_COMBAT->sbtSCRlevo);
    const int scrolls = watch.pauses;
    // Each one-slot scroll pauses exactly once.
    EXPECT_EQ(scrolls, 2);
    Drag(60, 500, MidX({1, 0, 1}), MidY({1, 0, 1}));
    Click(F_COMBAT->sbtKrajDeploy);
    for (int turn = 1; turn <= 4 && F_COMBAT->Visible(); ++turn) Click(F_COMBAT->sbtAttack);
    EXPECT_FALSE(F_COMBAT->Visible()) << "the unit broke through";
    // The turns and the breakthrough must add more than ten pauses of their own, so the check
    // below covers their frames too.
    EXPECT_GT(watch.pauses, scrolls + 10);
    // Comparing with an empty list, rather than testing for emptiness, prints the offending
    // entries on failure.
    EXPECT_EQ(watch.stale, std::vector<std::string>{});
}

} // namespace
