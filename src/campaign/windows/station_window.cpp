#include "campaign/windows/station_window.h"

TF_BAZA* F_BAZA = nullptr;

TF_BAZA::TF_BAZA() : Form({"TF_BAZA", "F_BAZA", FormKind::FullScreen, 792, 532}) {}
