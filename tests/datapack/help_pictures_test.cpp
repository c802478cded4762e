// The help's pictures of the screens in the written game folder are the
// game's own screens: each quick-help picture shows its screen as the windows
// draw it now (reduced to half), with each numbered marker on the part its
// note names, markers and notes readable; the help page's card is the card
// the screens draw. The screens are opened again here, by the game's windows
// in the game folder, with the generator's sample mission.
#include "bench_session.h"
#include "card_picture.h"
#include "contact_sheet.h"
#include "contrast.h"
#include "quick_help_picture.h"
#include "screen_shots.h"

#include "campaign/windows/sale_price_panel.h"
#include "combat/battle_layout.h"
#include "combat/deploy_strip.h"
#include "core/game_paths.h"
#include "manifest.h"

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

const std::vector<std::string> QuickHelpFiles = {"\\HELP\\QHELPmap.gif", "\\HELP\\QHELPcom.gif",
                                                 "\\HELP\\QHELPbuy.gif", "\\HELP\\QHELPstats.gif",
                                                 "\\HELP\\QHELPbase.gif"};

// Every screen shot once, in the generator's order, and the card after them.
class HelpPictures : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::filesystem::current_path(KARVOSSA_GAME_FOLDER);
        session_ = std::make_unique<BenchSession>();
        PrepareSampleMission();
        for (const std::string& file : QuickHelpFiles) shots_[file] = ShootQuickHelpScreen(file);
        card_ = ShootUnitCard();
    }
    static void TearDownTestSuite() { session_.reset(); }

    static QImage Load(const std::string& file) {
        return QImage(QString::fromStdString(ResolvePathIn(KARVOSSA_GAME_FOLDER, file)))
            .convertToFormat(QImage::Format_RGB32);
    }

    static inline std::unique_ptr<BenchSession> session_;
    static inline std::map<std::string, ScreenShot> shots_;
    static inline QImage card_;
};

int ChannelDistance(QRgb a, QRgb b) {
    return std::max(
        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Whether a picture's pixel belongs to a marker: a part's frame or its number's badge.
bool OnAMarker(const std::vector<QRect>& parts, QPoint pixel) {
    for (const QRect& part : parts) {
        const QRect frame = ScreenAreaOnPicture(part);
        if (frame.contains(pixel) &&
            !frame.adjusted(MarkerFrameWidth, MarkerFrameWidth, -MarkerFrameWidth, -MarkerFrameWidth)
                 .contains(pixel))
            return true;
        if (MarkerBadge(part).contains(pixel)) return true;
    }
    return false;
}

TEST_F(HelpPictures, EachQuickHelpPictureIsItsScreenAsTheGameDrawsIt) {
    for (const std::string& file : QuickHelpFiles) {
        SCOPED_TRACE(file);
        const QImage picture = Load(file);
        ASSERT_EQ(picture.size(), QSize(700, 525));
        const ScreenShot& shot = shots_.at(file);
        const QImage reduced = ReducedScreen(shot.Screen);
        long compared = 0, close = 0, total = 0;
        for (int y = 0; y < QuickHelpScreenHeight; ++y)
            for (int x = 0; x < QuickHelpScreenWidth; ++x) {
                const QPoint at(QuickHelpScreenLeft + x, QuickHelpScreenTop + y);
                if (OnAMarker(shot.Parts, at)) continue;
                const int distance = ChannelDistance(picture.pixel(at), reduced.pixel(x, y));
                ++compared;
                total += distance;
                close += distance <= 40;
            }
        ASSERT_GT(compared, QuickHelpScreenWidth * QuickHelpScreenHeight / 2);
        // The GIF's 256 colours leave each pixel near the screen's, never far.
        EXPECT_GE(close, compared * 995 / 1000) << "pixels far from the screen's";
        EXPECT_LE(double(total) / compared, 6.0) << "mean distance from the screen";
    }
}

TEST_F(HelpPictures, EachMarkerLiesOnThePartItsNoteNames) {
    // The parts the notes name, in the notes' order, from the windows' own
    // controls and the places their screens draw at.
    auto fields = [](u8 half) {
        QRect all;
        for (u8 depth = 0; depth <= 2; ++depth)
            for (u8 lane = 1; lane <= 3; ++lane) {
                const ScreenPoint corner = BattleFieldPosition({half, depth, lane});
                all |= QRect(corner.X, corner.Y, FieldSize, FieldSize);
            }
        return all;
    };
    QRect categories;
    for (const Button* button : {&F_BUY->BTmalo1, &F_BUY->BtALL0}) categories |= OnStage(*button);
    const std::map<std::string, std::vector<QRect>> named = {
        {"\\HELP\\QHELPmap.gif",
         {QRect(0, 0, MapWidth, MapHeight), QRect(600, 110, 200, 130), OnStage(f_mapa->panelDugmici),
          QRect(0, 560, 600, 40)}},
        {"\\HELP\\QHELPcom.gif",
         {fields(1), fields(2), QRect(DeployStripLeft, DeployStripTop, DeployStripWidth, DeployStripHeight)}},
        {"\\HELP\\QHELPbuy.gif",
         {categories, OnStage(F_BUY->DG2), QRect(SalePricePanelLeft, 70, SalePricePanelWidth, 340),
          OnStage(F_BUY->dg1)}},
        // The statistics page's rows: above the stations' heading at y 130,
        // from it to the profit bar, from the destroyed units' heading at y 340.
        {"\\HELP\\QHELPstats.gif", {QRect(0, 0, 790, 128), QRect(0, 128, 790, 190), QRect(0, 336, 790, 264)}},
        {"\\HELP\\QHELPbase.gif",
         {QRect(0, 0, OnStage(F_BAZA->Pn2).left() - 10, OnStage(F_BAZA->sbtTransferUnits).top()),
          OnStage(F_BAZA->Pn2), OnStage(F_BAZA->pn0)}},
    };
    for (const std::string& file : QuickHelpFiles) {
        SCOPED_TRACE(file);
        const QImage picture = Load(file);
        const std::vector<QRect>& parts = shots_.at(file).Parts;
        const std::vector<QRect>& names = named.at(file);
        ASSERT_EQ(parts.size(), names.size());
        const QRgb accent = QuickHelpAccent(file).rgb();
        for (std::size_t k = 0; k < parts.size(); ++k) {
            SCOPED_TRACE("marker " + std::to_string(k + 1));
            const QRect badge = MarkerBadge(parts[k]);
            EXPECT_TRUE(ScreenAreaOnPicture(names[k]).contains(badge.center())) << "the number on its part";
            // The frame holds the part: the named part lies inside it, give or take its edge.
            const QRect frame = ScreenAreaOnPicture(parts[k]);
            const QRect name = ScreenAreaOnPicture(names[k]);
            EXPECT_GE((frame & name).width() * (frame & name).height(),
                      name.width() * name.height() * 8 / 10);
            EXPECT_GE(name.width() * name.height() * 13 / 10, frame.width() * frame.height());
            // And the picture shows the marker there: its digit in the accent on the dark badge.
            int digit = 0, ground = 0;
            for (int y = badge.top(); y <= badge.bottom(); ++y)
                for (int x = badge.left(); x <= badge.right(); ++x) {
                    digit += picture.pixel(x, y) == accent;
                    ground += picture.pixel(x, y) == QuickHelpGround.rgb();
                }
            EXPECT_GT(digit, 12);
            EXPECT_GT(ground, badge.width() * badge.height() / 2);
            EXPECT_EQ(picture.pixel(frame.left() + 1, frame.center().y()), accent) << "the frame";
        }
    }
}

TEST_F(HelpPictures, TheMarkersAndNotesRead) {
    for (const std::string& file : QuickHelpFiles) {
        SCOPED_TRACE(file);
        const QImage picture = Load(file);
        const QRgb accent = QuickHelpAccent(file).rgb();
        // Each number against the rest of its badge, and each frame's middle
        // ring against the rings beside it, as the picture holds them.
        for (const QRect& part : shots_.at(file).Parts) {
            const QRect badge = MarkerBadge(part);
            double digit = 0, ground = 0;
            int digits = 0, grounds = 0;
            for (int y = badge.top(); y <= badge.bottom(); ++y)
                for (int x = badge.left(); x <= badge.right(); ++x)
                    if (picture.pixel(x, y) == accent) {
                        digit += Luminance(picture.pixel(x, y));
                        ++digits;
                    } else {
                        ground += Luminance(picture.pixel(x, y));
                        ++grounds;
                    }
            ASSERT_GT(digits, 0);
            EXPECT_GE(Contrast(digit / digits, ground / grounds), 4.5) << "the number";
            const QRect frame = ScreenAreaOnPicture(part);
            for (int y = frame.top() + 10; y < frame.bottom() - 10; y += 7) {
                const QRgb ring = picture.pixel(frame.left() + 1, y);
                EXPECT_GE(Contrast(Luminance(ring), Luminance(picture.pixel(frame.left(), y))), 4.5);
                EXPECT_GE(Contrast(Luminance(ring), Luminance(picture.pixel(frame.left() + 2, y))), 4.5);
            }
        }
        // The notes: their letters against the picture's ground beside the screen.
        int letters = 0;
        double under = 0;
        int grounds = 0;
        for (int y = QuickHelpScreenTop; y < QuickHelpScreenTop + QuickHelpScreenHeight; ++y)
            for (int x = QuickHelpScreenLeft + QuickHelpScreenWidth + 10; x < 700; ++x) {
                const QRgb pixel = picture.pixel(x, y);
                if (pixel == QuickHelpNoteColour.rgb())
                    ++letters;
                else if (pixel != accent) {
                    under += Luminance(pixel);
                    ++grounds;
                }
            }
        EXPECT_GT(letters, 300) << "the notes are written beside the screen";
        ASSERT_GT(grounds, 0);
        EXPECT_GE(Contrast(Luminance(QuickHelpNoteColour.rgb()), under / grounds), 7.0);
    }
}

TEST_F(HelpPictures, TheHelpPagesCardIsACardTheScreensDraw) {
    const QImage picture = Load("\\HELP\\unitstandard.jpg");
    ASSERT_EQ(picture.size(), QSize(310, 114));
    long compared = 0, total = 0;
    for (int y = 0; y < card_.height(); ++y)
        for (int x = 0; x < card_.width(); ++x) {
            if ((card_.pixel(x, y) & 0xFFFFFFu) == (UnitCardKey() & 0xFFFFFFu)) continue;
            // In brightness, which the JPEG keeps at every pixel (its colours it keeps per 2 x 2).
            total += std::abs(qGray(picture.pixel(CardPictureLeft + x, CardPictureTop + y)) -
                              qGray(card_.pixel(x, y)));
            ++compared;
        }
    ASSERT_GT(compared, 74 * 104 / 2);
    EXPECT_LE(double(total) / compared, 8.0) << "the JPEG holds the card as the screens draw it";
}

TEST_F(HelpPictures, TheContactSheetHoldsThem) {
    const QImage sheet = QImage(KARVOSSA_CONTACT_SHEET).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(sheet.isNull());
    std::vector<QImage> pictures;
    std::vector<QSize> sizes;
    for (const std::string& file : ScreenPictureFiles()) {
        pictures.push_back(Load(file));
        sizes.push_back(pictures.back().size());
    }
    const std::vector<QRect> places = ScreenPicturePlaces(sheet.height(), sizes);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE(ScreenPictureFiles()[i]);
        const QImage shown =
            pictures[i].scaled(places[i].size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        long total = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                // In brightness: the sheet holds the card as drawn, the folder its JPEG.
                total += std::abs(qGray(sheet.pixel(places[i].left() + x, places[i].top() + y)) -
                                  qGray(shown.pixel(x, y)));
        EXPECT_LE(double(total) / (shown.width() * shown.height()), 6.0);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    if (StageExists()) DestroyStage(); // while Qt is still there
    return result;
}
