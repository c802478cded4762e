/*
 * Turns the events of the battle's rules into pictures on the window's canvas. Cards and positions
 * are read from the cell records during the call, so a move, swap or departure must be reported
 * while the unit still stands in its old field's record. Moving cards go through Slide, which
 * shares UnitCardBitmap and UnitSpriteBitmap with the drawing functions. An attack leaves the
 * attacker's card parked before its target in approach_, until UnitMoved carries it onward or
 * Settle takes it back. Swaps, departures, new attacks and breakthroughs settle first, so that no
 * parked card is left behind.
 */
#include "combat/windows/battle_show.h"

#include "campaign/windows/coded_message_window.h"
#include "campaign/windows/side_panels.h"
#include "campaign/windows/unit_card.h"
#include "combat/explosion_rows.h"
#include "combat/windows/battle_drawing.h"
#include "combat/windows/battle_window.h"
#include "core/combat_setup.h"
#include "core/game_clock.h"
#include "core/sound_effects.h"
#include "core/windows/shared_images.h"
#include "frontend/windows/tutorial_window.h"
#include "platform/dialogs.h"

namespace {

constexpr int ConversionPause = 90;
constexpr int BreakthroughFramePause = 60;
constexpr int BreakthroughPause = 90;
constexpr int RightEdge = 800;

ScreenPoint PlaceOf(const BattleCell& cell) {
    return {cell.X, cell.Y};
}

void RenderCard(const BattleCell& cell) {
    // Owner counts from 1 and the card's side from 0, so the player's 1 becomes side 0 and the
    // computer's 2 becomes side 1. A cell without an owner must not get here, as 0 - 1 would wrap
    // to 255 in a u8.
    DrawUnitCard(cell.Unit, cell.Strength, static_cast<u8>(cell.Roster), static_cast<u8>(cell.Owner - 1), 0);
}

} // namespace

Canvas& BattleShow::canvas() {
    return window_.Canvas();
}

// Gives the picture of the field without its unit, ready to serve as the under bitmap of a slide.
// The fallback copies the window as it is, so a card standing there would be copied too.
void BattleShow::CleanBackground(const BattleField& field, Bitmap& into) {
    const BattleCell& cell = CellAt(field);
    const u8 slot = cell.BackgroundSlot;
    if (slot != 0 && window_.CellBitmaps.Contains(slot) && !window_.CellBitmaps[slot].Empty()) {
        into.Assign(window_.CellBitmaps[slot]);
        return;
    }
    // Before the backgrounds are taken, what the window shows there stands for it.
    constexpr int height = FieldSize + CardExtraHeight;
    into.SetSize(FieldSize, height);
    into.Canvas().CopyRect({0, 0, FieldSize, height}, canvas(),
                           {cell.X, cell.Y, cell.X + FieldSize, cell.Y + height});
}

// Does nothing when no background has been assigned to the field, so callers then draw straight
// over what is on the window.
void BattleShow::PutCleanBackground(const BattleField& field) {
    const u8 slot = CellAt(field).BackgroundSlot;
    if (slot == 0 || !window_.CellBitmaps.Contains(slot)) return;
    const BattleCell& cell = CellAt(field);
    canvas().Draw(cell.X, cell.Y, window_.CellBitmaps[slot]);
}

void BattleShow::DrawField(const BattleField& field) {
    PutCleanBackground(field);
    const BattleCell& cell = CellAt(field);
    DrawUnitOnField(canvas(), cell.X, cell.Y, cell.Unit, cell.Strength, cell.Roster,
                    static_cast<u8>(cell.Owner - 1));
}

void BattleShow::Slide(const BattleCell& unit, ScreenPoint from, ScreenPoint to, u8 step, Bitmap& under) {
    RenderCard(unit);
    // UnitSpriteBitmap is shared by all slides, so the caller's own copy is loaded before the move
    // and saved again after it. This lets several cards be in transit at once, and lets a later
    // slide start where the last one ended with the same under bitmap.
    UnitSpriteBitmap.Assign(under);
    AnimateUnitMove(canvas(), from.X, from.Y, to.X, to.Y, unit.Unit, step);
    under.Assign(UnitSpriteBitmap);
}

// Wipes the parked card by putting back what lay under the stop, then draws both fields from the
// records as they are now. It is harmless to call with no approach active. The stop may overlap a
// neighbouring field, so the restore has to come before the fields are drawn.
void BattleShow::TakeBackFromStop() {
    if (!approach_.Active) return;
    approach_.Active = false;
    UnitSpriteBitmap.Assign(approach_.Under);
    RestoreSpriteBackground(canvas(), approach_.Stop.X, approach_.Stop.Y);
    DrawField(approach_.Mover);
    DrawField(approach_.Target);
}

void BattleShow::Settle() {
    TakeBackFromStop();
    ForEachField([&](BattleField f) { DrawCellFrame(canvas(), f); });
}

void BattleShow::ApproachTarget(const BattleField& mover, const BattleField& target) {
    const BattleCell& cell = CellAt(mover);
    const BattleCell& aim = CellAt(target);
    // A player's card stops to the left of its target and a computer's to the right, so with the
    // target at X 300 the stops are 300 - FieldSize and 300 + FieldSize.
    const int offset = cell.Owner == OwnerPlayer ? -FieldSize : FieldSize;
    approach_.Active = true;
    approach_.Mover = mover;
    approach_.Target = target;
    approach_.Stop = {aim.X + offset, aim.Y};
    CleanBackground(mover, approach_.Under);
    Slide(cell, PlaceOf(cell), approach_.Stop, MoveStep, approach_.Under);
}

// Draws shown, not the target's current record, so a caller can present the unit as it was before
// the outcome. The card must be rendered again here because the approach left the attacker's card
// in UnitCardBitmap.
void BattleShow::Explode(const BattleCell& shown, const BattleField& target, u16 striker, int pause) {
    PlaySoundEffect(striker);
    DrawUnitCard(shown.Unit, shown.Strength, static_cast<u8>(shown.Roster), static_cast<u8>(shown.Owner - 1),
                 0);
    const BattleCell& cell = CellAt(target);
    const int row = AttackExplosionRow(striker);
    for (int k = 1; k <= ExplosionFrames; ++k) {
        // Background and card are drawn anew before each frame, otherwise the frames would pile up
        // on one another.
        PutCleanBackground(target);
        canvas().Draw(cell.X, cell.Y, UnitCardBitmap);
        // The images lie row after row in one list counted from 0. With 8 frames to a row, for
        // example, row 2 would use images 16 to 23 as k runs from 1 to 8.
        ExplosionImages.Draw(canvas(), cell.X + 15, cell.Y + 20, row * ExplosionFrames + k - 1);
        Delay(pause);
    }
}

void BattleShow::UnitMoved(BattleField from, BattleField to) {
    const BattleCell& cell = CellAt(from);
    if (approach_.Active && from == approach_.Mover) {
        // The attacker takes the field it struck.
        approach_.Active = false;
        // The slide starts at the stop, not at the attacker's own field, and approach_.Under still
        // holds what the parked card covers there.
        Slide(cell, approach_.Stop, PlaceOf(CellAt(to)), MoveStep, approach_.Under);
        return;
    }
    // When the struck unit itself moves away, the attacker stays parked, since it may take the
    // emptied field next. Any other move settles the approach first.
    if (!(approach_.Active && from == approach_.Target)) Settle();
    if (cell.Unit == 0) return;
    Bitmap under;
    CleanBackground(from, under);
    Slide(cell, PlaceOf(cell), PlaceOf(CellAt(to)), MoveStep, under);
}

// Plays the swap in four slides: the first card goes beside the second, the second steps below its
// own field, then each goes on to the other's place. Either field may be empty, and its slides are
// then left out.
void BattleShow::UnitsSwapped(BattleField a, BattleField b) {
    Settle();
    const BattleCell first = CellAt(a);
    const BattleCell second = CellAt(b);
    int besideX = first.Owner == OwnerPlayer ? second.X - FieldSize : second.X + FieldSize;
    // Beside a field at the left edge there is no room for a player's card: X 10 less a FieldSize
    // above 10 is negative, so the card waits on the right instead.
    if (besideX < 0) besideX = second.X + FieldSize;
    const ScreenPoint beside{besideX, second.Y};
    const ScreenPoint below{second.X, second.Y + FieldSize};
    Bitmap underFirst, underSecond;
    CleanBackground(a, underFirst);
    CleanBackground(b, underSecond);
    if (first.Unit) Slide(first, PlaceOf(first), beside, MoveStep, underFirst);
    if (second.Unit) Slide(second, PlaceOf(second), below, MoveStep, underSecond);
    if (first.Unit) Slide(first, beside, PlaceOf(second), MoveStep, underFirst);
    if (second.Unit) Slide(second, below, PlaceOf(first), MoveStep, underSecond);
    // The cards crossed each other's paths; each field is drawn clean with its new unit.
    PutCleanBackground(a);
    // The records still have the old positions, so DrawField would show the units unswapped. The
    // second unit is therefore drawn by hand at the first one's place, and the other way round
    // below.
    DrawUnitOnField(canvas(), first.X, first.Y, second.Unit, second.Strength, second.Roster,
                    static_cast<u8>(second.Owner - 1));
    PutCleanBackground(b);
    DrawUnitOnField(canvas(), second.X, second.Y, first.Unit, first.Strength, first.Roster,
                    static_cast<u8>(first.Owner - 1));
}

void BattleShow::UnitLeftField(BattleField from) {
    Settle();
    const BattleCell& cell = CellAt(from);
    if (cell.Unit == 0) return;
    Bitmap under;
    CleanBackground(from, under);
    // At X 800 the card's left edge is past the window's right side, so the card ends out of
    // sight.
    Slide(cell, PlaceOf(cell), {RightEdge, cell.Y}, LeaveStep, under);
}

// The approach is left active on purpose: the rules have yet to report whether the attacker
// advances. UnitMoved or the next Settle ends it.
void BattleShow::UnitAttacked(BattleField attacker, BattleField defender) {
    Settle();
    ApproachTarget(attacker, defender);
    const u16 striker = CellAt(attacker).Unit;
    Explode(CellAt(defender), defender, striker, AttackFramePause(striker));
}

void BattleShow::UnitDestroyed(BattleField field) {
    PutCleanBackground(field);
}

void BattleShow::ConversionTried(BattleField converter, BattleField target, bool converted) {
    Settle();
    ApproachTarget(converter, target);
    // The target as it stood before the roll.
    BattleCell before = CellAt(target);
    if (converted) {
        // After a success the record already names the new owner, so the old one is worked out as
        // the converter's opponent. A computer's unit of Level 3 gets roster ComputerRosterBase +
        // 3, a player's unit gets 0. A failed try leaves the record's values as they are.
        before.Owner = OpponentOf(CellAt(converter).Owner);
        before.Roster =
            before.Owner == OwnerComputer ? static_cast<u16>(ComputerRosterBase + before.Level) : 0;
    }
    AnimateConversion(before, target, CellAt(converter).Unit);
    // Draws the target from its record, which is where a converted unit first appears with its new
    // owner. The frame follows because its colour depends on who holds the field.
    TakeBackFromStop();
    DrawCellFrame(canvas(), target);
}

void BattleShow::Breakthrough(BattleField mover, u8 hitSide) {
    Settle();
    const BattleCell& cell = CellAt(mover);
    // The card stops just short of the enemy banner: a player's at 743 - (FieldSize + 2), a
    // computer's at 5 + 54 = 59.
    const ScreenPoint stop{cell.Owner == OwnerPlayer ? BannerX(OwnerComputer) - (FieldSize + 2)
                                                     : BannerX(OwnerPlayer) + 54,
                           BannerTop};
    Bitmap under;
    CleanBackground(mover, under);
    Slide(cell, PlaceOf(cell), stop, MoveStep, under);

    AnimateBreakthrough(cell.Unit, hitSide);
    UnitSpriteBitmap.Assign(under);
    RestoreSpriteBackground(canvas(), stop.X, stop.Y);
    DrawField(mover);
}

// The explosion over the struck banner's picture, each frame over a clean copy of it.
void BattleShow::AnimateBreakthrough(u16 striker, u8 hitSide) {
    const int bannerX = BannerX(hitSide);
    // The 50 by 50 square inside the banner's one-pixel border: for the player's banner at 5 it
    // runs from 6 to 56 across and from 161 to 211 down.
    const Rect square{bannerX + 1, BannerTop + 1, bannerX + 51, BannerTop + 51};
    Bitmap clean(square.Width(), square.Height());
    clean.Canvas().CopyRect({0, 0, square.Width(), square.Height()}, canvas(), square);
    PlaySoundEffect(striker);
    const int row = BreakthroughExplosionRow(striker);
    for (int k = 1; k <= ExplosionFrames; ++k) {
        canvas().Draw(square.Left, square.Top, clean);
        ExplosionImages.Draw(canvas(), square.Left + 10, square.Top + 10, row * ExplosionFrames + k - 1);
        Delay(BreakthroughFramePause);
    }
    DrawSideBanner(canvas(), hitSide);
    Delay(BreakthroughPause);
}

// Like an attack's explosion, over the defender's card as it stood before the roll.
void BattleShow::AnimateConversion(const BattleCell& shown, const BattleField& target, u16 converter) {
    Explode(shown, target, converter, ConversionPause);
}

void BattleShow::ClockAdvanced() {
    Settle();
    DrawClockPanel(483, 534, 1, canvas());
}

void BattleShow::TurnChanged() {
    Settle();
    window_.lbTURN.SetCaption("Turn " + std::to_string(CombatSetup.TurnNumber));
}

void BattleShow::CodedMessage() {
    F_PORraz->ShowModal();
}

void BattleShow::Message(const std::string& text) {
    ShowMessage(text);
}

void BattleShow::TutorialChapter(int chapter) {
    F_tut->Tag = chapter;
    F_tut->ShowModal();
}
