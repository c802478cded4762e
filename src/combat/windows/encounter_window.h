// The encounter dialog: the situation, fight or decline.
#pragma once

#include "platform/form.h"

class TF_poruka : public Form {
  public:
    TF_poruka();
};

extern TF_poruka* F_poruka;
