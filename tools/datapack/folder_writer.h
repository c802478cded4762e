// Writes the files of the game folder, each checked against its manifest entry
// (format, size), and at the end that none was left out.
#pragma once

#include "manifest.h"

#include <QImage>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class FolderWriter {
  public:
    FolderWriter(std::string root, std::vector<ManifestEntry> manifest);

    const ManifestEntry& Entry(const std::string& path) const;
    // Writes a picture in the format its entry names.
    void Picture(const std::string& path, const QImage& image);
    void Sound(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate);
    void Text(const std::string& path, const std::string& text);
    // A data file the game's own code writes: its folder is made, write runs,
    // and the file must then have its size.
    void Data(const std::string& path, const std::function<void()>& write);
    // Throws naming the first manifest file not written.
    void Finish() const;
    // The picture last written under a path (for the contact sheet).
    const QImage& Written(const std::string& path) const;

  private:
    std::string Target(const std::string& path);

    std::string root_;
    std::map<std::string, ManifestEntry> entries_; // by folded path
    std::map<std::string, QImage> written_;
};
