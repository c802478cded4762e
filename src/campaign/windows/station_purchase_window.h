// The purchase or improvement of a station: the five types side by side, the
// details of the chosen one, and the payment. Tag 0 when opened, 1 when a
// station was established or improved.
#pragma once

#include "platform/buttons.h"
#include "platform/form.h"
#include "platform/text_controls.h"

// The answer in Tag when a station was bought or improved.
constexpr i32 StationPurchased = 1;

class TF_BaKu : public Form {
  public:
    TF_BaKu();

    Label lbNaslov;
    Button btBUY, btCANCEL;

    // The type the details show and the button buys.
    u8 ChosenStationType = 1;

    void btBUYClick();
    void btCANCELClick();

  protected:
    void FormActivate() override;
    void FormPaint() override;
    void FormMouseDown(MouseButton button, u8 shift, int x, int y) override;

  private:
    void DrawStationTypePictures();
    void DrawStationDetails(u8 type);
    // A frame 3 pixels outside the picture of type: lime, or silver when off;
    // a type above 100 is type - 100 framed red.
    void DrawTypeFrame(u8 type, bool off);
};

extern TF_BaKu* F_BaKu;
