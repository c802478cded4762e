/*
 * Keeps one pointer that is never null, so callers use JourneyShown() without checking.
 */
#include "campaign/journey_screens.h"

namespace {
JourneyScreens silent;
JourneyScreens* current = &silent;
} // namespace

JourneyScreens& JourneyShown() {
    return *current;
}

void SetJourneyScreens(JourneyScreens* screens) {
    current = screens ? screens : &silent;
}
