/*
 * Asks the player to confirm one purchase and adds the unit to the agency's table. Two inputs must
 * be set before the dialog opens and must mean the same unit: the question and price come from the
 * market row in MarketRow, while the cards and the purchase use the catalogue number in Tag.
 * Buying or cancelling overwrites Tag with the result and closes the form; charging the price is
 * left to the caller.
 */
#include "campaign/windows/unit_purchase_window.h"

#include "campaign/trading_rules.h"
#include "campaign/windows/side_panels.h"
#include "campaign/windows/unit_card.h"
#include "core/agency_units.h"
#include "core/sound_effects.h"
#include "core/text_helpers.h"
#include "core/windows/shared_images.h"
#include "platform/bitmap.h"
#include "platform/canvas_helpers.h"
#include "platform/dialogs.h"

TF_kupisebi* F_kupisebi = nullptr;

namespace {

void PlaceLine(Label& label, int top) {
    GameFont font;
    font.Name = "Arial";
    font.Size = ScaledFontSize(10);
    font.Style = fsBold;
    font.Color = Yellow;
    label.SetFont(font);
    label.SetTransparent(true);
    label.SetAlignment(Alignment::Center);
    label.SetBounds(9, top, 273, 20);
}

// The row of the market that the purchase is made from.
const UnitType* SelectedMarketRow() {
    // Element 0 of the market view holds the row count in Number, so valid rows run from 1 up to
    // that count. Anything else gives null, which FormActivate shows as an empty name and a price
    // of 0.
    if (MarketRow < 1 || MarketRow > MarketView[0].Number) return nullptr;
    return &MarketView[MarketRow];
}
} // namespace

TF_kupisebi::TF_kupisebi()
    : Form({"TF_kupisebi", "F_kupisebi", FormKind::Dialog, 292, 237}), lb01(*this), LB02(*this), LB03(*this),
      Label1(*this, "Click to cancel"), btKUPI(*this, "Buy"), btCancel(*this, "Cancel") {
    PlaceLine(lb01, 113);
    PlaceLine(LB02, 136);
    PlaceLine(LB03, 158);
    Label1.SetTransparent(true);
    Label1.SetBounds(114, 221, 80, 14);
    btKUPI.SetBounds(5, 200, 81, 25);
    btKUPI.OnClick = [this] { btKUPIClick(); };
    btCancel.SetBounds(206, 200, 81, 25);
    btCancel.OnClick = [this] { btCancelClick(); };
}

void TF_kupisebi::FormActivate() {
    const UnitType* row = SelectedMarketRow();
    lb01.SetCaption("You want to buy " + (row ? row->Name.Str() : std::string()));
    LB02.SetCaption(std::string("for ") + AgencyWord + " forces?");
    LB03.SetCaption("Unit price: " + FormatMoney(row ? static_cast<i32>(row->Price) : 0).Str());
}

void TF_kupisebi::FormPaint() {
    Bitmap background;
    background.LoadFromGameFile("\\SLI\\SCR\\FULL\\NEBO1.JPG");
    Canvas().Draw(0, 0, background);
    // The background goes first, as it would cover the cards; the frame comes last and lies over
    // both.
    DrawPurchaseCards();
    DrawShadowFrame(Canvas(), static_cast<u16>(ClientWidth()), static_cast<u16>(ClientHeight()));
}

void TF_kupisebi::DrawPurchaseCards() {
    const u16 type = static_cast<u16>(Tag);
    // A number outside the catalogue or an entry whose Number is 0 counts as no unit, and the
    // dialog then shows no cards.
    if (!UnitCatalogue.Contains(type) || UnitCatalogue[type].Number == 0) return;
    // The name lines are left out: the question under the card names the unit.
    DrawUnitCard(type, 0, 0, 0, 1);
    Canvas().Draw(50, 25, UnitCardBitmap);
    DrawUnitInfoCard(126, 25, type, 0, Canvas());
}

// A full unit table takes no one: Tag stays 0 and the market charges nothing.
void TF_kupisebi::btKUPIClick() {
    PlaySoundEffect(ClickSound);
    // The number is checked again before buying; an unknown one gives 0 and ends in the same
    // refusal message as a full table.
    const bool known = UnitCatalogue.Contains(Tag) && UnitCatalogue[Tag].Number != 0;
    Tag = known ? AddAgencyUnit(static_cast<u16>(Tag), 0, 0) : 0;
    if (Tag == 0) ShowMessage(RefusalText(TradeRefusal::AgencyUnitsFull));
    Close();
}

void TF_kupisebi::btCancelClick() {
    // Zero tells the caller that nothing was bought.
    Tag = 0;
    Close();
}

void TF_kupisebi::FormClick() {
    btCancelClick();
}
