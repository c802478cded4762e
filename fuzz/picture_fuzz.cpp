// Any bytes in a picture file of the game folder are read into a picture or
// refused with the picture error: the JPEG decoder at every scale, the file
// loader (whose readers decide by content) and the strip cutter with the
// cell grids of the game's strips. Anything else escaping is a finding.
#include "platform/bitmap.h"
#include "platform/image_list.h"
#include "platform/jpeg_decoder.h"
#include "platform/picture_cache.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

// The cell sizes and grids the game cuts its strips into at start-up.
struct CellGrid {
    int width, height, rows, columns;
    std::optional<Colour> transparent;
};
const CellGrid Grids[] = {
    {28, 20, 4, 5, std::nullopt},     {42, 42, 4, 6, RGB(255, 255, 255)}, {15, 31, 2, 6, std::nullopt},
    {20, 13, 17, 7, std::nullopt},    {20, 20, 1, 4, std::nullopt},       {15, 15, 1, 5, RGB(255, 0, 255)},
    {12, 12, 1, 5, RGB(255, 0, 255)},
};

// One scratch file per process, named as the game names a picture of that kind.
std::string ScratchPath(const std::uint8_t* data, std::size_t size) {
    static const std::string stem = "/tmp/karvossa-picture-fuzz-" + std::to_string(::getpid());
    if (size >= 3 && data[0] == 'G' && data[1] == 'I' && data[2] == 'F') return stem + ".gif";
    if (LooksLikeJpeg(data, size)) return stem + ".bin";
    return stem + ".BMP";
}

void CutStrips(const Bitmap& strip) {
    for (const CellGrid& grid : Grids) {
        ImageList list(grid.width, grid.height);
        try {
            list.AddStrip(strip, grid.rows, grid.columns, grid.transparent);
        } catch (const PictureError&) {
            continue;
        }
        if (list.Count() != grid.rows * grid.columns) std::abort();
        Bitmap cell;
        list.GetBitmap(list.Count() - 1, cell);
        if (cell.Width() != grid.width || cell.Height() != grid.height) std::abort();
    }
}

// Qt's readers complain of every damaged file; the complaints only slow the run.
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qInstallMessageHandler(Quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (int scale : {1, 2, 4, 8}) {
        try {
            if (DecodeJpeg(data, size, scale).isNull()) std::abort();
        } catch (const PictureError&) {
        }
    }

    const std::string path = ScratchPath(data, size);
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // Every input is a new file to the loader, whatever its time stamps say.
    ClearPictureCache();
    Bitmap picture;
    try {
        picture.LoadFromFile(path);
    } catch (const PictureError&) {
        std::remove(path.c_str());
        return 0;
    }
    std::remove(path.c_str());
    if (picture.Empty()) std::abort();
    CutStrips(picture);
    return 0;
}
