// The daily report of the day cycle: the stations' profit for the days
// passed (credited once when the report opens), the day's world news, the
// enemy movements the stations saw and the mission objective. Tag in: the
// number of days passed. A click closes it.
#pragma once

#include "platform/buttons.h"
#include "platform/form.h"

class TF_noviDan : public Form {
  public:
    TF_noviDan();

    // A developer control, hidden in the release game.
    Button btCLose;

    void btCLoseClick();

  protected:
    void FormShow() override;
    void FormActivate() override;
    void FormPaint() override;
    void FormClick() override;

  private:
    void DrawObjective();
    void DrawStationProfits();
    void DrawWorldNews();
    void DrawEnemyActivity(int rowHeight);

    // Set when the report is shown, cleared once the profit is credited.
    bool profitToCredit_ = false;
};

extern TF_noviDan* F_noviDan;
