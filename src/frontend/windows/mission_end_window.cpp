#include "frontend/windows/mission_end_window.h"

TF_pobeda* F_pobeda = nullptr;

TF_pobeda::TF_pobeda() : Form({"TF_pobeda", "F_pobeda", FormKind::FullScreen, 790, 502}) {}
