/*
 * Runs the battle screen from opening to close. FormActivate puts this window's observer in place,
 * prepares the battle and shows the deployment strip; a timer then lays the encounter dialog over
 * it. Finishing the deployment swaps the strip's controls for FIGHT, and each click there plays
 * one turn until the turn reports the battle over. FormClose undoes the opening: it frees the
 * bitmaps, closes the battle, brings the map back and reinstates the earlier observer.
 */
#include "combat/windows/battle_window.h"

#include "campaign/windows/hub_window.h"
#include "combat/battle_phases.h"
#include "combat/battle_turn.h"
#include "combat/deploy_strip.h"
#include "combat/encounter_decline.h"
#include "combat/forced_sales.h"
#include "combat/headquarters.h"
#include "combat/windows/encounter_window.h"
#include "core/combat_setup.h"
#include "core/sound_effects.h"
#include "frontend/windows/quick_help_window.h"
#include "frontend/windows/tutorial_window.h"
#include "platform/canvas_helpers.h"
#include "platform/dialogs.h"

#include <initializer_list>
#include <string>

TF_COMBAT* F_COMBAT = nullptr;

namespace {

constexpr int QuickHelpBattlePage = 2;
// Must stay below 37000: the dialog takes a Tag whose thousands reach 37 for a briefing, so 37012
// / 1000 = 37 briefs an action, while 1 / 1000 = 0 asks the encounter's question.
constexpr i32 EncounterQuestion = 1;
constexpr int TutorialEncounterChapter = 50;

void PlaceLabel(Label& label, const GameFont& font, int left, int top, int width, int height) {
    label.SetFont(font);
    label.SetTransparent(true);
    label.SetBounds(left, top, width, height);
}

} // namespace

TF_COMBAT::TF_COMBAT()
    : Form({"TF_COMBAT", "F_COMBAT", FormKind::FullScreen, 792, 532}), lbTURN(*this),
      lbDeployNatpis(*this, " (1) Drag units to the blue fields on the battle-field "), lbWHOISnatpis(*this),
      lbFINISH(*this, " (2) Click to begin fight "), sbtAttack(*this, "FIGHT"),
      sbtKrajDeploy(*this, "Finish Deploy"), sbtSCRlevo(*this, "<<"), sbtSCRdesno(*this, ">>"),
      sbtHelp(*this, "?"), BTkraj(*this, "End") {
    // The commands keep clear of the info panel's frame at (566, 477): the
    // turn and FIGHT in the column between the strip's arrows and that frame,
    // the second step's line beside the first above the strip, the quick
    // help over the arrows.
    PlaceLabel(lbTURN, FontOf("Arial", 12, fsBold, Yellow), 488, 468, 76, 22);
    PlaceLabel(lbDeployNatpis, FontOf("Arial", 8, fsBold, Yellow), 20, 449, 282, 15);
    PlaceLabel(lbWHOISnatpis, FontOf("Arial", 8, fsBold, Yellow), 20, 584, 420, 15);
    PlaceLabel(lbFINISH, FontOf("Arial", 8, fsBold, Yellow), 304, 449, 160, 15);
    // Shares its rectangle with the next button, so ShowDeployControls must keep exactly one of
    // the two visible.
    sbtAttack.SetBounds(486, 497, 78, 34);
    sbtKrajDeploy.SetBounds(486, 497, 78, 34);
    sbtSCRlevo.SetBounds(437, 490, 42, 30);
    sbtSCRdesno.SetBounds(437, 530, 42, 30);
    sbtHelp.SetBounds(447, 466, 22, 22);
    sbtHelp.SetHint("Quick Help");
    BTkraj.SetBounds(740, 2, 50, 20);
    sbtAttack.OnClick = [this] { sbtAttackClick(); };
    sbtKrajDeploy.OnClick = [this] { sbtKrajDeployClick(); };
    sbtSCRlevo.OnClick = [this] { sbtSCRlevoClick(); };
    sbtSCRdesno.OnClick = [this] { sbtSCRdesnoClick(); };
    sbtHelp.OnClick = [this] { sbtHelpClick(); };
    BTkraj.OnClick = [this] { BTkrajClick(); };
    startTIMER.OnTimer = [this] { startTIMERTimer(); };
}

void TF_COMBAT::ShowDeployControls(bool show) {
    for (Control* control : std::initializer_list<Control*>{&sbtSCRlevo, &sbtSCRdesno, &sbtKrajDeploy,
                                                            &lbDeployNatpis, &lbWHOISnatpis, &lbFINISH})
        control->SetVisible(show);
    sbtAttack.SetVisible(!show);
}

void TF_COMBAT::FormActivate() {
    // What the battle's rules do is shown here while the window is open.
    if (&Shown() != &guarded_) previousObserver_ = &Shown();
    // The observer found is remembered only when it is not already this window's own; otherwise a
    // second activation would make FormClose reinstate guarded_ instead of the earlier one.
    SetBattleObserver(&guarded_);

    BTkraj.SetVisible(Settings.ReleaseMode == 0);
    lbWHOISnatpis.SetBounds(20, 584, lbWHOISnatpis.Width(), lbWHOISnatpis.Height());
    lbWHOISnatpis.SetCaption(DeployOwnerCaption());
    lbTURN.SetCaption("Turn 1");
    HoveredField = 0;
    ShowDeployControls(false);

    GameState.BattlePhase = PhaseOpening;
    F_poruka->Tag = EncounterQuestion;
    // The dialog hides the deployment when the player fights with no unit that may take part.
    F_poruka->ShowDeployControls = [this](bool show) { ShowDeployControls(show); };
    // A 1 left from the previous battle would make every timer tick return early, and the dialog
    // would not open.
    EncounterDialogShown = 0;
    startTIMER.SetEnabled(true);
    FieldBackgroundsTaken = 0;

    // FormClose clears these bitmaps, so each opening has to size them again.
    CellBitmaps[0].SetSize(DeployStripWidth + FieldSize + 30, DeployStripHeight);
    for (int k = 1; k <= 18; ++k) CellBitmaps[k].SetSize(FieldSize, FieldSize + CardExtraHeight);

    DeployListScroll = 0;
    LayoutDeploySlots();
    PrepareBattle();
    DrawDeployStrip();
    ShowDeployControls(true);
    f_mapa->SetVisible(false);
}

// A tick while the window is inactive changes nothing and leaves the timer running, so the next
// one tries again. The timer is stopped and the flag set before ShowModal, which returns only once
// the dialog is closed.
void TF_COMBAT::startTIMERTimer() {
    if (!Active() || EncounterDialogShown) return;
    startTIMER.SetEnabled(false);
    EncounterDialogShown = 1;
    F_poruka->Tag = EncounterQuestion;
    // Left true from an earlier encounter, this would keep a new decline from making its payment
    // or group move.
    DeclineApplied = false;
    F_poruka->ShowModal();
    if (GameState.TutorialActive) {
        F_tut->Tag = TutorialEncounterChapter;
        F_tut->ShowModal();
    }
}

void TF_COMBAT::FormClose() {
    for (Bitmap& bitmap : CellBitmaps) bitmap.Clear();
    CloseBattle();
    f_mapa->SetVisible(true);
    // Put back last, so this window's observer stays installed throughout CloseBattle.
    SetBattleObserver(previousObserver_);
}

void TF_COMBAT::sbtKrajDeployClick() {
    PlaySoundEffect(ClickSound);
    ShowDeployControls(false);
    ::Canvas& canvas = Canvas();
    canvas.Brush.Style = BrushStyle::Solid;
    canvas.Brush.Color = Black;
    // Blackens the strip's area up to x = 437, where the scroll arrows begin.
    canvas.FillRect({18, 473, 437, 574});
    FinishDeployment();
}

void TF_COMBAT::sbtAttackClick() {
    const TurnEnd end = PlayBattleTurn();
    // Settles before the result is tested, so the last turn's outcome is also on the field before
    // the window closes.
    show_.Settle();
    if (end != TurnEnd::BattleOver) return;
    if (Settings.ReleaseMode == 0 && CombatSetup.BattleResult >= BattleLost)
        ShowMessage("END OF BATTLE. G.Combat Result:" + std::to_string(CombatSetup.BattleResult));
    Close();
}

void TF_COMBAT::sbtSCRlevoClick() {
    // The check has to precede the decrement: DeployListScroll is a u8, and a step below 0 would
    // wrap to 255.
    if (!CanScrollDeployStripLeft(DeployListScroll)) return;
    PlaySoundEffect(ClickSound);
    ScrollDeployStrip(-1);
    --DeployListScroll;
    // The slide showed the strip as it was; it settles as the list has it now.
    DrawDeployStrip();
}

void TF_COMBAT::sbtSCRdesnoClick() {
    if (!CanScrollDeployStripRight(DeployListScroll)) return;
    PlaySoundEffect(ClickSound);
    ScrollDeployStrip(+1);
    ++DeployListScroll;
    DrawDeployStrip();
}

void TF_COMBAT::sbtHelpClick() {
    F_QHELP->Tag = QuickHelpBattlePage;
    F_QHELP->ShowModal();
}

void TF_COMBAT::BTkrajClick() {
    // Ends the battle without playing a turn. The sales and the write-back come before Close,
    // which leads to CloseBattle through FormClose.
    EnforceCapacityAfterBattle();
    WriteBackHeadquarters();
    Close();
}
