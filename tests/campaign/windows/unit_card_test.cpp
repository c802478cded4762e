/*
 * Renders unit cards and info cards into bitmaps and checks single pixels against known colours.
 * The symbol and insignia strips are built so that a cell's colour tells its number and, for
 * symbols, which half is seen, so a few pixels show both the chosen cell and any mirroring. Cards
 * go through Render into a bitmap of the fixture, while the info card tests draw at an offset on a
 * larger surface. The last test uses the shared image lists and the shared bitmap instead. Agency
 * units are reset before each fixture test, but the catalogue is shared, so changes to it must be
 * undone.
 */
#include "../../platform/test_folder.h"
#include "../card_test_records.h"
#include "campaign/unit_card_rules.h"
#include "campaign/windows/unit_card.h"
#include "core/combat_setup.h"
#include "core/game_reset.h"
#include "core/unit_catalogue.h"
#include "core/unit_categories.h"
#include "core/windows/shared_images.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

constexpr u16 F16A = 93;       // fighter: Army, Urban and Air boxes, symbol cell 7
constexpr u16 Boeing737 = 180; // cargo plane
constexpr u16 Lieutenant = 1;  // a character

// Compares channel by channel with a tolerance of 40, because the pictures pass through JPG files
// and scaling and do not come back exact. Colours the card draws itself are compared with
// EXPECT_EQ instead.
bool Near(Colour a, Colour b) {
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 40) return false;
    return true;
}

// A Colour keeps red in its lowest byte, while qRgb takes red, green and blue in that order.
// RGB(200, 60, 10) is 0x0A3CC8 and comes out as qRgb(200, 60, 10).
QRgb QColourOf(Colour c) {
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// Cell n of each list is a colour of its own, its left half darker than its right.
Colour SymbolColour(int n) {
    // The highest symbol cell is 19, which gives 60 + 8 * 19 = 212, so the cast to a byte loses
    // nothing and no two cells share a colour.
    return RGB(10, static_cast<u8>(60 + 8 * n), 200);
}
Colour RankColour(int n) {
    return RGB(static_cast<u8>(60 + 10 * n), 200, 10);
}
Colour SymbolLeftColour(int n) {
    return RGB(200, static_cast<u8>(60 + 8 * n), 10);
}

// Builds a strip whose cells are numbered row by row, with one black pixel to the right of and
// below each cell. In the symbol strip of 28 x 20 cells and five columns, cell 7 lies in column 2
// of row 1 and starts at (58, 21). A null left leaves the cells in one colour.
QImage Strip(int w, int h, int rows, int columns, Colour (*right)(int), Colour (*left)(int)) {
    QImage strip((w + 1) * columns, (h + 1) * rows, QImage::Format_RGB32);
    strip.fill(Qt::black);
    QPainter painter(&strip);
    for (int n = 0; n < rows * columns; ++n) {
        const int x = (w + 1) * (n % columns), y = (h + 1) * (n / columns);
        painter.fillRect(x, y, w, h, QColor::fromRgb(QColourOf(right(n))));
        if (left) painter.fillRect(x, y, w / 2, h, QColor::fromRgb(QColourOf(left(n))));
    }
    return strip;
}

class UnitCardTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { BuildTestCatalogue(); }
    void SetUp() override {
        ResetAgencyUnits();
        ResetGameState();
        CombatSetup = CombatSetupTemplate;
        Settings.ReleaseMode = 1;
        Settings.FontScale = 1.0;
        Bitmap strip;
        strip.Assign(Strip(28, 20, 4, 5, SymbolColour, SymbolLeftColour));
        symbols.AddStrip(strip, 4, 5);
        strip.Assign(Strip(15, 31, 2, 6, RankColour, nullptr));
        ranks.AddStrip(strip, 2, 6);
        // The unit pictures: red left half, blue right half; the blank one grey.
        QImage picture = Plain(100, 80, qRgb(220, 20, 20));
        // The painter is a temporary and ends with this statement, so it no longer holds the
        // picture when the files are written.
        QPainter(&picture).fillRect(50, 0, 50, 80, QColor(20, 20, 220));
        // The pictures are JPG data under names ending in .bin, so the loader cannot go by the
        // extension.
        for (u16 n : {F16A, Boeing737, Lieutenant}) folder.Write(PicturePath(n), picture, "JPG");
        folder.Write("SLI/ROB/BLANK.bin", Plain(40, 40, qRgb(128, 128, 128)), "JPG");
    }
    static std::string PicturePath(u16 n) {
        const UnitType& type = UnitCatalogue[n];
        return "SLI/ROB/" + type.PictureFolder.Str() + "/" + type.Picture.Str() + ".bin";
    }
    Colour At(int x, int y) { return card.Canvas().Pixel(x, y); }
    void Render(u16 type, u8 battleValue, u8 unitRef, u8 side, u8 hideNames) {
        RenderUnitCard({card, symbols, ranks}, type, battleValue, unitRef, side, hideNames);
    }

    ScratchGameFolder folder;
    Bitmap card{FieldSize, FieldSize + CardExtraHeight};
    ImageList symbols{28, 20};
    ImageList ranks{15, 31};
};

} // namespace

TEST_F(UnitCardTest, AgencyCardIsBlueWithPictureSymbolInsigniaAndBoxes) {
    // Starts at a value other than zero so that the check further down proves rendering clears it.
    GameState.CardSpareByte = 9;
    Render(F16A, 0, 0, 0, 0);
    EXPECT_EQ(card.Width(), 74);
    EXPECT_EQ(card.Height(), 104);
    EXPECT_EQ(At(73, 103), CardPurple);             // the transparent background
    EXPECT_EQ(At(68, 73), CardBlack);               // the shadow
    EXPECT_EQ(At(0, 40), CardBlue);                 // the frame
    EXPECT_EQ(At(40, 60), CardNavy);                // the strength band
    // The 100 x 80 picture becomes 50 x 40, so x = 6 falls in its red half and x = 45 in its blue
    // half.
    EXPECT_TRUE(Near(At(6, 29), RGB(220, 20, 20))); // the picture at half size, unmirrored
    EXPECT_TRUE(Near(At(45, 29), RGB(20, 20, 220)));
    EXPECT_EQ(At(1, 5), CardBlack);         // the picture box around it
    EXPECT_EQ(At(70, 10), SymbolColour(7)); // the fighter's symbol, right half
    EXPECT_EQ(At(45, 10), SymbolLeftColour(7));
    EXPECT_EQ(At(58, 40), RankColour(0)); // level 0 insignia
    EXPECT_EQ(At(13, 71), CardGreen);     // Army, Urban and Air boxes
    EXPECT_EQ(At(27, 71), CardSilver);
    EXPECT_EQ(At(41, 71), CardAqua);
    EXPECT_EQ(GameState.CardSpareByte, 0);
    // Counts pixels that differ from the background instead of checking exact ones, since the
    // shapes of the letters depend on the installed font.
    int written = 0; // the name lines below the frame
    for (int y = 75; y < 100; ++y)
        for (int x = 0; x < 74; ++x) written += At(x, y) != CardPurple;
    EXPECT_GT(written, 20);
}

TEST_F(UnitCardTest, OpposingCardIsRedAndMirroredWithItsSidesInsignia) {
    Render(F16A, 0, 243, 1, 1);
    EXPECT_EQ(At(0, 40), CardRed);
    EXPECT_EQ(At(40, 60), CardRed);
    EXPECT_TRUE(Near(At(6, 29), RGB(20, 20, 220)));
    EXPECT_TRUE(Near(At(45, 29), RGB(220, 20, 20)));
    EXPECT_EQ(At(45, 10), SymbolColour(7)); // the symbol mirrored too
    EXPECT_EQ(At(70, 10), SymbolLeftColour(7));
    // The insignia of the opposing side start at cell 6, the second row of the strip. Unit
    // reference 243 gives level 3 here, hence cell 9.
    EXPECT_EQ(At(58, 40), RankColour(3 + 6));
    for (int y = 74; y < 104; ++y) EXPECT_EQ(At(10, y), CardPurple) << y; // names hidden
}

TEST_F(UnitCardTest, InsigniaOfTheCharacterAndOfALevelBeyondTheStrip) {
    AgencyUnits[0].TypeNumber = Lieutenant;
    AgencyUnits[0].Experience = 3 * ExperiencePerLevel;
    Render(Lieutenant, 0, 0, 0, 1);
    EXPECT_EQ(At(58, 40), RankColour(3));
    AgencyUnits[5].TypeNumber = F16A;
    // Nine levels' worth of experience is more than the six insignia of a side can show, so the
    // last one, cell 5, is expected. The opposing side stops at cell 11 in the same way.
    AgencyUnits[5].Experience = 9 * ExperiencePerLevel;
    Render(F16A, 0, 5, 0, 1);
    EXPECT_EQ(At(58, 40), RankColour(5));
    Render(F16A, 0, 255, 1, 1);
    EXPECT_EQ(At(58, 40), RankColour(11));
}

TEST_F(UnitCardTest, CargoPlaneShowsOnlyItsAirBoxAtTheLeft) {
    Render(Boeing737, 0, 0, 0, 1);
    // The boxes are packed from the left: Air takes the place where the fighter has its Army box,
    // and no gap is left for the missing ones.
    EXPECT_EQ(At(13, 71), CardAqua);
    EXPECT_EQ(At(27, 70), CardNavy); // no Urban box
    EXPECT_EQ(At(70, 10), SymbolColour(9));
}

TEST_F(UnitCardTest, MissingPictureFallsBackToTheBlankOne) {
    // Deletes the file that SetUp wrote for this type, leaving the blank picture as the one that
    // can be loaded.
    std::filesystem::remove(folder.root / PicturePath(F16A));
    Render(F16A, 0, 0, 0, 1);
    EXPECT_TRUE(Near(At(25, 29), RGB(128, 128, 128)));
    EXPECT_EQ(At(3, 6), CardBlack); // 40 x 40 centred: (5, 9)..(45, 49)
}

TEST_F(UnitCardTest, BattleCardShowsTheBattleValueBoxAndItsPips) {
    CombatSetup.CombatCategory = 3;
    // In this combat category the Convert strength decides the colour of the value box: green at
    // 0, fuchsia at 1. The test sets it by hand to see both.
    UnitCatalogue[F16A].Strength[StrengthConvert] = 0;
    Render(F16A, 4, 0, 0, 1);
    EXPECT_EQ(At(64, 70), CardGreen); // the Army colour of the battle
    // Pips are three pixels apart, so a battle value of 4 fills x = 1, 4, 7 and 10 and leaves x =
    // 13 in the colour of the band.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(At(1 + 3 * i, 65), CardYellow) << i;
    EXPECT_EQ(At(1 + 3 * 4, 65), CardNavy);
    EXPECT_EQ(At(13, 69), CardNavy); // no strength boxes in a battle

    Render(F16A, 0, 0, 0, 1);
    EXPECT_EQ(At(1, 65), CardNavy); // no pips for 0
    UnitCatalogue[F16A].Strength[StrengthConvert] = 1;
    Render(F16A, 2, 0, 0, 1);
    EXPECT_EQ(At(64, 70), CardFuchsia);
    // The catalogue outlives this test, so the stats are derived again after the Convert strength
    // was overwritten.
    DeriveUnitTypeStats();
}

TEST_F(UnitCardTest, AgencyUnitShowsItsCurrentFigures) {
    AgencyUnits[2].TypeNumber = F16A;
    AgencyUnits[2].Strength.Fill(0);
    Bitmap full{74, 104};
    Render(F16A, 0, 0, 0, 1);
    // Keeps a copy of the first card, because the next Render draws over the same bitmap. The
    // comparison then covers just the strength band, where the zeroed figures of slot 2 must make
    // a difference.
    full.Assign(card.Image());
    Render(F16A, 0, 2, 0, 1);
    EXPECT_NE(full.Image().copy(1, 59, 42, 13), card.Image().copy(1, 59, 42, 13));
}

namespace {

// Draws at (20, 10) rather than at the corner, so that a drawing routine that ignores its origin
// misses the expected pixels.
class InfoCardTest : public UnitCardTest {
  protected:
    Colour On(int x, int y) { return surface.Canvas().Pixel(x, y); }
    Bitmap surface{200, 120};
    static constexpr int X = 20, Y = 10;
    static constexpr int BarLeft = X + 35;
};

// The number of filled current-bar squares of a row whose top is top.
int CurrentSquares(Bitmap& surface, int barLeft, int top, Colour colour) {
    // Squares are four pixels apart, and the probe sits one pixel in and two down. Counting stops
    // at the first probe of another colour, so the surface must not already hold that colour
    // beyond the bar.
    int n = 0;
    while (surface.Canvas().Pixel(barLeft + 1 + 4 * n, top + 2) == colour) ++n;
    return n;
}

} // namespace

TEST_F(InfoCardTest, DamagedUnitsCurrentBarIsShorterThanItsMaximum) {
    AgencyUnits[6].TypeNumber = F16A;
    AgencyUnits[6].Strength = UnitCatalogue[F16A].Strength;
    AgencyUnits[6].Strength[StrengthArmy] = 1;
    AgencyUnits[6].Experience = 12;
    const u8 maximum = UnitCatalogue[F16A].Strength[StrengthArmy];
    // With a maximum of 1 the current bar would be as long as the maximum bar, and the test would
    // prove nothing.
    ASSERT_GT(maximum, 1);
    ASSERT_LE(maximum, 12);
    // Font, brush and pen get unusual values first, so that the checks at the end can tell
    // restored settings from defaults.
    surface.Canvas().Font.Name = "Courier New";
    surface.Canvas().Brush.Color = RGB(1, 2, 3);
    surface.Canvas().Pen.Color = RGB(4, 5, 6);
    const GameFont font = surface.Canvas().Font;

    // Type 0 with slot 6 makes the card take its type from the agency unit. The lawyer test does
    // the reverse and passes a type with slot 0.
    DrawUnitInfoCard(X, Y, 0, 6, surface.Canvas());
    EXPECT_EQ(On(X + 99, Y + 5), CardBlue);
    EXPECT_EQ(On(X + 50, Y + 72), CardNavy);
    EXPECT_EQ(On(X + 83, Y + 2), CardAqua);    // the fighter's title band is the Air colour
    EXPECT_EQ(On(X + 31, Y + 34), CardGreen);  // Army on line 1
    EXPECT_EQ(On(X + 31, Y + 46), CardSilver); // Urban on line 2
    EXPECT_EQ(On(X + 31, Y + 58), CardAqua);   // Air on line 3
    EXPECT_EQ(CurrentSquares(surface, BarLeft, Y + 25, CardLime), 1);
    // The maximum bar runs seven pixels below the top of the current one. With a maximum of 5, its
    // last square is probed 1 + 4 * 4 = 17 pixels from the left end of the bar.
    EXPECT_EQ(On(BarLeft + 1 + 4 * (maximum - 1), Y + 25 + 7), CardLime); // the maximum bar goes on
    // The caller's settings come back.
    EXPECT_EQ(surface.Canvas().Font, font);
    EXPECT_EQ(surface.Canvas().Brush.Color, RGB(1, 2, 3));
    EXPECT_EQ(surface.Canvas().Pen.Color, RGB(4, 5, 6));
}

TEST_F(InfoCardTest, LawyerShowsItsOneRowOnTheSecondLine) {
    u16 lawyer = 0;
    // The condition on lawyer ends the search at the first match, and the value 0 means that none
    // was found.
    for (int n = 1; n <= HighestUnitNumber && !lawyer; ++n)
        if (UnitCatalogue[n].Category == 4 && UnitCatalogue[n].Subcategory == 3) lawyer = static_cast<u16>(n);
    ASSERT_NE(lawyer, 0);
    DrawUnitInfoCard(X, Y, lawyer, 0, surface.Canvas());
    EXPECT_EQ(On(X + 83, Y + 2), CardWhite); // the Legal title band
    EXPECT_EQ(On(X + 31, Y + 38), CardWhite);
    EXPECT_EQ(On(X + 31, Y + 27), CardNavy);  // nothing on line 1 but its separator
    EXPECT_EQ(On(X + 60, Y + 35), CardGreen); // the Army separator
    EXPECT_EQ(On(X + 60, Y + 59), CardAqua);  // the Air separator
    // Lines are twelve pixels apart, so the second line's bar starts at 25 + 12 = 37 below the top
    // of the card.
    EXPECT_EQ(CurrentSquares(surface, BarLeft, Y + 37, CardWhite),
              UnitCatalogue[lawyer].Strength[StrengthLegal]);
}

TEST_F(InfoCardTest, CharacterStrengthsShowTheCatalogueWhileTheCharacterHasNone) {
    AgencyUnits[0].TypeNumber = Lieutenant;
    // The catalogue stands in while the character's strengths are all 0. Once Army is 1 the
    // character's own figures count, and the Convert bar drops to nothing because its own value is
    // still 0.
    AgencyUnits[0].Strength.Fill(0);
    const Strengths& catalogue = UnitCatalogue[Lieutenant].Strength;
    DrawCharacterStrengths(X, Y, Lieutenant, surface.Canvas());
    EXPECT_EQ(On(X + 99, Y + 46), CardNavy);
    EXPECT_EQ(On(X + 31, Y + 9), CardGreen);
    // Convert is the fourth row, 3 * 12 = 36 pixels down, and it is set eight pixels further right
    // than the Army row.
    EXPECT_EQ(On(X + 39, Y + 36 + 9), CardFuchsia);
    EXPECT_EQ(CurrentSquares(surface, X + 35, Y, CardLime), catalogue[StrengthArmy]);
    EXPECT_EQ(CurrentSquares(surface, X + 43, Y + 36, CardFuchsia), catalogue[StrengthConvert]);

    AgencyUnits[0].Strength[StrengthArmy] = 1;
    // Wipes the surface, because squares left over from the longer bars would be counted along
    // with the new ones.
    surface.Canvas().Brush.Color = CardWhite;
    surface.Canvas().FillRect({0, 0, 200, 120});
    DrawCharacterStrengths(X, Y, Lieutenant, surface.Canvas());
    EXPECT_EQ(CurrentSquares(surface, X + 35, Y, CardLime), 1);
    EXPECT_EQ(CurrentSquares(surface, X + 43, Y + 36, CardFuchsia), 0);
}

TEST_F(InfoCardTest, CharacterCardHasFourRows) {
    DrawCharacterCard(X, Y, Lieutenant, surface.Canvas());
    EXPECT_EQ(On(X + 31, Y + 34), CardGreen);
    EXPECT_EQ(On(X + 31, Y + 46), CardSilver);
    EXPECT_EQ(On(X + 31, Y + 58), CardWhite);
    EXPECT_EQ(On(X + 39, Y + 70), CardFuchsia);
}

TEST(SquareBar, EachSquareHasAShadowAndTheCanvasIsGivenBack) {
    Bitmap surface{40, 20};
    surface.Canvas().Brush.Color = CardWhite;
    surface.Canvas().FillRect({0, 0, 40, 20});
    surface.Canvas().Brush.Style = BrushStyle::Clear;
    surface.Canvas().Pen.Color = CardRed;
    // Three squares of 3 x 4 pixels with a gap of 1 start at x = 2, 6 and 10. The shadow is offset
    // by one pixel, so the first square's shadow corner is (5, 6), and x = 15 stays white.
    DrawSquareBar(2, 2, 3, 4, 1, 3, CardGreen, surface.Canvas());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(surface.Canvas().Pixel(2 + 4 * i, 2), CardGreen) << i;
        EXPECT_EQ(surface.Canvas().Pixel(2 + 4 * i + 3, 6), CardBlack) << i; // shadow corner
    }
    EXPECT_EQ(surface.Canvas().Pixel(2 + 4 * 3 + 1, 3), CardWhite);
    EXPECT_EQ(surface.Canvas().Brush.Style, BrushStyle::Clear);
    EXPECT_EQ(surface.Canvas().Pen.Color, CardRed);
    // A count of 0 must leave the surface untouched, shadow included, so the whole image is
    // compared.
    const QImage before = surface.Image();
    DrawSquareBar(2, 2, 3, 4, 1, 0, CardAqua, surface.Canvas());
    EXPECT_EQ(surface.Image(), before);
}

TEST_F(UnitCardTest, SharedCardIsDrawnWithTheSharedSymbolsAndInsignia) {
    // DrawUnitCard takes no images or target as arguments, so the shared lists and the shared
    // bitmap have to be filled before the call.
    SymbolImages = symbols;
    RankImages = ranks;
    UnitCardBitmap.SetSize(FieldSize, FieldSize + CardExtraHeight);
    UnitCardBitmap.SetTransparentColour(CardPurple);
    UnitCardBitmap.Transparent = true;
    DrawUnitCard(Boeing737, 0, 0, 1, 0);
    Canvas& shared = UnitCardBitmap.Canvas();
    EXPECT_EQ(shared.Pixel(0, 40), CardRed);
    EXPECT_EQ(shared.Pixel(45, 10), SymbolColour(9));
    EXPECT_EQ(shared.Pixel(58, 40), RankColour(6));
    EXPECT_TRUE(UnitCardBitmap.Transparent);
    EXPECT_EQ(UnitCardBitmap.TransparentColour(), CardPurple);
    // Three pips two pixels wide with a gap of 1 start at x = 1, 4 and 7, so x = 10 still shows
    // the background.
    DrawPanelPips(1, 100, 2, 2, 1, 3, CardYellow);
    EXPECT_EQ(shared.Pixel(7, 100), CardYellow);
    EXPECT_EQ(shared.Pixel(10, 100), CardPurple);
}
