/*
 * Draws the pictures of a written folder onto one tall PNG for looking over: maps and flags, then
 * scenery, then units, with an empty band at the foot. DrawScreenPicturesOnContactSheet opens that
 * file later and fills the band, so WriteContactSheet must have run first. The two share no state
 * but the file: the second finds the band from the sheet's height, and both rely on the same
 * SheetWidth and ScreenPicturesBand. Flow lays out the scenery, while units and screen pictures
 * have arithmetic of their own.
 */
#include "contact_sheet.h"

#include "core/unit_type.h"

#include <QPainter>
#include <algorithm>
#include <stdexcept>

namespace {

// Wide enough for three maps side by side.
constexpr int SheetWidth = 3 * MapWidth;
// The foot of the sheet: two rows of the help's pictures of the screens at half size.
constexpr int ScreenPicturesBand = 2 * (525 / 2 + 18) + 16;
const QColor SheetColour(60, 60, 60);

// Pictures laid out left to right in rows, each under its name.
class Flow {
  public:
    explicit Flow(int top) : y_(top) {}
    void Place(QPainter& painter, const QImage& picture, const std::string& name, double scale = 1.0) {
        const int w = static_cast<int>(picture.width() * scale),
                  h = static_cast<int>(picture.height() * scale);
        // A picture too wide for any row is still drawn, from the left margin, because NewRow does
        // nothing on an empty row.
        if (x_ + w > SheetWidth - 8) NewRow();
        painter.drawImage(QRect(x_, y_, w, h), picture);
        painter.setPen(QColor(220, 220, 220));
        painter.drawText(QRect(x_, y_ + h + 1, std::max(w, 60), 14), Qt::AlignLeft | Qt::AlignTop,
                         QString::fromStdString(name));
        x_ += w + 12;
        // The 18 pixels hold the name under the picture and a small gap. A picture of 640 by 480
        // at scale 0.5 takes 320 by 240, so the next one starts 332 further right and the row is
        // 258 high.
        rowHeight_ = std::max(rowHeight_, h + 18);
    }
    void NewRow() {
        // Still at the left margin means nothing was placed, so repeated calls leave no blank
        // rows.
        if (x_ == 8) return;
        x_ = 8;
        y_ += rowHeight_;
        rowHeight_ = 0;
    }
    // Counts the row still being filled, which y_ does not include yet.
    int Bottom() const { return y_ + rowHeight_; }

  private:
    int x_ = 8, y_, rowHeight_ = 0;
};

// A picture with its see-through colour shown as the sheet's grey.
QImage SeeThrough(const QImage& picture, QRgb key) {
    // The format needs an alpha channel for pixel value 0 to mean fully transparent. The
    // comparison masks alpha off, so only the colour has to match.
    QImage shown = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if ((shown.pixel(x, y) & 0xFFFFFF) == (key & 0xFFFFFF)) shown.setPixel(x, y, 0);
    return shown;
}

// Every picture that is not a map, a flag strip or a unit picture, each
// named by its file: the screens' backgrounds first (the menu with its logo
// on it, as the menu shows them), then dialogs, frames, plates and strips.
int DrawSceneryPages(QPainter& painter, const FolderWriter& folder, int top) {
    Flow flow(top);
    // Converted because QPainter cannot draw on an image with a colour table, which a BMP may load
    // as.
    QImage menu = folder.Written("\\SLI\\SCR\\FULL\\paris.bmp").convertToFormat(QImage::Format_RGB32);
    {
        const QImage logo = folder.Written("\\SLI\\SCR\\LABEL\\LOGO.BMP");
        // The inner block ends this painter before the finished menu is read by Place.
        QPainter on(&menu);
        on.drawImage(523, 345, SeeThrough(logo, logo.pixel(0, logo.height() - 1)));
    }
    flow.Place(painter, menu, "paris.bmp + LOGO.BMP", 0.5);
    for (const char* path :
         {"\\SLI\\SCR\\FULL\\grad4.JPG", "\\SLI\\SCR\\cupa.JPG", "\\SLI\\SCR\\FULL\\MISSION.JPG",
          "\\SLI\\SCR\\FULL\\grad3.JPG", "\\SLI\\SCR\\FULL\\NEBOhel.JPG", "\\SLI\\SCR\\FULL\\GRAD2.JPG",
          "\\SLI\\SCR\\BAZA1.JPG", "\\SLI\\SCR\\FULL\\city4ads.JPG", "\\SLI\\SCR\\FULL\\ZEMazi.JPG",
          "\\SLI\\SCR\\FULL\\skyADS.JPG"}) {
        const std::string name(path);
        flow.Place(painter, folder.Written(path), name.substr(name.rfind('\\') + 1), 0.5);
    }
    flow.NewRow();
    auto place = [&](const std::string& path, double scale = 1.0, bool keyed = false) {
        QImage picture = folder.Written(path);
        // The bottom left pixel is taken as the see-through colour, so keyed is only for pictures
        // whose corner is background.
        if (keyed) picture = SeeThrough(picture, picture.pixel(0, picture.height() - 1));
        flow.Place(painter, picture, path.substr(path.rfind('\\') + 1), scale);
    };
    for (const char* path :
         {"\\SLI\\SCR\\FULL\\NEBO1.JPG", "\\SLI\\SCR\\NEBO.jpg", "\\SLI\\SCR\\LOV\\bigDOL.JPG"})
        place(path);
    for (const char* name : {"porLAND", "porCITY2", "porSKY", "coup", "steal", "murder", "porCITY"})
        place(std::string("\\SLI\\SCR\\POR\\") + name + ".JPG");
    for (int page = 1; page <= 4; ++page) place("\\SLI\\SCR\\UVO\\UV" + std::to_string(page) + ".JPG", 0.5);
    for (const char* name : {"alltank", "GUNS", "Abrams2", "avio1", "avojnik", "WMD", "techsec", "CARGOBUY"})
        place(std::string("\\SLI\\SCR\\") + name + ".BMP");
    flow.NewRow();
    place("\\SLI\\SCR\\K00.BMP", 0.5);
    place("\\SLI\\SCR\\LABEL\\lamV2L.BMP", 0.5, true);
    place("\\SLI\\SCR\\BAZ\\BZrmLEFT.BMP", 0.5, true);
    place("\\SLI\\SCR\\BAZ\\BZrmRGT.BMP", 0.5, true);
    place("\\SLI\\SCR\\BAZ\\bzTRAN.BMP", 0.5, true);
    place("\\SLI\\SCR\\LABEL\\RAMme.BMP", 0.5, true);
    place("\\SLI\\SCR\\LABEL\\igrLAM1.BMP", 0.5, true);
    place("\\SLI\\SCR\\LABEL\\igrLAM2.BMP", 0.5);
    place("\\SLI\\SCR\\LABEL\\RAMigr.BMP", 0.5, true);
    place("\\SLI\\SCR\\COMram.JPG", 0.5);
    for (int type = 1; type <= 5; ++type) place("\\SLI\\SCR\\BAZ\\B" + std::to_string(type) + ".JPG");
    place("\\SLI\\SCR\\BAZ\\B20.JPG");
    for (const char* name : {"DOL10", "DOL100", "DOL1000", "DOL10000", "DOL100000"})
        place(std::string("\\SLI\\SCR\\LOV\\") + name + ".JPG");
    for (const char* path :
         {"\\SLI\\SCR\\LOV\\D100.JPG", "\\SLI\\SCR\\LOV\\dol5000.JPG", "\\SLI\\SCR\\LOV\\GREENdolar.BMP",
          "\\SLI\\SCR\\LOV\\REDdolar.BMP", "\\SLI\\SCR\\LOV\\GREENdolarM.BMP",
          "\\SLI\\SCR\\LOV\\REDdolarM.BMP", "\\SLI\\SCR\\TRAM.bmp", "\\SLI\\SCR\\BERZA.BMP",
          "\\SLI\\SCR\\BT\\nESTABLISH.BMP", "\\SLI\\SCR\\BT\\nVISIT.BMP"})
        place(path);
    for (const char* pair : {"10", "23", "55", "05"}) {
        place(std::string("\\SLI\\SCR\\LET\\AV") + pair + ".BMP", 1.0, true);
        place(std::string("\\SLI\\SCR\\LET\\RAV") + pair + ".BMP", 1.0, true);
    }
    for (int k = 1; k <= 3; ++k) place("\\SLI\\SCR\\LET\\EN" + std::to_string(k) + ".BMP", 1.0, true);
    for (const char* path :
         {"\\SLI\\SCR\\LABEL\\LUK.BMP", "\\SLI\\SCR\\LABEL\\PRbox.BMP", "\\SLI\\SCR\\LABEL\\labESC.BMP",
          "\\SLI\\SCR\\LABEL\\lamH1.BMP", "\\SLI\\SCR\\ramComDep.BMP", "\\SLI\\SCR\\BAZ\\BZlabH.BMP"})
        place(path, 1.0, true);
    flow.NewRow();
    // These small symbols are shown at twice their size.
    for (const char* path : {"\\SLI\\il\\MR_SYMBOL.BMP", "\\SLI\\IL\\MR_BUM.BMP", "\\SLI\\IL\\MR_CIN.BMP",
                             "\\SLI\\il\\MR_AROW.BMP", "\\SLI\\il\\MR_BAZE.BMP", "\\SLI\\il\\MR_BAZEml.BMP"})
        place(path, 2.0);
    return flow.Bottom();
}

int UnitRowsHeight() {
    int count = 0;
    // The same two conditions choose the pictures in WriteContactSheet; if they drift apart, the
    // height no longer fits what is drawn.
    for (int number = 1; number <= UnitCatalogue[0].Number; ++number)
        if (UnitCatalogue[number].Number != 0 && !UnitCatalogue[number].Picture.View().empty()) ++count;
    // Rounds up to whole rows of 30: 61 pictures make 90 / 30 = 3 rows, so 3 * 59 + 8 = 185
    // pixels.
    return (count + 29) / 30 * 59 + 8;
}

} // namespace

void WriteContactSheet(const FolderWriter& folder, const std::string& path) {
    // Row 1: the world and two regions; row 2: three regions; row 3: the last
    // region and the flag strip at twice its size; below them every other
    // picture of the folder, and last every unit picture.
    // Drawn on a tall sheet, which is then cut to what was drawn.
    const int width = SheetWidth, room = 3 * MapHeight + 8000 + UnitRowsHeight();
    // A painter drops what falls outside its image, so the 8000 pixels allowed for scenery must
    // stay above what DrawSceneryPages uses.
    QImage sheet(width, room, QImage::Format_RGB32);
    sheet.fill(SheetColour);
    QPainter painter(&sheet);
    painter.drawImage(0, 0, folder.Written("\\SLI\\SCR\\K10.BMP"));
    for (int view = 1; view <= 6; ++view)
        painter.drawImage((view % 3) * MapWidth, (view / 3) * MapHeight,
                          folder.Written("\\SLI\\SCR\\K" + std::to_string(view) + ".BMP"));
    const QImage flags = folder.Written("\\SLI\\IL\\MR_ZAS.BMP");
    // Stands to the right of view 6, in the part of the third row that the maps leave free.
    painter.drawImage(QRect(MapWidth + 10, 2 * MapHeight + 10, flags.width() * 2, flags.height() * 2), flags);
    const int unitsTop = DrawSceneryPages(painter, folder, 3 * MapHeight + 10) + 10;
    // Every unit picture, in catalogue order, 30 to a row.
    int slot = 0;
    for (int number = 1; number <= UnitCatalogue[0].Number; ++number) {
        // Skipped numbers do not advance slot, so gaps in the catalogue leave no holes. Slot 31 is
        // drawn in column 1 of row 1, at x 67.
        if (UnitCatalogue[number].Number == 0 || UnitCatalogue[number].Picture.View().empty()) continue;
        painter.drawImage(QRect(8 + (slot % 30) * 59, unitsTop + (slot / 30) * 59, 56, 56),
                          folder.Written(UnitPicturePath(number)));
        ++slot;
    }
    painter.end();
    // The band for the screen pictures is added below the units and stays empty here.
    const int height = std::min(room, unitsTop + UnitRowsHeight()) + ScreenPicturesBand;
    // PNG loses nothing, so the 80 affects the size of the file and not the picture.
    if (!sheet.copy(0, 0, width, height).save(QString::fromStdString(path), "PNG", 80))
        throw std::runtime_error("cannot write " + path);
}

// Works out the layout from sizes alone, without a painter. The places come back in the order of
// the sizes, and the caller matches them by index.
std::vector<QRect> ScreenPicturePlaces(int sheetHeight, const std::vector<QSize>& sizes) {
    std::vector<QRect> places;
    int x = 8, y = sheetHeight - ScreenPicturesBand + 8, rowHeight = 0;
    for (const QSize& size : sizes) {
        // Only pictures wider than 400 are halved: 640 by 480 becomes 320 by 240, while one
        // exactly 400 wide keeps its size.
        const QSize shown = size.width() > 400 ? size / 2 : size;
        // The second condition keeps an oversized first picture from opening an empty row.
        if (x + shown.width() > SheetWidth - 8 && x > 8) {
            x = 8;
            y += rowHeight;
            rowHeight = 0;
        }
        places.emplace_back(QPoint(x, y), shown);
        x += shown.width() + 12;
        rowHeight = std::max(rowHeight, shown.height() + 18);
    }
    return places;
}

void DrawScreenPicturesOnContactSheet(const std::string& path,
                                      const std::vector<std::pair<std::string, QImage>>& pictures) {
    QImage sheet(QString::fromStdString(path));
    // A null image means the file is absent or unreadable. Another width means it was not laid out
    // with this SheetWidth, and the places would be wrong.
    if (sheet.isNull() || sheet.width() != SheetWidth) throw std::runtime_error("cannot read " + path);
    sheet = sheet.convertToFormat(QImage::Format_RGB32);
    std::vector<QSize> sizes;
    for (const auto& named : pictures) sizes.push_back(named.second.size());
    const std::vector<QRect> places = ScreenPicturePlaces(sheet.height(), sizes);
    QPainter painter(&sheet);
    // Clearing the band first lets the function run again on the same file: the height does not
    // change, so new pictures replace the old ones in the same place.
    painter.fillRect(0, sheet.height() - ScreenPicturesBand, SheetWidth, ScreenPicturesBand, SheetColour);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const QRect& place = places[i];
        painter.drawImage(place, pictures[i].second);
        painter.setPen(QColor(220, 220, 220));
        const std::string& name = pictures[i].first;
        // QRect::bottom() is the last row inside the rectangle, so + 2 leaves one free pixel above
        // the name, as Flow does.
        painter.drawText(QRect(place.left(), place.bottom() + 2, std::max(place.width(), 60), 14),
                         Qt::AlignLeft | Qt::AlignTop,
                         QString::fromStdString(name.substr(name.rfind('\\') + 1)));
    }
    // Drawing has to be finished before the image is saved.
    painter.end();
    if (!sheet.save(QString::fromStdString(path), "PNG", 80))
        throw std::runtime_error("cannot write " + path);
}
