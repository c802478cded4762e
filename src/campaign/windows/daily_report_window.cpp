#include "campaign/windows/daily_report_window.h"

TF_noviDan* F_noviDan = nullptr;

TF_noviDan::TF_noviDan() : Form({"TF_noviDan", "F_noviDan", FormKind::Dialog, 515, 348}) {}
