// Reading a whole game file, at most a given number of bytes of it, so that a
// huge or endless file (a device, a pipe) cannot exhaust the memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct FileBytes {
    bool Opened = false;    // false: missing or unreadable; Error says why
    bool Truncated = false; // the file holds more than the limit
    std::vector<std::uint8_t> Bytes;
    std::string Error;
};

FileBytes ReadFileBytes(const std::string& path, std::size_t limit);
