// The quick help pages.
#pragma once

#include "platform/form.h"

class TF_QHELP : public Form {
  public:
    TF_QHELP();
};

extern TF_QHELP* F_QHELP;
