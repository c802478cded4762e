// The submission of every local score table by mail, with a nick-name, an
// optional contact address and three comment lines; the player's own mail
// program shows the message for sending.
#pragma once

#include "frontend/score_submission.h"
#include "platform/buttons.h"
#include "platform/form.h"
#include "platform/list_controls.h"
#include "platform/text_controls.h"

#include <memory>
#include <vector>

class TFSUBMIT : public Form {
  public:
    TFSUBMIT();

    Edit edNAME, edMAIL, ED1, ED2, ED3;
    CheckBox CB1, CB2;
    ComboBox CBLISTA;
    Button btSEND, btCANCEL, btBACK;

    void btSENDClick();
    void btCANCELClick();
    void btBACKClick();

  protected:
    void FormActivate() override;
    void FormPaint() override;

  private:
    void FillSubmitTableList();
    void ClearSubmitForm();
    void AddCaption(const std::string& text, int left, int top, int height, Colour colour);
    std::vector<std::unique_ptr<Label>> captions_;
};

extern TFSUBMIT* FSUBMIT;

// Hands the mail a description asks for to the player's mail program; when
// that cannot be started, says so in an error box.
void SendMailViaMapi(const MailDescription& description);
