// The developer log of the day's enemy moves and news.
#pragma once

#include "platform/form.h"
#include "platform/list_controls.h"

class TF_NEWS : public Form {
  public:
    TF_NEWS();

    ListBox ListBox1; // the enemy groups' moves
    ListBox ListBox2; // the political changes

  protected:
    void FormActivate() override;
};

extern TF_NEWS* F_NEWS;
