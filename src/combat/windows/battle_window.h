// The tactical battle screen: the encounter dialog over it first, then the
// deployment of the agency's units from the strip below the field, then the
// turns of the fight, one per click on "FIGHT".
#pragma once

#include "combat/battle_grid.h"
#include "combat/guarded_observer.h"
#include "combat/windows/battle_show.h"
#include "platform/bitmap.h"
#include "platform/buttons.h"
#include "platform/error_reports.h"
#include "platform/form.h"
#include "platform/text_controls.h"
#include "platform/timer.h"

class TF_COMBAT : public Form {
  public:
    TF_COMBAT();

    Label lbTURN, lbDeployNatpis, lbWHOISnatpis, lbFINISH;
    SpeedButton sbtAttack, sbtKrajDeploy, sbtSCRlevo, sbtSCRdesno, sbtHelp;
    Button BTkraj; // developer only
    // Opens the encounter dialog once per opening of the battle window.
    Timer startTIMER{*this, 1000};

    void startTIMERTimer();
    void sbtKrajDeployClick();
    void sbtAttackClick();
    void sbtSCRlevoClick();
    void sbtSCRdesnoClick();
    void sbtHelpClick();
    void BTkrajClick();

    // The strip's controls shown, "FIGHT" hidden; or the reverse.
    void ShowDeployControls(bool show);

    // The window's state between events.
    u8 DeployListScroll = 0;    // entries scrolled past
    u16 DraggedDeployIndex = 0; // AgencyUnits slot of the strip card being dragged
    u8 DragActive = 0;
    ScreenPoint DragMarker{850, 100}; // centre of the marker last drawn
    BattleField PickedField;          // picked in the fighting phase
    u8 HoveredField = 0;              // HoverCode of the field shown in the info panel
    u8 EncounterDialogShown = 0;
    u8 FieldBackgroundsTaken = 0;
    // [0] the strip buffer, [1..18] the clean background of each field.
    BoundedArray<Bitmap, 0, 18> CellBitmaps;

  protected:
    void FormActivate() override;
    void FormPaint() override;
    void FormClose() override;
    void FormMouseDown(MouseButton button, u8 shift, int x, int y) override;
    void FormMouseMove(u8 shift, int x, int y) override;
    void FormMouseUp(MouseButton button, u8 shift, int x, int y) override;

  private:
    // battle_paint.cpp
    void LayoutBattleGrid();
    void DrawColumnOutline(int x, int y, int direction);
    void CaptureCellBackgrounds();
    void DrawCombatTitle();
    // battle_deployment_view.cpp
    void DrawDeployStrip();
    void DrawStripSlot(::Canvas& canvas, int x, int y, int entry);
    void ScrollDeployStrip(int direction);
    void ToggleDragMarker(ScreenPoint centre);
    void DropDeployedUnit(int x, int y);
    void PickField(int x, int y);
    void DropPickedField(int x, int y);
    void HoverAt(int x, int y);

    BattleShow show_{*this};
    // A picture that fails to draw is named once; the turn goes on to its end.
    GuardedObserver guarded_{show_,
                             [](const std::string& message) { ReportPaintFailureOnce(message, message); }};
    BattleObserver* previousObserver_ = nullptr;
};

extern TF_COMBAT* F_COMBAT;
