#include "campaign/windows/headquarters_window.h"

TF_HQ* F_HQ = nullptr;

TF_HQ::TF_HQ() : Form({"TF_HQ", "F_HQ", FormKind::Plain, 640, 480}) {}
