// The quick help: one full-window help picture for the screen whose help
// button opened it (the page in Tag), and a way on to the full help page.
#pragma once

#include "platform/buttons.h"
#include "platform/form.h"
#include "platform/panel.h"

class TF_QHELP : public Form {
  public:
    TF_QHELP();

    SpeedButton sbtMoreHelp;
    Image Image1;

    void sbtMoreHelpClick();
    void Image1Click();

  protected:
    void FormActivate() override;
    void FormPaint() override;
    void FormClick() override;
};

extern TF_QHELP* F_QHELP;
