#include "campaign/windows/station_list_window.h"

TF_Baza3* F_Baza3 = nullptr;

TF_Baza3::TF_Baza3() : Form({"TF_Baza3", "F_Baza3", FormKind::FullScreen, 800, 600}) {}
