#include "frontend/windows/tutorial_window.h"

TF_tut* F_tut = nullptr;

TF_tut::TF_tut() : Form({"TF_tut", "F_tut", FormKind::Dialog, 339, 236}) {
    BackgroundBrush = BrushStyle::Clear;
}
