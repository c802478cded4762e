/*
 * Lets the player pick a station type for the current country and pay for it. Activation takes a
 * first choice from the type already present; a click on a picture moves the choice, and painting,
 * details and the purchase work from ChosenStationType. Buying goes through a check, then the
 * payment, then the Tag that tells the opener of the purchase. A refused purchase leaves the
 * dialog open.
 */
#include "campaign/windows/station_purchase_window.h"

#include "campaign/station_prices.h"
#include "campaign/station_purchase_rules.h"
#include "campaign/station_screen_rules.h"
#include "campaign/windows/side_panels.h"
#include "campaign/windows/unit_card.h"
#include "core/sound_effects.h"
#include "core/text_helpers.h"
#include "core/unit_categories.h"
#include "platform/bitmap.h"
#include "platform/canvas_helpers.h"
#include "platform/canvas_state.h"
#include "platform/dialogs.h"

TF_BaKu* F_BaKu = nullptr;

namespace {
constexpr int FrameWidth = 3;
constexpr int LineHeight = 19;
constexpr int DetailsTop = 90;
constexpr int DetailsLeft = 50, DetailsRight = 350;
constexpr int ValueLeft = 150;
constexpr int AmountRight = 210;
// Added to a type number to ask DrawTypeFrame for red: 103 means type 3 in red.
constexpr int RedFrame = 100;

// Lines are 19 apart from 90, so Row(0) is 90, Row(4) 166 and Row(12) 318.
int Row(int line) {
    return DetailsTop + line * LineHeight;
}

void BlueLine(Canvas& canvas, int y) {
    canvas.Pen.Color = Blue;
    canvas.Pen.Width = 1;
    canvas.MoveTo(ValueLeft, y);
    canvas.LineTo(DetailsRight, y);
}

} // namespace

TF_BaKu::TF_BaKu()
    : Form({"TF_BaKu", "F_BaKu", FormKind::Dialog, 395, 366}), lbNaslov(*this), btBUY(*this, "BUY"),
      btCANCEL(*this, "CANCEL") {
    GameFont title;
    title.Size = 11;
    title.Style = fsBold;
    title.Color = RGB(255, 255, 0);
    lbNaslov.SetFont(title);
    lbNaslov.SetTransparent(true);
    lbNaslov.SetAlignment(Alignment::Center);
    lbNaslov.SetBounds(108, 8, 191, 18);
    btBUY.SetBounds(276, 326, 75, 25);
    btBUY.OnClick = [this] { btBUYClick(); };
    btCANCEL.SetBounds(36, 326, 75, 25);
    btCANCEL.OnClick = [this] { btCANCELClick(); };
}

void TF_BaKu::FormActivate() {
    const u8 present = PresentStationType(GameState.CurrentCountry);
    ChosenStationType = FirstChosenStationType(present);
    lbNaslov.SetCaption(StationPurchaseTitle(present));
    btBUY.SetCaption(StationPurchaseButtonCaption(present));
}

void TF_BaKu::FormPaint() {
    Bitmap background;
    background.LoadFromGameFile("\\SLI\\SCR\\BAZA1.JPG");
    Canvas().Draw(0, 0, background);
    // Silver frames go first, then the red ones drawn with the pictures, and the lime frame of the
    // choice last, so that it covers whatever was drawn there before.
    for (u8 type = 1; type <= StationTypeCount; ++type) DrawTypeFrame(type, true);
    DrawStationTypePictures();
    DrawStationDetails(ChosenStationType);
    DrawTypeFrame(ChosenStationType, false);
    DrawShadowFrame(Canvas(), static_cast<u16>(ClientWidth()), static_cast<u16>(ClientHeight()));
}

void TF_BaKu::DrawStationTypePictures() {
    const u8 present = PresentStationType(GameState.CurrentCountry);
    for (u8 type = 1; type <= StationTypeCount; ++type) {
        Bitmap picture;
        picture.LoadFromGameFile("\\SLI\\SCR\\BAZ\\B" + std::to_string(type) + ".JPG", 2);
        Canvas().Draw(TypePictureX(type), TypePictureTop, picture);
        // Types up to the one present are marked red: with type 2 present, the frames of 1 and 2
        // turn red.
        if (type <= present) DrawTypeFrame(static_cast<u8>(type + RedFrame), false);
    }
}

void TF_BaKu::DrawTypeFrame(u8 type, bool off) {
    ::Canvas& canvas = Canvas();
    CanvasStateGuard keep(canvas);
    Colour colour = off ? Silver : Lime;
    // The red code overrides off. It is taken back to a plain type before the range check, which
    // drops zero and numbers past the last type.
    if (type > RedFrame) {
        type = static_cast<u8>(type - RedFrame);
        colour = Red;
    }
    if (type < 1 || type > StationTypeCount) return;
    const int left = TypePictureX(type) - FrameWidth, top = TypePictureTop - FrameWidth;
    canvas.Pen.Color = colour;
    canvas.Pen.Width = FrameWidth;
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.Rectangle(left, top, left + TypePictureSize + 2 * FrameWidth,
                     top + TypePictureSize + 2 * FrameWidth);
}

void TF_BaKu::DrawStationDetails(u8 type) {
    ::Canvas& canvas = Canvas();
    CanvasStateGuard keep(canvas);
    const u8 country = GameState.CurrentCountry;
    canvas.Pen.Color = Silver;
    canvas.Brush.Style = BrushStyle::Solid;
    canvas.Brush.Color = Silver;
    canvas.Rectangle(DetailsLeft, DetailsTop, DetailsRight, Row(12) + 4);
    // The box is already wiped, so an unknown type leaves it blank instead of showing the previous
    // details.
    if (!StationTypes.Contains(type)) return;
    const StationType& station = StationTypes[type];

    canvas.Brush.Style = BrushStyle::Clear;
    SetCanvasFont(canvas, "Arial", 8, fsBold, Black);
    canvas.TextOut(DetailsLeft, Row(0), "Station Type:");
    SetCanvasFont(canvas, "Arial", 13, fsBold, Navy);
    canvas.TextOut(ValueLeft, Row(0) - 3, station.Name.Str());
    BlueLine(canvas, Row(1) + 2);

    SetCanvasFont(canvas, "Arial", 8, fsBold, Black);
    canvas.TextOut(DetailsLeft, Row(2), "Capacity: ");
    SetCanvasFont(canvas, "Arial", 10, fsBold, Navy);
    canvas.TextOut(ValueLeft, Row(2), std::to_string(station.Capacity) + " units");
    DrawSquareBar(203, static_cast<u16>(Row(2) + 4), 8, 8, 2, station.Capacity, Blue, canvas);
    SetCanvasFont(canvas, "Arial", 8, 0, Black);
    canvas.TextOut(ValueLeft, Row(3), StationRestrictionText(type));
    BlueLine(canvas, Row(4) - 2);

    SetCanvasFont(canvas, "Arial", 8, fsBold, Black);
    canvas.TextOut(DetailsLeft, Row(4), "Station Strength:");
    SetCanvasFont(canvas, "Arial", 8, 0, Black);
    // Four rows of 13 take 52 of the 57 pixels between Row(4) and Row(7); a fifth would run into
    // the features.
    int y = Row(4);
    for (const StationStrengthRow& row : StationStrengthRows) {
        const u8 maximum = station.MaxStrength[row.Strength];
        canvas.TextOut(ValueLeft, y, row.Label);
        canvas.TextOut(190, y, std::to_string(maximum));
        DrawSquareBar(205, static_cast<u16>(y + 3), 8, 8, 2, maximum, row.Fill, canvas);
        y += 13;
    }

    SetCanvasFont(canvas, "Arial", 8, fsBold, Black);
    canvas.TextOut(DetailsLeft, Row(7), "Features:");
    SetCanvasFont(canvas, "Arial", 8, 0, Black);
    const std::vector<std::string> features = StationFeatureLines(type);
    for (std::size_t i = 0; i < features.size(); ++i)
        canvas.TextOut(ValueLeft, Row(7) + 13 * static_cast<int>(i), features[i]);
    // The closing line follows the number of features: with two it lies at 223 + 26 + 2 = 251.
    BlueLine(canvas, Row(7) + 13 * static_cast<int>(features.size()) + 2);

    Bitmap green, red;
    green.LoadFromGameFile("\\SLI\\SCR\\LOV\\GREENdolar.BMP");
    red.LoadFromGameFile("\\SLI\\SCR\\LOV\\REDdolar.BMP");
    SetCanvasFont(canvas, "Arial", 8, fsBold, Black);
    canvas.TextOut(DetailsLeft, Row(10), "Profit per day:");
    canvas.TextOut(DetailsLeft, Row(11), "PRICE:");
    SetCanvasFont(canvas, "Arial", 11, fsBold, Navy);
    // ComputeStationPrice yields the daily profit here, with true as its last argument; the amount
    // to pay comes from StationCharge.
    TextEndingAt(canvas, AmountRight, Row(10), FormatMoney(ComputeStationPrice(country, type, true)).Str());
    TextEndingAt(canvas, AmountRight, Row(11), FormatMoney(StationCharge(country, type)).Str());
    canvas.Draw(215, Row(10), green);
    canvas.Draw(215, Row(11), red);
}

void TF_BaKu::FormMouseDown(MouseButton, u8, int x, int y) {
    const u8 type = HitTestTypePicture(x, y);
    // A type that may not be chosen, given the one present, leaves the choice and the drawing as
    // they are.
    if (!IsChoosableStationType(PresentStationType(GameState.CurrentCountry), type)) return;
    // The old frame must be turned silver before the choice changes, because afterwards its number
    // is gone.
    DrawTypeFrame(ChosenStationType, true);
    ChosenStationType = type;
    DrawTypeFrame(ChosenStationType, false);
    DrawStationDetails(ChosenStationType);
}

void TF_BaKu::btBUYClick() {
    PlaySoundEffect(ClickSound);
    const StationPurchaseCheck check = CheckStationPurchase(ChosenStationType);
    // On refusal Tag stays as it was and the form stays open, so another type can be tried.
    if (check != StationPurchaseCheck::Allowed) {
        ShowMessage(StationPurchaseRefusal(check));
        return;
    }
    PayForStation(ChosenStationType);
    Tag = StationPurchased;
    Close();
}

void TF_BaKu::btCANCELClick() {
    // Written explicitly so that the opener does not take an old answer for a purchase.
    Tag = 0;
    Close();
}
