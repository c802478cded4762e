// The start-up screen: shown once, from the main menu's first activation. It
// sets the font scale from the screen's pixels per inch, records the screen
// mode and switches the display to 800 x 600 when the screen has another size.
#pragma once

#include "core/game_records.h"
#include "platform/form.h"
#include "platform/timer.h"

class TF0_KARA : public Form {
  public:
    TF0_KARA();

    // Closes the start-up screen about a second after it came up.
    Timer Timer1{*this, 1000};
    void Timer1Timer();

  protected:
    void FormActivate() override;
};

extern TF0_KARA* F0_KARA;

// Records the screen mode in Settings and switches the display when needed;
// when the switch cannot be made the program ends after telling the player.
void CheckScreenResolution();
// Switches the display to width x height at bits per pixel; the colour count is not used.
bool ChangeResolution(i32 width, i32 height, i32 colours, i32 bits);
// Starts the display switch with its parameters; an error box and false when it cannot start.
bool RunResolutionBatch(i32 width, i32 height, i32 bits);
