#include "campaign/windows/sale_price_panel.h"

#include "campaign/sale_prices.h"
#include "campaign/windows/panel_drawing.h"
#include "core/text_helpers.h"
#include "core/unit_type.h"
#include "core/windows/shared_images.h"
#include "platform/bitmap.h"

namespace {

constexpr int PriceRight = 127, ProfitRight = 187;
constexpr int HeadingTop = 47, RowHeight = 13;
constexpr Colour ProfitGreen = RGB(0, 128, 0);

void TextEndingAt(Canvas& canvas, int right, int y, const std::string& text) {
    ClearText(canvas, right - canvas.TextWidth(text), y, text);
}

Colour ProfitColour(i32 profit) {
    if (profit > 0) return ProfitGreen;
    if (profit < 0) return PanelRed;
    return PanelBlack;
}

void DrawHeadings(Canvas& canvas, u16 item) {
    PanelBox(canvas, {0, 34, SalePricePanelWidth, SalePricePanelHeight}, PanelWhite);
    canvas.Draw(0, 0, ExchangeBitmap);
    SetPanelFont(canvas, "ARIAL", 8, fsBold, PanelWhite);
    ClearText(canvas, 3, 18, UnitCatalogue[item].Name.Str() + " can be sold for:");
    canvas.Font.Color = PanelGrey;
    ClearText(canvas, 2, HeadingTop, "Country:");
    TextEndingAt(canvas, PriceRight, HeadingTop, "Price:");
    TextEndingAt(canvas, ProfitRight, HeadingTop, "Profit:");
    canvas.Pen.Color = PanelSilver;
    for (int y = HeadingTop + RowHeight; y < SalePricePanelHeight; y += RowHeight) {
        canvas.MoveTo(0, y);
        canvas.LineTo(SalePricePanelWidth, y);
    }
}

void DrawEntry(Canvas& canvas, int k, const SalePriceEntry& entry) {
    const int y = HeadingTop + RowHeight * k;
    SetPanelFont(canvas, "ARIAL", 8, 0, PanelGrey);
    ClearText(canvas, 2, y, Countries[entry.Country].Name.Str());
    if (entry.Price <= 0) {
        TextEndingAt(canvas, ProfitRight, y, "(Not interested)");
        return;
    }
    canvas.Font.Color = PanelBlack;
    TextEndingAt(canvas, PriceRight, y, FormatMoney(entry.Price).Str());
    canvas.Font.Style = fsBold;
    canvas.Font.Color = ProfitColour(entry.Profit);
    TextEndingAt(canvas, ProfitRight, y, FormatMoney(entry.Profit).Str());
}

} // namespace

void ShowSalePrices(Canvas& canvas, u16 item) {
    const std::vector<SalePriceEntry> entries = SalePriceEntries(item);
    if (entries.empty()) return;
    Bitmap panel(SalePricePanelWidth, SalePricePanelHeight);
    ::Canvas& picture = panel.Canvas();
    DrawHeadings(picture, item);
    for (std::size_t k = 0; k < entries.size(); ++k) DrawEntry(picture, static_cast<int>(k) + 1, entries[k]);
    canvas.Draw(SalePricePanelLeft, SalePricePanelTop, panel);
}
