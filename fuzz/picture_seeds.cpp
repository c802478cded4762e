/*
 * Draws small pictures in memory, either four quarters or a grid of cells, and saves them under
 * one folder as BMP, GIF and JPEG files. The folder is created before the first write, and the
 * same drawing is reused across formats so that the files differ mainly in their encoding. A
 * failed write through Qt's own writer throws, which ends the run before the remaining files are
 * made.
 */
#include "picture_seeds.h"

#include "picture_files.h"

#include <QImageWriter>
#include <QPainter>
#include <filesystem>
#include <stdexcept>

namespace {

// Four coloured quarters and a white frame: a few colours, some edges.
QImage Quarters(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // At 24 by 16 the left quarters cover x 1 to 11 and the right ones 12 to 22, which leaves
    // columns 0 and 23 white as the frame.
    painter.fillRect(1, 1, width / 2 - 1, height / 2 - 1, QColor(200, 30, 30));
    painter.fillRect(width / 2, 1, width - width / 2 - 1, height / 2 - 1, QColor(30, 30, 200));
    painter.fillRect(1, height / 2, width / 2 - 1, height - height / 2 - 1, QColor(255, 0, 255));
    painter.fillRect(width / 2, height / 2, width - width / 2 - 1, height - height / 2 - 1,
                     QColor(30, 160, 30));
    return image;
}

// A strip of rows x columns cells, one pixel apart, each cell its own colour.
QImage Strip(int cellWidth, int cellHeight, int rows, int columns) {
    // The gap follows every cell but the last: four cells of 20 give 21 * 4 - 1 = 83 pixels.
    QImage image((cellWidth + 1) * columns - 1, (cellHeight + 1) * rows - 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The colour parts must stay within 0 to 255, which holds up to seven columns and five rows;
    // the largest grid here, 2 by 6, reaches red 200 and green 195.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            painter.fillRect((cellWidth + 1) * c, (cellHeight + 1) * r, cellWidth, cellHeight,
                             QColor(40 * c, 255 - 60 * r, 128));
    return image;
}

void WriteWithQt(const QImage& image, const std::string& path, const char* format, bool progressive) {
    QImageWriter writer(QString::fromStdString(path), format);
    writer.setQuality(80);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(image)) throw std::runtime_error("cannot write " + path);
}

} // namespace

void WritePictureSeeds(const std::string& folder) {
    std::filesystem::create_directories(folder);
    const std::string at = folder + "/";
    WriteBmp(Quarters(24, 16), at + "quarters.BMP");
    WriteGif(Quarters(24, 16), at + "quarters.gif");
    WriteJpeg(Quarters(40, 24), at + "unit.bin");
    WriteWithQt(Quarters(40, 24), at + "progressive.JPG", "JPG", true);
    // Converting to Indexed8 first is what makes Qt write a palette into the BMP.
    WriteWithQt(Quarters(24, 16).convertToFormat(QImage::Format_Indexed8), at + "palette.BMP", "BMP", false);
    WriteBmp(Strip(20, 20, 1, 4), at + "arrows.BMP");
    WriteBmp(Strip(12, 12, 1, 5), at + "small-stations.BMP");
    WriteGif(Strip(15, 15, 1, 5), at + "stations.gif");
    WriteJpeg(Strip(15, 31, 2, 6), at + "ranks.bin");
}
