// A picture of many colours brought down to the 256 of a GIF: the colours the
// picture must keep exactly (its notes and markers), and for the rest a
// palette cut from the picture's own colours by their medians.
#pragma once

#include <QImage>
#include <vector>

// Every pixel of a kept colour stays as it is; every other pixel takes the
// nearest colour of the palette. Throws when the kept colours leave no room.
QImage ToGifColours(const QImage& picture, const std::vector<QRgb>& kept);
