#include "combat/windows/battle_window.h"

TF_COMBAT* F_COMBAT = nullptr;

TF_COMBAT::TF_COMBAT() : Form({"TF_COMBAT", "F_COMBAT", FormKind::FullScreen, 792, 532}) {}
