/*
 * Creates a plain 640 by 480 form that adds no controls or handlers.
 */
#include "campaign/windows/catalogue_prices_window.h"

TF_SPY* F_SPY = nullptr;

TF_SPY::TF_SPY() : Form({"TF_SPY", "F_SPY", FormKind::Plain, 640, 480}) {}
