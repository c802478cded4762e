/*
 * Turns exceptions from handlers into error boxes and counts running paints, so that boxes can
 * wait for their end.
 */
#include "platform/error_reports.h"

#include "platform/dialogs.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <set>

namespace {
// A count and not a flag, so the end of a nested paint does not end the outer one.
int paintDepth = 0;
std::set<std::string> reported;
} // namespace

void ReportHandlerError(const std::exception& error) {
    ShowErrorBox(error.what());
}

void RunHandler(const std::function<void()>& handler) {
    if (!handler) return;
    try {
        handler();
    } catch (const std::exception& error) {
        ReportHandlerError(error);
    }
}

bool PaintInProgress() {
    return paintDepth > 0;
}

PaintScope::PaintScope() {
    ++paintDepth;
}

PaintScope::~PaintScope() {
    --paintDepth;
}

void ReportPaintFailureOnce(const std::string& key, const std::string& message) {
    // A key already in the set is dropped silently until ForgetReportedPaintFailures empties it.
    if (!reported.insert(key).second) return;
    if (!QCoreApplication::instance()) {
        std::fprintf(stderr, "%s\n", message.c_str());
        return;
    }
    QTimer::singleShot(0, QCoreApplication::instance(), [message] { ShowErrorBox(message); });
}

void ForgetReportedPaintFailures() {
    reported.clear();
}
