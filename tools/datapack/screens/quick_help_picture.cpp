/*
 * Builds a quick-help page: title, halved screen, numbered frames, notes and summary, and last the
 * reduction to GIF colours. The caller gives marked areas in the pixels of the 800 x 600 screen;
 * ScreenAreaOnPicture turns them into page positions, and MarkerBadge goes through it too, so
 * frames and numbers stay aligned with the picture ReducedScreen makes. Area i, note i and the
 * printed number i + 1 belong together.
 */
#include "quick_help_picture.h"

#include "gif_colours.h"

#include <QPainter>
#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// The length is passed along because a string_view need not end in a zero.
QString Text(std::string_view words) {
    return QString::fromUtf8(words.data(), qsizetype(words.size()));
}

QFont Font(int pixels, bool bold) {
    QFont font("Liberation Sans");
    font.setPixelSize(pixels);
    font.setBold(bold);
    // Flat letters keep their colour exactly through the GIF's palette.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace

QColor QuickHelpAccent(std::string_view file) {
    return file == "\\HELP\\QHELPmap.gif" || file == "\\HELP\\QHELPbuy.gif" ? QColor(120, 170, 255)
                                                                            : QColor(250, 210, 60);
}

// Insists on the exact size, since the loops read two rows and two columns for each pixel they
// write. The 2 added before dividing by 4 rounds: 10, 10, 11, 11 sum to 42 and give 11, not 10.
QImage ReducedScreen(const QImage& screen) {
    const QImage whole = screen.convertToFormat(QImage::Format_RGB32);
    if (whole.width() != 2 * QuickHelpScreenWidth || whole.height() != 2 * QuickHelpScreenHeight)
        throw std::runtime_error("a quick-help screen must be 800 x 600");
    QImage half(QuickHelpScreenWidth, QuickHelpScreenHeight, QImage::Format_RGB32);
    for (int y = 0; y < half.height(); ++y) {
        const QRgb* top = reinterpret_cast<const QRgb*>(whole.constScanLine(2 * y));
        const QRgb* bottom = reinterpret_cast<const QRgb*>(whole.constScanLine(2 * y + 1));
        QRgb* out = reinterpret_cast<QRgb*>(half.scanLine(y));
        for (int x = 0; x < half.width(); ++x) {
            const QRgb a = top[2 * x], b = top[2 * x + 1], c = bottom[2 * x], d = bottom[2 * x + 1];
            out[x] = qRgb((qRed(a) + qRed(b) + qRed(c) + qRed(d) + 2) / 4,
                          (qGreen(a) + qGreen(b) + qGreen(c) + qGreen(d) + 2) / 4,
                          (qBlue(a) + qBlue(b) + qBlue(c) + qBlue(d) + 2) / 4);
        }
    }
    return half;
}

// Clips to the screen first, then halves, with odd sizes rounded up. An area at (101, 51) of 99 x
// 41 lands at (66, 75) with a size of 50 x 21.
QRect ScreenAreaOnPicture(const QRect& area) {
    const QRect stage(0, 0, 2 * QuickHelpScreenWidth, 2 * QuickHelpScreenHeight);
    const QRect inside = area.intersected(stage);
    return QRect(QuickHelpScreenLeft + inside.left() / 2, QuickHelpScreenTop + inside.top() / 2,
                 (inside.width() + 1) / 2, (inside.height() + 1) / 2);
}

QRect MarkerBadge(const QRect& area) {
    // A part lower than the number has it across its middle.
    const QRect part = ScreenAreaOnPicture(area);
    const int width = 19, height = 18;
    // Parts at least 27 high on the picture keep the number just inside the frame's corner. One at
    // top 100 and 15 high has its centre at 107, so the badge starts at 98, not 104, and sticks
    // out a little above and below.
    return QRect(part.left() + MarkerFrameWidth + 1,
                 std::min(part.top() + MarkerFrameWidth + 1, part.center().y() - height / 2), width, height);
}

QImage DrawQuickHelpPicture(const QuickHelpWords& words, QColor accent, const QImage& screen,
                            const std::vector<QRect>& areas) {
    // Checked before anything is drawn, because the frames are counted by areas and the texts by
    // notes.
    if (areas.size() != words.Notes.size())
        throw std::runtime_error(std::string(words.File) + " has " + std::to_string(words.Notes.size()) +
                                 " notes for " + std::to_string(areas.size()) + " marked parts");
    QImage image(700, 525, QImage::Format_RGB32);
    image.fill(QuickHelpGround);
    QPainter p(&image);
    // Smoothed lines would blend the accent with the screen into new colours that the kept list
    // does not cover.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(Font(22, true));
    p.setPen(accent);
    p.drawText(QRect(16, 10, 560, 30), Qt::AlignLeft | Qt::AlignVCenter, Text(words.Title));
    p.drawImage(QuickHelpScreenLeft, QuickHelpScreenTop, ReducedScreen(screen));

    // Each part framed in the accent with a dark edge on either side, so that
    // the frame reads on light and dark screens alike; its number on a dark badge.
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const QRect part = ScreenAreaOnPicture(areas[i]);
        p.setBrush(Qt::NoBrush);
        for (int ring = 0; ring < MarkerFrameWidth; ++ring) {
            p.setPen(ring == 1 ? accent : QuickHelpGround);
            // A one-pixel pen draws an outline one pixel wider and higher than its rectangle,
            // hence the extra -1, which keeps the outer ring inside the part.
            p.drawRect(part.adjusted(ring, ring, -ring - 1, -ring - 1));
        }
        const QRect badge = MarkerBadge(areas[i]);
        // Painted after the frame, so where a low part's badge overlaps the rings the number stays
        // readable.
        p.fillRect(badge, QuickHelpGround);
        p.setPen(accent);
        p.setFont(Font(14, true));
        p.drawText(badge, Qt::AlignCenter, QString::number(i + 1));
    }

    p.setFont(Font(QuickHelpNotePixels, false));
    for (std::size_t i = 0; i < words.Notes.size(); ++i) {
        // Notes start at a fixed step of 62 whatever their length: y 56, 118, 180 and so on.
        const int top = QuickHelpScreenTop + 6 + int(i) * 62;
        p.setPen(accent);
        p.setFont(Font(QuickHelpNotePixels, true));
        p.drawText(QRect(430, top, 24, 20), Qt::AlignLeft, QString::number(i + 1) + ".");
        p.setFont(Font(QuickHelpNotePixels, false));
        p.setPen(QuickHelpNoteColour);
        p.drawText(QRect(452, top, QuickHelpNoteWidth, QuickHelpNoteHeight), Qt::AlignLeft | Qt::TextWordWrap,
                   Text(words.Notes[i]));
    }
    QString below = Text(words.Summary);
    // The blank line is added only after a summary, so without one the closing sentence moves up
    // to the top of the area.
    if (!below.isEmpty()) below += "\n\n";
    p.drawText(QRect(16, QuickHelpScreenTop + QuickHelpScreenHeight + 20, QuickHelpSummaryWidth,
                     QuickHelpSummaryHeight),
               Qt::AlignLeft | Qt::TextWordWrap,
               below + "Click anywhere to close this help. MORE HELP opens the full help page.");
    // Painting must be finished before the image is read for its colours.
    p.end();
    // These three are the flat colours of ground, text and markers. Keeping them leaves 253
    // palette places for the screen's own colours.
    return ToGifColours(image, {QuickHelpGround.rgb(), QuickHelpNoteColour.rgb(), accent.rgb()});
}
