// The mission selection: the list of missions and the chosen mission's details.
#pragma once

#include "core/scenario_record.h"
#include "platform/bitmap.h"
#include "platform/buttons.h"
#include "platform/column_grid.h"
#include "platform/form.h"
#include "platform/text_controls.h"

class TF_SCEN : public Form {
  public:
    TF_SCEN();

    Label lbSelScenSenka, lbSelect; // the heading over its black shadow
    DataGrid DGsc1;
    Button btSELECT, btMINIMIZE;

    // The row whose details are shown.
    u8 SelectedMissionRow = 1;
    // The details panel is composed here, then drawn at its place on the window.
    Bitmap MissionDetailsBitmap;

    void DGsc1SelectCell(int row);
    void btSELECTClick();
    void btMINIMIZEClick();

  protected:
    void FormActivate() override;
    void FormPaint() override;
    void FormClose() override;

  private:
    void FillMissionGrid();
    void DrawMissionDetails(u8 row);
    void DrawStartingUnits(const ScenarioRecord& scenario);
    void DrawStartingStations(const ScenarioRecord& scenario);
    void DrawWorldLines(const ScenarioRecord& scenario);
};

extern TF_SCEN* F_SCEN;
