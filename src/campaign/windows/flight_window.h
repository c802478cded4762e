// The flight window of a journey: the plane crossing the sky, the interceptor
// and "INTERCEPT!", the flight on or back. Tag = kind x 10 + stage.
#pragma once

#include "platform/bitmap.h"
#include "platform/form.h"
#include "platform/timer.h"

class TF_LET : public Form {
  public:
    TF_LET();

    // Starts the flight animation while the flight window is visible.
    Timer Timer1{*this, 50};

    void Timer1Timer();
    // Plays the flight of the kind and stage and closes the window.
    void AnimateFlight(u8 kind, u8 stage);

  protected:
    void FormActivate() override;
    void FormPaint() override;

  private:
    // Keeps the window area under the sprite, then draws the sprite there.
    void DrawPlaneFrame(int x, int y, int width, int height);
    // Puts the kept area back where the sprite was.
    void RestoreUnderPlane(int x, int y);
    void DrawInterceptor(int x);

    Bitmap sprite_, enemy_, underPlane_;
};

extern TF_LET* F_LET;
