// The journey screen: the destination's panel, the agency's station there,
// the distance and the flight time, and "TRAVEL". Tag in: the destination;
// out: 0 when "TRAVEL" was pressed, unchanged when the player cancelled with
// a click on the screen.
#pragma once

#include "platform/buttons.h"
#include "platform/form.h"
#include "platform/panel.h"

class TF_PUT : public Form {
  public:
    TF_PUT();

    SpeedButton sbtPUTUJ;
    Image imAVION;

    void sbtPUTUJClick();

  protected:
    void FormActivate() override;
    void FormPaint() override;
    void FormClick() override;

  private:
    void DrawDestination(u8 destination);
    void DrawFlightTime(u16 distance);
    // Text centred across the window at y.
    int CentredX(const std::string& text);
};

extern TF_PUT* F_PUT;
