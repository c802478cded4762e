#include "frontend/windows/catalogue_viewer_window.h"

TF_ALL* F_ALL = nullptr;

TF_ALL::TF_ALL() : Form({"TF_ALL", "F_ALL", FormKind::Plain, 640, 480}) {}
