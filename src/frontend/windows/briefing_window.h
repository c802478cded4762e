// The mission briefing.
#pragma once

#include "platform/form.h"
#include "platform/timer.h"

class TF_misija : public Form {
  public:
    TF_misija();

    // Opens the briefing's tutorial chapter while the briefing is visible.
    Timer Timer1{500};
};

extern TF_misija* F_misija;
