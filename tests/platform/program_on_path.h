// A desktop helper program (xdg-open, xdg-email) found first, and alone, on
// the search path for one test: a shell script, or none at all.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

class ProgramOnPath {
  public:
    // script: the body of the shell script, which finds Mark() in $mark;
    // empty for no such program.
    ProgramOnPath(const std::string& name, const std::string& script) {
        static int serial = 0;
        folder_ = std::filesystem::temp_directory_path() /
                  ("karvossa-path-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        if (const char* path = std::getenv("PATH")) saved_ = path;
        if (!script.empty()) {
            const std::string program = (folder_ / name).string();
            std::ofstream(program) << "#!/bin/sh\nmark='" << Mark() << "'\n" << script << "\n";
            std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        }
        setenv("PATH", folder_.c_str(), 1);
    }
    ~ProgramOnPath() {
        setenv("PATH", saved_.c_str(), 1);
        std::filesystem::remove_all(folder_);
    }
    ProgramOnPath(const ProgramOnPath&) = delete;
    ProgramOnPath& operator=(const ProgramOnPath&) = delete;
    // A file the script may write to show that it ran to its end.
    std::string Mark() const { return (folder_ / "ran").string(); }

  private:
    std::filesystem::path folder_;
    std::string saved_;
};
