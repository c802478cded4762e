#include "frontend/windows/briefing_window.h"

TF_misija* F_misija = nullptr;

TF_misija::TF_misija() : Form({"TF_misija", "F_misija", FormKind::FullScreen, 792, 543}) {}
