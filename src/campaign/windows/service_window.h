// A developer screen of the campaign: the catalogue, the types the markets
// trade by origin and the current market with its prices.
#pragma once

#include "platform/form.h"
#include "platform/list_controls.h"

class TF2_SERVIS : public Form {
  public:
    TF2_SERVIS();

    ListBox ListBox1, ListBox2, ListBox3, ListBox4, ListBox5;

  protected:
    void FormActivate() override;
};

extern TF2_SERVIS* F2_SERVIS;
