/*
 * Keeps cells as separate images, so that drawing needs just an index. Strips are cut into cells
 * that go through the same Add as single pictures, and both ways of reading a cell share one
 * bounds check.
 */
#include "platform/image_list.h"

#include "platform/jpeg_decoder.h"

#include <QPainter>
#include <string>

void ImageList::Add(const Bitmap& cell, std::optional<Colour> transparent) {
    // The copy has exactly the cell size: a larger picture is cut at the right and bottom, a
    // smaller one is padded.
    QImage image = cell.Image().copy(0, 0, width_, height_).convertToFormat(QImage::Format_RGB32);
    cells_.push_back(transparent ? WithTransparentColour(image, *transparent) : image);
}

void ImageList::AddStrip(const Bitmap& strip, int rows, int columns, std::optional<Colour> transparent) {
    // The last cell needs no gap after it: three columns of width 10 take 11 * 3 - 1 = 32 pixels.
    const int needWidth = (width_ + 1) * columns - 1, needHeight = (height_ + 1) * rows - 1;
    if (strip.Width() < needWidth || strip.Height() < needHeight)
        throw PictureError("The strip of " + std::to_string(strip.Width()) + " x " +
                           std::to_string(strip.Height()) + " pixels is too small for " +
                           std::to_string(rows) + " x " + std::to_string(columns) + " cells of " +
                           std::to_string(width_) + " x " + std::to_string(height_));
    Bitmap cell(width_, height_);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            cell.Assign(strip.Image().copy((width_ + 1) * c, (height_ + 1) * r, width_, height_));
            Add(cell, transparent);
        }
}

const QImage& ImageList::Cell(int index) const {
    if (index < 0 || index >= Count())
        throw PictureError("Image list index " + std::to_string(index) + " out of bounds (" +
                           std::to_string(Count()) + " cells)");
    return cells_[static_cast<std::size_t>(index)];
}

void ImageList::Draw(::Canvas& canvas, int x, int y, int index) const {
    canvas.DrawImage(x, y, Cell(index));
}

void ImageList::GetBitmap(int index, Bitmap& out) const {
    QImage flat(width_, height_, QImage::Format_RGB32);
    // The target has no alpha, so white must be there before the cell is drawn over it.
    flat.fill(Qt::white);
    // The temporary painter ends with this statement, before the image is handed on.
    QPainter(&flat).drawImage(0, 0, Cell(index));
    out.Assign(flat);
}
