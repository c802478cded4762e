// The profit of a sale shown as piles of banknotes; any click closes it, and
// so does every tick of its timer.
#pragma once

#include "platform/form.h"
#include "platform/timer.h"

struct BanknotePile;

class TF_DOLAR : public Form {
  public:
    TF_DOLAR();

    // Closes the profit window at every tick.
    Timer Timer1{*this, 7000};

    void Timer1Timer();

  protected:
    void FormPaint() override;
    void FormClick() override;

  private:
    void AnimateBanknotes();
    void DrawPile(const BanknotePile& pile, int spacing, int top);
};

extern TF_DOLAR* F_DOLAR;
