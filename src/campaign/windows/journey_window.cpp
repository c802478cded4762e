#include "campaign/windows/journey_window.h"

TF_PUT* F_PUT = nullptr;

TF_PUT::TF_PUT() : Form({"TF_PUT", "F_PUT", FormKind::Dialog, 269, 250}) {}
