// The list of the agency's stations worldwide: type, country, daily profit,
// strengths and the units posted at each.
#pragma once

#include "platform/buttons.h"
#include "platform/form.h"

class TF_Baza3 : public Form {
  public:
    TF_Baza3();

    Button btClose, btMINIMIZE;

    void btCloseClick();
    void btMINIMIZEClick();

  protected:
    void FormPaint() override;

  private:
    void DrawWorldwideStations();
};

extern TF_Baza3* F_Baza3;
