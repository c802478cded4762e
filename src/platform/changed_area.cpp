/*
 * Compares a freshly drawn picture with the copy last shown, and gathers pictures drawn on so that
 * their changes go out together. TakeChangedArea finds the differing rectangle and updates the
 * copy in one pass, so calling it again without new drawing gives an empty rectangle. QueueChanges
 * enters a picture in a shared list, and ShowQueuedChanges empties that list and calls ShowChanges
 * on its pictures.
 */
#include "platform/changed_area.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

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
        // check. With differences at pixels 3 and 7, first ends at 3 and last at 7.
        int first = 0, last = width - 1;
        while (fresh[first] == kept[first]) ++first;
        while (fresh[last] == kept[last]) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        std::memcpy(kept, fresh, rowBytes);
    }
    return top < 0 ? QRect() : QRect(left, top, right - left + 1, bottom - top + 1);
}

void CopyArea(const QImage& now, QImage& shown, const QRect& area) {
    if (shown.isNull() || shown.size() != now.size() || shown.format() != now.format() || now.depth() != 32)
        return;
    const QRect rows = area & now.rect();
    if (rows.isEmpty()) return;
    const auto bytes = static_cast<std::size_t>(rows.width()) * 4;
    for (int y = rows.top(); y <= rows.bottom(); ++y)
        std::memcpy(shown.scanLine(y) + rows.left() * 4, now.constScanLine(y) + rows.left() * 4, bytes);
}

namespace {
// Never freed, so that a picture that goes at the program's exit still finds it.
std::vector<ChangedPicture*>& queued = *new std::vector<ChangedPicture*>;
} // namespace

void ChangedPicture::QueueChanges() {
    if (queued_) return;
    queued_ = true;
    queued.push_back(this);
    // The picture that enters an empty list starts the timer; those queued after it share that
    // call.
    if (queued.size() == 1 && QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), [] { ShowQueuedChanges(); });
}

ChangedPicture::~ChangedPicture() {
    if (queued_) queued.erase(std::remove(queued.begin(), queued.end(), this), queued.end());
}

void ShowQueuedChanges() {
    // Taken first: showing one picture's changes may draw on another.
    std::vector<ChangedPicture*> pictures;
    pictures.swap(queued);
    for (ChangedPicture* picture : pictures) {
        // Cleared before the call, so that drawing done inside ShowChanges can queue the picture
        // again for the next round.
        picture->queued_ = false;
        picture->ShowChanges();
    }
}
