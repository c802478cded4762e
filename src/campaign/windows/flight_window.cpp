/*
 * Plays one flight over a sky picture. Activation arms the timer, and the first tick with the
 * window visible disarms it and runs the whole animation inside that handler, which closes the
 * window at its end. Kind and stage come packed in Tag, so Tag has to be set before that tick. The
 * plane moves by keeping the pixels it will cover, drawing it, and putting the kept pixels back
 * before the next step.
 */
#include "campaign/windows/flight_window.h"

#include "campaign/flight_path.h"
#include "campaign/windows/side_panels.h"
#include "core/game_clock.h"
#include "core/random_numbers.h"
#include "platform/canvas_helpers.h"

TF_LET* F_LET = nullptr;

namespace {

constexpr int InterceptorOffset = 90;

} // namespace

TF_LET::TF_LET() : Form({"TF_LET", "F_LET", FormKind::Dialog, 451, 285}) {
    Timer1.OnTimer = [this] { Timer1Timer(); };
}

void TF_LET::FormActivate() {
    Timer1.SetEnabled(true);
}

void TF_LET::FormPaint() {
    Bitmap sky;
    sky.LoadFromGameFile("\\SLI\\SCR\\NEBO.jpg");
    Canvas().Draw(0, 0, sky);
    DrawShadowFrame(Canvas(), static_cast<u16>(ClientWidth()), static_cast<u16>(ClientHeight()));
}

void TF_LET::Timer1Timer() {
    if (!Visible()) return;
    // Stopped first, so that a later tick cannot start the same flight again.
    Timer1.SetEnabled(false);
    try {
        // Tag 23 gives kind 2 and stage 3, so a stage has to stay below 10.
        AnimateFlight(static_cast<u8>(Tag / 10), static_cast<u8>(Tag % 10));
    } catch (...) {
        // A missing picture is reported, and the flight window does not keep
        // the journey waiting on it.
        Close();
        throw;
    }
}

void TF_LET::DrawPlaneFrame(int x, int y, int width, int height) {
    // Kept before the sprite is drawn; in the other order the plane itself would be kept and leave
    // a trail.
    underPlane_.Canvas().CopyRect({0, 0, width, height}, Canvas(), {x, y, x + width, y + height});
    Canvas().Draw(x, y, sprite_);
}

void TF_LET::RestoreUnderPlane(int x, int y) {
    Canvas().Draw(x, y, underPlane_);
}

void TF_LET::DrawInterceptor(int x) {
    Canvas().Draw(x + InterceptorOffset, FlightSpriteTop, enemy_);
}

void TF_LET::AnimateFlight(u8 kind, u8 stage) {
    // The sky goes under the plane before the first frame is kept.
    PaintIfNeeded();
    sprite_.LoadFromGameFile(FlightSpritePath(kind, CountEscortAircraft()));
    sprite_.Transparent = true;
    Randomize();
    enemy_.LoadFromGameFile(EnemyPlanePath(Random(3) + 1));
    enemy_.Transparent = true;
    underPlane_.SetSize(FlightSpriteWidth, FlightSpriteHeight);

    const int steps = FlightMoveSteps(kind, stage);
    int x = FlightStartX(kind, stage);
    DrawPlaneFrame(x, FlightSpriteTop, FlightSpriteWidth, FlightSpriteHeight);
    if (kind == ReturnFlight) {
        DrawInterceptor(x);
        Delay(75);
    }
    const bool moves = kind >= NormalFlight && kind <= ReturnFlight;
    const int direction = kind == ReturnFlight ? -1 : 1;
    for (int step = 0; moves && step < steps; ++step) {
        // Restored at the old x, before x changes: the kept pixels belong to that place.
        RestoreUnderPlane(x, FlightSpriteTop);
        x += direction * FlightStepPixels;
        DrawPlaneFrame(x, FlightSpriteTop, FlightSpriteWidth, FlightSpriteHeight);
        Delay(40);
    }
    if (kind == InterceptedFlight) {
        DrawInterceptor(x);
        Delay(75);
        ::Canvas& canvas = Canvas();
        SetCanvasFont(canvas, "Arial", 12, fsBold, Red);
        canvas.Brush.Style = BrushStyle::Clear;
        canvas.TextOut(160, 10, "INTERCEPT!");
        Delay(5);
        Delay(1100);
    }
    sprite_.Clear();
    enemy_.Clear();
    underPlane_.Clear();
    Close();
}
