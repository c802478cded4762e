// What the file system says about the game's data files: whether a file of the
// game folder is there, for the pictures that are looked for before they are
// loaded, and the one place where the game asks the file system about a path.
// While a FileCheckScope lives (a window's paint), each path is asked about
// once and the answer is kept; the next scope asks again, so a picture
// replaced on disk shows at the next paint.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <sys/stat.h>

// True when the path of the game folder names an existing regular file.
bool GameFileExists(std::string_view relative);

// stat() of a real path: false when nothing is there (errno says why).
bool CheckFile(const std::string& path, struct stat& info);
// How many times CheckFile asked the file system since the program started.
std::uint64_t FileChecksMade();

class FileCheckScope {
  public:
    FileCheckScope();
    ~FileCheckScope();
    FileCheckScope(const FileCheckScope&) = delete;
    FileCheckScope& operator=(const FileCheckScope&) = delete;
};
// True while a FileCheckScope lives: answers about paths may be kept.
bool FileChecksKept();
