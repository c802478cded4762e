/*
 * Counts the hub commands in progress, nested ones included, and keeps at most one postponed step,
 * which runs when the count is back at 0.
 */
#include "campaign/windows/hub_command_run.h"

#include <utility>

namespace {

int running = 0;
std::function<void()> waiting;

void RunWaitingStep() {
    if (running > 0 || !waiting) return;
    // Emptied before the call, because the step may itself store a new one.
    const std::function<void()> step = std::exchange(waiting, {});
    step();
}

struct Counted {
    Counted() { ++running; }
    ~Counted() { --running; }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
};

} // namespace

void RunHubCommand(const std::function<void()>& command) {
    {
        Counted counted;
        command();
    }
    RunWaitingStep();
}

bool HubCommandUnderway() {
    return running > 0;
}

void AfterHubCommands(std::function<void()> step) {
    waiting = std::move(step);
    RunWaitingStep();
}
