/*
 * Reduces a picture to at most 256 colours while leaving the kept ones untouched. ToGifColours
 * counts the colours that are not kept, MedianCut splits that list into boxes and averages each
 * into a palette entry, and Distance then picks the entry for each remaining colour. The result is
 * still a 32-bit image; only the number of different colours in it is limited.
 */
#include "gif_colours.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace {

struct Counted {
    std::array<int, 3> Channel;
    std::int64_t Count;
};

// One box of the colour space: a run of the colour list.
struct Box {
    // Half open: From belongs to the box, To does not. The indices stay valid because a cut
    // reorders colours only within its own box.
    std::size_t From, To;
    int Widest = 0, Range = 0;
    std::int64_t Weight = 0;
};

// Must run again whenever a box's bounds change, because the choice of box and the place of the
// cut rest on these figures. When channels spread equally, the first in the order red, green, blue
// wins.
void Measure(Box& box, const std::vector<Counted>& colours) {
    std::array<int, 3> low{255, 255, 255}, high{0, 0, 0};
    box.Weight = 0;
    for (std::size_t i = box.From; i < box.To; ++i) {
        for (int c = 0; c < 3; ++c) {
            low[c] = std::min(low[c], colours[i].Channel[c]);
            high[c] = std::max(high[c], colours[i].Channel[c]);
        }
        box.Weight += colours[i].Count;
    }
    box.Widest = 0;
    for (int c = 1; c < 3; ++c)
        if (high[c] - low[c] > high[box.Widest] - low[box.Widest]) box.Widest = c;
    box.Range = high[box.Widest] - low[box.Widest];
}

// Takes the list by value because it sorts it in place. It may return fewer colours than wanted.
std::vector<QRgb> MedianCut(std::vector<Counted> colours, std::size_t wanted) {
    std::vector<Box> boxes;
    if (!colours.empty()) {
        boxes.push_back({0, colours.size()});
        Measure(boxes[0], colours);
    }
    while (boxes.size() < wanted) {
        // The box that holds the most pixels over the widest range is cut first.
        auto worst = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
            return a.Range * std::max<std::int64_t>(a.Weight, 1) <
                   b.Range * std::max<std::int64_t>(b.Weight, 1);
        });
        // Weights count as at least 1, so a largest product with no range means that no box has
        // any spread left to cut.
        if (worst->Range == 0 || worst->To - worst->From < 2) break;
        Box box = *worst;
        const int c = box.Widest;
        std::stable_sort(colours.begin() + box.From, colours.begin() + box.To,
                         [c](const Counted& a, const Counted& b) { return a.Channel[c] < b.Channel[c]; });
        // Cuts where the running count reaches half the box's pixels. Counts 5, 1, 1, 1 cut after
        // the first colour, as 2 * 5 >= 8. Counts 1, 1, 6 never reach half before the last colour,
        // so the loop's end at To - 1 cuts there and neither side is empty.
        std::int64_t half = 0;
        std::size_t cut = box.From + 1;
        for (std::size_t i = box.From; i < box.To - 1; ++i) {
            half += colours[i].Count;
            cut = i + 1;
            if (2 * half >= box.Weight) break;
        }
        Box first{box.From, cut}, second{cut, box.To};
        Measure(first, colours);
        Measure(second, colours);
        *worst = first;
        // Comes after the write through worst, since growing the vector can invalidate that
        // iterator.
        boxes.push_back(second);
    }
    std::vector<QRgb> palette;
    for (const Box& box : boxes) {
        std::array<std::int64_t, 3> sum{0, 0, 0};
        for (std::size_t i = box.From; i < box.To; ++i)
            for (int c = 0; c < 3; ++c) sum[c] += std::int64_t(colours[i].Channel[c]) * colours[i].Count;
        // Half the weight is added to round to the nearest value: 10 once and 11 twice sum to 32,
        // and (32 + 1) / 3 gives 11 where plain division gives 10.
        const std::int64_t w = std::max<std::int64_t>(box.Weight, 1);
        palette.push_back(
            qRgb(int((sum[0] + w / 2) / w), int((sum[1] + w / 2) / w), int((sum[2] + w / 2) / w)));
    }
    return palette;
}

// A squared distance is enough because results are only compared. Green weighs most: a difference
// of 10 costs 400 in green, 300 in red and 200 in blue.
int Distance(QRgb a, QRgb b) {
    const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
    return 3 * r * r + 4 * g * g + 2 * bl * bl;
}

} // namespace

QImage ToGifColours(const QImage& picture, const std::vector<QRgb>& kept) {
    QImage image = picture.convertToFormat(QImage::Format_RGB32);
    // Alpha is forced to full here and at each lookup, so that colours match on red, green and
    // blue alone. Duplicates in the kept list count once.
    std::unordered_set<QRgb> keep;
    for (QRgb colour : kept) keep.insert(colour | 0xFF000000u);
    if (keep.size() > 32) throw std::runtime_error("too many colours kept for a GIF");
    // In a map, so that the list and with it the palette are the same on every run.
    std::map<QRgb, std::int64_t> counts;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (!keep.count(line[x] | 0xFF000000u)) ++counts[line[x] | 0xFF000000u];
    }
    std::vector<Counted> colours;
    for (const auto& [colour, count] : counts)
        colours.push_back({{qRed(colour), qGreen(colour), qBlue(colour)}, count});
    // Kept colours take their places out of the 256, so at least 224 remain for the palette.
    const std::vector<QRgb> palette = MedianCut(std::move(colours), 256 - keep.size());
    // Remembers the answer for each colour, so the palette is searched once per different colour
    // and not once per pixel. On equal distances the earlier palette entry stays.
    std::unordered_map<QRgb, QRgb> nearest;
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb colour = line[x] | 0xFF000000u;
            if (keep.count(colour)) continue;
            auto [found, added] = nearest.try_emplace(colour, 0);
            if (added) {
                int best = -1;
                for (QRgb candidate : palette)
                    if (const int d = Distance(colour, candidate); best < 0 || d < best) {
                        best = d;
                        found->second = candidate | 0xFF000000u;
                    }
            }
            line[x] = found->second;
        }
    }
    return image;
}
