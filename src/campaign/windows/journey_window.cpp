/*
 * Lets the player confirm or cancel a flight to the country whose number the caller puts in Tag.
 * Activation and painting both read Tag, so it has to be set before the form is shown. Painting
 * does more than draw: it works out the flight time and leaves it in GameState's pending days,
 * hours and minutes.
 */
#include "campaign/windows/journey_window.h"

#include "campaign/flight_time.h"
#include "campaign/journey_rules.h"
#include "campaign/windows/side_panels.h"
#include "core/country_record.h"
#include "core/game_clock.h"
#include "core/unit_categories.h"
#include "core/windows/shared_images.h"
#include "platform/bitmap.h"
#include "platform/canvas_helpers.h"
#include "platform/dialogs.h"

#include <algorithm>

TF_PUT* F_PUT = nullptr;

namespace {

// Takes an int so that a Tag too large for a byte is tested as it is, not after wrapping round.
bool IsMapCountry(int destination) {
    return destination >= 1 && destination <= MaxCountries;
}

std::string StationTypeName(u8 type) {
    return StationTypes.Contains(type) ? StationTypes[type].Name.Str() : std::string();
}

} // namespace

TF_PUT::TF_PUT()
    : Form({"TF_PUT", "F_PUT", FormKind::Dialog, 269, 250}), sbtPUTUJ(*this, "TRAVEL"), imAVION(*this) {
    GameFont font;
    font.Name = "Arial";
    font.Style = fsBold;
    sbtPUTUJ.SetFont(font);
    sbtPUTUJ.SetBounds(40, 203, 185, 25);
    sbtPUTUJ.OnClick = [this] { sbtPUTUJClick(); };
    imAVION.SetBounds(0, 0, 0, 0);
}

// A flight to the country the agency is already in is ruled out here by disabling the button.
void TF_PUT::FormActivate() {
    sbtPUTUJ.SetEnabled(Tag != GameState.CurrentCountry);
}

void TF_PUT::FormClick() {
    Close();
}

// OpenJourneyScreen takes a Tag above 0 as a cancel, so Tag is cleared before the form closes.
void TF_PUT::sbtPUTUJClick() {
    Tag = 0;
    Close();
}

// Measures with the font now set on the canvas, so the caller must choose the font first. In a
// window 269 wide, a text of 101 starts at 84.
int TF_PUT::CentredX(const std::string& text) {
    return (ClientWidth() - Canvas().TextWidth(text)) / 2;
}

void TF_PUT::FormPaint() {
    ::Canvas& canvas = Canvas();
    const int w = ClientWidth(), h = ClientHeight();
    Bitmap sky;
    sky.LoadFromGameFile("\\SLI\\SCR\\FULL\\NEBO1.JPG");
    canvas.Draw(0, 0, sky);
    // This screen's shadow reaches one pixel further right than the shared frame's.
    DrawShadowFrame(canvas, static_cast<u16>(w + 1), static_cast<u16>(h));
    canvas.Pen = CanvasPen{Black, 1, PenMode::Copy};
    canvas.MoveTo(10, 35);
    canvas.LineTo(w - 10, 35);

    // The destination may only be a country of the map; anything else is
    // reported and the country's lines are left out.
    const bool known = Countries.Contains(Tag);
    // Narrowed to a byte only once Contains has accepted Tag; the 0 is never used as an index,
    // since both drawing calls depend on known.
    const u8 destination = known ? static_cast<u8>(Tag) : 0;
    if (known) DrawCountryInfoPanel(destination, 50, 30, canvas, 0, 1);

    // The clear brush lets the sky show behind the text. DrawDestination relies on this brush and
    // font for its own lines.
    canvas.Brush.Style = BrushStyle::Clear;
    SetCanvasFont(canvas, "Arial", 8, 0, Black);
    canvas.TextOut(w / 2 - 30, h - 15, "Click to cancel");
    if (!IsMapCountry(Tag)) ShowMessage(" U52PUT NEMA DES T ZEMLJU");
    if (known) DrawDestination(destination);
}

void TF_PUT::DrawDestination(u8 destination) {
    ::Canvas& canvas = Canvas();
    const u8 type = Countries[destination].AgencyStationType;
    const std::string station =
        std::string(AgencyWord) + " station in country: " + (type != 0 ? StationTypeName(type) : "None");
    const int x = CentredX(station);
    canvas.TextOut(x, 150, station);
    // Type 0 means no station, so types count from 1 and icons from 0: type 3 uses icon 2.
    if (type != 0) SmallStationIcons.Draw(canvas, x + canvas.TextWidth(station) + 2, 151, type - 1);

    const u16 distance = CountryDistance(GameState.CurrentCountry, destination);
    const std::string miles = "Distance from " + Countries[GameState.CurrentCountry].Name.Str() + ": " +
                              std::to_string(distance) + " Miles";
    canvas.TextOut(CentredX(miles), 165, miles);
    DrawFlightTime(distance);
}

void TF_PUT::DrawFlightTime(u16 distance) {
    ::Canvas& canvas = Canvas();
    // A speed of 0 would stop the clock dividing; the slowest flight is 1 mph.
    const TravelTime time = ComputeTravelTime(distance, std::max<u16>(GameState.TravelSpeed, 1));
    // Set afresh at each paint, not added to, so repainting does not lengthen the journey.
    GameState.PendingDays = time.Days;
    GameState.PendingHours = time.Hours;
    GameState.PendingMinutes = time.Minutes;

    const std::string text = "FLIGHT TIME:  " + FlightTimeText(time);
    SetCanvasFont(canvas, "Arial", 9, fsBold, Yellow);
    // The yellow copy goes down first, one pixel right and below, and the black text covers it,
    // leaving a yellow edge.
    const int x = CentredX(text);
    canvas.TextOut(x + 1, 181, text);
    canvas.Font.Color = Black;
    canvas.TextOut(x, 180, text);
}
