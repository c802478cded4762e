#include "frontend/windows/startup_window.h"

TF0_KARA* F0_KARA = nullptr;

TF0_KARA::TF0_KARA() : Form({"TF0_KARA", "F0_KARA", FormKind::FullScreen, 536, 348}) {}
