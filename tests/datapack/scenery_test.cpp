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
