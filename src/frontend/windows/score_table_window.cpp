#include "frontend/windows/score_table_window.h"

TF_SKOR* F_SKOR = nullptr;

TF_SKOR::TF_SKOR() : Form({"TF_SKOR", "F_SKOR", FormKind::FullScreen, 792, 502}) {}
