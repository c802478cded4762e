/*
 * Shows two caption lines that StationMessageLines derives from the form's Tag, so Tag must be set
 * before the form is shown. A click on the form or either label closes it.
 */
#include "campaign/windows/station_message_window.h"

#include "campaign/developer_reports.h"

TF_POR_ost* F_POR_ost = nullptr;

TF_POR_ost::TF_POR_ost()
    : Form({"TF_POR_ost", "F_POR_ost", FormKind::Borderless, 640, 480, 0, 0}), LB1(*this), LB2(*this) {
    LB1.SetBounds(20, 20, 600, 20);
    LB2.SetBounds(20, 50, 600, 20);
    for (Label* label : {&LB1, &LB2}) label->OnClick = [this] { Close(); };
}

// Tag: kind x 100,000,000 + country x 10,000 + station type.
void TF_POR_ost::FormShow() {
    const auto lines = StationMessageLines(Tag);
    LB1.SetCaption(lines[0]);
    LB2.SetCaption(lines[1]);
}

void TF_POR_ost::FormClick() {
    Close();
}
