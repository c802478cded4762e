#include "campaign/windows/flight_window.h"

TF_LET* F_LET = nullptr;

TF_LET::TF_LET() : Form({"TF_LET", "F_LET", FormKind::Dialog, 451, 285}) {}
