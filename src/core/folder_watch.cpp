#include "core/folder_watch.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>
#include <unordered_set>

namespace {

constexpr unsigned EntryChanges =
    IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
constexpr unsigned SelfChanges = IN_DELETE_SELF | IN_MOVE_SELF;

struct Watch {
    int fd = -1;
    bool broken = false;
    std::unordered_set<std::string> entriesWatched, selfWatched;

    Watch() { Start(); }
    ~Watch() {
        if (fd >= 0) close(fd);
    }

    // Every watch ends with the old descriptor, also those that follow a
    // moved folder to its new name; the paths are watched afresh when asked
    // about again.
    void Restart() {
        if (fd >= 0) close(fd);
        entriesWatched.clear();
        selfWatched.clear();
        Start();
    }
    void Start() {
        fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        broken = fd < 0;
    }

    enum class Added { Yes, Missing, Failed };
    // The sets spare a system call for folders already registered. A folder can be in both sets,
    // so IN_MASK_ADD joins the new mask to the old one instead of replacing it.
    Added Add(const std::string& folder, unsigned mask, std::unordered_set<std::string>& watched) {
        if (watched.count(folder)) return Added::Yes;
        if (inotify_add_watch(fd, folder.c_str(), mask | IN_MASK_ADD | IN_ONLYDIR) >= 0) {
            watched.insert(folder);
            return Added::Yes;
        }
        // A missing folder, or a file where a folder was expected, lets the caller go on to the
        // parent; other errors count as failure.
        return errno == ENOENT || errno == ENOTDIR ? Added::Missing : Added::Failed;
    }
};

Watch& TheWatch() {
    static Watch watch;
    return watch;
}

std::string Parent(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

bool WatchFoldersOf(const std::string& absolutePath) {
    Watch& watch = TheWatch();
    if (watch.broken || absolutePath.empty() || absolutePath[0] != '/') return false;
    // The nearest folder that is there sees the path (or a folder on the way to it) appear.
    std::string folder = absolutePath;
    Watch::Added added = Watch::Added::Missing;
    // For /g/pics/a.bmp without a pics folder, /g/pics is missing and /g gets the full mask, so
    // the creation of pics is noticed.
    while (added == Watch::Added::Missing && folder != "/") {
        folder = Parent(folder);
        added = watch.Add(folder, EntryChanges | SelfChanges, watch.entriesWatched);
    }
    // Up to the root: a folder above renamed or removed changes what the path names.
    while (added != Watch::Added::Failed && folder != "/") {
        folder = Parent(folder);
        added = watch.Add(folder, SelfChanges, watch.selfWatched);
    }
    if (added == Watch::Added::Failed) watch.broken = true;
    return !watch.broken;
}

// A watch follows its folder's inode: once a watched folder was moved,
// removed or unmounted (or events were lost), the path it was set on may now
// name another folder, or none.
constexpr unsigned WatchEnds = IN_MOVE_SELF | IN_DELETE_SELF | IN_UNMOUNT | IN_IGNORED | IN_Q_OVERFLOW;

bool WatchedFoldersChanged() {
    Watch& watch = TheWatch();
    if (watch.broken) return true;
    alignas(inotify_event) char events[4096];
    bool changed = false, ended = false;
    for (;;) {
        const ssize_t got = read(watch.fd, events, sizeof events);
        if (got > 0) {
            changed = true;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                if (event->mask & WatchEnds) ended = true;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        break;
    }
    if (ended) watch.Restart();
    return changed;
}
