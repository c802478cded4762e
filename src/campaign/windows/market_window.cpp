/*
 * Handles trading in the current country: it lists goods and cargo, passes purchases and sales to
 * the trading rules and shows their results. OpenMarketScreen fills both grids and picks the first
 * row before the window appears. From then on MarketRow, counted from 1 into MarketView, is the
 * shared selection that the buy buttons, the item card and the sale prices follow. Entry 0 of
 * MarketView and of CargoHold holds the number of rows, so whatever changes those lists must be
 * followed by a refill of the grid. The card and the side panels are drawn straight on the form's
 * canvas, and FormPaint draws them again.
 */
#include "campaign/windows/market_window.h"

#include "campaign/mission_goal.h"
#include "campaign/trading_rules.h"
#include "campaign/unit_card_rules.h"
#include "campaign/windows/hub_window.h"
#include "campaign/windows/panel_drawing.h"
#include "campaign/windows/profit_window.h"
#include "campaign/windows/sale_price_panel.h"
#include "campaign/windows/side_panels.h"
#include "campaign/windows/unit_card.h"
#include "campaign/windows/unit_picture.h"
#include "campaign/windows/unit_purchase_window.h"
#include "core/agency_profit.h"
#include "core/sound_effects.h"
#include "core/text_helpers.h"
#include "core/unit_catalogue.h"
#include "frontend/windows/quick_help_window.h"
#include "frontend/windows/tutorial_window.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/dialogs.h"

#include <QTableWidget>
#include <algorithm>

TF_BUY* F_BUY = nullptr;

namespace {

constexpr int QuickHelpMarketPage = 3;
constexpr int TutorialMarketChapter = 30;
constexpr int WeightColumn = 5, QuantityColumn = 6;
// DrawItemCard and DrawStrengthRow measure partly from this corner and partly with fixed
// coordinates such as 604, 705 and 728, so moving the card means changing both.
constexpr int CardLeft = 603, CardTop = 70;

// The seven columns both grids share; the fifth and sixth titles differ.
std::vector<GridColumn> GridColumns(const char* fourth, const char* fifth, int fourthSize) {
    // The parameter names count columns from 0: "fourth" is the title at index 4 and "fifth" the
    // one at index 5, the WeightColumn.
    const GameFont plain = FontOf("ARIAL", ScaledFontSize(9), fsBold, Black);
    return {{"", 10, plain},
            {"TYPE", 111, plain},
            {"Name", 127, plain},
            {"Rank", 57, FontOf("COURIER NEW", ScaledFontSize(14), fsBold, Blue)},
            {fourth, 85, FontOf("ARIAL", ScaledFontSize(fourthSize), fsBold, Black)},
            {fifth, 78, plain},
            {"Qty", 30, plain}};
}

// The column widths add up to 498, and 26 more make 524. Grids starting at 9 therefore end at 533,
// just short of the sell buttons at 538. A column width changed in GridColumns has to be changed
// here too.
constexpr int GridWidth = 10 + 111 + 127 + 57 + 85 + 78 + 30 + 26;

void FillRow(DataGrid& grid, int row, const std::array<std::string, 7>& cells) {
    for (int column = 0; column < 7; ++column)
        grid.SetCell(column, row, cells[static_cast<std::size_t>(column)]);
}

// Small arms carry "100x box" at the top of the weight cell, so their weight
// sits at the cell's foot, clear of it.
void PutWeightsUnderTheBoxNote(DataGrid& grid, int rows) {
    // The cast holds only while the grid's widget really is a QTableWidget. Qt counts rows from 0,
    // unlike the grid's own rows, which are filled from 1, so the loop runs from 0 to rows - 1. A
    // cell that was never filled has no item, hence the null test.
    auto* table = static_cast<QTableWidget*>(grid.Widget());
    for (int row = 0; row < rows; ++row)
        if (QTableWidgetItem* item = table->item(row, WeightColumn))
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignBottom);
}

// Categories 0 and 5 have no case of their own and get the picture of the default branch.
const char* CategoryPicture(u8 category) {
    switch (category) {
    case 1: return "\\SLI\\SCR\\GUNS.BMP";
    case 2: return "\\SLI\\SCR\\Abrams2.BMP";
    case 3: return "\\SLI\\SCR\\avio1.BMP";
    case 4: return "\\SLI\\SCR\\avojnik.BMP";
    case 6: return "\\SLI\\SCR\\WMD.BMP";
    case 7: return "\\SLI\\SCR\\techsec.BMP";
    default: return "\\SLI\\SCR\\alltank.BMP";
    }
}

struct BandColours {
    Colour Band, Text;
};

// The header band of an item card, in the colour of the item's category.
BandColours CardBand(u8 category, u8 subcategory) {
    switch (category) {
    case 2: return {Green, Yellow};
    case 3: return {Aqua, Navy};
    case 4: return {subcategory <= 2 ? Fuchsia : White, Black};
    case 5:
        // Category 5 is split by subcategory: 5 gives a green band with yellow text like category
        // 2, while 7 gives silver with black.
        if (subcategory >= 4 && subcategory <= 6) return {Green, Yellow};
        return {Silver, Black};
    default: return {White, Black};
    }
}

struct StrengthRow {
    const char* Label;
    // An index into the item's Strength array, not the strength itself; DrawItemCard looks the
    // value up and passes it on.
    u8 Strength;
    Colour Fill, Text;
};

constexpr StrengthRow CardStrengthRows[] = {
    {"Army", StrengthArmy, Green, Yellow},        {"Urban", StrengthUrban, Silver, Black},
    {"A i r", StrengthAir, Aqua, Navy},           {"Legal", StrengthLegal, White, Black},
    {"Convert", StrengthConvert, Fuchsia, Black},
};

void DrawStrengthRow(Canvas& canvas, int top, const StrengthRow& row, u8 value) {
    SolidBox(canvas, {CardLeft + 1, top, CardLeft + 37, top + 11}, row.Fill);
    SetCanvasFont(canvas, "ARIAL", 7, 0, row.Text);
    ClearText(canvas, CardLeft + 3, top - 1, row.Label);
    SetCanvasFont(canvas, "ARIAL", 8, fsBold, Yellow);
    // A single digit is moved 4 pixels right so that it lines up with the last digit of two-digit
    // values.
    ClearText(canvas, CardLeft + 40 + (value < 10 ? 4 : 0), top - 1, std::to_string(value));
    // The bar starts at 657 and the picture's blue box at 705, which leaves 48 pixels. Squares 3
    // wide with a gap of 1 fill that at 12, so larger values use squares 2 wide, and 16 of those
    // take the same 48.
    const u8 narrower = value > 12 ? 1 : 0;
    const u16 left = CardLeft + 54;
    DrawSquareBar(left, static_cast<u16>(top + 2), static_cast<u8>(3 - narrower), 8, 1, value, Yellow,
                  canvas);
    // The second pass lays the row's colour over the yellow squares, one pixel in from the left.
    // Its squares are one narrower and its gap one wider, so the step stays equal (3 + 1 and 2 +
    // 2) and the two passes do not drift apart.
    DrawSquareBar(static_cast<u16>(left + 1), static_cast<u16>(top + 2), static_cast<u8>(2 - narrower), 8, 2,
                  value, row.Fill, canvas);
}

void LoadGridBackground(DataGrid& grid, const char* path) {
    Bitmap picture;
    picture.LoadFromGameFile(path);
    grid.SetBGImage(picture);
}

} // namespace

void OpenMarketScreen() {
    // Before the window has been created the call does nothing.
    if (F_BUY) F_BUY->OpenMarketScreen();
}

TF_BUY::TF_BUY()
    : Form({"TF_BUY", "F_BUY", FormKind::FullScreen, 792, 543}), BTmalo1(*this, "Small Arms"),
      BTarmy2(*this, "Army"), btLJUDI(*this, "Human"), btAIRFORCE3(*this, "Air Force"),
      btWMD(*this, "Mass Destruction"), btDOCss(*this, "Docs and Tech"), BtALL0(*this, "All Items"),
      DG2(*this), dg1(*this), btkupi(*this, "BUY"), btBuy10(*this, "BUY 5"),
      btKUPIsebi(*this, "Buy for Agency Forces"), btprodaj(*this, "SELL"), btProdajSve(*this, "SELL ALL"),
      btCLOSE(*this, "CLOSE"), btMINIMIZE(*this, "_"), sbtHelp(*this, "?"), Label1(*this, "Country Market"),
      lbCargoprozor(*this, "Your Cargo Load") {
    SetColor(Silver);
    struct CategoryButton {
        Button& button;
        u8 category;
        int width;
    };
    int left = 9;
    // Each button starts 3 pixels after the one before it: 9, 87, 140 and so on. Changing a width
    // moves all the buttons to its right.
    for (const CategoryButton& entry :
         {CategoryButton{BTmalo1, 1, 75}, CategoryButton{BTarmy2, 2, 50}, CategoryButton{btLJUDI, 4, 55},
          CategoryButton{btAIRFORCE3, 3, 65}, CategoryButton{btWMD, 6, 110}, CategoryButton{btDOCss, 7, 95},
          CategoryButton{BtALL0, 0, 70}}) {
        entry.button.SetBounds(left, 27, entry.width, 22);
        // The handler outlives this loop and its temporary list, so it captures a copy of the
        // category and not the entry.
        const u8 category = entry.category;
        entry.button.OnClick = [this, category] { CategoryClick(category); };
        left += entry.width + 3;
    }

    GameFont bold;
    bold.Name = "Arial";
    bold.Style = fsBold;
    bold.Color = Navy;
    Label1.SetFont(bold);
    Label1.SetTransparent(true);
    Label1.SetBounds(9, 52, 150, 16);
    lbCargoprozor.SetFont(bold);
    lbCargoprozor.SetTransparent(true);
    lbCargoprozor.SetBounds(9, 358, 150, 16);

    DG2.SetBounds(9, 69, GridWidth, 233);
    DG2.SetDefaultRowHeight(24);
    DG2.SetColumns(GridColumns("PRICE", "Weight", 11));
    DG2.OnSelectCell = [this](int row) { dg2SelectCell(row); };
    DG2.OnDrawCell = [this](int column, int row, ::Canvas& canvas) { DG2DrawCell(column, row, canvas); };
    DG2.OnClick = [this] { DG2Click(); };
    dg1.SetBounds(9, 375, GridWidth, 170);
    dg1.SetDefaultRowHeight(24);
    dg1.SetColumns(GridColumns("PAID", "Offers", 9));
    dg1.OnClick = [this] { dg1Click(); };

    btkupi.SetBounds(9, 306, 70, 25);
    btkupi.SetHint(
        "Buy selected product from country market and place it in your cargo plane (for later sale)");
    btkupi.OnClick = [this] { btkupiClick(); };
    btBuy10.SetBounds(83, 306, 70, 25);
    btBuy10.OnClick = [this] { btBuy10Click(); };
    btKUPIsebi.SetBounds(157, 306, 150, 25);
    btKUPIsebi.SetHint("Buy/Hire weapon or human as an Agency Unit and transfer it to your cargo plane");
    btKUPIsebi.OnClick = [this] { btKUPIsebiClick(); };
    btprodaj.SetBounds(538, 375, 58, 25);
    btprodaj.OnClick = [this] { btprodajClick(); };
    btProdajSve.SetBounds(538, 405, 58, 25);
    btProdajSve.SetHint("Sell all selected items from your cargo plane to the country");
    btProdajSve.OnClick = [this] { btProdajSveClick(); };

    btCLOSE.SetBounds(720, 27, 75, 22);
    btCLOSE.OnClick = [this] { btCLOSEClick(); };
    sbtHelp.SetBounds(695, 27, 22, 22);
    sbtHelp.OnClick = [this] { sbtHelpClick(); };
    btMINIMIZE.SetBounds(774, 2, 25, 18);
    btMINIMIZE.OnClick = [this] { btMINIMIZEClick(); };
    Timer1.OnTimer = [this] { Timer1Timer(); };
}

void TF_BUY::OpenMarketScreen() {
    // Set before the grid is filled, because FillMarketGrid and DG2DrawCell read it to treat small
    // arms differently. Nothing is drawn on the canvas here; that is left to FormPaint.
    MarketCategory = 4;
    ShowMarketCategory(4);
    // The offers are priced before the cargo grid is filled, since the grid has a column for them.
    PriceCargoOffers();
    FillCargoGrid();
    dg1.SetRow(1);
    SelectMarketRow(1);
    BTmalo1.SetEnabled(MarketHasType(1));
    BTarmy2.SetEnabled(MarketHasType(2));
    // Category 5 has no button of its own, so goods of either category 4 or 5 enable this one.
    btLJUDI.SetEnabled(MarketHasType(4) || MarketHasType(5));
    btAIRFORCE3.SetEnabled(MarketHasType(3));
    btWMD.SetEnabled(MarketHasType(6));
    btDOCss.SetEnabled(MarketHasType(7));
    BtALL0.SetEnabled(true);
}

void TF_BUY::ShowMarketCategory(u8 category) {
    // The view must be rebuilt first, as the grid takes its row count and texts from it.
    FillMarketView(category);
    FillMarketGrid();
}

void TF_BUY::FillMarketGrid() {
    const int rows = MarketView[0].Number;
    DG2.SetRowCount(rows);
    for (int row = 1; row <= rows; ++row) FillRow(DG2, row, MarketGridCells(MarketView[row]));
    // Done after the rows are filled, because the alignment is set on the cells' items and those
    // must exist.
    if (MarketCategory == 1) PutWeightsUnderTheBoxNote(DG2, rows);
}

// An empty hold shows one row that says so.
void TF_BUY::FillCargoGrid() {
    const int rows = CargoHold[0].Number;
    if (rows == 0) {
        // The note is not cargo: CargoHold[0].Number stays 0, and code that needs the real count
        // must read that and not the grid.
        dg1.SetRowCount(1);
        FillRow(dg1, 1, {"", "", EmptyCargoText, "", "", "", ""});
        return;
    }
    dg1.SetRowCount(rows);
    for (int row = 1; row <= rows; ++row) FillRow(dg1, row, CargoGridCells(CargoHold[row]));
}

void TF_BUY::SelectMarketRow(int row) {
    // Stored before the rules run, since they read MarketRow and not the grid's own row.
    MarketRow = static_cast<u16>(row);
    DG2.SetRow(row);
    ApplySelectionRules();
}

void TF_BUY::ApplySelectionRules() {
    const bool listed = MarketRow >= 1 && MarketRow <= MarketView[0].Number;
    // With an empty category row 1 is selected but not listed; the default MarketRowButtons are
    // then used and no entry is looked up.
    const MarketRowButtons buttons = listed ? ButtonsForMarketRow(MarketView[MarketRow]) : MarketRowButtons{};
    btkupi.SetEnabled(buttons.Buy);
    btBuy10.SetEnabled(buttons.BuyFive);
    btKUPIsebi.SetEnabled(buttons.BuyForAgency);
}

void TF_BUY::ShowSelectedSalePrices() {
    // Depends on the buy button's state, so ApplySelectionRules has to run before this for the row
    // in question.
    if (btkupi.Enabled() && MarketRow >= 1 && MarketRow <= MarketView[0].Number)
        ShowSalePrices(Canvas(), MarketView[MarketRow].Number);
}

void TF_BUY::dg2SelectCell(int row) {
    // Compared before SelectMarketRow overwrites MarketRow; afterwards the two would be equal and
    // the card would not be redrawn.
    const bool changed = row != MarketRow;
    SelectMarketRow(row);
    if (!changed || row < 1 || row > MarketView[0].Number) return;
    DrawItemCard(MarketView[row].Number);
    ShowSelectedSalePrices();
}

void TF_BUY::CategoryClick(u8 category) {
    PlaySoundEffect(ClickSound);
    MarketCategory = category;
    ShowMarketCategory(category);
    // Selecting comes before drawing because the card reads its price through MarketRow, which
    // could still point into the previous category.
    SelectMarketRow(1);
    if (MarketView[0].Number >= 1) DrawItemCard(MarketView[1].Number);
    DrawCategoryPicture();
    ShowSelectedSalePrices();
}

void TF_BUY::DrawCategoryPicture() {
    LoadGridBackground(DG2, CategoryPicture(MarketCategory));
}

// Small arms are weighed by the box of 100.
void TF_BUY::DG2DrawCell(int column, int row, ::Canvas& canvas) {
    // Goods start at row 1, so lower rows get no note.
    if (MarketCategory != 1 || column != WeightColumn || row < 1) return;
    SetCanvasFont(canvas, "ARIAL", 7, 0, Black);
    canvas.TextOut(0, 0, "100x box");
}

void TF_BUY::btkupiClick() {
    PlaySoundEffect(ClickSound);
    BuyToCargo(1);
}

void TF_BUY::btBuy10Click() {
    PlaySoundEffect(ClickSound);
    BuyToCargo(5);
}

void TF_BUY::BuyToCargo(u8 count) {
    const u16 row = MarketRow;
    // The leading :: reaches the trading rule of the same name; without it the name would mean
    // this method.
    const PurchaseOutcome purchase = ::BuyToCargo(row, count);
    if (purchase.Refusal != TradeRefusal::None) {
        // A refusal without a text ends the purchase silently.
        if (const std::string text = RefusalText(purchase.Refusal); !text.empty()) ShowMessage(text);
        return;
    }
    DrawAgencyPanel(Canvas(), 600, 415);
    DG2.SetCell(QuantityColumn, row, std::to_string(MarketView[row].Quantity));
    // The purchase changes the quantity left, so the buttons are worked out again for the same
    // row.
    ApplySelectionRules();
    FillCargoGrid();
    // The highlight moves to the row where the goods were placed; the grid has to be refilled
    // first, as that row may be new.
    dg1.SetRow(purchase.CargoRow);
}

void TF_BUY::btKUPIsebiClick() {
    const u16 row = MarketRow;
    // Items of category 7 cannot be bought as agency units; the click is dropped before any sound
    // or message.
    if (row >= 1 && row <= MarketView[0].Number && MarketView[row].Category == 7) return;
    PlaySoundEffect(ClickSound);
    // Checked before the purchase window opens, so a purchase that would be refused never gets
    // that far.
    const TradeRefusal refusal = CheckAgencyPurchase(row);
    if (refusal != TradeRefusal::None) {
        if (const std::string text = RefusalText(refusal); !text.empty()) ShowMessage(text);
        return;
    }
    if (!F_kupisebi) return;
    // Tag carries the item's number in. On return 0 or less means nothing is bought, and a
    // positive value is handed to CompleteAgencyPurchase.
    F_kupisebi->Tag = MarketView[row].Number;
    F_kupisebi->ShowModal();
    if (F_kupisebi->Tag <= 0) return;
    CompleteAgencyPurchase(row, static_cast<u8>(F_kupisebi->Tag));
    DrawAgencyPanel(Canvas(), 600, 415);
    DG2.SetCell(QuantityColumn, row, std::to_string(MarketView[row].Quantity));
    ApplySelectionRules();
    // Unlike goods bought for resale, this purchase redraws the escort panel and leaves the cargo
    // grid as it is.
    DrawEscortPanel(Canvas(), 0, 565, 0);
}

void TF_BUY::btprodajClick() {
    SellSelected(1);
}

void TF_BUY::btProdajSveClick() {
    SellSelected(WholeCargoRow);
}

void TF_BUY::SellSelected(u8 count) {
    PlaySoundEffect(ClickSound);
    const int cargoRow = dg1.Row();
    // A row below 1 is passed as 0. Cast directly to a byte, -1 would turn into 255 and name a
    // row.
    const SaleOutcome sale = SellCargoRow(static_cast<u8>(cargoRow > 0 ? cargoRow : 0), count);
    if (sale.Refusal != TradeRefusal::None) {
        if (const std::string text = RefusalText(sale.Refusal); !text.empty()) ShowMessage(text);
    } else {
        DrawAgencyPanel(Canvas(), 600, 415);
        // The whole grid is refilled, not just one quantity, because a sale can concern another
        // row than the selected one.
        FillMarketGrid();
        if (sale.MarketViewRow != 0) {
            // Worked out before SelectMarketRow changes MarketRow, so the card is redrawn only
            // when the selection really moves.
            const bool changed = sale.MarketViewRow != MarketRow;
            SelectMarketRow(sale.MarketViewRow);
            if (changed) {
                DrawItemCard(MarketView[MarketRow].Number);
                ShowSelectedSalePrices();
            }
        } else {
            // No row of the view was reported for the sold item, so the earlier selection is put
            // back on the refilled grid.
            DG2.SetRow(MarketRow);
        }
        FillCargoGrid();
        // Selling out the last of 4 rows leaves 3, and the highlight moves from 4 to 3. With the
        // hold empty the upper limit is raised to 1, the row with the note, which also keeps the
        // limits of clamp in order.
        dg1.SetRow(std::clamp(cargoRow, 1, std::max<int>(CargoHold[0].Number, 1)));
    }
    DrawProfitLine();
    if (F_DOLAR) {
        F_DOLAR->Tag = sale.Profit;
        // Only a gain opens the window. Show does not wait for it to close, so it may still be
        // open from an earlier sale; Invalidate makes it repaint with the new Tag.
        if (sale.Profit > 0) {
            F_DOLAR->Show();
            F_DOLAR->Invalidate();
        }
    }
    // The goal is checked after the sale has been carried out. A result of 1 closes the market,
    // and FormClose brings the hub back.
    CheckMissionGoal(0, 0);
    if (GameState.MissionResult == 1) Close();
}

void TF_BUY::DrawProfitLine() {
    ::Canvas& canvas = Canvas();
    const std::string text =
        std::string("  ") + AgencyWord + " Profit: " + FormatMoney(ComputeProfit()).Str() + " ";
    SetCanvasFont(canvas, "ARIAL", 8, 0, Yellow);
    canvas.Brush.Style = BrushStyle::Solid;
    canvas.Brush.Color = Green;
    // The text ends at 577 whatever its length: one 150 pixels wide starts at 427. The solid brush
    // paints green behind it, and Clear is set again afterwards for later drawing on this canvas.
    canvas.TextOut(577 - canvas.TextWidth(text), 587, text);
    canvas.Brush.Style = BrushStyle::Clear;
}

void TF_BUY::DrawItemCard(u16 item) {
    // Catalogue slots may exist without an item; Number 0 marks those, and the card on the screen
    // is then left alone.
    if (!UnitCatalogue.Contains(item) || UnitCatalogue[item].Number == 0) return;
    ::Canvas& canvas = Canvas();
    const UnitType& type = UnitCatalogue[item];
    SolidBox(canvas, {CardLeft, CardTop, CardLeft + 202, CardTop + 100}, Grey);
    SolidBox(canvas, {705, CardTop, 705 + 98, CardTop + 100}, Blue);
    SolidBox(canvas, {728, 93, 778, 143}, Black);
    Bitmap picture;
    LoadUnitPicture(type, picture);
    // Centred in the black 50 by 50 box: a picture of 40 by 30 goes to 733, 103.
    canvas.Draw(728 + (50 - picture.Width()) / 2, 93 + (50 - picture.Height()) / 2, picture);

    const BandColours band = CardBand(type.Category, type.Subcategory);
    SolidBox(canvas, {604, 71, 687, 82}, band.Band);
    SetCanvasFont(canvas, "ARIAL", 8, 0, band.Text);
    ClearText(canvas, 605, 70, SubcategoryNameOf(type));

    SetCanvasFont(canvas, "ARIAL", 8, fsBold, Yellow);
    ClearText(canvas, 605, 81, type.Name.Str());
    // The price comes from the selected market row, not from the item passed in, so callers select
    // the item's row before drawing its card.
    const bool listed = MarketRow >= 1 && MarketRow <= MarketView[0].Number;
    const i32 price = listed ? static_cast<i32>(MarketView[MarketRow].Price) : 0;
    ClearText(canvas, 605, 155, "Price: " + FormatMoney(price).Str());
    SetCanvasFont(canvas, "COURIER NEW", 14, 0, Red);
    ClearText(canvas, 713, 155, TierStars(type.Tier));

    // Five rows, 12 pixels apart, put the last at 144; its box ends at 155, where the price line
    // begins.
    int top = 96;
    for (const StrengthRow& row : CardStrengthRows) {
        DrawStrengthRow(canvas, top, row, type.Strength[row.Strength]);
        top += 12;
    }
    if (IsCargoPlane(type)) {
        SetCanvasFont(canvas, "ARIAL", 8, 0, Yellow);
        ClearText(canvas, 707, 72, "Speed: " + std::to_string(type.Speed) + "mph");
    }
}

void TF_BUY::FormActivate() {
    // The hub is hidden while the market is in use; FormClose shows it again, so the two must stay
    // paired.
    if (f_mapa) f_mapa->Hide();
    ShowSelectedSalePrices();
}

void TF_BUY::FormPaint() {
    ::Canvas& canvas = Canvas();
    DrawEscortPanel(canvas, 0, 565, 0);
    DrawAgencyPanel(canvas, 600, 415);
    LoadGridBackground(dg1, "\\SLI\\SCR\\CARGOBUY.BMP");
    DrawCategoryPicture();
    // An empty view, or an entry with Number 0, leaves no item to draw and is reported instead.
    if (MarketRow >= 1 && MarketRow <= MarketView[0].Number && MarketView[MarketRow].Number != 0)
        DrawItemCard(MarketView[MarketRow].Number);
    else
        ShowMessage("TF_BUY.FormPaint ima 0 za bu_ISPIS_SELEKTOVANE_ROBE");
    ShowSelectedSalePrices();

    const u8 country = GameState.CurrentCountry;
    SetCanvasFont(canvas, "ARIAL", 12, fsBold, Navy);
    // An unknown country leaves the name empty, and its status badge is skipped further down.
    ClearText(canvas, 9, 5, (Countries.Contains(country) ? Countries[country].Name.Str() : "") + " Market");
    canvas.Font.Size = 8;
    ClearText(canvas, 170, 9, "Country Political Status:");
    canvas.Pen.Color = Navy;
    canvas.Pen.Width = 1;
    canvas.MoveTo(9, 23);
    canvas.LineTo(800, 23);
    if (Countries.Contains(country))
        DrawStatusBadge(static_cast<i8>(Countries[country].Status), canvas, 305, 10, 0);
}

void TF_BUY::FormClose() {
    if (f_mapa) f_mapa->Show();
}

// Clicks on the form and on either grid all lead here, so the profit window goes away wherever the
// player clicks among them.
void TF_BUY::CloseProfitWindow() {
    if (F_DOLAR && F_DOLAR->Visible()) F_DOLAR->Close();
}

void TF_BUY::FormClick() {
    CloseProfitWindow();
}

void TF_BUY::DG2Click() {
    CloseProfitWindow();
}

void TF_BUY::dg1Click() {
    CloseProfitWindow();
}

void TF_BUY::btCLOSEClick() {
    PlaySoundEffect(ClickSound);
    Close();
}

void TF_BUY::btMINIMIZEClick() {
    Application.Minimize();
}

void TF_BUY::sbtHelpClick() {
    if (!F_QHELP) return;
    F_QHELP->Tag = QuickHelpMarketPage;
    F_QHELP->ShowModal();
}

// The tutorial's market chapter opens once the market is on the screen.
void TF_BUY::Timer1Timer() {
    OpenTutorialChapterOnTimer(*this, Timer1, TutorialMarketChapter);
}
