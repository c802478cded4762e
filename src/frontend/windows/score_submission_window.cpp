/*
 * Lays out the score submission form, gathers its five text fields into a mail description and
 * passes the mail read from it to the mail service. The input controls are members, while the
 * captions are created one by one and owned by captions_. Activation refills the table list and
 * painting draws the background picture. Sending hands over only the text fields; the check boxes
 * and the list are not read.
 */
#include "frontend/windows/score_submission_window.h"

#include "core/colours.h"
#include "frontend/score_table_rules.h"
#include "frontend/windows/pixel_fonts.h"
#include "platform/bitmap.h"
#include "platform/dialogs.h"
#include "platform/mail_service.h"

TFSUBMIT* FSUBMIT = nullptr;

namespace {} // namespace

// Reads the description back into recipients, subject, body and attachments before composing.
// Nothing is returned: a failure shows up only in the callback's error box, so the caller cannot
// tell the outcome.
void SendMailViaMapi(const MailDescription& description) {
    const ScoreMail mail = ReadMailDescription(description);
    Mail().Compose({mail.Recipients, mail.Subject, mail.Body, mail.Attachments},
                   [] { ShowMessageBox("Error while trying to send email", "Error", MessageKind::Error); });
}

TFSUBMIT::TFSUBMIT()
    : Form({"TFSUBMIT", "FSUBMIT", FormKind::FullScreen, 790, 532}), edNAME(*this), edMAIL(*this), ED1(*this),
      ED2(*this), ED3(*this), CB1(*this, "ALL MISSION SCORE TABLES"), CB2(*this, "ONE MISSION SCORE TABLE"),
      CBLISTA(*this), btSEND(*this, "SEND (VIA E-MAIL)"), btCANCEL(*this, "CLEAR"), btBACK(*this, "BACK") {
    AddCaption("SCORE SUBMISSION", 270, 8, 24, Navy);
    AddCaption("to the", 370, 36, 16, Navy);
    AddCaption("Karvossa web pages: www.karvossa.example", 250, 56, 16, Navy);

    AddCaption("Enter your nick-name", 40, 98, 14, Blue);
    edNAME.SetBounds(40, 116, 200, 21);
    AddCaption("This name will appear on KRVS web score page", 256, 119, 12, Blue);
    AddCaption("Enter your contact e-mail (optional)", 40, 148, 14, Blue);
    edMAIL.SetBounds(40, 166, 200, 21);
    AddCaption("If you want to contact with other players", 256, 169, 12, Blue);

    AddCaption("Submit:", 40, 198, 14, Blue);
    AddCaption("Choose the score table you want to send", 300, 198, 12, Blue);
    CB1.SetBounds(40, 216, 250, 17);
    CB2.SetBounds(40, 238, 250, 17);
    CBLISTA.SetBounds(300, 236, 233, 21);
    CB1.SetChecked(true);
    // Only sending all tables is possible.
    CB1.SetEnabled(false);
    CB2.SetEnabled(false);
    CBLISTA.SetEnabled(false);

    AddCaption("Add comment:", 40, 272, 14, Blue);
    AddCaption("Comment regarding the score or the game", 150, 274, 12, Blue);
    ED1.SetBounds(40, 290, 500, 21);
    ED2.SetBounds(40, 315, 500, 21);
    ED3.SetBounds(40, 340, 500, 21);

    btSEND.SetBounds(40, 384, 160, 30);
    btSEND.OnClick = [this] { btSENDClick(); };
    btCANCEL.SetBounds(216, 384, 100, 30);
    btCANCEL.OnClick = [this] { btCANCELClick(); };
    btBACK.SetBounds(332, 384, 100, 30);
    btBACK.OnClick = [this] { btBACKClick(); };

    AddCaption("KRVS team will check your score and", 470, 386, 14, Navy);
    AddCaption("publish your results on KRVS web pages", 470, 404, 14, Navy);
    AddCaption(" Problems with sending mail? Check if your e-mail program client has turned on option "
               "(Tools/Options/) Make OE my default single mapi client ",
               4, 500, 10, Blue);
    // The window's own font: Arial bold.
    for (Control* control : std::initializer_list<Control*>{&edNAME, &edMAIL, &ED1, &ED2, &ED3, &CB1, &CB2,
                                                            &CBLISTA, &btSEND, &btCANCEL, &btBACK})
        control->SetFont(ArialPixels(12, fsBold, RGB(0, 0, 0)));
}

// Makes a bold Arial label whose box starts 4 pixels taller than its font, so a height of 24 gives
// 28. The width of 10 is the same for every text and is not measured from it.
void TFSUBMIT::AddCaption(const std::string& text, int left, int top, int height, Colour colour) {
    auto label = std::make_unique<Label>(*this, text);
    label->SetFont(ArialPixels(height, fsBold, colour));
    label->SetTransparent(true);
    label->SetBounds(left, top, 10, height + 4);
    label->SetAutoSize(true);
    // The vector keeps the label alive; without this the label would be destroyed on return.
    // Growing the vector moves the pointers only, so the labels keep their addresses.
    captions_.push_back(std::move(label));
}

void TFSUBMIT::FormActivate() {
    FillSubmitTableList();
    // Selects the first entry, which must wait until the list has been filled.
    CBLISTA.SetItemIndex(0);
}

void TFSUBMIT::FillSubmitTableList() {
    // Emptied first because this runs at each activation; otherwise the entries would be added
    // again below the old ones.
    CBLISTA.Clear();
    for (const std::string& entry : ScoreTableListEntries()) CBLISTA.AddItem(entry);
}

void TFSUBMIT::FormPaint() {
    Bitmap background;
    background.LoadFromGameFile("\\SLI\\SCR\\cupa.JPG");
    Canvas().Draw(0, 0, background);
}

void TFSUBMIT::btSENDClick() {
    // The fields go by position: nick-name, contact address, then the three comment lines from top
    // to bottom. The form keeps its text afterwards.
    SendMailViaMapi(
        BuildScoreMailDescription({edNAME.Text(), edMAIL.Text(), ED1.Text(), ED2.Text(), ED3.Text()}));
}

// The button reads CLEAR: it resets the form and leaves the window open; btBACK is the one that
// closes it.
void TFSUBMIT::btCANCELClick() {
    ClearSubmitForm();
}

void TFSUBMIT::ClearSubmitForm() {
    for (Edit* edit : {&edNAME, &edMAIL, &ED1, &ED2, &ED3}) edit->SetText("");
    CB1.SetChecked(true);
    CB2.SetChecked(true);
}

void TFSUBMIT::btBACKClick() {
    Close();
}
