#include "contact_sheet.h"

#include "core/unit_type.h"

#include <QPainter>
#include <stdexcept>

void WriteContactSheet(const FolderWriter& folder, const std::string& path) {
    // Row 1: the world and two regions; row 2: three regions; row 3: the last
    // region, the flag strip at three times its size and a page of unit pictures.
    const int width = 3 * MapWidth, height = 3 * MapHeight;
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(60, 60, 60));
    QPainter painter(&sheet);
    painter.drawImage(0, 0, folder.Written("\\SLI\\SCR\\K10.BMP"));
    for (int view = 1; view <= 6; ++view)
        painter.drawImage((view % 3) * MapWidth, (view / 3) * MapHeight,
                          folder.Written("\\SLI\\SCR\\K" + std::to_string(view) + ".BMP"));
    const QImage flags = folder.Written("\\SLI\\IL\\MR_ZAS.BMP");
    painter.drawImage(QRect(MapWidth + 10, 2 * MapHeight + 10, flags.width() * 2, flags.height() * 2), flags);
    int slot = 0;
    for (int number = 1; number <= UnitCatalogue[0].Number && slot < 99; number += 6) {
        if (UnitCatalogue[number].Number == 0 || UnitCatalogue[number].Picture.View().empty()) continue;
        const QImage& picture = folder.Written(UnitPicturePath(number));
        painter.drawImage(
            QRect(2 * MapWidth - 280 + (slot % 11) * 80, 2 * MapHeight + 4 + (slot / 11) * 60, 56, 56),
            picture);
        ++slot;
    }
    painter.end();
    if (!sheet.save(QString::fromStdString(path), "PNG")) throw std::runtime_error("cannot write " + path);
}
