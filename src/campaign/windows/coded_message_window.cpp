#include "campaign/windows/coded_message_window.h"

TF_PORraz* F_PORraz = nullptr;

TF_PORraz::TF_PORraz() : Form({"TF_PORraz", "F_PORraz", FormKind::Dialog, 364, 253}) {}
