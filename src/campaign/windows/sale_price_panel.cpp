/*
 * Composes the price table for one item in an off-screen bitmap and copies it to the caller's
 * canvas in a single draw. The heading step paints the background and the row lines, so it has to
 * run before the entries are written over it.
 */
#include "campaign/windows/sale_price_panel.h"

#include "campaign/sale_prices.h"
#include "campaign/windows/panel_drawing.h"
#include "core/text_helpers.h"
#include "core/unit_type.h"
#include "core/windows/shared_images.h"
#include "platform/bitmap.h"

namespace {

constexpr int PriceRight = 127, ProfitRight = 187;
// Entry k, counted from 1, stands at HeadingTop + 13 * k: the first at 60, the thirteenth at 216.
// A fourteenth would start at 229 and fall off a panel 230 high.
constexpr int HeadingTop = 47, RowHeight = 13;

Colour ProfitColour(i32 profit) {
    if (profit > 0) return Green;
    if (profit < 0) return Red;
    return Black;
}

void DrawHeadings(Canvas& canvas, u16 item) {
    SolidBox(canvas, {0, 34, SalePricePanelWidth, SalePricePanelHeight}, White);
    canvas.Draw(0, 0, ExchangeBitmap);
    SetCanvasFont(canvas, "ARIAL", 8, fsBold, White);
    ClearText(canvas, 3, 18, UnitCatalogue[item].Name.Str() + " can be sold for:");
    canvas.Font.Color = Grey;
    ClearText(canvas, 2, HeadingTop, "Country:");
    TextEndingAt(canvas, PriceRight, HeadingTop, "Price:");
    TextEndingAt(canvas, ProfitRight, HeadingTop, "Profit:");
    canvas.Pen.Color = Silver;
    for (int y = HeadingTop + RowHeight; y < SalePricePanelHeight; y += RowHeight) {
        canvas.MoveTo(0, y);
        canvas.LineTo(SalePricePanelWidth, y);
    }
}

void DrawEntry(Canvas& canvas, int k, const SalePriceEntry& entry) {
    const int y = HeadingTop + RowHeight * k;
    SetCanvasFont(canvas, "ARIAL", 8, 0, Grey);
    ClearText(canvas, 2, y, Countries[entry.Country].Name.Str());
    // A price of zero or less means no offer, so the row ends here with a note in place of both
    // amounts.
    if (entry.Price <= 0) {
        TextEndingAt(canvas, ProfitRight, y, "(Not interested)");
        return;
    }
    canvas.Font.Color = Black;
    TextEndingAt(canvas, PriceRight, y, FormatMoney(entry.Price).Str());
    canvas.Font.Style = fsBold;
    canvas.Font.Color = ProfitColour(entry.Profit);
    TextEndingAt(canvas, ProfitRight, y, FormatMoney(entry.Profit).Str());
}

} // namespace

void ShowSalePrices(Canvas& canvas, u16 item) {
    const std::vector<SalePriceEntry> entries = SalePriceEntries(item);
    // Nothing is drawn without entries, so whatever the canvas already shows stays.
    if (entries.empty()) return;
    Bitmap panel(SalePricePanelWidth, SalePricePanelHeight);
    ::Canvas& picture = panel.Canvas();
    DrawHeadings(picture, item);
    for (std::size_t k = 0; k < entries.size(); ++k) DrawEntry(picture, static_cast<int>(k) + 1, entries[k]);
    canvas.Draw(SalePricePanelLeft, SalePricePanelTop, panel);
}
