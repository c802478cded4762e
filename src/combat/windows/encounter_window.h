// The encounter dialog: five lines over a picture that tell the situation,
// the choice to fight or to decline (pay, run away, let the enemy go, call
// the action off), or only an OK where the enemy leaves none. Before a
// coup, an espionage or a political elimination it briefs the action and
// asks Yes or No instead.
//
// Tag in: 1 from the battle window; action x 1000 + country before an action.
// Tag out: 100 after the encounter was declined; 2 Yes / 1 No after a briefing.
#pragma once

#include "core/game_records.h"
#include "platform/buttons.h"
#include "platform/form.h"
#include "platform/text_controls.h"

#include <functional>

class TF_poruka : public Form {
  public:
    TF_poruka();

    Label LB1, LB2, LB3, LB4, lb5;
    Button bt1, bt2, BT3;
    SpeedButton sbtYesExtra, sbtNoExtra;

    // 1 the question, 2 the player chose to fight, 3 the player declined.
    u8 EncounterDialogMode = 1;
    // The closing click answers Tag 100.
    bool CloseWithDeclined = false;
    // The no-units warning was given for this encounter.
    bool NoUnitsWarned = false;

    // The battle window's switch between its deployment controls and FIGHT,
    // set by the battle window; the dialog hides the deployment when the
    // player fights with no unit that may take part.
    std::function<void(bool show)> ShowDeployControls;

    void bt1Click();
    void bt2Click();
    void BT3Click();
    void sbtYesExtraClick();
    void sbtNoExtraClick();

  protected:
    void FormActivate() override;
    void FormPaint() override;
    void FormClick() override;

  private:
    void BuildEncounterQuestion();
    void SetEncounterLabelColours();
    void ShowFightChosen();
    void ApplyEncounterDeclined();
    void CloseEncounterDialog();
    void DrawEncounterPicture(int key);
    void DrawMissionBriefing(u8 action);
    void PutLines(const std::array<std::string, 5>& lines);
    void HideDeployControls();
    bool Briefing() const;
};

extern TF_poruka* F_poruka;
