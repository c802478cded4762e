#include "platform/shell_service.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QTimer>
#include <QUrl>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The desktop's opener program, its chatter kept out of the game's output.
std::optional<pid_t> StartOpener(const std::string& path) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = "xdg-open";
    std::string argument = path;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int result = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0) return std::nullopt;
    return pid;
}

// The opener finds no program for the page only after it has started (it
// reports that by its exit status), and it may wait for the browser it
// started: so it is watched without waiting for it.
void WatchOpener(pid_t pid, std::function<void()> failed) {
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(200);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, pid, failed = std::move(failed)] {
        int status = 0;
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == 0) return;
        timer->deleteLater();
        timer->stop();
        const bool opened = ended == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!opened && ended == pid && failed) failed();
    });
    timer->start();
}

class DesktopShell : public ShellService {
  public:
    void Open(const std::string& path, std::function<void()> failed) override {
        if (const std::optional<pid_t> opener = StartOpener(path); opener && QCoreApplication::instance()) {
            WatchOpener(*opener, std::move(failed));
            return;
        }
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
    current = service ? service : &desktopShell;
}
