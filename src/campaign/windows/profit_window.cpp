#include "campaign/windows/profit_window.h"

#include "campaign/sale_profit_notes.h"
#include "campaign/windows/panel_drawing.h"
#include "core/game_clock.h"
#include "core/text_helpers.h"
#include "platform/bitmap.h"

TF_DOLAR* F_DOLAR = nullptr;

namespace {
constexpr int NotePause = 30;
} // namespace

TF_DOLAR::TF_DOLAR() : Form({"TF_DOLAR", "F_DOLAR", FormKind::Borderless, 450, 155, 50, 115}) {
    Timer1.OnTimer = [this] { Timer1Timer(); };
}

void TF_DOLAR::FormPaint() {
    Bitmap background;
    background.LoadFromGameFile("\\SLI\\SCR\\LOV\\bigDOL.JPG");
    Canvas().Draw(0, 0, background);
    AnimateBanknotes();
}

// The first pile note by note, the profit over it, then the second pile.
void TF_DOLAR::AnimateBanknotes() {
    ::Canvas& canvas = Canvas();
    const BanknoteLayout layout = PlanBanknotes(Tag, ClientWidth());
    DrawPile(layout.First, layout.Spacing, FirstPileTop);

    const std::string text = "Profit: " + FormatMoney(Tag).Str();
    SetCanvasFont(canvas, "ARIAL", 12, fsBold, Black);
    const int c = (ClientWidth() - canvas.TextWidth(text)) / 2;
    ClearText(canvas, c + 2, 7, text);
    ClearText(canvas, c + 1, 6, text);
    canvas.Font.Color = Lime;
    ClearText(canvas, c, 5, text);

    DrawPile(layout.Second, layout.Spacing, SecondPileTop);
}

void TF_DOLAR::DrawPile(const BanknotePile& pile, int spacing, int top) {
    if (pile.Count <= 0) return;
    Bitmap note;
    note.LoadFromGameFile("\\SLI\\SCR\\LOV\\" + pile.Note + ".JPG");
    for (int i = 0; i < pile.Count; ++i) {
        Canvas().Draw(pile.Left + i * spacing, top, note);
        Delay(NotePause);
    }
}

void TF_DOLAR::FormClick() {
    Close();
}

// The timer is never switched off: a profit window stays up for whatever is
// left of the current seven seconds.
void TF_DOLAR::Timer1Timer() {
    Close();
}
