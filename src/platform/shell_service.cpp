/*
 * Opens a document through xdg-open, turning to Qt's own opener when that program does not start,
 * and lets SetShell swap the service that Shell hands out.
 */
#include "platform/shell_service.h"

#include "platform/desktop_program.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

class DesktopShell : public ShellService {
  public:
    void Open(const std::string& path, std::function<void()> failed) override {
        if (StartDesktopProgram("xdg-open", {path}, failed)) return;
        // Without the opener program Qt tries the desktop's other ways.
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromLocal8Bit(path.c_str()))) && failed)
            failed();
    }
};

DesktopShell desktopShell;
ShellService* current = &desktopShell;

} // namespace

ShellService& Shell() {
    return *current;
}

void SetShell(ShellService* service) {
    // Null selects desktopShell, so current always points at something Shell can dereference.
    current = service ? service : &desktopShell;
}
