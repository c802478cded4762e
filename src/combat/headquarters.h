// The headquarters strength a battle leaves is written back to what carried it.
#pragma once

void WriteBackHeadquarters();
