#include "frontend/windows/character_selection_window.h"

TF_igrac* F_igrac = nullptr;

TF_igrac::TF_igrac() : Form({"TF_igrac", "F_igrac", FormKind::FullScreen, 792, 532}) {}
