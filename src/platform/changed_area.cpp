/*
 * Compares a freshly drawn picture with the copy of what was last shown, row by row, brings the
 * differing rows of that copy up to date and answers the box around the differences.
 */
#include "platform/changed_area.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

QRect TakeChangedArea(const QImage& now, QImage& shown) {
    if (shown.isNull() || shown.size() != now.size() || shown.format() != now.format() || now.depth() != 32) {
        shown = now.copy();
        return now.rect();
    }
    const int width = now.width();
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    const uchar* freshRows = now.constBits();
    uchar* keptRows = shown.bits();
    const auto freshStride = static_cast<std::size_t>(now.bytesPerLine());
    const auto keptStride = static_cast<std::size_t>(shown.bytesPerLine());
    int top = -1, bottom = -1, left = width, right = -1;
    for (int y = 0; y < now.height(); ++y) {
        const auto* fresh = reinterpret_cast<const std::uint32_t*>(freshRows + y * freshStride);
        auto* kept = reinterpret_cast<std::uint32_t*>(keptRows + y * keptStride);
        if (std::memcmp(fresh, kept, rowBytes) == 0) continue;
        if (top < 0) top = y;
        bottom = y;
        // The rows are known to differ here, so both scans stop inside the row without a bounds
        // check: with pixels 3 and 7 changed, first ends at 3 and last at 7.
        int first = 0, last = width - 1;
        while (fresh[first] == kept[first]) ++first;
        while (fresh[last] == kept[last]) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        std::memcpy(kept, fresh, rowBytes);
    }
    // Right and bottom are inclusive, hence the + 1: columns 3 to 7 are 5 wide.
    return top < 0 ? QRect() : QRect(left, top, right - left + 1, bottom - top + 1);
}
