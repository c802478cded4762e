// The intro slideshow, which the released game never opens: four pictures
// with an advertising line each; a click or the button turns the page.
#pragma once

#include "core/game_records.h"
#include "platform/buttons.h"
#include "platform/form.h"
#include "platform/text_controls.h"

class TF_UVOD : public Form {
  public:
    TF_UVOD();

    Label lbTEXT;
    Button Button1;

    // The page shown, 1..4.
    u8 Page = 1;

    void Button1Click();

  protected:
    void FormActivate() override;
    void FormPaint() override;
    void FormClick() override;
    void FormClose() override;

  private:
    void DrawIntroPage(u8 page);
};

extern TF_UVOD* F_UVOD;
