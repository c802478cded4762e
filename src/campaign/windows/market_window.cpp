#include "campaign/windows/market_window.h"

TF_BUY* F_BUY = nullptr;

TF_BUY::TF_BUY() : Form({"TF_BUY", "F_BUY", FormKind::FullScreen, 792, 543}) {}
