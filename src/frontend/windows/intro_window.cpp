/*
 * Shows one picture with its caption at a time and turns the page on a click. Clicks on the
 * caption, the button and the form all end in Button1Click, which changes Page and repaints;
 * painting then draws whatever Page holds. Each activation starts again at page 1, and closing the
 * window shows the hub if it exists.
 */
#include "frontend/windows/intro_window.h"

#include "campaign/windows/hub_window.h"
#include "core/colours.h"
#include "frontend/intro_pages.h"
#include "frontend/startup_rules.h"
#include "platform/bitmap.h"
#include "platform/screen_service.h"

#include <string>

TF_UVOD* F_UVOD = nullptr;

namespace {} // namespace

TF_UVOD::TF_UVOD()
    : Form({"TF_UVOD", "F_UVOD", FormKind::PlainCentred, 790, 500}), lbTEXT(*this), Button1(*this, "Next") {
    GameFont font;
    font.Name = "Arial";
    font.Size = 16;
    font.Style = fsBold;
    font.Color = Red;
    lbTEXT.SetFont(font);
    lbTEXT.SetTransparent(true);
    lbTEXT.SetAlignment(Alignment::Center);
    lbTEXT.SetBounds(10, 440, 680, 30);
    // Passes clicks on the caption to the form's handler, so they turn the page too.
    lbTEXT.OnClick = [this] { FormClick(); };
    Button1.SetBounds(700, 440, 75, 30);
    Button1.OnClick = [this] { Button1Click(); };
}

void TF_UVOD::FormActivate() {
    // The same undoing of a larger desktop text setting as at start-up.
    Settings.FontScale = FontScaleForPixelsPerInch(Screen().Query().PixelsPerInch);
    Page = 1;
}

void TF_UVOD::FormPaint() {
    DrawIntroPage(Page);
}

void TF_UVOD::DrawIntroPage(u8 page) {
    ::Canvas& canvas = Canvas();
    canvas.Brush.Style = BrushStyle::Solid;
    canvas.Brush.Color = RGB(0, 0, 0);
    canvas.FillRect({0, 0, ClientWidth(), ClientHeight()});
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.Font.Name = "Arial";
    canvas.Font.Size = 8;
    canvas.Font.Style = 0;
    canvas.Font.Color = Red;
    canvas.TextOut(2, 2, "CLIENT HEIGHT:" + std::to_string(ClientHeight()));
    Bitmap picture;
    picture.LoadFromGameFile(IntroPicturePath(page));
    // Centres within a fixed 800 by 595, not the client area: a 640 by 480 picture lands at (80,
    // 57).
    canvas.Draw((800 - picture.Width()) / 2, (595 - picture.Height()) / 2, picture);
    lbTEXT.SetCaption(IntroCaption(page));
}

void TF_UVOD::Button1Click() {
    Page = NextIntroPage(Page);
    Repaint();
}

void TF_UVOD::FormClick() {
    Button1Click();
}

void TF_UVOD::FormClose() {
    if (f_mapa) f_mapa->Show();
}
