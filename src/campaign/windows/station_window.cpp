/*
 * Runs the station screen of the current country: it shows the station's strengths and profit and
 * moves units between the escort and the station. The shared Screen record holds the slots, the
 * selection, the scroll row and the transfer mode, and InitStationScreen must fill it before the
 * screen is painted. Mouse clicks set the selection, the move button acts on it, and the drawing
 * methods then rebuild the images from Screen. A completed move or an improvement also redraws the
 * agency panel.
 */
#include "campaign/windows/station_window.h"

#include "campaign/mission_goal.h"
#include "campaign/station_prices.h"
#include "campaign/windows/side_panels.h"
#include "campaign/windows/station_purchase_window.h"
#include "campaign/windows/unit_card.h"
#include "core/country_record.h"
#include "core/game_clock.h"
#include "core/sound_effects.h"
#include "core/text_helpers.h"
#include "core/unit_categories.h"
#include "core/windows/shared_images.h"
#include "frontend/windows/quick_help_window.h"
#include "frontend/windows/tutorial_window.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/canvas_helpers.h"
#include "platform/canvas_state.h"
#include "platform/dialogs.h"

TF_BAZA* F_BAZA = nullptr;

namespace {
constexpr u8 EscortPicture = 1, StationPicture = 2;
constexpr u8 ArrowLeft = 1, ArrowRight = 2;
constexpr i32 StationHelpPage = 5;
constexpr i32 StationTutorialChapter = 40;
// The escort image is the full 25 rows high, while its panel shows a window of about four;
// scrolling shifts the image inside the panel.
constexpr int EscortColumnHeight = 25 * SlotPitch;

void PlaceFrameImage(Image& image, const char* path, int width, int height) {
    image.SetBounds(0, 0, width, height);
    image.LoadFromGameFile(path);
    image.Picture().SetTransparentColour(White);
    image.SetTransparent(true);
}

void GreyPanel(Panel& panel) {
    panel.SetBevel(Bevel::None);
    panel.SetColor(Grey);
}
} // namespace

TF_BAZA::TF_BAZA()
    : Form({"TF_BAZA", "F_BAZA", FormKind::FullScreen, 792, 532}), Pn2(*this), Im2(Pn2), pn0(*this), im0(pn0),
      Pn1(ControlParent(pn0)), IM1(Pn1), BTgore(pn0, "Up"), BTdole(pn0, "Down"), pnTRANS(*this),
      imTRANSram(pnTRANS), IMtrans(pnTRANS), btMOVE(pnTRANS), sbtTransferUnits(*this, "Transfer Units"),
      sbtImproveBase(*this, "Improve Station"), sbtClose(*this, "Close"), sbtQhelp(*this, "Quick Help"),
      btMINIMIZE(*this, "_") {
    for (Panel* panel : {&Pn2, &pn0, &Pn1, &pnTRANS}) GreyPanel(*panel);
    Im2.OnMouseDown = [this](MouseButton, u8, int x, int y) { Im2MouseDown(x, y); };
    IM1.OnMouseDown = [this](MouseButton, u8, int x, int y) { IM1MouseDown(x, y); };
    BTgore.OnClick = [this] { BTgoreClick(); };
    BTdole.OnClick = [this] { BTdoleClick(); };
    btMOVE.OnClick = [this] { btMOVEClick(); };
    sbtTransferUnits.SetHint("Move units from escort to station");
    sbtTransferUnits.OnClick = [this] { sbtTransferUnitsClick(); };
    sbtImproveBase.SetHint("Buy bigger station");
    sbtImproveBase.OnClick = [this] { sbtImproveBaseClick(); };
    sbtClose.OnClick = [this] { sbtCloseClick(); };
    sbtQhelp.OnClick = [this] { sbtQhelpClick(); };
    btMINIMIZE.OnClick = [this] { btMINIMIZEClick(); };
    sbtTransferUnits.SetBounds(10, 320, 130, 28);
    sbtImproveBase.SetBounds(146, 320, 130, 28);
    sbtQhelp.SetBounds(10, 356, 130, 28);
    sbtClose.SetBounds(146, 356, 130, 28);
    btMINIMIZE.SetBounds(262, 2, 20, 20);
    btMOVE.SetBounds(15, 238, 100, 22);
    Timer1.OnTimer = [this] { Timer1Timer(); };
    LayoutStationScreen();
    // Hidden until transfer mode starts; hiding pn0 takes the escort column and its scroll buttons
    // with it, since they are its children.
    pn0.SetVisible(false);
    pnTRANS.SetVisible(false);
}

// Also used after an improvement: it leaves transfer mode and has Screen filled again for the
// current country, so the caption and both panels match the mode.
void TF_BAZA::InitStationScreen() {
    pn0.SetVisible(false);
    pnTRANS.SetVisible(false);
    Screen.StationTransferMode = 0;
    sbtTransferUnits.SetCaption("Transfer Units");
    FillStationScreen(Screen, GameState.CurrentCountry);
}

void TF_BAZA::LayoutStationScreen() {
    Pn2.SetBounds(300, 15, 2 * SlotPitch, 5 * SlotPitch);
    Im2.SetBounds(0, 0, 2 * SlotPitch, 5 * SlotPitch);
    pn0.SetBounds(602, 0, 199, 415);
    im0.SetBounds(0, 0, 199, 415);
    Pn1.SetBounds(14, 15, 2 * SlotPitch + 1, 4 * SlotPitch + 5);
    // The scroll row becomes a negative top: row 3 puts the image three slot pitches above the
    // panel's edge, which hides the first three rows.
    IM1.SetBounds(0, -SlotPitch * Screen.EscortScrollRow, 2 * SlotPitch + 1, EscortColumnHeight);
    BTgore.SetBounds(15, 356, 168, 22);
    BTdole.SetBounds(15, 379, 168, 22);
    pnTRANS.SetBounds(482, 0, 120, 265);
    imTRANSram.SetBounds(0, 0, 120, 265);
    IMtrans.SetBounds(15, 15, 105, 235);
}

void TF_BAZA::FormShow() {
    InitStationScreen();
}

void TF_BAZA::FormActivate() {
    // Exactly one selection is non-zero here: escort slot 1, so that a following paint has a frame
    // to draw and a caption for the move button.
    Screen.SelectedEscortSlot = 1;
    Screen.SelectedStationSlot = 0;
    LayoutStationScreen();
}

void TF_BAZA::FormPaint() {
    ::Canvas& canvas = Canvas();
    Bitmap background, label, leftFrame;
    background.LoadFromGameFile("\\SLI\\SCR\\BAZA1.JPG");
    canvas.Draw(0, 0, background);
    DrawStationPanel();
    label.LoadFromGameFile("\\SLI\\SCR\\baz\\BZlabH.BMP");
    label.SetTransparentColour(White);
    label.Transparent = true;
    canvas.Draw(0, 435, label);
    // The three images keep what was drawn on them, so old cards and selection rims are wiped
    // before the slots are drawn again.
    for (Image* image : {&IM1, &Im2, &IMtrans}) FillGrey(*image);
    leftFrame.LoadFromGameFile("\\SLI\\SCR\\BAZ\\BZrmLEFT.BMP");
    leftFrame.SetTransparentColour(White);
    leftFrame.Transparent = true;
    canvas.Draw(284, 0, leftFrame);
    PlaceFrameImage(im0, "\\SLI\\SCR\\BAZ\\BZrmRGT.BMP", 199, 415);
    PlaceFrameImage(imTRANSram, "\\SLI\\SCR\\BAZ\\bzTRAN.BMP", 120, 265);
    DrawUnitSlots();
    DrawSelectedFrames();
    DrawAgencyPanel(canvas, 600, 415);
    const bool transfer = Screen.StationTransferMode == 1;
    pn0.SetVisible(transfer);
    pnTRANS.SetVisible(transfer);
}

void TF_BAZA::DrawStationPanel() {
    ::Canvas& canvas = Canvas();
    CanvasStateGuard keep(canvas);
    const u8 type = Screen.StationType;
    // Without a known type there is no table entry for the picture, profit and maximum values
    // below, so the panel stays empty.
    if (!StationTypes.Contains(type)) return;
    Bitmap picture;
    picture.LoadFromGameFile("\\SLI\\SCR\\BAZ\\B" + std::to_string(type) + ".JPG", 2);
    canvas.Draw(10, 5, picture);

    canvas.Brush.Style = BrushStyle::Clear;
    SetCanvasFont(canvas, "Arial", 11, fsBold, Yellow);
    canvas.TextOut(70, 5, Countries[Screen.Country].Name.Str());
    canvas.TextOut(70, 23, std::string(AgencyWord) + " " + Screen.TypeName);
    SetCanvasFont(canvas, "Arial", 9, fsBold, Yellow);
    canvas.TextOut(70, 41, "Station No " + std::to_string(Screen.StationSlot));

    Bitmap dollar;
    dollar.LoadFromGameFile("\\SLI\\SCR\\lov\\GREENdolarM.BMP");
    canvas.Draw(114, 107, dollar);
    canvas.TextOut(10, 105, "Profit per day:");
    const std::string profit = FormatMoney(ComputeStationPrice(Screen.Country, type, true)).Str();
    // The black copy, one pixel right and down, is a shadow; the lime text must follow it to lie
    // on top.
    canvas.Font.Color = Black;
    canvas.TextOut(151, 106, profit);
    canvas.Font.Color = Lime;
    canvas.TextOut(150, 105, profit);
    canvas.Font.Color = Yellow;
    canvas.TextOut(10, 145, Screen.TypeName + " " + "Capacity:");
    canvas.TextOut(150, 145, std::to_string(Screen.Capacity) + " Units");

    canvas.TextOut(10, 200, "Station Strength:");
    const StationRecord& station = Stations[Screen.StationSlot];
    const StationType& kind = StationTypes[type];
    int y = 220;
    for (const StationStrengthRow& row : StationStrengthRows) {
        const u8 current = station.Strength[row.Strength];
        const u8 maximum = kind.MaxStrength[row.Strength];
        canvas.Brush.Style = BrushStyle::Clear;
        canvas.TextOut(10, y, row.Label);
        canvas.TextOut(90, y, std::to_string(current) + "/" + std::to_string(maximum));
        // Both rows end at y + 12, so the tall squares of the current value cover the low ones of
        // the maximum. At 3/5, three stand tall and two stay low.
        DrawSquareBar(150, static_cast<u16>(y + 9), 8, 3, 2, maximum, row.Fill, canvas);
        DrawSquareBar(150, static_cast<u16>(y + 2), 8, 10, 2, current, row.Fill, canvas);
        y += 20;
    }
}

void TF_BAZA::FillGrey(Image& image) {
    ::Canvas& canvas = image.Canvas();
    CanvasStateGuard keep(canvas);
    canvas.Brush.Style = BrushStyle::Solid;
    canvas.Brush.Color = Grey;
    canvas.FillRect({0, 0, image.Width(), image.Height()});
}

void TF_BAZA::DrawSlotFrame(u16 x, u16 y, u8 picture, bool grey) {
    ::Canvas& canvas = picture == EscortPicture ? IM1.Canvas() : Im2.Canvas();
    CanvasStateGuard keep(canvas);
    canvas.Brush.Style = BrushStyle::Solid;
    canvas.Brush.Color = grey ? Grey : Blue;
    canvas.FillRect({x, y, x + FieldSize, y + FieldSize});
    canvas.Pen.Color = Yellow;
    canvas.Pen.Width = 1;
    canvas.Brush.Style = BrushStyle::Clear;
    const int inner = 5, far = FieldSize - 5;
    canvas.Rectangle(x + inner, y + inner, x + far, y + far);
    canvas.MoveTo(x + inner, y + inner);
    canvas.LineTo(x + far - 1, y + far - 1);
    canvas.MoveTo(x + far - 1, y + inner);
    canvas.LineTo(x + inner, y + far - 1);
}

void TF_BAZA::DrawUnitSlots() {
    // UnitCardBitmap is shared, so each card has to be copied to its image before the next one is
    // drawn.
    auto drawCard = [](Image& image, const UnitSlot& slot) {
        DrawUnitCard(AgencyUnits[slot.unit].TypeNumber, 0, static_cast<u8>(slot.unit), 0, 1);
        image.Canvas().Draw(slot.x, slot.y, UnitCardBitmap);
    };
    for (const UnitSlot& slot : Screen.EscortSlots) {
        if (slot.unit != 0)
            drawCard(IM1, slot);
        else
            DrawSlotFrame(slot.x, slot.y, EscortPicture, false);
    }
    // Empty slots past the capacity stay grey. With four usable, an empty slot 4 turns blue and an
    // empty slot 5 keeps the grey ground.
    const int usable = UsableStationSlots(Screen.Capacity);
    for (int k = 1; k <= VisibleStationSlots; ++k) {
        const UnitSlot& slot = Screen.StationSlots[k];
        DrawSlotFrame(slot.x, slot.y, StationPicture, true);
        // A unit posted beyond the station's capacity still shows, so it can be moved out.
        if (slot.unit != 0)
            drawCard(Im2, slot);
        else if (k <= usable)
            DrawSlotFrame(slot.x, slot.y, StationPicture, false);
    }
    IM1.Invalidate();
    Im2.Invalidate();
}

void TF_BAZA::DrawSelectionFrame(u8 picture, u8 slot, Colour colour) {
    const bool escort = picture == EscortPicture;
    // Slot numbers outside the table are ignored, so a caller may pass a selection without
    // checking it first.
    if (escort ? !Screen.EscortSlots.Contains(slot) : !Screen.StationSlots.Contains(slot)) return;
    const UnitSlot& place = escort ? Screen.EscortSlots[slot] : Screen.StationSlots[slot];
    ::Canvas& canvas = escort ? IM1.Canvas() : Im2.Canvas();
    CanvasStateGuard keep(canvas);
    canvas.Brush.Style = BrushStyle::Solid;
    canvas.Brush.Color = colour;
    // Two one-pixel rims lie outside the slot: for a slot at x = 10 they start at 9 and 8. The
    // card stays untouched, so the rim can be recoloured alone.
    for (int rim = 1; rim <= 2; ++rim)
        canvas.FrameRect(
            {place.x - rim, place.y - rim, place.x + FieldSize + rim, place.y + FieldSize + rim});
}

void TF_BAZA::DrawSelectedFrames() {
    if (Screen.SelectedEscortSlot != 0) {
        DrawSelectionFrame(EscortPicture, Screen.SelectedEscortSlot, Red);
        btMOVE.SetCaption("Move to station");
    } else if (Screen.SelectedStationSlot != 0) {
        DrawSelectionFrame(StationPicture, Screen.SelectedStationSlot, Red);
        btMOVE.SetCaption("Move to escort");
    }
}

void TF_BAZA::ClearTransferPanel() {
    FillGrey(IMtrans);
    IMtrans.Invalidate();
}

void TF_BAZA::ShowStationUnitDetails(u16 unit) {
    ClearTransferPanel();
    ::Canvas& canvas = IMtrans.Canvas();
    DrawUnitCard(AgencyUnits[unit].TypeNumber, 0, static_cast<u8>(unit), 0, 1);
    canvas.Draw(15, 4, UnitCardBitmap);
    DrawUnitInfoCard(2, 88, 0, unit, canvas);
}

void TF_BAZA::DeselectEscortSlot(u8 k) {
    // Grey is the ground colour of the image, so painting the rim grey erases it.
    DrawSelectionFrame(EscortPicture, k, Grey);
}

void TF_BAZA::DeselectStationSlot(u8 k) {
    DrawSelectionFrame(StationPicture, k, Grey);
}

void TF_BAZA::SelectEscortSlot(u8 k) {
    // Both old rims are erased while Screen still holds their numbers; then one selection is set
    // and the other zeroed, which btMOVEClick relies on to tell the direction.
    DeselectEscortSlot(Screen.SelectedEscortSlot);
    DeselectStationSlot(Screen.SelectedStationSlot);
    Screen.SelectedEscortSlot = k;
    Screen.SelectedStationSlot = 0;
    DrawSelectionFrame(EscortPicture, k, Red);
    ShowStationUnitDetails(Screen.EscortSlots[k].unit);
    btMOVE.SetCaption("Move to station");
    // The arrows follow ShowStationUnitDetails, which wipes the panel. Each is 10 wide at a step
    // of 15, so a gap of 5 remains: the first runs from 25 to its tip at 15, the second from 40 to
    // 30.
    for (int x : {25, 40, 55, 70, 85})
        DrawSideArrow(static_cast<u16>(x), 200, 10, ArrowLeft, IMtrans.Canvas(), Red);
    IM1.Invalidate();
    Im2.Invalidate();
}

void TF_BAZA::SelectStationSlot(u8 k) {
    DeselectEscortSlot(Screen.SelectedEscortSlot);
    DeselectStationSlot(Screen.SelectedStationSlot);
    Screen.SelectedStationSlot = k;
    Screen.SelectedEscortSlot = 0;
    DrawSelectionFrame(StationPicture, k, Red);
    ShowStationUnitDetails(Screen.StationSlots[k].unit);
    btMOVE.SetCaption("Move to escort");
    for (int x : {18, 33, 48, 63, 78})
        DrawSideArrow(static_cast<u16>(x), 200, 10, ArrowRight, IMtrans.Canvas(), Red);
    IM1.Invalidate();
    Im2.Invalidate();
}

void TF_BAZA::IM1MouseDown(int x, int y) {
    // A hit of 0 means no slot, which is why slots count from 1; the selection then stays as it
    // was.
    if (const u8 k = HitEscortSlot(Screen, x, y)) SelectEscortSlot(k);
}

void TF_BAZA::Im2MouseDown(int x, int y) {
    if (const u8 k = HitStationSlot(Screen, x, y)) SelectStationSlot(k);
}

void TF_BAZA::btMOVEClick() {
    TransferResult result;
    if (Screen.SelectedEscortSlot != 0)
        result = MoveUnitToStation(Screen);
    else if (Screen.SelectedStationSlot != 0)
        result = MoveUnitToEscort(Screen);
    if (!result.Refusal.empty()) ShowMessage(result.Refusal);
    if (result.Moved) {
        DrawAgencyPanel(Canvas(), 600, 415);
        // Greying the whole images takes the selection rims away too, which lie outside the slots
        // that DrawUnitSlots repaints.
        FillGrey(IM1);
        FillGrey(Im2);
        DrawUnitSlots();
    }
    // Done after a refusal as well, so the unit's details and arrows vanish in either case.
    ClearTransferPanel();
}

void TF_BAZA::sbtTransferUnitsClick() {
    const bool on = Screen.StationTransferMode != 1;
    Screen.StationTransferMode = on ? 1 : 0;
    pnTRANS.SetVisible(on);
    pn0.SetVisible(on);
    if (on) btMOVE.SetCaption("");
    sbtTransferUnits.SetCaption(on ? "Done Transfer" : "Transfer Units");
}

void TF_BAZA::ScrollEscortColumn(int direction) {
    // Steps are measured from the starting top, not added up. The last one has to equal SlotPitch,
    // or the column would end elsewhere than LayoutStationScreen puts it for the new row.
    const int start = IM1.Top();
    for (int step : EscortScrollSteps) {
        IM1.SetBounds(IM1.Left(), start + direction * step, IM1.Width(), IM1.Height());
        IM1.Invalidate();
        Delay(100);
    }
}

void TF_BAZA::BTgoreClick() {
    PlaySoundEffect(ClickSound);
    if (!CanScrollEscortUp(Screen)) return;
    // One row less means the image moves down, hence +1: from row 2 to row 1 its top goes from -2
    // to -1 slot pitches.
    --Screen.EscortScrollRow;
    ScrollEscortColumn(+1);
}

void TF_BAZA::BTdoleClick() {
    PlaySoundEffect(ClickSound);
    if (!CanScrollEscortDown(Screen)) return;
    ++Screen.EscortScrollRow;
    ScrollEscortColumn(-1);
}

void TF_BAZA::sbtImproveBaseClick() {
    if (!F_BaKu) return;
    // Tag is cleared first, so an answer left by an earlier purchase can't count as a new one.
    F_BaKu->Tag = 0;
    F_BaKu->ShowModal();
    if (F_BaKu->Tag != StationPurchased) return;
    DrawAgencyPanel(Canvas(), 600, 415);
    // The station has changed, so Screen is refilled before the layout and the repaint read it;
    // the goal check comes once the screen is up to date.
    InitStationScreen();
    LayoutStationScreen();
    Repaint();
    CheckMissionGoal(0, GoalModePlain);
}

void TF_BAZA::sbtCloseClick() {
    Close();
}

void TF_BAZA::sbtQhelpClick() {
    if (!F_QHELP) return;
    // The page goes into Tag before ShowModal, so it is there when the help window opens.
    F_QHELP->Tag = StationHelpPage;
    F_QHELP->ShowModal();
}

void TF_BAZA::btMINIMIZEClick() {
    Application.Minimize();
}

void TF_BAZA::Timer1Timer() {
    OpenTutorialChapterOnTimer(*this, Timer1, StationTutorialChapter);
}
