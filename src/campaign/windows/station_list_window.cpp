/*
 * Paints a full-screen table with one row for each listed station slot. The paint handler lays
 * down the background first, then the headings, then the rows, reading the station, station type
 * and country tables as it goes. The form keeps no copy of these records, so a repaint picks up
 * their current values. Row spacing depends on the number of stations.
 */
#include "campaign/windows/station_list_window.h"

#include "campaign/station_list_rules.h"
#include "campaign/station_screen_rules.h"
#include "campaign/windows/side_panels.h"
#include "campaign/windows/unit_card.h"
#include "core/country_record.h"
#include "core/unit_categories.h"
#include "core/windows/shared_images.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/canvas_helpers.h"

TF_Baza3* F_Baza3 = nullptr;

namespace {
constexpr int StrengthColumnPitch = 37;

// A strength as a row of thin squares for the maximum under full ones for the current value.
void DrawStrengthPair(Canvas& canvas, int x, int y, u8 current, u8 maximum, Colour colour) {
    // The maximum lies at y + 9 and the current value at y + 2, so that both can be compared in
    // one column.
    DrawSquareBar(static_cast<u16>(x), static_cast<u16>(y + 9), 4, 2, 1, maximum, colour, canvas);
    DrawSquareBar(static_cast<u16>(x), static_cast<u16>(y + 2), 4, 6, 1, current, colour, canvas);
}
} // namespace

TF_Baza3::TF_Baza3()
    : Form({"TF_Baza3", "F_Baza3", FormKind::FullScreen, 800, 600}), btClose(*this, "CLOSE"),
      btMINIMIZE(*this, "_") {
    btClose.SetBounds(690, 5, 75, 25);
    btClose.OnClick = [this] { btCloseClick(); };
    btMINIMIZE.SetBounds(772, 5, 22, 22);
    btMINIMIZE.OnClick = [this] { btMINIMIZEClick(); };
}

void TF_Baza3::FormPaint() {
    Bitmap background;
    background.LoadFromGameFile("\\SLI\\SCR\\BAZA1.JPG");
    Canvas().Draw(0, 0, background);
    DrawWorldwideStations();
}

void TF_Baza3::DrawWorldwideStations() {
    ::Canvas& canvas = Canvas();
    canvas.Brush.Style = BrushStyle::Clear;
    const int rowHeight = StationListRowHeight(StationCount());
    SetCanvasFont(canvas, "ARIAL", 11, fsBold, Yellow);
    canvas.TextOut(5, 5, std::string(AgencyWord) + " " + StationWord + "s" + " Worldwide");
    SetCanvasFont(canvas, "ARIAL", 9, fsBold, Yellow);
    canvas.TextOut(5, 40, "Station Type");
    canvas.TextOut(105, 40, "Location");
    canvas.TextOut(215, 40, "Daily Profit");
    canvas.TextOut(295, 40, "Station Stength");
    canvas.TextOut(445, 40, "Units in station");
    SetCanvasFont(canvas, "ARIAL", 7, fsBold, Yellow);
    canvas.TextOut(295, 53, "Army");
    canvas.TextOut(332, 53, "Urban");
    canvas.TextOut(369, 53, "Air");
    canvas.TextOut(406, 53, "Legal");

    int row = 0;
    for (u8 slot : ListedStationSlots()) {
        const StationRecord& station = Stations[slot];
        // The row number is raised before use, so the first station stands one row height below
        // StationListTop.
        const int y = StationListTop + ++row * rowHeight;
        Bitmap picture;
        picture.LoadFromGameFile("\\SLI\\SCR\\BAZ\\B" + std::to_string(station.Type) + ".JPG", 4);
        canvas.Draw(5, y - 4, picture);
        // Set again for each row, since the picture, bars and escort strip of the row before used
        // the same canvas.
        canvas.Brush.Style = BrushStyle::Clear;
        SetCanvasFont(canvas, "ARIAL", 9, fsBold, Yellow);
        if (StationTypes.Contains(station.Type)) canvas.TextOut(45, y, StationTypes[station.Type].Name.Str());
        const CountryRecord& country = Countries[station.Country];
        // Flag numbers count from 1 and the images from 0: flag 1 draws image 0. A number outside
        // the strip leaves the place empty.
        if (country.FlagNumber >= 1 && country.FlagNumber <= FlagImages.Count())
            FlagImages.Draw(canvas, 105, y, country.FlagNumber - 1);
        canvas.TextOut(130, y, country.Name.Str());
        // A fixed-width font keeps the aligned profit figures in line from row to row.
        SetCanvasFont(canvas, "COURIER NEW", 9, fsBold, Yellow);
        canvas.TextOut(215, y, AlignedDailyProfit(slot));
        const Strengths maximum =
            StationTypes.Contains(station.Type) ? StationTypes[station.Type].MaxStrength : Strengths{};
        // Adding the pitch of 37 gives 295, 332, 369 and 406, the positions of the four strength
        // headings.
        int x = 295;
        for (const StationStrengthRow& column : StationStrengthRows) {
            DrawStrengthPair(canvas, x, y, station.Strength[column.Strength], maximum[column.Strength],
                             column.Fill);
            x += StrengthColumnPitch;
        }
        DrawEscortPanel(canvas, 435, static_cast<u16>(y - 4), station.Country);
    }
}

void TF_Baza3::btCloseClick() {
    Close();
}

void TF_Baza3::btMINIMIZEClick() {
    Application.Minimize();
}
