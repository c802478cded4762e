/*
 * Puts the card on a fixed 310 x 114 ground with its key-coloured pixels made clear, then runs a
 * bent line from beside each part to a column of words. Parts come from UnitCardParts in the
 * card's own pixels and are shifted by the same offset as the card.
 */
#include "card_picture.h"

#include "quick_help_picture.h"
#include "screen_shots.h"

#include <QPainter>

QImage DrawCardPicture(const QImage& card, QRgb key) {
    QImage picture(310, 114, QImage::Format_RGB32);
    picture.fill(QuickHelpGround);
    QImage keyed = card.convertToFormat(QImage::Format_ARGB32);
    // A pixel of zero has no alpha, so the ground shows through there. Only the low 24 bits are
    // compared, since alpha may differ.
    for (int y = 0; y < keyed.height(); ++y)
        for (int x = 0; x < keyed.width(); ++x)
            if ((keyed.pixel(x, y) & 0xFFFFFFu) == (key & 0xFFFFFFu)) keyed.setPixel(x, y, 0);
    QPainter p(&picture);
    p.drawImage(CardPictureLeft, CardPictureTop, keyed);
    QFont font("Liberation Sans");
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    const QColor accent(250, 210, 60);
    const std::vector<CardPart> parts = UnitCardParts();
    // Five parts give a pitch of 20, so the words centre on y 19, 39, 59, 79 and 99.
    const int pitch = 104 / int(parts.size()), wordsLeft = CardPictureLeft + card.width() + 40;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const int y = CardPictureTop + 4 + int(i) * pitch + pitch / 2;
        const QRect place = parts[i].Place.translated(CardPictureLeft, CardPictureTop);
        // The line starts beside the card at the part's height: the card stays whole.
        const QPoint beside(CardPictureLeft + card.width() + 3, place.center().y());
        p.setPen(QPen(accent, 1));
        p.drawLine(beside, QPoint(beside.x() + 8, beside.y()));
        p.drawLine(QPoint(beside.x() + 8, beside.y()), QPoint(wordsLeft - 6, y));
        p.drawText(QRect(wordsLeft, y - 8, 310 - wordsLeft - 2, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   parts[i].Words);
    }
    return picture;
}
