/*
 * Draws the help pictures in code and hands them, with the two HTML pages, to the FolderWriter.
 * The sketch functions paint simplified screens on a common canvas; QuickHelp frames such a
 * picture, outlines numbered areas on it and sets the matching notes beside it. WriteHelpPages
 * ties each file name to its words, areas and screen. It reads back one picture written earlier
 * through the same FolderWriter, so it has to run after that picture exists.
 */
#include "help_pages.h"

#include "help_texts.h"

#include "core/unit_type.h"
#include "unit_pictures.h"

#include <QPainter>
#include <string>
#include <vector>

namespace {

// A string_view need not end in a null character, so the length is passed along.
QString Text(std::string_view words) {
    return QString::fromUtf8(words.data(), qsizetype(words.size()));
}

// The size is in pixels, not points, so the text keeps its proportion to the fixed boxes whatever
// the screen resolution. Without antialiasing the letters add no blended colours to the GIF
// palette.
QFont Font(int pixels, bool bold) {
    QFont font("Liberation Sans");
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// A quick-help picture: a sketch of the screen with numbered notes. Drawn in
// flat colours without smoothing, so it fits a GIF palette.
QImage QuickHelp(const QuickHelpWords& words, const std::vector<QRect>& areas, QColor accent,
                 const QImage& screen = QImage()) {
    const QString title = Text(words.Title);
    QImage image(700, 525, QImage::Format_RGB32);
    image.fill(QColor(28, 36, 48));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(Font(22, true));
    p.setPen(accent);
    p.drawText(QRect(16, 10, 560, 30), Qt::AlignLeft | Qt::AlignVCenter, title);
    // The screen, at half size.
    p.setPen(QColor(120, 130, 150));
    p.setBrush(QColor(60, 70, 90));
    // The screen picture goes in 4 pixels from this frame's corner, which leaves 400 - 8 by 300 -
    // 8, the 392 x 292 that Sketch makes. It is drawn unscaled, so a larger picture would run over
    // the frame.
    p.drawRect(16, 50, 400, 300);
    // A picture of the screen itself, in flat colours.
    if (!screen.isNull()) p.drawImage(16 + 4, 50 + 4, screen);
    // Areas are measured from the frame's corner, not from the inset picture, so a point of a
    // sketch needs 4 added to each coordinate. The battle field at (6, 36) in BattleSketch is
    // therefore the area starting at (10, 40). Area i gets the number i + 1 and belongs to note i,
    // so both lists must have the same order and length.
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const QRect area = areas[i].translated(16, 50);
        p.setPen(accent);
        // Over a screen picture the area is only an outline, as a fill would hide what it points
        // at.
        if (screen.isNull())
            p.setBrush(QColor(80, 95, 120));
        else
            p.setBrush(Qt::NoBrush);
        p.drawRect(area);
        // The number sits on a dark badge of its own: the screen's picture
        // under it may be as light as the accent.
        const QRect badge(area.center().x() - 12, area.center().y() - 11, 25, 23);
        p.setBrush(QColor(28, 36, 48));
        p.drawRect(badge);
        p.setFont(Font(16, true));
        p.drawText(badge, Qt::AlignCenter, QString::number(i + 1));
    }
    p.setFont(Font(QuickHelpNotePixels, false));
    // Notes start 62 pixels apart whatever their length, the fourth at 56 + 3 * 62 = 242, so each
    // must fit its own box when wrapped.
    for (std::size_t i = 0; i < words.Notes.size(); ++i) {
        p.setPen(accent);
        p.drawText(QRect(430, 56 + int(i) * 62, 24, 20), Qt::AlignLeft, QString::number(i + 1) + ".");
        p.setPen(QColor(230, 228, 216));
        p.drawText(QRect(452, 56 + int(i) * 62, QuickHelpNoteWidth, QuickHelpNoteHeight),
                   Qt::AlignLeft | Qt::TextWordWrap, Text(words.Notes[i]));
    }
    p.setPen(QColor(230, 228, 216));
    // The blank line is added only after a summary; without one the closing sentence starts at the
    // top of the box.
    QString below = Text(words.Summary);
    if (!below.isEmpty()) below += "\n\n";
    p.drawText(QRect(16, 370, QuickHelpSummaryWidth, QuickHelpSummaryHeight),
               Qt::AlignLeft | Qt::TextWordWrap,
               below + "Click anywhere to close this help. MORE HELP opens the full help page.");
    return image;
}

// A unit card as the game draws it, twice its size, with notes on its parts.
// Sketches of the screens for the quick help, 392 x 292, flat colours only.
QImage Sketch() {
    QImage image(392, 292, QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    return image;
}

// (x, y) is the top left corner of a 34 x 46 card; the callers space their cards by that size.
void SketchCard(QPainter& p, int x, int y, bool ours) {
    p.fillRect(x, y, 34, 46, ours ? QColor(20, 40, 140) : QColor(150, 20, 20));
    p.fillRect(x + 4, y + 4, 26, 24, QColor(90, 110, 140));
    p.fillRect(x + 20, y + 2, 12, 8, QColor(240, 240, 240));
    const QColor bars[] = {QColor(255, 0, 255), Qt::white, QColor(0, 128, 0), QColor(192, 192, 192),
                           QColor(0, 255, 255)};
    // The remainder gives uneven bars without a table: 8, 15, 22, 9 and 16 pixels wide. No width
    // can pass 27, so the bars stay inside the card.
    for (int i = 0; i < 5; ++i) p.fillRect(x + 4, y + 31 + i * 3, 8 + (i * 7) % 20, 2, bars[i]);
}

QImage BattleSketch() {
    QImage image = Sketch();
    QPainter p(&image);
    p.fillRect(6, 36, 380, 188, QColor(96, 112, 80));
    for (int half = 0; half < 2; ++half)
        for (int depth = 0; depth < 3; ++depth)
            for (int lane = 0; lane < 3; ++lane) {
                // The halves mirror each other, with depth 0 next to the middle: x is 130 on the
                // left and 214 on the right, while depth 2 lies at the outer edges, 14 and 330.
                const int x = half == 0 ? 14 + (2 - depth) * 58 : 214 + depth * 58, y = 44 + lane * 58;
                p.setPen(QColor(60, 70, 50));
                p.setBrush(Qt::NoBrush);
                p.drawRect(x, y, 54, 54);
                // A chequered filling: adding half shifts the pattern, so the left side shows five
                // cards and the right four. The offsets 10 and 4 centre a 34 x 46 card in its
                // 54-pixel field.
                if ((depth + lane + half) % 2 == 0) SketchCard(p, x + 10, y + 4, half == 0);
            }
    for (int k = 0; k < 8; ++k) SketchCard(p, 14 + k * 46, 240, true);
    return image;
}

QImage MarketSketch() {
    QImage image = Sketch();
    QPainter p(&image);
    for (int k = 0; k < 7; ++k) p.fillRect(6 + k * 55, 6, 50, 16, QColor(192, 192, 192));
    for (int grid = 0; grid < 2; ++grid) {
        // Ten rows 13 pixels apart end the upper grid at 161, clear of the lower one at 172. Row 0
        // of each is the dark heading.
        const int top = grid == 0 ? 32 : 172, rows = grid == 0 ? 10 : 8;
        for (int r = 0; r < rows; ++r)
            p.fillRect(6, top + r * 13, 276, 12,
                       r == 0  ? QColor(0, 0, 128)
                       : r % 2 ? QColor(230, 230, 230)
                               : QColor(200, 200, 210));
    }
    p.fillRect(292, 32, 98, 100, QColor(20, 40, 140));
    SketchCard(p, 324, 50, true);
    return image;
}

QImage StationSketch() {
    QImage image = Sketch();
    QPainter p(&image);
    p.fillRect(6, 6, 130, 206, QColor(60, 70, 90));
    for (int column = 0; column < 2; ++column)
        for (int row = 0; row < 4; ++row) {
            // The left pair of columns has four cards each, the right pair three, leaving its last
            // row empty.
            SketchCard(p, 152 + column * 56, 8 + row * 52, true);
            if (row < 3) SketchCard(p, 280 + column * 56, 8 + row * 52, true);
        }
    return image;
}

QImage StatisticsSketch() {
    QImage image = Sketch();
    QPainter p(&image);
    p.fillRect(6, 6, 380, 56, QColor(20, 60, 30));
    for (int k = 0; k < 12; ++k) p.fillRect(10 + k * 30, 76, 25, 25, QColor(20, 20, 20));
    // Twelve squares to a row: k = 13 is column 1 of row 1, at (40, 210).
    for (int k = 0; k < 24; ++k)
        p.fillRect(10 + (k % 12) * 30, 180 + (k / 12) * 30, 25, 25, QColor(60, 20, 20));
    return image;
}

// The tutorial's combat unit page draws the card at (10, 100) on its 339 x 236
// window, between its text and the "Click to continue" line at y 220.
QImage UnitCardPicture() {
    QImage image(310, 114, QImage::Format_RGB32);
    image.fill(QColor(28, 36, 48));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    int tank = 1;
    // Entry 0 supplies the highest number to try. Counting down without a break leaves the lowest
    // matching number in tank; if nothing matches it stays 1.
    for (int number = UnitCatalogue[0].Number; number >= 1; --number)
        if (UnitCatalogue[number].Category == 2 && UnitCatalogue[number].Subcategory == 6) tank = number;
    p.fillRect(12, 10, 104, 100, QColor(0, 0, 0));
    // Painted over the black rectangle 4 pixels to the lower right, which then shows only as a
    // shadow.
    p.fillRect(8, 6, 104, 100, QColor(20, 40, 140));
    p.drawImage(QRect(14, 12, 76, 76), DrawUnitPicture(tank));
    // This box overlaps the top right corner of the unit's picture, so it has to be drawn after
    // it.
    p.fillRect(70, 8, 40, 26, QColor(240, 240, 240));
    p.setPen(QPen(QColor(20, 40, 110), 2));
    p.drawRoundedRect(77, 14, 26, 12, 5, 5);
    // The order follows the names in the "strengths" note below and the colours listed on the help
    // page; SketchCard repeats it.
    const QColor bars[] = {QColor(255, 0, 255), Qt::white, QColor(0, 128, 0), QColor(192, 192, 192),
                           QColor(0, 255, 255)};
    for (int i = 0; i < 5; ++i) p.fillRect(14, 91 + i * 3, 24 + (i * 37) % 70, 2, bars[i]);
    p.setFont(Font(12, true));
    p.setPen(QColor(240, 200, 60));
    p.drawText(QRect(124, 10, 182, 20), Qt::AlignLeft, "kind of unit");
    p.drawText(QRect(124, 40, 182, 20), Qt::AlignLeft, "the unit's picture");
    p.drawText(QRect(124, 72, 182, 36), Qt::AlignLeft | Qt::TextWordWrap,
               "strengths: Convert, Legal, Army, Urban, Air");
    return image;
}

} // namespace

// The map screen's picture must already have been written through this folder, or Written throws
// before any quick help is made. The paths must be in the manifest and the pictures must have the
// sizes given there: 310 x 114 for the unit card and 700 x 525 for a quick help.
void WriteHelpPages(FolderWriter& folder) {
    folder.Text("\\help\\help.htm", std::string(HelpPageText));
    folder.Text("\\help\\submit.htm", std::string(SubmitPageText));
    folder.Picture("\\HELP\\unitstandard.jpg", UnitCardPicture());
    const QColor navy(120, 170, 255), yellow(250, 210, 60);
    // The fast scaling picks existing pixels instead of blending them, so it brings no new colours
    // into the GIF. At 290 x 267 the map fills nearly all of the first area, which starts at the
    // same inset of 4.
    folder.Picture("\\HELP\\QHELPmap.gif",
                   QuickHelp(QuickHelpText("\\HELP\\QHELPmap.gif"),
                             {{4, 4, 290, 270}, {306, 60, 88, 90}, {306, 160, 88, 90}, {4, 280, 290, 16}},
                             navy,
                             folder.Written("\\SLI\\SCR\\K10.BMP")
                                 .scaled(290, 267, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    // The areas follow the notes: own fields, enemy fields, then the waiting units. They are tied
    // to BattleSketch's coordinates by hand, so moving something there means moving its rectangle
    // here.
    folder.Picture("\\HELP\\QHELPcom.gif",
                   QuickHelp(QuickHelpText("\\HELP\\QHELPcom.gif"),
                             {{10, 40, 180, 180}, {210, 40, 180, 180}, {10, 240, 380, 50}}, yellow,
                             BattleSketch()));
    folder.Picture("\\HELP\\QHELPbuy.gif",
                   QuickHelp(QuickHelpText("\\HELP\\QHELPbuy.gif"),
                             {{4, 4, 390, 20}, {4, 30, 280, 130}, {290, 30, 104, 130}, {4, 170, 280, 110}},
                             navy, MarketSketch()));
    folder.Picture("\\HELP\\QHELPstats.gif",
                   QuickHelp(QuickHelpText("\\HELP\\QHELPstats.gif"),
                             {{4, 4, 390, 60}, {4, 70, 390, 100}, {4, 176, 390, 110}}, yellow,
                             StatisticsSketch()));
    folder.Picture("\\HELP\\QHELPbase.gif",
                   QuickHelp(QuickHelpText("\\HELP\\QHELPbase.gif"),
                             {{4, 4, 136, 210}, {146, 4, 120, 210}, {272, 4, 120, 210}}, yellow,
                             StationSketch()));
}
