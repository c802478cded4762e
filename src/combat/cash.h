// Money paid into or out of the agency's cash, kept within its 32 bits.
#pragma once

#include <cstdint>

void AddCash(std::int64_t amount);
