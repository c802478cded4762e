#include "campaign/windows/station_purchase_window.h"

TF_BaKu* F_BaKu = nullptr;

TF_BaKu::TF_BaKu() : Form({"TF_BaKu", "F_BaKu", FormKind::Dialog, 395, 366}) {}
