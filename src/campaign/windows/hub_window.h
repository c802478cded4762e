// The world-map hub, the screen of play: the map, the command column, the panels.
#pragma once

#include "platform/form.h"
#include "platform/timer.h"

class Tf_mapa : public Form {
  public:
    Tf_mapa();

    // Tutorial prompts and hint arrows of the hub.
    Timer Timer1{500};
};

extern Tf_mapa* f_mapa;
