// Errors that leave the game's event handlers. The handler stops where the
// error was raised, the standard error box shows it, and the loop goes on.
#pragma once

#include "core/game_files.h"

#include <exception>
#include <functional>
#include <string>

// Runs a handler of the game; an exception that leaves it is shown in the error box.
void RunHandler(const std::function<void()>& handler);

// The error box for an exception caught by the layer.
void ReportHandlerError(const std::exception& error);

// True while a window's paint handler runs.
bool PaintInProgress();

// While a paint runs, each file it looks at is asked about once.
class PaintScope {
  public:
    PaintScope();
    ~PaintScope();
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;

  private:
    FileCheckScope files_;
};

// A failure inside a paint is shown once per key (a file, a message) and run,
// after the paint, so that repainting cannot trap the player in error boxes.
void ReportPaintFailureOnce(const std::string& key, const std::string& message);
void ForgetReportedPaintFailures();
