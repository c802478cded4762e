// The mission briefing: the mission's name, objective, time and briefing
// text on the left, the agency's units and stations on the right. Any click
// closes it; every paint reads the running game afresh.
#pragma once

#include "platform/form.h"
#include "platform/timer.h"

class TF_misija : public Form {
  public:
    TF_misija();

    // Opens the tutorial chapter on the briefing once; ends its own ticking outside the tutorial.
    Timer Timer1{*this, 500};

    void Timer1Timer();

  protected:
    void FormPaint() override;
    void FormClick() override;

  private:
    void DrawBriefingText();
    void DrawAgencyIntro();
    // Returns the y of the stations heading, below the last row of cards.
    int DrawAgencyUnits();
    void DrawAgencyStations(int top);
};

extern TF_misija* F_misija;
