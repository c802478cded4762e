// How well text of one colour reads on the pixels under it, as the web's
// accessibility guidelines measure it: relative luminance and contrast ratio.
#pragma once

#include <QColor>
#include <algorithm>
#include <cmath>

inline double Luminance(QRgb pixel) {
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

// How far apart two luminances stand, as readers of text judge it.
inline double Contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}
