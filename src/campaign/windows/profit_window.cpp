#include "campaign/windows/profit_window.h"

TF_DOLAR* F_DOLAR = nullptr;

TF_DOLAR::TF_DOLAR() : Form({"TF_DOLAR", "F_DOLAR", FormKind::Borderless, 450, 155, 50, 115}) {}
