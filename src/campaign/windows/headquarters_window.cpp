/*
 * One form serves two screens, and Tag, read at activation, at painting and at a click, decides
 * which. The tender screen works through its controls and refills the list after each button. The
 * statistics screen is painted, so a click is turned back into a box and a position with the
 * spacing the painting used. A hit stores the unit's roster slot, and the next paint draws that
 * unit's card.
 */
#include "campaign/windows/headquarters_window.h"

#include "campaign/developer_reports.h"
#include "campaign/windows/panel_drawing.h"
#include "campaign/windows/unit_card.h"
#include "core/unit_type.h"
#include "platform/bitmap.h"
#include "platform/dialogs.h"

#include <string>

TF_HQ* F_HQ = nullptr;

namespace {
constexpr int TableTop = 4, TableLinePitch = 10, TableColumnWidth = 220, TableRows = 39;
constexpr int CardLeft = 700, CardTop = 20;
constexpr int ShownPositions = 15;
} // namespace

TF_HQ::TF_HQ()
    : Form({"TF_HQ", "F_HQ", FormKind::Plain, 800, 600}), lbTENDER(*this),
      btNOVITENDER(*this, "btNOVITENDER"), BTobrisisve(*this, "BTobrisisve") {
    lbTENDER.SetBounds(10, 10, 560, 400);
    btNOVITENDER.SetBounds(10, 420, 120, 25);
    btNOVITENDER.OnClick = [this] { btNOVITENDERClick(); };
    BTobrisisve.SetBounds(140, 420, 120, 25);
    BTobrisisve.OnClick = [this] { BTobrisisveClick(); };
}

void TF_HQ::FormActivate() {
    const bool tenders = Tag == 2;
    // With a Tag other than 2 the controls are hidden and leave the canvas to the painted
    // statistics.
    for (Control* control : std::initializer_list<Control*>{&lbTENDER, &btNOVITENDER, &BTobrisisve})
        control->SetVisible(tenders);
    // Slot 0 means that no card is shown, so the last visit's choice is forgotten.
    shownSlot_ = 0;
    if (tenders) ListTenderLines();
}

void TF_HQ::FormPaint() {
    if (Tag == 2) {
        Bitmap frame;
        frame.LoadFromGameFile("\\SLI\\SCR\\COMram.jpg");
        Canvas().Draw(590, 460, frame);
        return;
    }
    if (Tag != 1) return;
    DrawWorldStatusTable();
    DrawStatBoxes();
    // The type is tested again at each paint, so a slot emptied since the click draws no card.
    if (shownSlot_ != 0 && AgencyUnits[shownSlot_].TypeNumber != 0) {
        DrawUnitCard(AgencyUnits[shownSlot_].TypeNumber, 0, shownSlot_, 0, 0);
        Canvas().Draw(CardLeft, CardTop, UnitCardBitmap);
    }
}

void TF_HQ::DrawWorldStatusTable() {
    ::Canvas& canvas = Canvas();
    SetCanvasFont(canvas, "ARIAL", 7, 0, Black);
    for (int c = 1; c <= MaxCountries; ++c) {
        // Countries run down a column of 39 and then go on to the right: country 40 gives column
        // 1, row 0, which is x 224, y 4.
        const int x = 4 + TableColumnWidth * ((c - 1) / TableRows);
        const int y = TableTop + TableLinePitch * ((c - 1) % TableRows);
        DrawCountryFlag(canvas, x, y - 2, static_cast<u8>(c));
        ClearText(canvas, x + 24, y - 2, WorldStatusLine(static_cast<u8>(c)));
    }
}

void TF_HQ::DrawStatBoxes() {
    ::Canvas& canvas = Canvas();
    const StatBoxes boxes = SortRosterIntoBoxes();
    for (int b = 1; b <= StatBoxCount; ++b) {
        const int left = BoxLeft + BoxPitch * (b - 1);
        SolidBox(canvas, {left, BoxTop, left + BoxWidth, 596}, Navy);
        SetCanvasFont(canvas, "ARIAL", 7, fsBold, Yellow);
        ClearText(canvas, left + 2, BoxTop, std::to_string(b) + " (" + std::to_string(boxes[b].size()) + ")");
        canvas.Font.Style = 0;
        // The heading counts the whole box, but at most 15 names are listed.
        for (std::size_t p = 0; p < boxes[b].size() && p < ShownPositions; ++p)
            ClearText(canvas, left + 2, PositionTop + PositionPitch * static_cast<int>(p),
                      UnitCatalogue[AgencyUnits[boxes[b][p]].TypeNumber].Name.Str());
    }
}

void TF_HQ::FormMouseDown(MouseButton, u8, int x, int y) {
    // Needed before the divisions, which round toward zero: x 0 would give -4 / 72 = 0 and count
    // as box 1.
    if (Tag != 1 || x < BoxLeft || y < PositionTop) return;
    const int box = (x - BoxLeft) / BoxPitch + 1;
    const int position = (y - PositionTop) / PositionPitch + 1;
    // A box is 70 wide in a pitch of 72, so x 75 (71 % 72 = 71) falls in the gap and hits nothing.
    if (box > StatBoxCount || (x - BoxLeft) % BoxPitch >= BoxWidth || position > ShownPositions) return;
    const StatBoxes boxes = SortRosterIntoBoxes();
    if (static_cast<std::size_t>(position) > boxes[box].size()) return;
    // Boxes are numbered from 1, but the units within a box from 0.
    shownSlot_ = boxes[box][static_cast<std::size_t>(position - 1)];
    Repaint();
    ShowMessage("Box " + std::to_string(box) + ", position " + std::to_string(position) + ": " +
                UnitCatalogue[AgencyUnits[shownSlot_].TypeNumber].Name.Str());
}

void TF_HQ::ListTenderLines() {
    lbTENDER.Clear();
    for (const std::string& line : ListTenders()) lbTENDER.AddItem(line);
}

void TF_HQ::btNOVITENDERClick() {
    CreateRandomTender();
    ListTenderLines();
}

void TF_HQ::BTobrisisveClick() {
    ClearTenders();
    ListTenderLines();
}
