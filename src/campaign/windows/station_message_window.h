// A message window for stations that the released game never shows: the
// agency's end or a destroyed station, read from its Tag.
#pragma once

#include "platform/form.h"
#include "platform/text_controls.h"

class TF_POR_ost : public Form {
  public:
    TF_POR_ost();

    Label LB1, LB2;

  protected:
    void FormShow() override;
    void FormClick() override;
};

extern TF_POR_ost* F_POR_ost;
