// What part of a picture changed since the screen last got it: windows and
// images redraw everything at every paint, and mostly draw what was there.
#pragma once

#include <QImage>
#include <QRect>

// The smallest rectangle holding every pixel of now that differs from shown,
// which is then brought up to date. All of now when shown is null, of another
// size or format, or the pictures are not of 32-bit pixels; an empty
// rectangle when nothing changed.
QRect TakeChangedArea(const QImage& now, QImage& shown);
