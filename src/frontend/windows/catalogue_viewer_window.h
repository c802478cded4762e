// The developer catalogue viewer: the pictured types of a category as
// tiles with number, name and price, chosen by its buttons.
#pragma once

#include "core/game_records.h"
#include "platform/buttons.h"
#include "platform/form.h"

class TF_ALL : public Form {
  public:
    TF_ALL();

    Button btArmy, btAir, btSec, btLaw, btPol, btBIO, BTspy;
    // In the layout without a handler.
    Button btKri, btVOJ, Button1;

    // What is shown: a catalogue category and a subcategory, 0 for all.
    u8 ShownCategory = 5;
    u8 ShownSubcategory = 2;

    // Chooses what to show and draws it at once.
    void Select(u8 category, u8 subcategory);

  protected:
    void FormActivate() override;
    void FormPaint() override;

  private:
    void DrawCatalogueTiles(u8 category, u8 subcategory);
};

extern TF_ALL* F_ALL;
