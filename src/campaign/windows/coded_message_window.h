// The coded message dialog of game events: the caller puts a message code and
// two parameters into GameState, opens the dialog modally and reads the
// answer from its Tag (1 YES, 2 NO, 0 OK).
#pragma once

#include "core/game_records.h"
#include "platform/buttons.h"
#include "platform/form.h"
#include "platform/text_controls.h"

class TF_PORraz : public Form {
  public:
    TF_PORraz();

    Label LB1, LB2, LB3, LB4, LB5, LB6;
    Button BT1, BT2, bt3;
    Memo Memo1; // the credit and thanks lists of the version box

    // Fills the lines of a message code.
    void ShowMessageDialogText(u8 code);
    void BT1Click();
    void BT2Click();
    void bt3Click();

  protected:
    void FormActivate() override;
    void FormPaint() override;
};

extern TF_PORraz* F_PORraz;
