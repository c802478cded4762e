// The help page's picture of a unit card: the card as the screens draw it,
// whole, on the page's dark ground, with a line from each of its parts to
// the words that name it.
#pragma once

#include <QImage>

// Where the card stands on the 310 x 114 picture.
constexpr int CardPictureLeft = 10, CardPictureTop = 5;

// card: the card bitmap with its see-through key colour.
QImage DrawCardPicture(const QImage& card, QRgb key);
