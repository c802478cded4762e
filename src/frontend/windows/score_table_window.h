// The score tables of the missions: one mission's ten best scores at a time,
// the list to pick another mission's table, the entry of a score just won and
// the way to the submission of the tables.
#pragma once

#include "platform/buttons.h"
#include "platform/form.h"
#include "platform/list_controls.h"
#include "platform/text_controls.h"

class TF_SKOR : public Form {
  public:
    TF_SKOR();

    ComboBox CBLISTA;
    Label lbImeSCENA;
    Label Label1, Label2; // "Score Table", black under red
    SpeedButton sbtSubmit;
    Button btClose, btMINIMIZE;

    void CBLISTAChange();
    void btCloseClick();
    void btMINIMIZEClick();
    void sbtSubmitClick();

  protected:
    void FormShow() override;
    void FormActivate() override;
    void FormPaint() override;
    void FormClose() override;

  private:
    void FillScoreTableList();
    void ShowScenarioTable(u8 scenario);
    void DrawScoreTable();
    // The score of a mission just won enters its table once per opening.
    bool scoreEntered_ = false;
};

extern TF_SKOR* F_SKOR;
