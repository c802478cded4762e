/*
 * Puts an encounter or a planned action to the player and hands the answer back through Tag. On
 * activation Tag selects one of two faces: a briefing is painted straight onto the canvas and
 * answered with two flat buttons, while an encounter fills five labels and offers fight, decline
 * or OK. Fight and decline set EncounterDialogMode to 2 or 3 and repaint, and painting runs the
 * same step again, so both steps have to tolerate repetition. The result text then stays up until
 * a click on the form or a label closes it.
 */
#include "combat/windows/encounter_window.h"

#include "combat/encounter_decline.h"
#include "combat/encounter_dialog_text.h"
#include "core/combat_setup.h"
#include "core/sound_effects.h"
#include "platform/bitmap.h"
#include "platform/canvas_helpers.h"
#include "platform/dialogs.h"

TF_poruka* F_poruka = nullptr;

TF_poruka::TF_poruka()
    : Form({"TF_poruka", "F_poruka", FormKind::Dialog, 356, 240}), LB1(*this), LB2(*this), LB3(*this),
      LB4(*this), lb5(*this), bt1(*this, "YES"), bt2(*this, "NO"), BT3(*this, "OK"),
      sbtYesExtra(*this, "Yes"), sbtNoExtra(*this, "No") {
    // Rows start at 28 and step by 27, giving 28, 55, 82, 109 and 136; the last label ends at 154,
    // above the buttons at 190.
    int top = 28;
    for (Label* line : {&LB1, &LB2, &LB3, &LB4, &lb5}) {
        line->SetBounds(5, top, 345, 18);
        line->SetFont(FontOf("Arial", ScaledFontSize(10), fsBold, Black));
        line->SetTransparent(true);
        line->SetAlignment(Alignment::Center);
        // A click on a label has to act like a click on the bare form, which goes through
        // FormClick to the same handler.
        line->OnClick = [this] { CloseEncounterDialog(); };
        top += 27;
    }
    bt1.SetBounds(40, 190, 73, 33);
    bt2.SetBounds(243, 190, 73, 33);
    BT3.SetBounds(145, 190, 65, 33);
    bt1.OnClick = [this] { bt1Click(); };
    bt2.OnClick = [this] { bt2Click(); };
    BT3.OnClick = [this] { BT3Click(); };
    GameFont answerFont;
    answerFont.Name = "Arial";
    answerFont.Size = 10;
    answerFont.Style = fsBold;
    answerFont.Color = Yellow;
    sbtYesExtra.SetBounds(8, 200, 60, 30);
    sbtNoExtra.SetBounds(288, 200, 60, 30);
    for (SpeedButton* answer : {&sbtYesExtra, &sbtNoExtra}) {
        answer->SetFlat(true);
        answer->SetFont(answerFont);
        answer->SetVisible(false);
    }
    sbtYesExtra.OnClick = [this] { sbtYesExtraClick(); };
    sbtNoExtra.OnClick = [this] { sbtNoExtraClick(); };
}

bool TF_poruka::Briefing() const {
    return IsMissionBriefingTag(Tag);
}

void TF_poruka::FormActivate() {
    // Five empty captions clear the labels, so that text of an earlier encounter does not show
    // over a painted briefing.
    PutLines({});
    for (Control* control : std::initializer_list<Control*>{&bt1, &bt2, &sbtYesExtra, &sbtNoExtra})
        control->SetVisible(false);
    if (Briefing()) {
        BT3.SetVisible(false);
        for (SpeedButton* answer : {&sbtYesExtra, &sbtNoExtra}) {
            answer->SetVisible(true);
            answer->SetEnabled(true);
        }
        return;
    }
    // The form can be activated again, so the answer state starts afresh; a leftover
    // CloseWithDeclined would report 100 for an encounter that was fought.
    CloseWithDeclined = false;
    EncounterDialogMode = 1;
    BuildEncounterQuestion();
    NoUnitsWarned = false;
    SetEncounterLabelColours();
}

void TF_poruka::BuildEncounterQuestion() {
    // Declining shrinks LB4 to size 7, so the size is restored before a new question is shown.
    for (Label* line : {&LB1, &LB2, &LB3, &LB4, &lb5}) {
        GameFont font = line->Font();
        font.Size = ScaledFontSize(10);
        line->SetFont(font);
    }
    // The leading :: picks the free function; without it the name would resolve to this member,
    // which returns nothing.
    const EncounterQuestion question = ::BuildEncounterQuestion();
    bt1.SetCaption(question.FightCaption);
    bt2.SetCaption(question.DeclineCaption);
    bt1.SetVisible(!question.OkOnly);
    bt2.SetVisible(!question.OkOnly);
    // The tutorial's encounters are all fought.
    bt2.SetEnabled(GameState.TutorialActive == 0);
    BT3.SetCaption("OK");
    BT3.SetVisible(question.OkOnly);
    PutLines(question.Lines);
}

void TF_poruka::SetEncounterLabelColours() {
    const Colour colour = EncounterLinesYellow(CombatSetup.Event) ? Yellow : Black;
    for (Label* line : {&LB1, &LB2, &LB3, &LB4, &lb5}) {
        GameFont font = line->Font();
        font.Color = colour;
        line->SetFont(font);
    }
}

void TF_poruka::PutLines(const std::array<std::string, 5>& lines) {
    Label* labels[] = {&LB1, &LB2, &LB3, &LB4, &lb5};
    for (std::size_t i = 0; i < lines.size(); ++i) labels[i]->SetCaption(lines[i]);
}

void TF_poruka::FormPaint() {
    if (Briefing()) {
        // A tag of 3045 splits into action 3 and, in DrawMissionBriefing, country 45.
        const u8 action = static_cast<u8>(Tag / 1000);
        DrawEncounterPicture(action);
        DrawMissionBriefing(action);
        return;
    }
    DrawEncounterPicture(CombatSetup.CombatCategory);
    // A repaint repeats the step of the chosen mode, which sets the same captions and hidden
    // buttons again.
    if (EncounterDialogMode == 2) ShowFightChosen();
    if (EncounterDialogMode == 3) ApplyEncounterDeclined();
}

void TF_poruka::DrawEncounterPicture(int key) {
    ::Canvas& canvas = Canvas();
    Bitmap picture;
    picture.LoadFromGameFile(EncounterPictureFile(key));
    canvas.Draw(0, 0, picture);
    const int w = ClientWidth(), h = ClientHeight();
    canvas.Brush.Style = BrushStyle::Solid;
    canvas.Brush.Color = Black;
    // The frame goes on after the picture, which would otherwise cover it: one pixel at the left
    // and top, three at the right and bottom.
    canvas.FillRect({0, 0, 1, h});
    canvas.FillRect({0, 0, w, 1});
    canvas.FillRect({0, h - 3, w, h});
    canvas.FillRect({w - 3, 0, w, h});
}

void TF_poruka::DrawMissionBriefing(u8 action) {
    ::Canvas& canvas = Canvas();
    const std::array<std::string, 7> lines = MissionBriefingLines(action, static_cast<u8>(Tag % 1000));
    const int top = action == CoupAction ? 90 : 100;
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.Font.Name = "Arial";
    canvas.Font.Style = fsBold;
    for (int k = 1; k <= 7; ++k) {
        canvas.Font.Size = k <= 2 ? 11 : 10;
        const int y = k == 1 ? 12 : k == 2 ? 27 : top + 17 + 15 * (k - 2);
        canvas.Font.Color = Black;
        // The black copy one pixel right and down is a shadow, so the yellow text must be drawn
        // second.
        canvas.TextOut(8, y + 1, lines[k - 1]);
        canvas.Font.Color = Yellow;
        canvas.TextOut(7, y, lines[k - 1]);
    }
}

void TF_poruka::bt1Click() {
    PlaySoundEffect(ClickSound);
    ShowFightChosen();
    Repaint();
}

void TF_poruka::bt2Click() {
    PlaySoundEffect(ClickSound);
    ApplyEncounterDeclined();
    Repaint();
}

void TF_poruka::ShowFightChosen() {
    if (!NoUnitsWarned && CombatSetup.DeployableCount == 0) {
        // Set before asking, so the question comes at most once per activation and the repaint in
        // mode 2 does not raise it again. A No leaves the mode and both buttons as they were.
        NoUnitsWarned = true;
        if (!AskYesNo(NoUnitsWarningText())) return;
        HideDeployControls();
    }
    EncounterDialogMode = 2;
    PutLines(FightChosenLines());
    bt1.SetVisible(false);
    bt2.SetVisible(false);
}

void TF_poruka::ApplyEncounterDeclined() {
    EncounterDialogMode = 3;
    bt1.SetVisible(false);
    bt2.SetVisible(false);
    // Tag itself waits until the dialog closes, because painting and closing clicks still read it
    // through Briefing().
    CloseWithDeclined = true;
    // The payment, the group's move and the aftermath happen once.
    ::ApplyEncounterDeclined();
    GameFont small = LB4.Font();
    small.Size = ScaledFontSize(7);
    LB4.SetFont(small);
    PutLines(DeclinedLines());
}

void TF_poruka::BT3Click() {
    if (CombatSetup.DeployableCount == 0) {
        ShowMessage("You don`t have any units for this type of combat.");
        HideDeployControls();
    }
    Close();
}

void TF_poruka::HideDeployControls() {
    // Calling an empty std::function throws, so an unset callback is skipped.
    if (ShowDeployControls) ShowDeployControls(false);
}

void TF_poruka::FormClick() {
    CloseEncounterDialog();
}

void TF_poruka::CloseEncounterDialog() {
    // A briefing is answered with its own Yes and No only.
    if (Briefing()) return;
    // While fight or decline is still on offer, a stray click must not close the dialog without an
    // answer.
    if (bt1.Visible() || bt2.Visible()) return;
    if (CloseWithDeclined) Tag = 100;
    Close();
}

void TF_poruka::sbtYesExtraClick() {
    // This overwrites the action and country held in Tag, so an opener that needs them afterwards
    // must keep its own copy.
    Tag = 2;
    Close();
}

void TF_poruka::sbtNoExtraClick() {
    Tag = 1;
    Close();
}
