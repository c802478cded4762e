// The agency's profit so far.
#pragma once

#include "core/game_records.h"

// Cash, plus the cargo at the prices paid, the stations at their prices and
// the prices paid for the agency's units, minus the initial capital. The
// agency's own character does not count.
i32 ComputeProfit();
