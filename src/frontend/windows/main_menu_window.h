// The main menu, the application's main window: New Game, Load Game, the score tables and Exit.
#pragma once

#include "platform/form.h"

class TF_MENI : public Form {
  public:
    TF_MENI();
};

extern TF_MENI* F_MENI;
