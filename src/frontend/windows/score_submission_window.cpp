#include "frontend/windows/score_submission_window.h"

TFSUBMIT* FSUBMIT = nullptr;

TFSUBMIT::TFSUBMIT() : Form({"TFSUBMIT", "FSUBMIT", FormKind::FullScreen, 790, 532}) {}
