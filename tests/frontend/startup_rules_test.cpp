/*
 * Checks the rules that decide at startup how fonts are scaled and whether the screen mode has to
 * change. RecordScreenMode writes to the global Settings, so its test resets that first; the
 * others compare returned values. ParseResolutionParameters reads the text that
 * ResolutionBatchParameters builds, so the two have to change together.
 */
#include "frontend/startup_rules.h"

#include <gtest/gtest.h>

#include <limits>

TEST(StartupRules, FontScaleUndoesOnlyTheLargeTextSetting) {
    struct Case {
        int pixelsPerInch;
        double scale;
    };
    // At 120 the scale is 96 / 120 = 0.8, which brings enlarged text back to its normal size; 96
    // and 121 lie just outside the range and give 1.0.
    for (const Case c :
         {Case{72, 1.0}, Case{96, 1.0}, Case{97, 96.0 / 97}, Case{120, 0.8}, Case{121, 1.0}, Case{144, 1.0}})
        EXPECT_DOUBLE_EQ(FontScaleForPixelsPerInch(c.pixelsPerInch), c.scale) << c.pixelsPerInch;
}

TEST(StartupRules, ScreenModeIsRecordedAndOnlyAnotherSizeNeedsASwitch) {
    Settings = SettingsRecord{};
    EXPECT_FALSE(RecordScreenMode(800, 600, 16));
    EXPECT_EQ(Settings.ScreenWidth, 800);
    EXPECT_EQ(Settings.ScreenHeight, 600);
    EXPECT_EQ(Settings.ScreenColours, 65536);
    EXPECT_EQ(Settings.ScreenBits, 16);

    EXPECT_TRUE(RecordScreenMode(1024, 768, 32));
    EXPECT_EQ(Settings.ScreenWidth, 1024);
    EXPECT_EQ(Settings.ScreenHeight, 768);
    EXPECT_EQ(Settings.ScreenBits, 32);
    EXPECT_TRUE(RecordScreenMode(800, 768, 32));
    EXPECT_TRUE(RecordScreenMode(1024, 600, 32));
}

TEST(StartupRules, ColourCountStaysInsideItsFieldAtEveryDepth) {
    EXPECT_EQ(ScreenColoursForBits(8), 256);
    EXPECT_EQ(ScreenColoursForBits(24), 1 << 24);
    EXPECT_EQ(ScreenColoursForBits(30), 1 << 30);
    // 1 << 31 does not fit a signed 32-bit field, so here the count stops at 2147483647.
    EXPECT_EQ(ScreenColoursForBits(31), std::numeric_limits<i32>::max());
    EXPECT_EQ(ScreenColoursForBits(32), std::numeric_limits<i32>::max());
    EXPECT_EQ(ScreenColoursForBits(0), 1);
}

TEST(StartupRules, ParametersNameTheModeAndReadBackTheSame) {
    EXPECT_EQ(ResolutionBatchParameters(800, 600, 16), " /w800 /h600 /b16");
    EXPECT_EQ(ResolutionBatchParameters(1024, 768, 32), " /w1024 /h768 /b32");
    EXPECT_EQ(ParseResolutionParameters(" /w1024 /h768 /b32"), (RequestedMode{1024, 768, 32}));
    EXPECT_EQ(ParseResolutionParameters("/b8 /w640 /h480"), (RequestedMode{640, 480, 8}));
    // One bad part spoils the whole request: a missing switch, a number without digits or a
    // trailing letter gives no mode at all.
    for (const char* broken : {"", " /w800 /h600", " /w800 /hx /b16", " /w800x /h600 /b16", " /w /h600 /b16"})
        EXPECT_FALSE(ParseResolutionParameters(broken).has_value()) << broken;
}

TEST(StartupRules, FailureTextHasItsFiveLines) {
    EXPECT_EQ(ResolutionFailureText(), " AUTOMATIC CHANGE FAILED!\r\nYOU MUST MANUALLY CHANGE\r\n"
                                       "    SCREEN RESOLUTION TO\r\n  800x600 WITH 256 COLORS\r\n"
                                       " AND START PROGRAM AGAIN");
}
