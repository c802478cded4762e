#include "frontend/windows/quick_help_window.h"

TF_QHELP* F_QHELP = nullptr;

TF_QHELP::TF_QHELP() : Form({"TF_QHELP", "F_QHELP", FormKind::Dialog, 705, 531}) {}
