// The station in the current country: its type, profit and strengths, the
// units posted there, and the transfer of units between the escort and the
// station. The hub runs InitStationScreen before it opens the screen modally.
#pragma once

#include "campaign/station_screen_rules.h"
#include "platform/buttons.h"
#include "platform/form.h"
#include "platform/panel.h"
#include "platform/timer.h"

class TF_BAZA : public Form {
  public:
    TF_BAZA();

    Panel Pn2;
    Image Im2; // the station's slots
    Panel pn0;
    Image im0;
    Panel Pn1;
    Image IM1; // the escort column, moved by scrolling
    Button BTgore, BTdole;
    Panel pnTRANS;
    Image imTRANSram;
    Image IMtrans; // the selected unit's cards
    Button btMOVE;
    SpeedButton sbtTransferUnits, sbtImproveBase, sbtClose, sbtQhelp;
    Button btMINIMIZE;

    // Opens the station screen's tutorial chapter while it is visible.
    Timer Timer1{*this, 2000};

    // The shown station and the two slot lists, rebuilt by InitStationScreen.
    StationScreenState Screen;

    // Captures the current country's station and lists the units of the
    // escort and of the station; the transfer panels are hidden again.
    void InitStationScreen();
    void LayoutStationScreen();

    void IM1MouseDown(int x, int y);
    void Im2MouseDown(int x, int y);
    void BTgoreClick();
    void BTdoleClick();
    void btMOVEClick();
    void sbtTransferUnitsClick();
    void sbtImproveBaseClick();
    void sbtCloseClick();
    void sbtQhelpClick();
    void btMINIMIZEClick();
    void Timer1Timer();

  protected:
    // The hub's InitStationScreen again: the screen never shows stale lists.
    void FormShow() override;
    void FormActivate() override;
    void FormPaint() override;

  private:
    void DrawStationPanel();
    void DrawUnitSlots();
    // An empty slot on the escort column (picture 1) or the station (2):
    // blue, or grey where the station cannot use it.
    void DrawSlotFrame(u16 x, u16 y, u8 picture, bool grey);
    void DrawSelectionFrame(u8 picture, u8 slot, Colour colour);
    void DrawSelectedFrames();
    void ShowStationUnitDetails(u16 unit);
    void SelectEscortSlot(u8 k);
    void SelectStationSlot(u8 k);
    void DeselectEscortSlot(u8 k);
    void DeselectStationSlot(u8 k);
    void ClearTransferPanel();
    void FillGrey(Image& image);
    void ScrollEscortColumn(int direction);
};

extern TF_BAZA* F_BAZA;
