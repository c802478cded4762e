// The submission of the score tables by mail.
#pragma once

#include "platform/form.h"

class TFSUBMIT : public Form {
  public:
    TFSUBMIT();
};

extern TFSUBMIT* FSUBMIT;
