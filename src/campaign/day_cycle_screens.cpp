/*
 * Keeps one pointer to the screens in use, never null, because the silent ones stand in by
 * default.
 */
#include "campaign/day_cycle_screens.h"

namespace {
DayCycleScreens silent;
DayCycleScreens* current = &silent;
} // namespace

DayCycleScreens& DayCycleShown() {
    return *current;
}

void SetDayCycleScreens(DayCycleScreens* screens) {
    current = screens ? screens : &silent;
}
