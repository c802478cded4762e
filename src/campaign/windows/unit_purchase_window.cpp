#include "campaign/windows/unit_purchase_window.h"

TF_kupisebi* F_kupisebi = nullptr;

TF_kupisebi::TF_kupisebi() : Form({"TF_kupisebi", "F_kupisebi", FormKind::Dialog, 292, 237}) {}
