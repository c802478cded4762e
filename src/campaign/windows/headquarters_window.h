// The developer world statistics (Tag 1: the agency's units by kind and
// every country's standing) and the tender list (Tag 2).
#pragma once

#include "platform/buttons.h"
#include "platform/form.h"
#include "platform/list_controls.h"

class TF_HQ : public Form {
  public:
    TF_HQ();

    ListBox lbTENDER;
    Button btNOVITENDER, BTobrisisve;

    // Where the statistics draw the units' boxes.
    static constexpr int BoxTop = 400, BoxWidth = 70, BoxPitch = 72, BoxLeft = 4;
    static constexpr int PositionTop = 414, PositionPitch = 12;

  protected:
    void FormActivate() override;
    void FormPaint() override;
    void FormMouseDown(MouseButton button, u8 shift, int x, int y) override;

  private:
    void DrawStatBoxes();
    void DrawWorldStatusTable();
    void ListTenderLines();
    void btNOVITENDERClick();
    void BTobrisisveClick();

    u8 shownSlot_ = 0; // the unit whose card the last click showed
};

extern TF_HQ* F_HQ;
