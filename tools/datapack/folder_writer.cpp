/*
 * Turns each request to write a file into a lookup by lower-cased path, a format check, the write
 * itself and a record in written_. The record comes last, so a path whose first write throws stays
 * unrecorded. Finish then compares the keys of written_ with those of entries_, so it belongs
 * after all the writing.
 */
#include "folder_writer.h"

#include "core/game_paths.h"
#include "picture_files.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {
// The cast to unsigned char is needed because tolower is undefined for negative values, which a
// plain char above 127 may have. Slashes are left alone, so "/help/a" and "\help\a" stay different
// keys.
std::string Folded(const std::string& path) {
    std::string folded = path;
    for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}
} // namespace

FolderWriter::FolderWriter(std::string root, std::vector<ManifestEntry> manifest) : root_(std::move(root)) {
    // The key is built before emplace moves the entry. Of two entries whose paths differ only in
    // case, the first is kept.
    for (ManifestEntry& entry : manifest) entries_.emplace(Folded(entry.Path), std::move(entry));
}

const ManifestEntry& FolderWriter::Entry(const std::string& path) const {
    auto found = entries_.find(Folded(path));
    if (found == entries_.end()) throw std::runtime_error(path + " is not in the manifest");
    return found->second;
}

std::string FolderWriter::Target(const std::string& path) {
    // Folders named in several letter cases ("\SLI\IL", "\SLI\il") are one folder.
    const std::string target = ResolvePathIn(root_, path);
    std::filesystem::create_directories(std::filesystem::path(target).parent_path());
    return target;
}

void FolderWriter::Picture(const std::string& path, const QImage& image) {
    const ManifestEntry& entry = Entry(path);
    if (image.width() != entry.Width || image.height() != entry.Height)
        throw std::runtime_error(path + " drawn at the wrong size");
    const std::string target = Target(path);
    switch (entry.Format) {
    case FileFormat::Bmp: WriteBmp(image, target); break;
    case FileFormat::Jpeg: WriteJpeg(image, target); break;
    case FileFormat::Gif: WriteGif(image, target); break;
    default: throw std::runtime_error(path + " is not a picture");
    }
    // This is the image as drawn, not as read back, so Written shows no JPEG losses.
    written_[Folded(path)] = image;
}

void FolderWriter::Sound(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate) {
    if (Entry(path).Format != FileFormat::Wav) throw std::runtime_error(path + " is not a sound");
    WriteWav(samples, sampleRate, Target(path));
    // The null image only marks the path as written: Finish looks at keys alone.
    written_[Folded(path)] = QImage();
}

void FolderWriter::Text(const std::string& path, const std::string& text) {
    if (Entry(path).Format != FileFormat::Html) throw std::runtime_error(path + " is not a page");
    std::ofstream file(Target(path), std::ios::binary | std::ios::trunc);
    file << text;
    if (!file) throw std::runtime_error("cannot write " + path);
    written_[Folded(path)] = QImage();
}

void FolderWriter::Data(const std::string& path, const std::function<void()>& write) {
    const ManifestEntry& entry = Entry(path);
    if (entry.Format != FileFormat::Data) throw std::runtime_error(path + " is not a data file");
    const std::string target = Target(path);
    write();
    // With an error code file_size does not throw, so a missing file ends in the message below.
    std::error_code error;
    if (std::filesystem::file_size(target, error) != entry.Bytes || error)
        throw std::runtime_error(path + " was not written with its size");
    written_[Folded(path)] = QImage();
}

void FolderWriter::Finish() const {
    for (const auto& [folded, entry] : entries_)
        if (!written_.count(folded)) throw std::runtime_error(entry.Path + " was not drawn");
}

const QImage& FolderWriter::Written(const std::string& path) const {
    auto found = written_.find(Folded(path));
    if (found == written_.end()) throw std::runtime_error(path + " was not drawn");
    return found->second;
}
