// The unit pictures as a player meets them on the cards: every type its own
// picture, and no name drawn into one (the cards write the names in their
// name lines, and the enemy's cards are mirrored).
#include "game_folder_fixture.h"
#include "manifest.h"

#include <QFont>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <cmath>
#include <utility>
#include <vector>

namespace {

struct Picture {
    int number;
    std::string name;
    QImage image;
};

class UnitPicturesTest : public GameFolderTest {
  protected:
    std::vector<Picture> Pictures() const {
        std::vector<Picture> pictures;
        for (int number = 1; number <= UnitCatalogue[0].Number; ++number) {
            const UnitType& type = UnitCatalogue[number];
            if (type.Number == 0 || type.Picture.View().empty()) continue;
            QImageReader reader(QString::fromStdString(Resolved(UnitPicturePath(number))));
            reader.setDecideFormatFromContent(true);
            pictures.push_back(
                {number, std::string(type.Name.View()), reader.read().convertToFormat(QImage::Format_RGB32)});
        }
        return pictures;
    }
};

// The picture at the cards' size, its channels in a row.
std::vector<int> CardSized(const QImage& picture) {
    const QImage card = picture.scaled(UnitPictureSize / 2, UnitPictureSize / 2, Qt::IgnoreAspectRatio,
                                       Qt::SmoothTransformation);
    std::vector<int> channels;
    for (int y = 0; y < card.height(); ++y)
        for (int x = 0; x < card.width(); ++x) {
            const QRgb pixel = card.pixel(x, y);
            channels.insert(channels.end(), {qRed(pixel), qGreen(pixel), qBlue(pixel)});
        }
    return channels;
}

// Whether at least `enough` pixels of two cards differ plainly in some channel.
bool DifferPlainly(const std::vector<int>& a, const std::vector<int>& b, int enough) {
    int pixels = 0;
    for (std::size_t i = 0; i + 2 < a.size() && pixels < enough; i += 3)
        if (std::abs(a[i] - b[i]) > 30 || std::abs(a[i + 1] - b[i + 1]) > 30 ||
            std::abs(a[i + 2] - b[i + 2]) > 30)
            ++pixels;
    return pixels >= enough;
}

// The name as the old captions wrote it: bold 10-pixel sans, white on dark.
QImage CaptionOf(const std::string& name) {
    // Fonts need an application; the offscreen platform serves.
    static int argc = 1;
    static char arg0[] = "datapack_tests";
    static char* argv[] = {arg0, nullptr};
    static QGuiApplication* const application =
        QGuiApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)application;
    QFont font("Liberation Sans");
    font.setPixelSize(10);
    font.setBold(true);
    const QString text = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())).trimmed();
    QImage probe(1, 1, QImage::Format_RGB32);
    QPainter measure(&probe);
    measure.setFont(font);
    QRect box = measure.boundingRect(QRect(0, 0, 400, 20), Qt::AlignLeft | Qt::AlignTop, text);
    measure.end();
    QImage caption(box.size(), QImage::Format_Grayscale8);
    caption.fill(Qt::black);
    QPainter p(&caption);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 400, 20), Qt::AlignLeft | Qt::AlignTop, text);
    p.end();
    // A long name ran off both sides of the picture: its middle stayed.
    const int keep = std::min(caption.width(), 90);
    return caption.copy((caption.width() - keep) / 2, 0, keep, caption.height());
}

// The best normalised correlation of the caption anywhere in the picture: the
// captioned pictures of old scored 0.77 and more, painted shapes stay under 0.6.
double BestMatch(const QImage& picture, const QImage& caption) {
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    const int W = grey.width(), H = grey.height(), w = caption.width(), h = caption.height(), n = w * h;
    std::vector<int> x(static_cast<std::size_t>(W * H));
    for (int y = 0; y < H; ++y)
        for (int i = 0; i < W; ++i) x[static_cast<std::size_t>(y * W + i)] = grey.constScanLine(y)[i];
    // The caption less its rounded mean, in integers, so that the sums are exact.
    long templateSum = 0;
    for (int y = 0; y < h; ++y)
        for (int i = 0; i < w; ++i) templateSum += caption.constScanLine(y)[i];
    const double mean = double(templateSum) / n;
    const int rounded = static_cast<int>(std::lround(mean));
    std::vector<int> t(static_cast<std::size_t>(n));
    double templateNorm = 0;
    for (int y = 0; y < h; ++y)
        for (int i = 0; i < w; ++i) {
            t[static_cast<std::size_t>(y * w + i)] = caption.constScanLine(y)[i] - rounded;
            templateNorm += (caption.constScanLine(y)[i] - mean) * (caption.constScanLine(y)[i] - mean);
        }
    if (templateNorm <= 0) return 0;
    double best = 0;
    for (int oy = 0; oy + h <= H; ++oy)
        for (int ox = 0; ox + w <= W; ++ox) {
            long sum = 0, square = 0, cross = 0;
            for (int y = 0; y < h; ++y) {
                const int* row = &x[static_cast<std::size_t>((oy + y) * W + ox)];
                const int* tRow = &t[static_cast<std::size_t>(y * w)];
                int rowSum = 0, rowSquare = 0, rowCross = 0;
                for (int i = 0; i < w; ++i)
                    rowSum += row[i], rowSquare += row[i] * row[i], rowCross += tRow[i] * row[i];
                sum += rowSum, square += rowSquare, cross += rowCross;
            }
            const double variance = double(square) - double(sum) * sum / n;
            const double centred = double(cross) - (mean - rounded) * double(sum);
            if (variance > 1e-6) best = std::max(best, centred / std::sqrt(variance * templateNorm));
        }
    return best;
}

TEST_F(UnitPicturesTest, EveryTypeHasAPictureOfItsOwn) {
    const std::vector<Picture> pictures = Pictures();
    ASSERT_GT(pictures.size(), 500u);
    std::vector<std::vector<int>> cards;
    for (const Picture& picture : pictures) {
        ASSERT_EQ(picture.image.size(), QSize(UnitPictureSize, UnitPictureSize)) << picture.number;
        cards.push_back(CardSized(picture.image));
    }
    // Two pictures count as one where less than a fortieth of the card's square differs plainly.
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_TRUE(DifferPlainly(cards[i], cards[j], UnitPictureSize * UnitPictureSize / 4 / 40))
                << pictures[i].number << " " << pictures[i].name << " and " << pictures[j].number << " "
                << pictures[j].name;
}

TEST_F(UnitPicturesTest, NoPictureHoldsItsTypesName) {
    for (const Picture& picture : Pictures()) {
        if (QString::fromLatin1(picture.name.c_str()).trimmed().isEmpty()) continue;
        // Either way round: the enemy's cards show the pictures mirrored.
        const QImage caption = CaptionOf(picture.name);
        const double best = std::max(BestMatch(picture.image, caption),
                                     BestMatch(picture.image, caption.mirrored(true, false)));
        EXPECT_LT(best, 0.68) << picture.number;
    }
}

} // namespace
