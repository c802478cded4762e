// The portraits of people, as the cards and the character strip show them.
#include "game_folder_fixture.h"
#include "manifest.h"

#include <QImageReader>
#include <cstdlib>
#include <vector>

namespace {

bool ShowsAPerson(int number) {
    const UnitType& type = UnitCatalogue[number];
    if ((number >= 1 && number <= 13) || (number >= 21 && number <= 33)) return true;
    return type.Category == 4 || (type.Category == 5 && type.Subcategory < 8);
}

// A picture as a card decodes it: at half size.
QImage CardPicture(const std::string& path) {
    QImageReader reader(QString::fromStdString(path));
    reader.setDecideFormatFromContent(true);
    reader.setScaledSize(QSize(UnitPictureSize / 2, UnitPictureSize / 2));
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

// The mean difference of two pictures, per colour channel (0..255).
double Difference(const QImage& a, const QImage& b) {
    long total = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            total += std::abs(qRed(lineA[x]) - qRed(lineB[x])) +
                     std::abs(qGreen(lineA[x]) - qGreen(lineB[x])) +
                     std::abs(qBlue(lineA[x]) - qBlue(lineB[x]));
    }
    return static_cast<double>(total) / (3.0 * a.width() * a.height());
}

struct Portrait {
    int Number;
    QImage Picture;
};

class PeoplePicturesTest : public GameFolderTest {
  protected:
    std::vector<Portrait> Portraits(int from, int to) {
        std::vector<Portrait> list;
        for (int number = from; number <= to && number <= UnitCatalogue[0].Number; ++number)
            if (UnitCatalogue[number].Number != 0 && ShowsAPerson(number))
                list.push_back({number, CardPicture(Resolved(UnitPicturePath(number)))});
        return list;
    }
};

// Two hired people of one trade must not pass for each other on a card: each
// differs from every other person by more than JPEG noise would.
TEST_F(PeoplePicturesTest, EveryPersonTypeHasAPortraitOfItsOwn) {
    const std::vector<Portrait> people = Portraits(1, UnitCatalogue[0].Number);
    ASSERT_GT(people.size(), 250u);
    for (std::size_t i = 0; i < people.size(); ++i) {
        ASSERT_FALSE(people[i].Picture.isNull()) << people[i].Number;
        for (std::size_t j = i + 1; j < people.size(); ++j)
            EXPECT_GT(Difference(people[i].Picture, people[j].Picture), 4.0)
                << "types " << people[i].Number << " and " << people[j].Number << " look alike";
    }
}

// The selection strip and the targets' cards show people the player tells
// apart at a glance: every pair differs by far more than two hired hands.
TEST_F(PeoplePicturesTest, TheCharactersAreDistinctPeople) {
    std::vector<Portrait> characters = Portraits(1, 13);
    for (Portrait& target : Portraits(21, 33)) characters.push_back(target);
    ASSERT_EQ(characters.size(), 26u);
    for (std::size_t i = 0; i < characters.size(); ++i)
        for (std::size_t j = i + 1; j < characters.size(); ++j)
            EXPECT_GT(Difference(characters[i].Picture, characters[j].Picture), 12.0)
                << "characters " << characters[i].Number << " and " << characters[j].Number;
}

} // namespace
