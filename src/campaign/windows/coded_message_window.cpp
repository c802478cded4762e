/*
 * Shows one of the game's coded messages and records which button was pressed. The constructor
 * places the controls once; each activation then resets them, reads the code from GameState and
 * fills the lines. A code is either a YES/NO question or a notice with a single OK button. The
 * click handlers store the answer in Tag before closing, so the caller can read it once the modal
 * call returns.
 */
#include "campaign/windows/coded_message_window.h"

#include "campaign/coded_message_rules.h"
#include "campaign/windows/side_panels.h"
#include "core/sound_effects.h"
#include "platform/bitmap.h"

#include <sstream>

TF_PORraz* F_PORraz = nullptr;

namespace {
void PlaceLine(Label& label, int left, int top, int width, int height) {
    GameFont font;
    font.Name = "Arial";
    font.PixelHeight = 12;
    font.Style = fsBold;
    label.SetFont(font);
    label.SetTransparent(true);
    label.SetAlignment(Alignment::Center);
    label.SetBounds(left, top, width, height);
}
} // namespace

TF_PORraz::TF_PORraz()
    : Form({"TF_PORraz", "F_PORraz", FormKind::Dialog, 364, 253}), LB1(*this), LB2(*this), LB3(*this),
      LB4(*this), LB5(*this), LB6(*this), BT1(*this), BT2(*this), bt3(*this, "OK"), Memo1(*this) {
    PlaceLine(LB1, 56, 35, 241, 15);
    PlaceLine(LB2, 52, 60, 249, 15);
    PlaceLine(LB3, 52, 87, 249, 15);
    PlaceLine(LB4, 52, 114, 249, 15);
    PlaceLine(LB5, 52, 139, 249, 15);
    PlaceLine(LB6, 52, 235, 249, 13);
    BT1.SetBounds(48, 194, 57, 33);
    BT2.SetBounds(247, 194, 57, 33);
    bt3.SetBounds(149, 194, 57, 33);
    BT1.OnClick = [this] { BT1Click(); };
    BT2.OnClick = [this] { BT2Click(); };
    bt3.OnClick = [this] { bt3Click(); };

    // The memo covers the height from 134 to 186 and so lies over LB5 at 139, which is why
    // FormActivate shows it for the version box alone.
    Memo1.SetBounds(88, 134, 179, 52);
    Memo1.SetColor(RGB(128, 128, 128));
    GameFont memoFont;
    memoFont.Name = "Arial";
    Memo1.SetFont(memoFont);
    Memo1.SetReadOnly(true);
    std::istringstream credits(VersionBoxCredits());
    for (std::string line; std::getline(credits, line);) {
        // Splitting at line feeds leaves a carriage return at the end of each line of CR LF text;
        // it is dropped so that it does not reach the memo.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        Memo1.AddLine(line);
    }
}

void TF_PORraz::FormActivate() {
    // The low byte alone selects the message, so a code of 0x105 would show message 5.
    const u8 code = static_cast<u8>(GameState.MessageCode & 0xFF);
    Memo1.SetVisible(code == MessageVersionBox);
    // The answer starts as OK on each activation. bt3Click relies on this, as it closes without
    // setting Tag, and an answer from an earlier message cannot linger.
    Tag = MessageAnswerOk;
    for (Label* line : {&LB1, &LB2, &LB3, &LB4, &LB5, &LB6}) line->SetCaption("");
    BT1.SetCaption("YES");
    BT1.SetVisible(true);
    BT2.SetCaption("NO");
    BT2.SetVisible(true);
    bt3.SetVisible(false);
    bt3.SetCaption("OK");
    ShowMessageDialogText(code);
    if (!CodedMessageFor(code).YesNo) {
        BT1.SetVisible(false);
        BT2.SetVisible(false);
        bt3.SetVisible(true);
    }
}

void TF_PORraz::ShowMessageDialogText(u8 code) {
    const CodedMessage message = CodedMessageFor(code);
    Label* lines[] = {&LB1, &LB2, &LB3, &LB4, &LB5};
    // Five lines are filled from the message; LB6 keeps the empty caption FormActivate gave it.
    for (int i = 0; i < 5; ++i) lines[i]->SetCaption(message.Lines[i]);
}

void TF_PORraz::FormPaint() {
    Bitmap background;
    background.LoadFromGameFile("\\SLI\\SCR\\FULL\\NEBO1.JPG");
    Canvas().Draw(0, 0, background);
    DrawShadowFrame(Canvas(), static_cast<u16>(ClientWidth()), static_cast<u16>(ClientHeight()));
}

void TF_PORraz::BT1Click() {
    PlaySoundEffect(ClickSound);
    Tag = MessageAnswerYes;
    Close();
}

void TF_PORraz::BT2Click() {
    PlaySoundEffect(ClickSound);
    Tag = MessageAnswerNo;
    Close();
}

void TF_PORraz::bt3Click() {
    PlaySoundEffect(ClickSound);
    Close();
}
