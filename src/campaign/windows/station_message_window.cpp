#include "campaign/windows/station_message_window.h"

TF_POR_ost* F_POR_ost = nullptr;

TF_POR_ost::TF_POR_ost() : Form({"TF_POR_ost", "F_POR_ost", FormKind::Borderless, 640, 480, 0, 0}) {}
