#include "campaign/windows/news_window.h"

TF_NEWS* F_NEWS = nullptr;

TF_NEWS::TF_NEWS() : Form({"TF_NEWS", "F_NEWS", FormKind::PlainMaximised, 640, 480}) {}
