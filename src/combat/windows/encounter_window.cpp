#include "combat/windows/encounter_window.h"

TF_poruka* F_poruka = nullptr;

TF_poruka::TF_poruka() : Form({"TF_poruka", "F_poruka", FormKind::Dialog, 356, 240}) {}
