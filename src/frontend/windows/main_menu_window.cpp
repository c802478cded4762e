#include "frontend/windows/main_menu_window.h"

TF_MENI* F_MENI = nullptr;

TF_MENI::TF_MENI() : Form({"TF_MENI", "F_MENI", FormKind::FullScreen, 792, 540}) {}
