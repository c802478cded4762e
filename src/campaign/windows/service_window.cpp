#include "campaign/windows/service_window.h"

TF2_SERVIS* F2_SERVIS = nullptr;

TF2_SERVIS::TF2_SERVIS() : Form({"TF2_SERVIS", "F2_SERVIS", FormKind::Plain, 640, 480}) {}
