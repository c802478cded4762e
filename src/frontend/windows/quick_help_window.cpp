#include "frontend/windows/quick_help_window.h"

#include "frontend/quick_help_pages.h"
#include "frontend/windows/help_page.h"

TF_QHELP* F_QHELP = nullptr;

TF_QHELP::TF_QHELP()
    : Form({"TF_QHELP", "F_QHELP", FormKind::Dialog, 705, 531}), sbtMoreHelp(*this, "MORE HELP"),
      Image1(*this) {
    SetColor(RGB(0, 0, 128));
    sbtMoreHelp.SetBounds(584, 2, 121, 25);
    GameFont font;
    font.Name = "Arial";
    font.PixelHeight = 15;
    font.Style = fsBold;
    font.Color = RGB(255, 0, 0);
    sbtMoreHelp.SetFont(font);
    sbtMoreHelp.OnClick = [this] { sbtMoreHelpClick(); };
    Image1.OnClick = [this] { Image1Click(); };
    // The picture fills the window from its activation on; the button stays on top of it.
    sbtMoreHelp.BringToFront();
}

// A page that cannot be read is reported and the last picture stays.
void TF_QHELP::FormActivate() {
    Image1.SetBounds(3, 3, 700, 525);
    const std::string picture = QuickHelpPicture(Tag);
    if (!picture.empty()) Image1.LoadFromGameFile(picture);
}

void TF_QHELP::FormPaint() {
    const std::optional<Colour> background = QuickHelpBackground(Tag);
    if (!background) return;
    SetColor(*background);
    ::Canvas& canvas = Canvas();
    canvas.Brush.Style = BrushStyle::Solid;
    canvas.Brush.Color = *background;
    canvas.FillRect({0, 0, ClientWidth(), ClientHeight()});
}

void TF_QHELP::FormClick() {
    Close();
}

void TF_QHELP::Image1Click() {
    Close();
}

// The browser opens in front; the quick help stays open behind it.
void TF_QHELP::sbtMoreHelpClick() {
    OpenHelpPage("\\help\\help.htm");
}
