// The two chains that fill the game records: once at start-up, and before
// every new game.
#pragma once

// The start-up chain. The shared pictures are loaded by the windows side of
// the program, so that step is handed in; rules-only callers pass nothing.
using SharedImagesLoader = void (*)();
void InitGameData(SharedImagesLoader loadSharedImages = nullptr);

// The new-game chain: everything play changes; the static tables stay.
void ResetGameData();
