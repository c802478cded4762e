#include "help_pages.h"

#include "core/unit_type.h"
#include "unit_pictures.h"

#include <QPainter>
#include <string>
#include <vector>

namespace {

const char* const HelpPage = R"(<!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<title>Karvossa - Help</title>
<style>
body { font-family: Arial, sans-serif; background: #1c2430; color: #e8e4d8; margin: 2em 10%; line-height: 1.45; }
h1 { color: #f0c838; } h2 { color: #f0c838; border-bottom: 1px solid #556; padding-bottom: 2px; }
a { color: #8cc8ff; } td, th { border: 1px solid #556; padding: 3px 8px; } table { border-collapse: collapse; }
</style>
</head>
<body>
<h1>Karvossa</h1>
<p>You run an agency. Pick one of thirteen characters, give yourself and your agency a name, and take on a
mission. Your agency flies cargo planes from country to country, buys goods where they are cheap and sells
them where they are dear, hires people, vehicles, aircraft and weapons, and opens stations around the world.
Customs, police, armies, criminals, air forces and enemy groups will not always let you pass.</p>
<ul>
<li><a href="#start">Starting a mission</a></li>
<li><a href="#map">The world map</a></li>
<li><a href="#travel">Travelling</a></li>
<li><a href="#market">The market</a></li>
<li><a href="#stations">Stations</a></li>
<li><a href="#escort">Your escort</a></li>
<li><a href="#cards">Unit cards</a></li>
<li><a href="#encounters">Encounters</a></li>
<li><a href="#battle">Battles</a></li>
<li><a href="#end">The end of a mission</a></li>
</ul>

<h2 id="start">Starting a mission</h2>
<p>Choose <b>New Game</b> in the main menu, then a mission from the list. The first mission is a guided
tutorial: it shows every screen step by step. Each mission tells you its goal: make a profit as soon as
possible, find and eliminate a target, or make the largest profit within a number of days. Then choose your
character and read the briefing: where you start, with how much money, which units and stations.</p>
<p>You can save a game on the world map and load it again from the main menu.</p>

<h2 id="map">The world map</h2>
<p>The map shows the world or one of its six regions. Click a region's name on the world map to see it up
close; the arrows at the edges of a region map lead to the next region, and <b>World</b> brings the whole
world back. <b>Standard</b> colours the countries by their political situation (normal, disorder, sanctions,
cold war, civil war, war), <b>Detail</b> adds the status and your standing in each country, and
<b>My Status</b> colours the countries by their attitude to your agency: State Enemy, Neutral or Ally.
Yellow squares under a country's name show its level, 1 to 5: richer countries buy and sell more and pay
better.</p>
<p>The right column shows where you are, the country's information and the commands: the market, your
station, your escort, the list of all your stations, the country actions (coup, bank robbery, espionage,
political elimination), statistics, the briefing, saving and leaving. When a country orders you out
(&quot;Leave the country immediately!&quot;), you cannot trade or act there until you travel on.</p>

<h2 id="travel">Travelling</h2>
<p>Click a country to open the journey screen: it shows the distance and the flight time. <b>TRAVEL</b> sets
off. The clock runs only when you act: a flight costs its flight time, and each half-turn of a battle five
minutes. Flights over countries in sanctions or war, or into closed airspace, may be intercepted. Your
cargo planes decide how much you can carry and how fast you fly. When a journey ends on a later day, the day
passes: prices move, the political situation changes, enemy groups move, and the daily report credits the
profit of your stations.</p>

<h2 id="market">The market</h2>
<p>Each country trades in its own goods: small arms, army equipment, aircraft, people for hire, hired
forces, weapons of mass destruction and documents. The buttons at the top choose the category; the grid shows
what is offered, at what price and in what quantity, and the lower grid shows your cargo. Select a row to see
its card and what it would fetch. Goods go into your cargo hold and count against your free cargo; units you
hire join your agency. Sell in a country that pays more than you paid: the profit shows as a pile of
banknotes. Prices change a little every day, and a country at war or under sanctions trades differently.</p>

<h2 id="stations">Stations</h2>
<p>A station is your agency's base in a country: Cell, House, Building, Complex or Base. Larger stations cost
more, hold more units and earn more every day (the profit is credited by the daily report). On the station
screen you move units between your escort and the station; a station defends itself with the units posted
there. Stations can be attacked, and a station that loses its fight is destroyed.</p>

<h2 id="escort">Your escort</h2>
<p>The units that travel with you form your escort, shown in the strip below the map. The escort screen lets
you repair damaged units and sell the ones you no longer need. Units gain experience in battle; the insignia
on a card shows their level.</p>

<h2 id="cards">Unit cards</h2>
<p><img src="unitstandard.jpg" alt="A unit card"></p>
<p>Every unit is shown as a card: its picture, its kind in the symbol at the top right, its experience
insignia, and five strength bars in the same colours everywhere: Convert (fuchsia), Legal (white), Army
(green), Urban (silver) and Air (aqua). Your cards are blue; the opponent's are red.</p>

<h2 id="encounters">Encounters</h2>
<p>Customs, police, armies, criminals, air forces and enemy groups may stop you on a flight, on landing or at
your stations. The encounter screen says who they are and what they want. Many encounters can be settled:
pay the money asked, run away or let the enemy go; otherwise you fight. An encounter has a kind of combat
(Convert, Legal, Army, Urban or Air) and only units strong in that kind help. The way you answer changes
your standing in the country.</p>

<h2 id="battle">Battles</h2>
<p>The battle field has two halves of three by three fields: yours on the left, the computer's on the right.
First deploy your units from the strip at the bottom onto your fields, then fight: in each turn select one of
your units and the enemy unit it attacks. Damage depends on strength, experience and luck; a unit whose
strength runs out is destroyed, and a unit can break through when the way is open. Win by destroying the
enemy's units; lose and you may lose units, cargo, money or the mission itself.</p>

<h2 id="end">The end of a mission</h2>
<p>A mission is won when its goal is reached and lost when its deadline passes, when your own character is
destroyed or when your last cargo plane is lost. The statistics screen then computes your profit and score;
a victory enters the mission's score table, which you can see from the main menu.</p>
</body>
</html>
)";

const char* const SubmitPage = R"(<!DOCTYPE html>
<html>
<head><meta charset="utf-8"><title>Karvossa - Scores</title></head>
<body style="font-family: Arial, sans-serif; background: #1c2430; color: #e8e4d8; margin: 2em 10%;">
<h1 style="color: #f0c838;">Your scores</h1>
<p>Every mission you win enters its score table in the game folder. Open <b>Score Tables</b> in the main menu
to see them; from there the tables can be sent by mail.</p>
</body>
</html>
)";

QFont Font(int pixels, bool bold) {
    QFont font("Liberation Sans");
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// A quick-help picture: a sketch of the screen with numbered notes. Drawn in
// flat colours without smoothing, so it fits a GIF palette.
QImage QuickHelp(const QString& title, const std::vector<QRect>& areas, const std::vector<QString>& notes,
                 QColor accent, const QImage& screen = QImage()) {
    QImage image(700, 525, QImage::Format_RGB32);
    image.fill(QColor(28, 36, 48));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(Font(22, true));
    p.setPen(accent);
    p.drawText(QRect(16, 10, 560, 30), Qt::AlignLeft | Qt::AlignVCenter, title);
    // The screen, at half size.
    p.setPen(QColor(120, 130, 150));
    p.setBrush(QColor(60, 70, 90));
    p.drawRect(16, 50, 400, 300);
    // A picture of the screen itself, in flat colours.
    if (!screen.isNull()) p.drawImage(16 + 4, 50 + 4, screen);
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const QRect area = areas[i].translated(16, 50);
        p.setPen(accent);
        if (screen.isNull())
            p.setBrush(QColor(80, 95, 120));
        else
            p.setBrush(Qt::NoBrush);
        p.drawRect(area);
        p.setFont(Font(16, true));
        p.drawText(area, Qt::AlignCenter, QString::number(i + 1));
    }
    p.setFont(Font(14, false));
    for (std::size_t i = 0; i < notes.size(); ++i) {
        p.setPen(accent);
        p.drawText(QRect(430, 56 + int(i) * 62, 24, 20), Qt::AlignLeft, QString::number(i + 1) + ".");
        p.setPen(QColor(230, 228, 216));
        p.drawText(QRect(452, 56 + int(i) * 62, 240, 60), Qt::AlignLeft | Qt::TextWordWrap, notes[i]);
    }
    p.setPen(QColor(230, 228, 216));
    p.drawText(QRect(16, 370, 660, 140), Qt::AlignLeft | Qt::TextWordWrap,
               "Click anywhere to close this help. MORE HELP opens the full help page.");
    return image;
}

// A unit card as the game draws it, twice its size, with notes on its parts.
// Sketches of the screens for the quick help, 392 x 292, flat colours only.
QImage Sketch() {
    QImage image(392, 292, QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    return image;
}

void SketchCard(QPainter& p, int x, int y, bool ours) {
    p.fillRect(x, y, 34, 46, ours ? QColor(20, 40, 140) : QColor(150, 20, 20));
    p.fillRect(x + 4, y + 4, 26, 24, QColor(90, 110, 140));
    p.fillRect(x + 20, y + 2, 12, 8, QColor(240, 240, 240));
    const QColor bars[] = {QColor(255, 0, 255), Qt::white, QColor(0, 128, 0), QColor(192, 192, 192),
                           QColor(0, 255, 255)};
    for (int i = 0; i < 5; ++i) p.fillRect(x + 4, y + 31 + i * 3, 8 + (i * 7) % 20, 2, bars[i]);
}

QImage BattleSketch() {
    QImage image = Sketch();
    QPainter p(&image);
    p.fillRect(6, 36, 380, 188, QColor(96, 112, 80));
    for (int half = 0; half < 2; ++half)
        for (int depth = 0; depth < 3; ++depth)
            for (int lane = 0; lane < 3; ++lane) {
                const int x = half == 0 ? 14 + (2 - depth) * 58 : 214 + depth * 58, y = 44 + lane * 58;
                p.setPen(QColor(60, 70, 50));
                p.setBrush(Qt::NoBrush);
                p.drawRect(x, y, 54, 54);
                if ((depth + lane + half) % 2 == 0) SketchCard(p, x + 10, y + 4, half == 0);
            }
    for (int k = 0; k < 8; ++k) SketchCard(p, 14 + k * 46, 240, true);
    return image;
}

QImage MarketSketch() {
    QImage image = Sketch();
    QPainter p(&image);
    for (int k = 0; k < 7; ++k) p.fillRect(6 + k * 55, 6, 50, 16, QColor(192, 192, 192));
    for (int grid = 0; grid < 2; ++grid) {
        const int top = grid == 0 ? 32 : 172, rows = grid == 0 ? 10 : 8;
        for (int r = 0; r < rows; ++r)
            p.fillRect(6, top + r * 13, 276, 12,
                       r == 0  ? QColor(0, 0, 128)
                       : r % 2 ? QColor(230, 230, 230)
                               : QColor(200, 200, 210));
    }
    p.fillRect(292, 32, 98, 100, QColor(20, 40, 140));
    SketchCard(p, 324, 50, true);
    return image;
}

QImage StationSketch() {
    QImage image = Sketch();
    QPainter p(&image);
    p.fillRect(6, 6, 130, 206, QColor(60, 70, 90));
    for (int column = 0; column < 2; ++column)
        for (int row = 0; row < 4; ++row) {
            SketchCard(p, 152 + column * 56, 8 + row * 52, true);
            if (row < 3) SketchCard(p, 280 + column * 56, 8 + row * 52, true);
        }
    return image;
}

QImage StatisticsSketch() {
    QImage image = Sketch();
    QPainter p(&image);
    p.fillRect(6, 6, 380, 56, QColor(20, 60, 30));
    for (int k = 0; k < 12; ++k) p.fillRect(10 + k * 30, 76, 25, 25, QColor(20, 20, 20));
    for (int k = 0; k < 24; ++k)
        p.fillRect(10 + (k % 12) * 30, 180 + (k / 12) * 30, 25, 25, QColor(60, 20, 20));
    return image;
}

// The tutorial's combat unit page draws the card at (10, 100) on its 339 x 236
// window, between its text and the "Click to continue" line at y 220.
QImage UnitCardPicture() {
    QImage image(310, 114, QImage::Format_RGB32);
    image.fill(QColor(28, 36, 48));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    int tank = 1;
    for (int number = UnitCatalogue[0].Number; number >= 1; --number)
        if (UnitCatalogue[number].Category == 2 && UnitCatalogue[number].Subcategory == 6) tank = number;
    p.fillRect(12, 10, 104, 100, QColor(0, 0, 0));
    p.fillRect(8, 6, 104, 100, QColor(20, 40, 140));
    p.drawImage(QRect(14, 12, 76, 76), DrawUnitPicture(tank));
    p.fillRect(70, 8, 40, 26, QColor(240, 240, 240));
    p.setPen(QPen(QColor(20, 40, 110), 2));
    p.drawRoundedRect(77, 14, 26, 12, 5, 5);
    const QColor bars[] = {QColor(255, 0, 255), Qt::white, QColor(0, 128, 0), QColor(192, 192, 192),
                           QColor(0, 255, 255)};
    for (int i = 0; i < 5; ++i) p.fillRect(14, 91 + i * 3, 24 + (i * 37) % 70, 2, bars[i]);
    p.setFont(Font(12, true));
    p.setPen(QColor(240, 200, 60));
    p.drawText(QRect(124, 10, 182, 20), Qt::AlignLeft, "kind of unit");
    p.drawText(QRect(124, 40, 182, 20), Qt::AlignLeft, "the unit's picture");
    p.drawText(QRect(124, 72, 182, 36), Qt::AlignLeft | Qt::TextWordWrap,
               "strengths: Convert, Legal, Army, Urban, Air");
    return image;
}

} // namespace

void WriteHelpPages(FolderWriter& folder) {
    folder.Text("\\help\\help.htm", HelpPage);
    folder.Text("\\help\\submit.htm", SubmitPage);
    folder.Picture("\\HELP\\unitstandard.jpg", UnitCardPicture());
    const QColor navy(120, 170, 255), yellow(250, 210, 60);
    folder.Picture("\\HELP\\QHELPmap.gif",
                   QuickHelp("The world map",
                             {{4, 4, 290, 270}, {306, 60, 88, 90}, {306, 160, 88, 90}, {4, 280, 290, 16}},
                             {"Click a country to travel there; click a region's name to see it up close.",
                              "Where you are and the country's information.",
                              "Commands: market, station, escort, country actions, save.",
                              "Your escort: the units that travel with you."},
                             navy,
                             folder.Written("\\SLI\\SCR\\K10.BMP")
                                 .scaled(290, 267, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    folder.Picture("\\HELP\\QHELPcom.gif",
                   QuickHelp("The battle", {{10, 40, 180, 180}, {210, 40, 180, 180}, {10, 240, 380, 50}},
                             {"Your fields: deploy your units here, then select one to attack.",
                              "The enemy's fields: click the unit your selected unit attacks.",
                              "Units waiting to be deployed."},
                             yellow, BattleSketch()));
    folder.Picture("\\HELP\\QHELPbuy.gif",
                   QuickHelp("The market",
                             {{4, 4, 390, 20}, {4, 30, 280, 130}, {290, 30, 104, 130}, {4, 170, 280, 110}},
                             {"Categories of goods.", "What the country offers: price and quantity.",
                              "The selected item's card and what it would fetch.",
                              "Your cargo: select a row to sell it."},
                             navy, MarketSketch()));
    folder.Picture(
        "\\HELP\\QHELPstats.gif",
        QuickHelp("Statistics", {{4, 4, 390, 60}, {4, 70, 390, 100}, {4, 176, 390, 110}},
                  {"The goal of the mission and your money.", "Your stations and units and their worth.",
                   "Destroyed enemy units and robbed banks: your score."},
                  yellow, StatisticsSketch()));
    folder.Picture("\\HELP\\QHELPbase.gif",
                   QuickHelp("Your station", {{4, 4, 136, 210}, {146, 4, 120, 210}, {272, 4, 120, 210}},
                             {"The station: its type, country and daily profit.",
                              "Units posted at the station.", "Your escort: select units and move them."},
                             yellow, StationSketch()));
}
