// The developer log of the day's news and enemy moves.
#pragma once

#include "platform/form.h"

class TF_NEWS : public Form {
  public:
    TF_NEWS();
};

extern TF_NEWS* F_NEWS;
