#include "platform/desktop_program.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <fcntl.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Its chatter is kept out of the game's output.
bool Spawn(const std::string& program, const std::vector<std::string>& arguments, pid_t& pid) {
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int result = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return result == 0;
}

bool Succeeded(pid_t pid, pid_t ended, int status) {
    return ended == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The helper may run as long as the program it started (a browser it became):
// the kernel tells of its end, so the game does not wake until then.
bool WatchByDescriptor(pid_t pid, const std::function<void()>& failed) {
    const int fd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (fd < 0) return false;
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, fd, pid, failed] {
        notifier->setEnabled(false);
        notifier->deleteLater();
        int status = 0;
        const pid_t ended = waitpid(pid, &status, 0); // it has ended: no wait
        close(fd);
        if (!Succeeded(pid, ended, status) && ended == pid && failed) failed();
    });
    return true;
}

// Where the kernel has no such descriptor, the helper is looked at now and then.
void WatchByPolling(pid_t pid, std::function<void()> failed) {
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(200);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, pid, failed = std::move(failed)] {
        int status = 0;
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == 0) return;
        timer->deleteLater();
        timer->stop();
        if (!Succeeded(pid, ended, status) && ended == pid && failed) failed();
    });
    timer->start();
}

} // namespace

bool StartDesktopProgram(const std::string& program, const std::vector<std::string>& arguments,
                         std::function<void()> failed) {
    // Without the window thread's loop nobody could be told later.
    if (!QCoreApplication::instance()) return false;
    pid_t pid = 0;
    if (!Spawn(program, arguments, pid)) return false;
    if (!WatchByDescriptor(pid, failed)) WatchByPolling(pid, std::move(failed));
    return true;
}
