#include "frontend/windows/startup_window.h"

#include "campaign/windows/hub_window.h"
#include "core/game_clock.h"
#include "frontend/startup_rules.h"
#include "platform/application.h"
#include "platform/canvas_helpers.h"
#include "platform/dialogs.h"
#include "platform/screen_service.h"

TF0_KARA* F0_KARA = nullptr;

TF0_KARA::TF0_KARA() : Form({"TF0_KARA", "F0_KARA", FormKind::FullScreen, 536, 348}) {
    Timer1.OnTimer = [this] { Timer1Timer(); };
}

void TF0_KARA::FormActivate() {
    Settings.FontScale = FontScaleForPixelsPerInch(Screen().Query().PixelsPerInch);
    BringToFront();
    Settings.StartupScreenDone = 1;
    CheckScreenResolution();
}

// Whether the window system calls it active or not: a visible, enabled
// start-up screen closes, so that no desktop can leave the game behind it.
void TF0_KARA::Timer1Timer() {
    if (!Visible() || !Enabled()) return;
    SetEnabled(false);
    Delay(250);
    Close();
}

namespace {
void ShowResolutionNotice() {
    if (!F0_KARA) return;
    F0_KARA->Repaint(); // the notice goes onto the painted window, before the wait shows it
    Canvas& canvas = F0_KARA->Canvas();
    SetCanvasFont(canvas, "CURIER NEW", 8, fsBold, Black);
    canvas.Font.Scaled = false;
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.TextOut(10, 15, ResolutionNotice);
}

// The stand-in of the display batch file: it reads its parameters and switches the display.
bool RunDisplayBatch(const std::string& parameters) {
    const auto mode = ParseResolutionParameters(parameters);
    return mode && Screen().SwitchDisplay(mode->Width, mode->Height, mode->Bits);
}
} // namespace

void CheckScreenResolution() {
    const ScreenMode screen = Screen().Query();
    if (!RecordScreenMode(screen.Width, screen.Height, screen.BitsPerPixel)) {
        Settings.ResolutionChanged = 0;
        return;
    }
    ShowResolutionNotice();
    Delay(1000);
    if (ChangeResolution(800, 600, Settings.ScreenColours, Settings.ScreenBits)) {
        Delay(3000);
        Settings.ResolutionChanged = 1;
        return;
    }
    ShowMessage(ResolutionFailureText());
    if (F0_KARA) F0_KARA->Close();
    if (f_mapa) f_mapa->Close();
    Application.Terminate();
}

bool ChangeResolution(i32 width, i32 height, i32, i32 bits) {
    return RunResolutionBatch(width, height, bits);
}

bool RunResolutionBatch(i32 width, i32 height, i32 bits) {
    if (RunDisplayBatch(ResolutionBatchParameters(width, height, bits))) return true;
    ShowMessageBox(BatchFailureText, BatchFailureCaption, MessageKind::Warning);
    return false;
}
