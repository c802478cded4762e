#include "platform/shell_service.h"

#include "platform/qt_conversions.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

class DesktopShell : public ShellService {
  public:
    bool Open(const std::string& path) override {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromLocal8Bit(path.c_str())));
    }
};

DesktopShell desktopShell;
ShellService* current = &desktopShell;

} // namespace

ShellService& Shell() {
    return *current;
}

void SetShell(ShellService* service) {
    current = service ? service : &desktopShell;
}
