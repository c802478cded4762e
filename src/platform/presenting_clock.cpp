/*
 * Shows pending drawing before each wait, without creating a stage.
 */
#include "platform/presenting_clock.h"

#include "platform/stage.h"

void PresentingClock::Wait(std::uint32_t ms) {
    if (StageExists()) TheStage().Present();
    base_.Wait(ms);
}
