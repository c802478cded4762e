// The end-of-mission screen: the agency's balance sheet, its stations and
// units, the enemy units it destroyed, the banks it robbed, and the score.
// Tag 0 at the end of a mission, 1 for the statistics during play.
#pragma once

#include "platform/buttons.h"
#include "platform/form.h"
#include "platform/text_controls.h"

class TF_pobeda : public Form {
  public:
    TF_pobeda();

    Label lbPOBEDA;
    SpeedButton sbtHelp;
    Button btMINIMIZE, btClose;

    void btCloseClick();
    void btMINIMIZEClick();
    void sbtHelpClick();

  protected:
    void FormActivate() override;
    void FormPaint() override;
    void FormClose() override;

  private:
    // Draws the whole page and sets MissionScore.
    void DrawMissionStatistics();
    void DrawBalanceSheet();
    void DrawStations();
    void DrawUnits();
    void DrawDestroyedUnits();
    void DrawRobbedBanks();
    void DrawScore();
    // One 25 x 25 picture cell: a unit type's picture, or a bank with its country.
    void DrawStatPicture(u16 x, u16 y, u16 id, u8 bankMode);
    // Text that ends at the right edge of the page.
    void TextAtRightEdge(int y, const std::string& text);
    void Line(int x0, int y, int x1);
};

extern TF_pobeda* F_pobeda;
