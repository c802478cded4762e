// The pictures that text or a mirror lies on: the encounter dialog's lines
// stay readable on their pictures, and the central bank looks the same from
// either side of a battle.
#include "contrast.h"
#include "game_folder_fixture.h"

TEST_F(GameFolderTest, TheEncounterDialogsLinesStandOutFromTheirPictures) {
    const double black = 0.0, yellow = Luminance(qRgb(255, 255, 0));
    struct Case {
        const char* picture;
        bool yellowToo; // the army on landing and at a station speaks in yellow
    };
    const Case cases[] = {{"porCITY", false}, {"porCITY2", false}, {"porSKY", false}, {"porLAND", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        const QImage picture = Load(std::string("\\SLI\\SCR\\POR\\") + c.picture + ".JPG");
        ASSERT_EQ(picture.size(), QSize(356, 240));
        double worstBlack = 1e9, worstYellow = 1e9;
        // The five lines, each 345 x 18 from x 5, at y 28, 55, 82, 109 and 136.
        for (int top = 28; top <= 136; top += 27)
            for (int y = top; y < top + 18; ++y)
                for (int x = 5; x < 350; ++x) {
                    const double under = Luminance(picture.pixel(x, y));
                    worstBlack = std::min(worstBlack, Contrast(black, under));
                    worstYellow = std::min(worstYellow, Contrast(yellow, under));
                }
        EXPECT_GE(worstBlack, c.yellowToo ? 4.0 : 10.0);
        if (c.yellowToo) {
            EXPECT_GE(worstYellow, 3.0);
        }
    }
}

TEST_F(GameFolderTest, TheCentralBankReadsTheSameMirrored) {
    const QImage bank = Load("\\SLI\\SCR\\BAZ\\B20.JPG");
    const QImage mirrored = bank.mirrored(true, false);
    // The front under its pediment down to its steps; the city behind it may differ.
    int worst = 0;
    for (int y = 34; y < 100; ++y)
        for (int x = 25; x < 75; ++x) {
            const QRgb a = bank.pixel(x, y), b = mirrored.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    EXPECT_LE(worst, 40) << "only the picture's compression may tell the sides apart";
}

TEST_F(GameFolderTest, TheMarketGridPicturesShowNoSpotsBetweenTheRows) {
    // The grids tile these pictures under their rows from the top edge, so a
    // rivet or a seam there shows as a stray dot or line in the first row.
    for (const char* name :
         {"alltank", "GUNS", "Abrams2", "avio1", "avojnik", "WMD", "techsec", "CARGOBUY"}) {
        SCOPED_TRACE(name);
        const QImage picture = Load(std::string("\\SLI\\SCR\\") + name + ".BMP");
        ASSERT_FALSE(picture.isNull());
        int worst = 0;
        for (int y = 2; y < 46; ++y)
            for (int x = 2; x < picture.width() - 2; ++x) {
                int sum = 0;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx) sum += qGray(picture.pixel(x + dx, y + dy));
                worst = std::max(worst, std::abs(qGray(picture.pixel(x, y)) * 25 - sum) / 25);
            }
        EXPECT_LE(worst, 24) << "the brushing and the faint stencils stay below a dot's contrast";
    }
}

TEST_F(GameFolderTest, TheQuickHelpMarkersReadOverTheirScreens) {
    // Each numbered box's digit, in the page's accent, stands out from the
    // pixels around it in the middle of the box, whatever the screen's picture
    // shows there (the world map's marker 1 falls on pale land).
    struct Marker {
        const char* page;
        QRgb accent;
        int x, y; // the middle of the box on the page
    };
    const QRgb navy = qRgb(120, 170, 255), yellow = qRgb(250, 210, 60);
    const Marker markers[] = {
        {"QHELPmap", navy, 165, 189},     {"QHELPmap", navy, 366, 155},     {"QHELPmap", navy, 366, 255},
        {"QHELPmap", navy, 165, 338},     {"QHELPcom", yellow, 116, 180},   {"QHELPcom", yellow, 316, 180},
        {"QHELPcom", yellow, 216, 315},   {"QHELPbuy", navy, 215, 64},      {"QHELPbuy", navy, 160, 145},
        {"QHELPbuy", navy, 358, 145},     {"QHELPbuy", navy, 160, 275},     {"QHELPbase", yellow, 88, 159},
        {"QHELPbase", yellow, 222, 159},  {"QHELPbase", yellow, 348, 159},  {"QHELPstats", yellow, 215, 84},
        {"QHELPstats", yellow, 215, 170}, {"QHELPstats", yellow, 215, 281},
    };
    for (const Marker& m : markers) {
        SCOPED_TRACE(std::string(m.page) + " at " + std::to_string(m.x) + "," + std::to_string(m.y));
        const QImage page = Load(std::string("\\HELP\\") + m.page + ".gif");
        ASSERT_EQ(page.size(), QSize(700, 525));
        double around = 0;
        int count = 0;
        for (int y = m.y - 9; y <= m.y + 9; ++y)
            for (int x = m.x - 10; x <= m.x + 10; ++x) {
                const QRgb pixel = page.pixel(x, y);
                const int distance = std::abs(qRed(pixel) - qRed(m.accent)) +
                                     std::abs(qGreen(pixel) - qGreen(m.accent)) +
                                     std::abs(qBlue(pixel) - qBlue(m.accent));
                if (distance > 60) {
                    around += Luminance(pixel);
                    ++count;
                }
            }
        ASSERT_GT(count, 0);
        EXPECT_GE(Contrast(Luminance(m.accent), around / count), 3.0);
    }
}
