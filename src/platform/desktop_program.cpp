#include "platform/desktop_program.h"

#include <QCoreApplication>
#include <QTimer>
#include <fcntl.h>
#include <spawn.h>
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

void Watch(pid_t pid, std::function<void()> failed) {
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(200);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, pid, failed = std::move(failed)] {
        int status = 0;
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == 0) return;
        timer->deleteLater();
        timer->stop();
        const bool succeeded = ended == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!succeeded && ended == pid && failed) failed();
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
    Watch(pid, std::move(failed));
    return true;
}
