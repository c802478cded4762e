#include "campaign/windows/escort_window.h"

TF_pratnja* F_pratnja = nullptr;

TF_pratnja::TF_pratnja() : Form({"TF_pratnja", "F_pratnja", FormKind::FullScreen, 790, 500}) {}
