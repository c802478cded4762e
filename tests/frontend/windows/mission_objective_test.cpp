// The objective drawn in the generated game folder: sentence, banknote, target card.
#include "campaign/windows/unit_card.h"
#include "core/game_setup.h"
#include "core/system_clock.h"
#include "core/windows/shared_images.h"
#include "frontend/objective_text.h"
#include "frontend/windows/mission_objective.h"
#include "generated_game_folder.h"
#include "platform/bitmap.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Navy differs from the yellow and red of the text and from its black shadow, so each of them can
// be found by exact comparison and a changed pixel stands out.
constexpr Colour Backdrop = RGB(0, 0, 128);
constexpr Colour Yellow = RGB(255, 255, 0);
constexpr int TextX = 10, TextY = 5, PictureX = 300, PictureY = 10;

class MissionObjectiveTest : public ::testing::Test {
  protected:
    // Skipping in SetUp keeps the test body from running, but TearDown still runs. The clock is
    // installed before the game starts so that the start already uses the fake one.
    void SetUp() override {
        const fs::path folder = GeneratedGameFolder();
        if (!fs::exists(folder / "SLI")) GTEST_SKIP() << "no generated game folder at " << folder;
        SetClock(&clock);
        StartGameIn(folder);
        surface.SetSize(420, 160);
        Clear();
    }
    void TearDown() override { SetClock(nullptr); }

    void Clear() {
        surface.Canvas().Brush = {Backdrop, BrushStyle::Solid};
        surface.Canvas().FillRect({0, 0, surface.Width(), surface.Height()});
    }
    // Clears first, so each drawing is judged alone. Note the order: location and withTime come
    // after the coordinates in DrawMissionObjective.
    void Draw(u8 goal, u16 target, u16 amount, u16 days, u8 location, bool withTime) {
        Clear();
        DrawMissionObjective(goal, target, amount, days, surface.Canvas(), TextX, TextY, PictureX, PictureY,
                             location, withTime);
    }
    Colour At(int x, int y) { return surface.Canvas().Pixel(x, y); }
    // The rightmost column of the area that holds the colour; -1 when none does.
    int RightmostOf(Colour colour, const Rect& area) {
        // Right and Bottom are exclusive. The start value -1 lies left of every real column, so a
        // "greater than" check on the result also fails when the colour is absent.
        int right = -1;
        for (int y = area.Top; y < area.Bottom; ++y)
            for (int x = area.Left; x < area.Right; ++x)
                if (At(x, y) == colour) right = std::max(right, x);
        return right;
    }
    bool Untouched(const Rect& area) {
        for (int y = area.Top; y < area.Bottom; ++y)
            for (int x = area.Left; x < area.Right; ++x)
                if (At(x, y) != Backdrop) return false;
        return true;
    }
    QImage Area(const Rect& r) const { return surface.Image().copy(r.Left, r.Top, r.Width(), r.Height()); }

    FakeClock clock;
    Bitmap surface;
};

} // namespace

TEST_F(MissionObjectiveTest, SentenceIsYellowOverBlackAndCutTo35Characters) {
    const std::string full = BuildObjectiveText(7, 9, 0, true, 45); // 48 characters
    ASSERT_GT(full.size(), 35u);
    // The same goal, target, amount and days as in the full sentence above, though
    // BuildObjectiveText takes the time flag before the days.
    Draw(7, 9, 0, 45, 0, true);
    Canvas& canvas = surface.Canvas();
    // TextWidth measures with the current font, and drawing gives the caller's font back, so the
    // sentence's font has to be set here before measuring.
    canvas.Font = GameFont{"Arial", 11, 0, fsBold, 0, true};
    const int right = RightmostOf(Yellow, {0, 0, 420, 40});
    EXPECT_LT(right, TextX + canvas.TextWidth(full.substr(0, 35)));
    // The last letter's ink may end short of its full advance, so the right edge is only required
    // to lie between the widths of 33 and 35 characters.
    EXPECT_GT(right, TextX + canvas.TextWidth(full.substr(0, 33)));
    EXPECT_GT(RightmostOf(RGB(0, 0, 0), {0, 0, 420, 40}), TextX) << "a black shadow";
    EXPECT_TRUE(Untouched({0, 30, 420, 160})) << "goal 7 has no picture";
}

TEST_F(MissionObjectiveTest, QuickProfitShowsTheBanknoteAtHalfSize) {
    Bitmap note;
    note.LoadFromGameFile("\\SLI\\SCR\\lov\\dol5000.JPG", 2);
    Draw(1, 0, 3300, 0, 0, false);
    // QImage comparison takes the pixel format into account, so the banknote is converted first.
    // Its corner is expected at 300 - 30 = 270 and 10 + 2 = 12.
    EXPECT_EQ(Area({PictureX - 30, PictureY + 2, PictureX - 30 + note.Width(), PictureY + 2 + note.Height()}),
              note.Image().convertToFormat(surface.Image().format()));
}

TEST_F(MissionObjectiveTest, HuntShowsTargetRegionAndTheTargetsRedCard) {
    const Rect headline{PictureX, PictureY, PictureX + 80, PictureY + 40};
    Draw(2, 27, 1, 3, 0, false);
    EXPECT_GE(RightmostOf(RGB(255, 0, 0), headline), PictureX) << "\"Target\" in red";
    // A copy, taken before the next Draw clears the surface; both drawings differ only in the
    // location, 0 against 204.
    const QImage wholeWorld = Area(headline);
    Draw(2, 27, 1, 3, 204, false);
    EXPECT_NE(Area(headline), wholeWorld) << "the location names the region";

    // The card as the unit cards draw it, purple left out.
    DrawUnitCard(27, 0, 0, 1, 0);
    // DrawUnitCard leaves its result in the shared UnitCardBitmap, so this refers to the card just
    // drawn and holds only until another card is drawn.
    const QImage& card = UnitCardBitmap.Image();
    int same = 0, shown = 0;
    for (int y = 0; y < card.height(); ++y)
        for (int x = 0; x < card.width(); ++x) {
            const QRgb c = card.pixel(x, y);
            // Purple marks the transparent pixels of a card; there the surface shows what lay
            // beneath, so they cannot be compared.
            if (c == qRgb(128, 0, 128)) continue;
            ++shown;
            same += c == surface.Image().pixel(PictureX + x, PictureY + 40 + y);
        }
    // Without this an empty or wholly purple card would pass, with 0 equal to 0.
    EXPECT_GT(shown, 1000);
    EXPECT_EQ(same, shown);
}

TEST_F(MissionObjectiveTest, CanvasSettingsAreGivenBack) {
    Canvas& canvas = surface.Canvas();
    // Unusual values, so that a setting left behind by the drawing cannot equal them by chance.
    canvas.Font = GameFont{"Courier New", 14, 0, fsItalic, RGB(1, 2, 3), true};
    canvas.Pen = {RGB(4, 5, 6), 2, PenMode::Copy};
    canvas.Brush = {RGB(7, 8, 9), BrushStyle::Solid};
    // Copies, not references: they must keep the old values while the canvas is drawn on.
    const GameFont font = canvas.Font;
    const CanvasPen pen = canvas.Pen;
    const CanvasBrush brush = canvas.Brush;
    // Called directly and not through Draw, because Draw clears the surface first and would itself
    // replace the brush.
    DrawMissionObjective(2, 27, 1, 3, canvas, TextX, TextY, PictureX, PictureY, 201, true);
    EXPECT_EQ(canvas.Font, font);
    EXPECT_EQ(canvas.Pen, pen);
    EXPECT_EQ(canvas.Brush, brush);
}
