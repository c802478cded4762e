// A picture in memory that the game loads, draws into and draws with. Files
// load by content: JPEG data (also in ".bin" files), BMP, GIF and PNG.
#pragma once

#include "core/game_records.h"
#include "platform/canvas.h"

#include <QImage>
#include <optional>
#include <string>
#include <string_view>

class Bitmap {
  public:
    Bitmap() = default;
    Bitmap(int width, int height);
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    bool Empty() const { return image_.isNull(); }
    // A new size keeps the picture's top left part; new pixels are white.
    void SetSize(int width, int height);
    void Clear() { image_ = QImage(); }

    // Loads a file at a real path; JPEG data at 1/jpegScale (1, 2, 4, 8).
    // Throws PictureError naming the file. While a window paints, a failure is
    // reported once per file instead and the bitmap is left empty, so the rest
    // of the paint is still drawn.
    void LoadFromFile(const std::string& path, int jpegScale = 1);
    // The same for a path of the game folder ("\SLI\SCR\K10.BMP").
    void LoadFromGameFile(std::string_view relative, int jpegScale = 1);

    void Assign(const Bitmap& other);
    void Assign(const QImage& image);

    // Drawn without the transparent colour when Transparent is set; that
    // colour is the bottom left pixel unless one was given.
    bool Transparent = false;
    Colour TransparentColour() const;
    void SetTransparentColour(Colour colour) { transparentColour_ = colour; }

    ::Canvas& Canvas() { return canvas_; }
    const QImage& Image() const { return image_; }
    QImage& Image() { return image_; }

  private:
    QImage image_;
    std::optional<Colour> transparentColour_;
    ::Canvas canvas_{&image_, {}, this};
};
