// Every picture the game reads goes through this cache. The windows re-read
// their backgrounds at every paint; the cache keeps that promise (a replaced
// file shows, a removed one fails) while a file that did not change costs one
// stat and no read or decode.
#pragma once

#include <QImage>
#include <cstdint>
#include <string>

struct PictureCacheCounters {
    std::uint64_t FileReads = 0;
    std::uint64_t Decodes = 0;
};

// The picture in the file at a real path, as an RGB32 image. JPEG data (found
// by content, whatever the extension) is decoded at 1/jpegScale of its size;
// BMP, GIF and PNG through Qt's readers. Throws PictureError naming the file.
QImage LoadPictureFile(const std::string& path, int jpegScale = 1);

PictureCacheCounters PictureCacheStats();
void ClearPictureCache();
