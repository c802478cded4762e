/*
 * Runs the screen on which the player looks through the escort units, repairs them and sells them.
 * Activation resets the scroll position and selection and builds the list of entries; painting,
 * scrolling and clicks all work from that list. A click selects an entry, and the repair and sell
 * buttons then act on the selection after asking through the coded message dialog. The handlers
 * draw their changes straight onto the form's canvas, so each one repaints the areas it has made
 * out of date.
 */
#include "campaign/windows/escort_window.h"

#include "campaign/coded_message_rules.h"
#include "campaign/escort_rules.h"
#include "campaign/mission_goal.h"
#include "campaign/windows/coded_message_window.h"
#include "campaign/windows/panel_drawing.h"
#include "campaign/windows/side_panels.h"
#include "campaign/windows/unit_card.h"
#include "core/game_clock.h"
#include "core/sound_effects.h"
#include "core/unit_type.h"
#include "core/windows/shared_images.h"
#include "frontend/windows/pixel_fonts.h"
#include "platform/application.h"
#include "platform/dialogs.h"

TF_pratnja* F_pratnja = nullptr;

namespace {
constexpr int CardLeft = EscortGridLeft + EscortSlotMarginX; // 27
constexpr int CardTop = EscortGridTop + EscortSlotMarginY;   // 27
constexpr int CardPlaceHeight = 99;
constexpr int EscortDetailLeft = 224, EscortDetailTop = 110;
constexpr int DetailCardX = EscortDetailLeft + 20, DetailCardY = EscortDetailTop + 20,
              DetailInfoX = EscortDetailLeft + 96;
// The grid's place on the form, used for painting it, for copying it while scrolling and for
// limiting what ClearEscortSlot wipes.
const Rect GridArea{EscortGridLeft, EscortGridTop, EscortGridLeft + EscortGridWidth,
                    EscortGridTop + EscortGridHeight};
const Rect DetailArea{DetailCardX, DetailCardY, 434, 207};

// The part of a rectangle inside another.
Rect Within(const Rect& rect, const Rect& bounds) {
    return {std::max(rect.Left, bounds.Left), std::max(rect.Top, bounds.Top),
            std::min(rect.Right, bounds.Right), std::min(rect.Bottom, bounds.Bottom)};
}

void DrawCardOf(const EscortSlot& slot, Canvas& canvas, int x, int y) {
    // The card is drawn into the shared UnitCardBitmap, so it has to be copied out before another
    // card is drawn.
    DrawUnitCard(slot.TypeNumber, 0, static_cast<u8>(slot.Slot), 0, 0);
    canvas.Draw(x, y, UnitCardBitmap);
}

void DrawPicture(Canvas& canvas, int x, int y, const char* path, std::optional<Colour> transparent) {
    Bitmap picture;
    picture.LoadFromGameFile(path);
    picture.Transparent = true;
    if (transparent) picture.SetTransparentColour(*transparent);
    canvas.Draw(x, y, picture);
}

void ShowCodedMessage(i32 code, i32 param1, i32 param2) {
    // Code and parameters must be in place before the dialog opens, as it reads the code on
    // activation. The call returns once the dialog is closed, and its Tag then holds the answer.
    GameState.MessageCode = code;
    GameState.MessageParam1 = param1;
    GameState.MessageParam2 = param2;
    F_PORraz->ShowModal();
}
} // namespace

TF_pratnja::TF_pratnja()
    : Form({"TF_pratnja", "F_pratnja", FormKind::FullScreen, 790, 500}), Label1(*this), lbNatpis(*this),
      btGORE(*this, "UP"), btDOLE(*this, "Down"), sbtREPAIR(*this, "Repair Unit"),
      sbtProdaj(*this, "Sell Unit"), Button1(*this, "Close"), btMINIMIZE(*this, "_") {
    // Two labels carry the same title; the yellow one lies 1 pixel left and 2 pixels up from the
    // navy one, which serves as its shadow.
    for (auto [label, x, y, colour] : {std::tuple{&Label1, 238, 4, Navy}, {&lbNatpis, 237, 2, Yellow}}) {
        label->SetFont(ArialPixels(16, fsBold, colour));
        label->SetTransparent(true);
        label->SetAutoSize(true);
        label->SetBounds(x, y, 250, 20);
        label->SetCaption("Company Escort Units");
    }
    sbtREPAIR.SetFont(ArialPixels(13, fsBold, Black));
    sbtREPAIR.SetBounds(367, 296, 97, 25);
    sbtProdaj.SetFont(ArialPixels(13, fsBold, Black));
    sbtProdaj.SetBounds(367, 332, 97, 25);
    Button1.SetBounds(683, 2, 81, 18);
    btMINIMIZE.SetBounds(765, 2, 25, 18);
    btGORE.OnClick = [this] { btGOREClick(); };
    btDOLE.OnClick = [this] { btDOLEClick(); };
    sbtREPAIR.OnClick = [this] { sbtREPAIRClick(); };
    sbtProdaj.OnClick = [this] { sbtProdajClick(); };
    Button1.OnClick = [this] { btCLOSEClick(); };
    btMINIMIZE.OnClick = [this] { btMINIMIZEClick(); };
}

// Stacks the two scroll buttons directly under the grid, each as wide as the grid. It works
// through F_pratnja, so the form must have been created first.
void LayoutEscortForm() {
    F_pratnja->btGORE.SetBounds(EscortGridLeft, EscortGridTop + EscortGridHeight, EscortGridWidth, 28);
    F_pratnja->btDOLE.SetBounds(EscortGridLeft, EscortGridTop + EscortGridHeight + 28, EscortGridWidth, 28);
}

void TF_pratnja::FormActivate() {
    // The bitmap is taller than the grid by one field and a gap, which gives room for the row that
    // ScrollEscortGrid slides into view.
    EscortGridBitmap.SetSize(EscortGridWidth, EscortGridHeight + FieldSize + EscortSlotGap);
    EscortScrollRow = 0;
    BuildEscortCandidates();
    EscortSelectedRow = 0;
    EscortSelectedUnit = 0;
}

void TF_pratnja::FormPaint() {
    ::Canvas& canvas = Canvas();
    Bitmap background;
    background.LoadFromGameFile("\\SLI\\SCR\\FULL\\GRAD2.JPG");
    canvas.Draw(0, 0, background);
    DrawImageCredit(235, 587, canvas, Navy, Black, 3);
    DrawEscortGrid();
    DrawAgencyPanel(canvas, 600, 415);
    DrawLabelPictures();
    // Painting the background wipes the detail card, so it is drawn again for the current
    // selection; row 0 means that nothing is selected.
    if (EscortSelectedRow != 0) ShowEscortUnit(EscortSelectedUnit);
}

void TF_pratnja::DrawLabelPictures() {
    ::Canvas& canvas = Canvas();
    DrawPicture(canvas, 224, 98, "\\SLI\\SCR\\LABEL\\LUK.BMP", std::nullopt);
    DrawPicture(canvas, EscortDetailLeft, EscortDetailTop, "\\SLI\\SCR\\LABEL\\PRbox.BMP", std::nullopt);
    DrawPicture(canvas, 209, 2, "\\SLI\\SCR\\LABEL\\PRlamD.BMP", White);
    DrawPicture(canvas, 2, 2, "\\SLI\\SCR\\LABEL\\PRlamL.BMP", White);
    DrawPicture(canvas, 17, 2, "\\SLI\\SCR\\LABEL\\lamH1.BMP", White);
}

void TF_pratnja::DrawEscortGrid() {
    ::Canvas& canvas = Canvas();
    FillArea(canvas, GridArea, Grey);
    for (int j = 1; j <= EscortVisibleSlots; ++j) {
        const int entry = EscortEntryAtPosition(j);
        if (EscortEntryEmpty(entry)) continue;
        // Positions run left to right, then down, two to a row: position 3 is column 1 of row 2,
        // position 4 is column 2 of row 2.
        const int column = j % 2 == 1 ? 1 : 2, row = (j + 1) / 2;
        DrawCardOf(EscortSlots[entry], canvas, CardLeft + EscortSlotPitch * (column - 1),
                   CardTop + EscortSlotPitch * (row - 1));
    }
}

void TF_pratnja::ScrollEscortGrid(i8 direction) {
    ::Canvas& grid = EscortGridBitmap.Canvas();
    const bool down = direction > 0;
    FillArea(grid, {0, 0, EscortGridBitmap.Width(), EscortGridBitmap.Height()}, Grey);
    // The visible grid is copied from the form into the bitmap, leaving space for the new row
    // below it when going down and above it when going up. The pixels come from the screen, so
    // whatever is shown there is what slides.
    const int shownTop = down ? 0 : EscortSlotPitch;
    grid.CopyRect({0, shownTop, EscortGridWidth, shownTop + EscortGridHeight}, Canvas(), GridArea);

    // These are the first of the two entries coming into view, worked out from the scroll row
    // before the move. Going down from row 0 gives 11 and 12, going up from row 1 gives 1 and 2.
    // The callers therefore change EscortScrollRow only after this method returns.
    const int first = down ? 2 * EscortScrollRow + 11 : 2 * EscortScrollRow - 1;
    const int y = down ? EscortGridHeight : EscortSlotMarginY;
    for (int k = 0; k < 2; ++k)
        if (!EscortEntryEmpty(first + k))
            DrawCardOf(EscortSlots[first + k], grid, EscortSlotMarginX + EscortSlotPitch * k, y);

    // Three steps show the movement, at a third, a half and the whole of the slot pitch: a pitch
    // of 90 would give 30, 45 and 90. Going up counts the offset back from the pitch, so the last
    // step ends at 0 with the new row on top.
    for (int t = 3; t >= 1; --t) {
        const int o = EscortSlotPitch / t;
        const int top = down ? o : EscortSlotPitch - o;
        Canvas().CopyRect(GridArea, grid, {0, top, EscortGridWidth, top + EscortGridHeight});
        Delay(50);
    }
}

void TF_pratnja::btGOREClick() {
    if (!CanScrollEscortUp()) return;
    PlaySoundEffect(ClickSound);
    ScrollEscortGrid(-1);
    --EscortScrollRow;
}

void TF_pratnja::btDOLEClick() {
    if (!CanScrollEscortDown()) return;
    PlaySoundEffect(ClickSound);
    ScrollEscortGrid(1);
    ++EscortScrollRow;
}

void TF_pratnja::FormMouseDown(MouseButton, u8, int x, int y) {
    const int entry = EscortEntryAtPoint(x, y);
    if (entry == 0) return;
    // The selection must be updated first, because the two calls below read EscortSelectedUnit.
    // The repair button is left enabled only for a unit that needs it.
    SelectEscortEntry(entry);
    ShowEscortUnit(EscortSelectedUnit);
    sbtREPAIR.SetEnabled(NeedsRepair(EscortSelectedUnit));
}

void TF_pratnja::ShowEscortUnit(u8 unitSlot) {
    DrawUnitCard(AgencyUnits[unitSlot].TypeNumber, 0, 0, 0, 1);
    Canvas().Draw(DetailCardX, DetailCardY, UnitCardBitmap);
    DrawUnitInfoCard(DetailInfoX, DetailCardY, 0, unitSlot, Canvas());
}

void TF_pratnja::ClearEscortSlot(u8 entry) {
    const EscortCell cell = EscortSlotCell(entry);
    const int left = CardLeft + EscortSlotPitch * (cell.Column - 1);
    const int top = CardTop + EscortSlotPitch * (cell.VisibleRow - 1);
    // A place scrolled out of sight is not painted over the screen around the grid.
    FillArea(Canvas(), Within({left, top, left + FieldSize, top + CardPlaceHeight}, GridArea), Grey);
    EmptyEscortEntry(entry);
}

void TF_pratnja::sbtREPAIRClick() {
    if (EscortSelectedUnit == 0) return;
    PlaySoundEffect(ClickSound);
    const u8 unitSlot = EscortSelectedUnit;
    const i32 cost = RepairCost(unitSlot);
    // The player sees the unit and the cost before anything is paid, and any answer other than YES
    // leaves both the unit and the cash alone.
    ShowCodedMessage(MessageRepairUnit, AgencyUnits[unitSlot].TypeNumber, cost);
    if (F_PORraz->Tag != MessageAnswerYes) return;
    // A false result means that the cash does not cover the cost; the method then ends without
    // redrawing.
    if (!RepairEscortUnit(unitSlot)) {
        ShowMessage("NOT ENOUGH MONEY FOR REPAIR");
        return;
    }
    // The repaired unit no longer needs the button. The grid, the agency panel with its cash and
    // the detail card show values the repair may have changed, so all three are drawn again.
    sbtREPAIR.SetEnabled(false);
    DrawEscortGrid();
    DrawAgencyPanel(Canvas(), 600, 415);
    ShowEscortUnit(unitSlot);
}

void TF_pratnja::sbtProdajClick() {
    if (EscortSelectedRow == 0) return;
    PlaySoundEffect(ClickSound);
    // The entry is noted before the sale, so that the right place can still be cleared afterwards
    // whatever the sale does to the selection.
    const u8 entry = EscortSelectedRow;
    const u16 type = AgencyUnits[EscortSelectedUnit].TypeNumber;
    // The refusal is itself a message code, so it can be passed straight to the dialog; 0 means
    // the unit may be sold.
    if (const u8 refusal = EscortSaleRefusal(EscortSelectedUnit); refusal != 0) {
        ShowCodedMessage(refusal, type, 0);
        return;
    }
    // Worked out once, so the price named in the question is also the one used for the sale.
    const i32 price = EscortSalePrice(type);
    ShowCodedMessage(MessageSellUnit, type, price);
    if (F_PORraz->Tag == MessageAnswerNo) return;
    SellSelectedEscortUnit(price);
    DrawAgencyPanel(Canvas(), 600, 415);
    ClearEscortSlot(entry);
    // The sold unit's card and details are still on the screen and are painted over here.
    FillArea(Canvas(), DetailArea, Black);
    // The goal is checked after the sale has been carried out, so the check sees the new state; a
    // mission result of 1 closes this window.
    CheckMissionGoal(0, 0);
    if (GameState.MissionResult == 1) Close();
}

void TF_pratnja::btCLOSEClick() {
    PlaySoundEffect(ClickSound);
    Close();
}

void TF_pratnja::btMINIMIZEClick() {
    Application.Minimize();
}

void TF_pratnja::FormClose() {
    // Releases the scroll bitmap's picture; the next activation sets its size again.
    EscortGridBitmap.Clear();
}
