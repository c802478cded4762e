#include "contact_sheet.h"

#include "core/unit_type.h"

#include <QPainter>
#include <stdexcept>

void WriteContactSheet(const FolderWriter& folder, const std::string& path) {
    const int width = 1800, height = 2100;
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(60, 60, 60));
    QPainter painter(&sheet);
    painter.drawImage(0, 0, folder.Written("\\SLI\\SCR\\K10.BMP"));
    for (int view = 1; view <= 6; ++view) {
        const int slot = view - 1 + 1; // after the world map
        const int x = (slot % 3) * MapWidth, y = (slot / 3) * MapHeight;
        painter.drawImage(x, y, folder.Written("\\SLI\\SCR\\K" + std::to_string(view) + ".BMP"));
    }
    painter.end();
    if (!sheet.save(QString::fromStdString(path), "PNG")) throw std::runtime_error("cannot write " + path);
}
