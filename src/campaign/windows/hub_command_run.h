// While one of the hub's commands runs, its dialogs, screens, battles or
// journey lie above the hub, and the command goes on with the game's records
// when they close. The hub is on top again only when the command has ended;
// a step that resets the records waits for that, so that no command goes on
// with reset ones (a save of an empty game, a journey into nowhere).
#pragma once

#include <functional>

// Runs one command of the hub: a click on its buttons, a journey.
void RunHubCommand(const std::function<void()>& command);

bool HubCommandUnderway();

// Runs `step` now when no hub command runs, otherwise once the last one has ended.
void AfterHubCommands(std::function<void()> step);
