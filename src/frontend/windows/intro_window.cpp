#include "frontend/windows/intro_window.h"

TF_UVOD* F_UVOD = nullptr;

TF_UVOD::TF_UVOD() : Form({"TF_UVOD", "F_UVOD", FormKind::PlainCentred, 640, 480}) {}
