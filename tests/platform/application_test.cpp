#include "platform/application.h"
#include "platform/game_font.h"
#include "platform/locale_separators.h"
#include "platform/presenting_clock.h"
#include "platform/sound_effect_output.h"
#include "platform/stage.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

TEST(LocaleSeparators, EachLocaleGivesOneByteSeparatorsThatDiffer) {
    struct Case {
        const char* locale;
        char thousands;
        char decimal;
    };
    const Case cases[] = {
        {"en_US", ',', '.'},    {"de_DE", '.', ','},
        {"ru_RU", '\xA0', ','}, // the no-break space is Latin-1 already
        {"fr_FR", '\xA0', ','}, // a narrow no-break space is not
        {"de_CH", '\'', '.'},   // nor the typographic apostrophe
        {"ar_EG", ',', '.'},    // Arabic separators have no one-byte form
    };
    for (const Case& c : cases) {
        const NumberSeparators separators = LocaleSeparators(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(separators.Thousands, c.thousands) << c.locale;
        EXPECT_EQ(separators.Decimal, c.decimal) << c.locale;
    }
}

// The program's start takes the player's separators; its end leaves nothing
// of Qt's for the exit handlers, which run after the toolkit object is gone.
TEST(Application, StartTakesTheLocalesSeparatorsAndShutdownFreesWhatStartMade) {
    const int pixelsPerInch = FontPixelsPerInch();
    Application.Initialize(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FormatMoney(1234567), "1.234.567$");
    EXPECT_EQ(FormatWeight(1234), "1,2 T");
    EXPECT_TRUE(StageExists());
    EXPECT_NE(dynamic_cast<SoundEffectOutput*>(&Sound()), nullptr);
    EXPECT_NE(dynamic_cast<PresentingClock*>(&Clock()), nullptr);

    Application.Shutdown();
    EXPECT_FALSE(StageExists());
    EXPECT_EQ(dynamic_cast<SoundEffectOutput*>(&Sound()), nullptr);
    EXPECT_EQ(dynamic_cast<PresentingClock*>(&Clock()), nullptr);
    SetNumberSeparators(',', '.');
    SetFontPixelsPerInch(pixelsPerInch);
}

} // namespace
