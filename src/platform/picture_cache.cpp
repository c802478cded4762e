/*
 * Loads pictures from files and keeps the decoded images in memory, keyed by path and scale. A
 * load checks the file's stamp first: a match returns the stored image, anything else drops the
 * entry, reads and decodes the file and stores the result. The running byte total must follow
 * every insertion and removal, because eviction relies on it.
 */
#include "platform/picture_cache.h"

#include "core/game_files.h"
#include "platform/jpeg_decoder.h"

#include <QBuffer>
#include <QImageReader>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unordered_map>
#include <vector>

namespace {

// Enough for every background and unit picture of the game at once.
constexpr std::size_t MaxCachedBytes = 256u << 20;

struct FileStamp {
    off_t size = 0;
    ino_t inode = 0;
    timespec modified{};
    timespec changed{};
    bool operator==(const FileStamp& other) const {
        // The change time also catches a replacement whose size and modification time were set to
        // those of the old file.
        return size == other.size && inode == other.inode && modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec && changed.tv_sec == other.changed.tv_sec &&
               changed.tv_nsec == other.changed.tv_nsec;
    }
};

struct Entry {
    FileStamp stamp;
    QImage image;
    std::uint64_t lastUse = 0;
};

std::unordered_map<std::string, Entry> entries;
std::size_t cachedBytes = 0;
std::uint64_t useCounter = 0;
PictureCacheCounters counters;

std::size_t BytesOf(const QImage& image) {
    return static_cast<std::size_t>(image.sizeInBytes());
}

void Forget(const std::string& key) {
    auto found = entries.find(key);
    if (found == entries.end()) return;
    cachedBytes -= BytesOf(found->second.image);
    entries.erase(found);
}

void MakeRoomFor(std::size_t bytes) {
    // The least recently used entry goes first. An 800 x 600 RGB32 image takes 1,920,000 bytes, so
    // 139 of them fit and the next evicts one. An image above the limit empties the cache and is
    // still stored.
    while (!entries.empty() && cachedBytes + bytes > MaxCachedBytes) {
        auto oldest = entries.begin();
        for (auto it = entries.begin(); it != entries.end(); ++it)
            if (it->second.lastUse < oldest->second.lastUse) oldest = it;
        cachedBytes -= BytesOf(oldest->second.image);
        entries.erase(oldest);
    }
}

// BMP, GIF and PNG; the reader is chosen by the data. A declared size is
// checked before the reader takes memory for the pixels.
QImage ReadWithQt(const std::vector<unsigned char>& data) {
    // Wraps the bytes without copying them, so data must outlive the reading.
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data.data()),
                                               static_cast<qsizetype>(data.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize declared = reader.size();
    const std::string oversize = OversizeReason(declared.width(), declared.height());
    if (!oversize.empty()) throw PictureError(oversize);
    const QImage image = reader.read();
    if (image.isNull()) throw PictureError("unknown picture format");
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage Decode(const std::string& path, const std::vector<unsigned char>& data, int jpegScale) {
    ++counters.Decodes;
    try {
        if (LooksLikeJpeg(data.data(), data.size())) return DecodeJpeg(data.data(), data.size(), jpegScale);
        return ReadWithQt(data);
    } catch (const PictureError& error) {
        throw PictureError("Cannot read the picture \"" + path + "\": " + error.what());
    }
}

} // namespace

QImage LoadPictureFile(const std::string& path, int jpegScale) {
    const std::string key = path + '\n' + std::to_string(jpegScale);
    struct stat info {};
    if (!CheckFile(path, info) || !S_ISREG(info.st_mode)) {
        const int error = errno;
        // Frees the image kept for a file that is gone.
        Forget(key);
        throw PictureError("Cannot open the picture \"" + path +
                           "\": " + (S_ISDIR(info.st_mode) ? "it is a folder" : std::strerror(error)));
    }
    // Taken before the read: if the file changes meanwhile, this stamp no longer matches at the
    // next load and the file is read again.
    const FileStamp stamp{info.st_size, info.st_ino, info.st_mtim, info.st_ctim};
    auto found = entries.find(key);
    if (found != entries.end() && found->second.stamp == stamp) {
        found->second.lastUse = ++useCounter;
        return found->second.image;
    }
    // Removed before reading, so a failed decode leaves no stale image, and the assignment below
    // never overwrites an entry whose bytes are still counted.
    Forget(key);

    ++counters.FileReads;
    std::ifstream file(path, std::ios::binary);
    if (!file) throw PictureError("Cannot open the picture \"" + path + "\"");
    const std::vector<unsigned char> data((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    QImage image = Decode(path, data, jpegScale);

    MakeRoomFor(BytesOf(image));
    cachedBytes += BytesOf(image);
    entries[key] = Entry{stamp, image, ++useCounter};
    // Shares its pixels with the entry; QImage copies them when either side is written to.
    return image;
}

PictureCacheCounters PictureCacheStats() {
    return counters;
}

void ClearPictureCache() {
    // The counters run on.
    entries.clear();
    cachedBytes = 0;
}
