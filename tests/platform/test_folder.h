// A scratch game folder for one test, removed afterwards; GameFolder points at it meanwhile.
#pragma once

#include "core/game_records.h"

#include <QImage>
#include <filesystem>
#include <string>
#include <unistd.h>

class ScratchGameFolder {
  public:
    ScratchGameFolder() {
        static int serial = 0;
        root = std::filesystem::temp_directory_path() /
               ("karvossa-platform-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        saved_ = GameFolder;
        GameFolder = root.string();
    }
    ~ScratchGameFolder() {
        GameFolder = saved_;
        std::filesystem::remove_all(root);
    }
    // Writes a picture under the folder ("SLI/ROB/X.bin"); format "JPG" or "BMP".
    std::string Write(const std::string& relative, const QImage& image, const char* format) const {
        const std::filesystem::path path = root / relative;
        std::filesystem::create_directories(path.parent_path());
        image.save(QString::fromStdString(path.string()), format, 100);
        return path.string();
    }
    std::filesystem::path root;

  private:
    std::string saved_;
};

// An image of one colour.
inline QImage Plain(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}
