// Every line a screen writes straight onto its background picture reads on
// it: for each one, at the place, size and colour the screen draws it, the
// contrast of its colour against the mean of the pixels under its letters is
// at least 3 to 1, and so is the contrast against most (nine in ten) of those
// pixels one by one.
#include "contrast.h"
#include "game_folder_fixture.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

const QRgb Yellow = qRgb(255, 255, 0), Black = qRgb(0, 0, 0), Red = qRgb(255, 0, 0), Lime = qRgb(0, 255, 0),
           Navy = qRgb(0, 0, 128), Blue = qRgb(0, 0, 255);

enum class Place { Left, Centred };

// One line of text: its picture, its text, where its top left (or, centred,
// the middle of its box) is, its height in pixels and its colour.
struct Line {
    std::string Picture;
    std::string Text;
    int X, Y, Pixels;
    QRgb Colour;
    bool Bold = true;
    Place Where = Place::Left;
    bool Mono = false; // the courier lines
};

// The box the letters take: capitals start about a fifth of the height below
// the top, descenders end a tenth below the height; the width is the average
// advance of the face times the letters.
QRect LetterBox(const Line& line) {
    const double advance = line.Mono ? 0.6 : (line.Bold ? 0.58 : 0.53);
    const int width = static_cast<int>(line.Text.size() * line.Pixels * advance);
    const int top = line.Y + line.Pixels / 5, height = line.Pixels * 9 / 10;
    const int left = line.Where == Place::Centred ? line.X - width / 2 : line.X;
    return QRect(left, top, width, height);
}

const char* const Menu = "\\SLI\\SCR\\FULL\\paris.bmp";
const char* const Missions = "\\SLI\\SCR\\FULL\\grad4.JPG";
const char* const Office = "\\SLI\\SCR\\cupa.JPG";
const char* const Briefing = "\\SLI\\SCR\\FULL\\MISSION.JPG";
const char* const MissionEnd = "\\SLI\\SCR\\FULL\\grad3.JPG";
const char* const Scores = "\\SLI\\SCR\\FULL\\NEBOhel.JPG";
const char* const Escort = "\\SLI\\SCR\\FULL\\GRAD2.JPG";
const char* const Hangar = "\\SLI\\SCR\\BAZA1.JPG";
const char* const DialogSky = "\\SLI\\SCR\\FULL\\NEBO1.JPG";
const char* const Flight = "\\SLI\\SCR\\NEBO.jpg";
const char* const Profit = "\\SLI\\SCR\\LOV\\bigDOL.JPG";
const char* const CharacterPanel = "\\SLI\\SCR\\LABEL\\igrLAM2.BMP";

// A flat speed button's caption, centred in its rectangle.
Line Button(const std::string& picture, const char* caption, int left, int top, int w, int h, int pixels,
            QRgb colour) {
    return {picture, caption, left + w / 2, top + (h - pixels) / 2, pixels, colour, true, Place::Centred};
}

std::vector<Line> Lines() {
    std::vector<Line> lines = {
        // The main menu: its buttons, title, edition, makers and version line.
        Button(Menu, "New Game", 24, 41, 129, 33, 16, Yellow),
        Button(Menu, "Load Game", 24, 97, 129, 33, 16, Yellow),
        Button(Menu, "Score Tables", 24, 212, 129, 33, 16, Yellow),
        Button(Menu, "Help", 24, 271, 129, 33, 16, Yellow),
        Button(Menu, "About", 24, 329, 129, 33, 16, Yellow),
        Button(Menu, "Exit", 24, 384, 129, 33, 16, Yellow),
        {Menu, "Karvossa", 378, 40, 29, Yellow},
        {Menu, "Sarvenne Edition", 472, 71, 21, Yellow},
        {Menu, "T H E   K A R V O S S A", 474, 390, 16, Yellow},
        {Menu, "D E V E L O P E R S", 515, 407, 16, Yellow},
        {Menu, "Version: 1.10.0.3", 670, 3, 12, Red},
        // The mission selection: its heading and the details panel at (350, 10).
        {Missions, "Select Mission:", 25, 10, 16, Yellow},
        {Missions, "Objective:", 351, 11, 15, Yellow},
        {Missions, "Make profit of $10,000,000", 436, 11, 15, Yellow},
        {Missions, "Time:", 351, 37, 15, Yellow},
        {Missions, "As soon as possible!", 436, 37, 15, Yellow},
        {Missions, "Initial Cash:", 351, 63, 15, Yellow},
        {Missions, "$1,000,000", 436, 63, 15, Yellow},
        {Missions, "Initial Agency Forces:", 351, 125, 15, Yellow},
        {Missions, "Initial Agency Stations", 351, 435, 15, Yellow},
        {Missions, "World Situation:", 351, 550, 13, Yellow},
        {Missions, "Agency Status in The World:", 351, 567, 13, Yellow},
        {Missions, "Turbulent", 561, 550, 13, Yellow},
        {Missions, "Not Friendly", 561, 567, 13, Yellow},
        // The character selection, and the score form on the same picture.
        {Office, " Select Character", 35, 15, 16, Yellow},
        {Office, " Choose Name and Agency", 35, 235, 16, Yellow},
        {Office, "Enter your name", 48, 270, 13, Yellow},
        {Office, "Enter company name", 47, 342, 13, Yellow},
        {Office, "First choose character you wish to play with.", 220, 15, 16, Yellow},
        {Office, "Each character has unique combat strength points", 220, 35, 16, Yellow},
        {Office, "After character, name and company name, press", 300, 570, 16, Yellow},
        {Office, "Office: Karvossa art", 5, 587, 9, Navy, false},
        {Office, "KRVS team will check your score and", 470, 386, 14, Navy},
        {Office, "publish your results on KRVS web pages", 470, 404, 14, Navy},
        {Office,
         " Problems with sending mail? Check if your e-mail program client has turned on option "
         "(Tools/Options/) Make OE",
         4, 500, 10, Blue},
        // The score form: its heading and its blue captions beside the fields.
        {Office, "SCORE SUBMISSION", 270, 8, 24, Navy},
        {Office, "to the", 370, 36, 16, Navy},
        {Office, "Karvossa web pages: www.karvossa.example", 250, 56, 16, Navy},
        {Office, "Enter your nick-name", 40, 98, 14, Blue},
        {Office, "This name will appear on KRVS web score page", 256, 119, 12, Blue},
        {Office, "Enter your contact e-mail (optional)", 40, 148, 14, Blue},
        {Office, "If you want to contact with other players", 256, 169, 12, Blue},
        {Office, "Submit:", 40, 198, 14, Blue},
        {Office, "Choose the score table you want to send", 300, 198, 12, Blue},
        {CharacterPanel, " Confirm Selection", 35, 43, 16, Yellow},
        // The briefing: the black captions, the name, the objective, the time, the text, the right half.
        {Briefing, "Mission:", 5, 2, 13, Black, false},
        {Briefing, "Mission Objective:", 5, 39, 13, Black, false},
        {Briefing, "Mission Time:", 5, 73, 13, Black, false},
        {Briefing, "Quick Profit", 5, 10, 29, Red, true, Place::Left, true},
        {Briefing, "Make profit of $10,000,000", 5, 52, 15, Yellow},
        {Briefing, "As soon as possible.", 5, 86, 15, Yellow},
        {Briefing, "Mission Briefing", 5, 264, 17, Yellow, true, Place::Left, true},
        {Briefing, "Your mission is to make profit* of $10,000,000", 5, 310, 17, Yellow, true, Place::Left,
         true},
        {Briefing, "Try to increase small initial capital by bank", 5, 379, 17, Yellow, true, Place::Left,
         true},
        {Briefing, "    Profit is a sum of all current agency assets", 5, 530, 13, Yellow, true, Place::Left,
         true},
        {Briefing, "YOUR AGENCY UNITS", 500, 4, 12, Yellow},
        {Briefing, "-serve for attack, personal protection and station defense", 500, 17, 9, Yellow},
        {Briefing, "YOUR AGENCY STATIONS", 500, 128, 12, Yellow},
        // The end of mission.
        {MissionEnd, "VICTORY", 336, 6, 19, Yellow},
        Button(MissionEnd, "?", 760, 147, 23, 22, 12, Black),
        {MissionEnd, "Mission:", 5, 5, 13, Yellow, false},
        {MissionEnd, "Quick Profit", 5, 18, 15, Yellow},
        {MissionEnd, "Mission Objective:", 5, 39, 13, Yellow, false},
        {MissionEnd, "Make profit of $10,000,000", 5, 52, 15, Yellow},
        {MissionEnd, "Mission Time:", 5, 73, 13, Yellow, false},
        {MissionEnd, "42 days.", 5, 86, 15, Yellow},
        {MissionEnd, "(IAC) Initial Agency Capital:", 530, 25, 12, Yellow},
        {MissionEnd, "$12,345,678", 700, 25, 12, Red},
        {MissionEnd, "(Cash + Units + Stations)", 530, 38, 9, Yellow, false},
        {MissionEnd, "(1) Agency Cash:", 530, 57, 13, Yellow},
        {MissionEnd, "$12,345,678", 690, 57, 13, Lime},
        {MissionEnd, "(2) Agency Cargo Value:", 530, 96, 13, Yellow},
        {MissionEnd, "Agency Stations", 3, 130, 13, Yellow},
        {MissionEnd, "(3) Stations value:", 530, 130, 13, Yellow},
        {MissionEnd, "Agency Units", 5, 230, 13, Yellow},
        {MissionEnd, "(4) Agency Units value:", 530, 230, 13, Yellow},
        {MissionEnd, "Enemy units destroyed", 5, 340, 13, Yellow},
        {MissionEnd, "(6) Value of destroyed units", 530, 340, 13, Yellow},
        {MissionEnd, "Banks robbed:", 3, 480, 13, Yellow},
        {MissionEnd, "City at night: Karvossa art", 5, 587, 9, Blue, false},
        {MissionEnd, "SCORE = (5) $1,234,567/10.000 + (6) $120,000/100.000  +(Time Bonus:)1050 = 1174", 400,
         580, 15, Yellow, true, Place::Centred},
        // The score tables: the title over its shadow and the mission's name.
        {Scores, "Score Table", 344, 7, 19, Red},
        {Scores, "Profit in Sarvenne", 401, 36, 19, Yellow, true, Place::Centred},
        Button(Scores, "Submit Your Score to the Web", 296, 446, 200, 30, 12, Black),
        // The escort screen's heading and picture credit.
        {Escort, "Company Escort Units", 237, 2, 16, Yellow},
        {Escort, "Skyline: Karvossa art", 235, 587, 9, Navy, false},
        Button(Escort, "Repair Unit", 367, 296, 97, 25, 13, Black),
        Button(Escort, "Sell Unit", 367, 332, 97, 25, 13, Black),
        // The station screen, the station list and the station purchase.
        {Hangar, "Sarvenne", 70, 5, 15, Yellow},
        {Hangar, "Agency Embassy", 70, 23, 15, Yellow},
        {Hangar, "Station No 12", 70, 41, 12, Yellow},
        {Hangar, "Profit per day:", 10, 105, 12, Yellow},
        {Hangar, "$12,345", 150, 105, 12, Lime},
        {Hangar, "Embassy Capacity:", 10, 145, 12, Yellow},
        {Hangar, "Station Strength:", 10, 200, 12, Yellow},
        {Hangar, "Army:", 10, 220, 12, Yellow},
        {Hangar, "Legal:", 10, 280, 12, Yellow},
        Button(Hangar, "Transfer Units", 10, 320, 130, 28, 12, Black),
        Button(Hangar, "Improve Station", 146, 320, 130, 28, 12, Black),
        Button(Hangar, "Quick Help", 10, 356, 130, 28, 12, Black),
        Button(Hangar, "Close", 146, 356, 130, 28, 12, Black),
        {Hangar, "Agency Stations Worldwide", 5, 5, 15, Yellow},
        {Hangar, "Embassy", 45, 326, 12, Yellow},
        {Hangar, "Sarvenne", 130, 362, 12, Yellow},
        {Hangar, "Station Type", 5, 40, 12, Yellow},
        {Hangar, "Units in station", 445, 40, 12, Yellow},
        {Hangar, "$    110,000", 215, 352, 12, Yellow, true, Place::Left, true},
        {Hangar, "Agency Stations", 445, 378, 12, Yellow},
        {Hangar, "Establish Agency Station", 203, 8, 15, Yellow, true, Place::Centred},
        // The dialogs on the middle-toned sky: the journey, the coded message, the purchase.
        {DialogSky, "Agency station in country: Embassy", 134, 150, 11, Black, false, Place::Centred},
        {DialogSky, "Distance from Sarvenne: 1234 Miles", 134, 165, 11, Black, false, Place::Centred},
        {DialogSky, "FLIGHT TIME:  2 days 3 hours", 134, 180, 12, Black, true, Place::Centred},
        {DialogSky, "Click to cancel", 104, 235, 11, Black, false},
        {DialogSky, "Your agency has been offered a contract", 56, 35, 12, Black, false},
        {DialogSky, "by the government of Sarvenne.", 52, 139, 12, Black, false},
        {DialogSky, "You want to buy Learjet 35", 145, 113, 13, Yellow, true, Place::Centred},
        {DialogSky, "Price: $1,200,000", 145, 158, 13, Yellow, true, Place::Centred},
        // The flight and the profit.
        {Flight, "INTERCEPT!", 160, 10, 16, Red},
        {Profit, "Profit: $1,234,567", 225, 5, 16, Lime, true, Place::Centred},
    };
    // The battles' title lines; the night city of the end of mission is a battlefield too.
    for (const char* battle : {"\\SLI\\SCR\\FULL\\city4ads.JPG", "\\SLI\\SCR\\FULL\\ZEMazi.JPG",
                               "\\SLI\\SCR\\FULL\\skyADS.JPG", MissionEnd}) {
        lines.push_back({battle, "Bank robbery: Central Bank of Sarvenne", 7, 1, 11, Yellow, false});
        lines.push_back({battle, "Day 12  14:00", 473, 1, 11, Yellow, false});
    }
    // The briefings of a coup, an espionage and an elimination, in yellow on their pictures.
    for (const auto& [picture, top] : {std::pair{"coup", 90}, {"steal", 100}, {"murder", 100}}) {
        const std::string path = std::string("\\SLI\\SCR\\POR\\") + picture + ".JPG";
        lines.push_back({path, "Urban Attack - Political Elimination", 7, 12, 15, Yellow});
        lines.push_back({path, "Are you ready to eliminate", 7, 27, 15, Yellow});
        for (int k = 3; k <= 7; ++k)
            lines.push_back({path, "(Sarvenne Government won`t forget this action)", 7,
                             top + 17 + 15 * (k - 2), 13, Yellow});
    }
    // The market's grids write every cell in black, the rank in blue.
    for (const char* grid :
         {"alltank", "GUNS", "Abrams2", "avio1", "avojnik", "WMD", "techsec", "CARGOBUY"}) {
        const std::string picture = std::string("\\SLI\\SCR\\") + grid + ".BMP";
        for (int y = 20; y < 150; y += 19) {
            lines.push_back({picture, "M1A1 Abrams main battle tank", 121, y, 12, Black});
            lines.push_back({picture, "9999", 248, y, 19, Blue, true, Place::Left, true});
            lines.push_back({picture, "$4,300,000 100 kg", 305, y, 12, Black});
        }
    }
    return lines;
}

} // namespace

TEST_F(GameFolderTest, EveryLineTheScreensWriteOnTheirBackgroundsReads) {
    std::map<std::string, QImage> pictures;
    for (const Line& line : Lines()) {
        SCOPED_TRACE(line.Picture + ": \"" + line.Text + "\"");
        QImage& picture = pictures[line.Picture];
        if (picture.isNull()) picture = Load(line.Picture);
        ASSERT_FALSE(picture.isNull());
        const QRect box = LetterBox(line).intersected(picture.rect());
        ASSERT_FALSE(box.isEmpty());
        const double text = Luminance(line.Colour);
        double sum = 0;
        int readable = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const double under = Luminance(picture.pixel(x, y));
                sum += under;
                if (Contrast(text, under) >= 3.0) ++readable;
            }
        const int pixels = box.width() * box.height();
        EXPECT_GE(Contrast(text, sum / pixels), 3.0) << "against the mean of the pixels under the letters";
        EXPECT_GE(readable, pixels * 9 / 10) << "of " << pixels << " pixels";
    }
}

TEST_F(GameFolderTest, TheMenusLogoEndsAboveTheMakersLines) {
    const QImage logo = Load("\\SLI\\SCR\\LABEL\\LOGO.BMP");
    ASSERT_EQ(logo.size(), QSize(260, 90));
    const QRgb key = logo.pixel(0, logo.height() - 1);
    // The logo lies at (523, 345); the makers' first line starts at y 390.
    for (int y = 390 - 345; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x)
            ASSERT_EQ(logo.pixel(x, y), key)
                << "logo pixel (" << x << ", " << y << ") under the makers' lines";
    int drawn = 0;
    for (int y = 0; y < 390 - 345; ++y)
        for (int x = 0; x < logo.width(); ++x) drawn += logo.pixel(x, y) != key;
    EXPECT_GT(drawn, 1500) << "the logo itself is there";
}

// The score form's fields and captions keep off the office's window on the
// city: its frame, its panes and its blinds lie beside them.
TEST_F(GameFolderTest, TheScoreFormsFieldsLieOnTheCalmWall) {
    const QImage office = Load(Office);
    ASSERT_FALSE(office.isNull());
    // Where the form puts its combo of tables and its comment lines (its
    // captions read on the notice board above them), hardly a pixel stands out from the wall's tone
    // (the panels' one-pixel bevels do): no frame, skyline or lit window.
    for (const QRect field : {QRect(300, 236, 233, 21), QRect(440, 290, 100, 71)}) {
        SCOPED_TRACE(std::to_string(field.x()) + ", " + std::to_string(field.y()));
        std::vector<double> tones;
        for (int y = field.top(); y <= field.bottom(); ++y)
            for (int x = field.left(); x <= field.right(); ++x)
                tones.push_back(Luminance(office.pixel(x, y)));
        std::vector<double> sorted = tones;
        std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
        const double wall = sorted[sorted.size() / 2];
        const auto standing = std::count_if(tones.begin(), tones.end(), [&](double tone) {
            return Contrast(std::max(tone, wall), std::min(tone, wall)) > 1.5;
        });
        EXPECT_LE(standing * 20, static_cast<long>(tones.size())) << standing << " of " << tones.size();
    }
}

// The station list shares the station screen's hangar: the band of middle
// tone that the screen's four buttons lie on runs along the whole wall, so
// the list, which has no buttons there, shows no plate standing empty.
TEST_F(GameFolderTest, TheHangarsBandUnderTheStationCommandsRunsTheWholeWall) {
    const QImage hangar = Load(Hangar);
    ASSERT_FALSE(hangar.isNull());
    auto mean = [&](int left, int right) {
        double sum = 0;
        int count = 0;
        for (int y = 322; y <= 382; ++y)
            for (int x = left; x <= right; ++x, ++count) sum += Luminance(hangar.pixel(x, y));
        return sum / count;
    };
    const double underButtons = mean(10, 270), beyond = mean(300, 790);
    EXPECT_LT(Contrast(std::max(underButtons, beyond), std::min(underButtons, beyond)), 1.25)
        << "under the buttons " << underButtons << ", beyond them " << beyond;
}

// The escort screen draws its sign plate at (224, 110) and the selected
// unit's card over it at (244, 130), the info card at (320, 130): the sign's
// letters stand in the plate's band above the cards.
TEST_F(GameFolderTest, TheEscortSignStandsWhereNoCardGoes) {
    const QImage plate = Load("\\SLI\\SCR\\LABEL\\PRbox.BMP");
    ASSERT_EQ(plate.size(), QSize(120, 60));
    const QRgb ink = qRgb(50, 30, 10);
    int letters = 0, underCards = 0;
    for (int y = 0; y < plate.height(); ++y)
        for (int x = 0; x < plate.width(); ++x) {
            if ((plate.pixel(x, y) & 0xffffff) != (ink & 0xffffff)) continue;
            ++letters;
            if (y >= 130 - 110 && x >= 244 - 224) ++underCards;
        }
    EXPECT_GT(letters, 40) << "the sign is there";
    EXPECT_EQ(underCards, 0);
}
