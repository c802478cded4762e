// The confirmation of a unit bought for the agency on the market: the unit's
// cards, its name and the local price. Tag brings the catalogue number and
// takes back the new agency slot, 0 when nothing was bought.
#pragma once

#include "platform/buttons.h"
#include "platform/form.h"
#include "platform/text_controls.h"

class TF_kupisebi : public Form {
  public:
    TF_kupisebi();

    Label lb01, LB02, LB03, Label1;
    Button btKUPI, btCancel;

    void btKUPIClick();
    void btCancelClick();

  protected:
    void FormActivate() override;
    void FormPaint() override;
    void FormClick() override;

  private:
    void DrawPurchaseCards();
};

extern TF_kupisebi* F_kupisebi;
