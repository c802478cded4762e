#include "frontend/windows/mission_selection_window.h"

TF_SCEN* F_SCEN = nullptr;

TF_SCEN::TF_SCEN() : Form({"TF_SCEN", "F_SCEN", FormKind::FullScreen, 792, 532}) {}
