#include "campaign/windows/hub_window.h"

Tf_mapa* f_mapa = nullptr;

Tf_mapa::Tf_mapa() : Form({"Tf_mapa", "f_mapa", FormKind::FullScreen, 800, 540}) {}
