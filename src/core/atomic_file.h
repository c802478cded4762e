// Writing a file so that it is either wholly replaced or left as it was: the
// bytes go to a temporary file in the same folder, are flushed to the disk,
// and only then take the old file's name. A crash or a full disk never leaves
// a half-written save, score table or name file behind.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

class FileWriteError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Replaces (or creates) the file at `path`, creating its folder when missing.
// Throws FileWriteError naming the file; the old file is then untouched.
void WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);
