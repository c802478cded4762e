/*
 * Holds the wording of the player's help as constants built into the program: two complete HTML
 * pages and a table of short texts for five quick-help pictures. WriteHelpPages copies the pages
 * to the help folder as they stand, with nothing filled in. QuickHelpTexts builds the table on its
 * first call, and QuickHelpText searches that same table for one picture by its path. Both return
 * references into one shared, unchanging table, so callers own and free nothing. The pages and the
 * table state some of the same game rules, so a changed rule must be reworded in each place.
 */
#include "help_texts.h"

#include <stdexcept>
#include <string>

// The raw string keeps quotes, backslashes and line breaks as typed, so the HTML needs no
// escaping. It ends at the first closing bracket directly followed by a double quote; text with
// that pair in it would need a longer delimiter. The contents list works by matching names: the
// link #market finds the heading whose id is market, so rename both together. The card picture has
// a bare file name, which a browser looks for beside the page, in the help folder. The include
// above must stay: without an earlier extern declaration this const would be private to its file.
const std::string_view HelpPageText = R"(<!DOCTYPE html>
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
<p>Choose <b>New Game</b> in the main menu, then a mission from the list; beside the list you see its goal,
its time, the cash and the units and stations you start with. The first mission is a guided tutorial: step
by step it shows the briefing, the world map and a region map, the market, your station and a battle. Each
mission's goal is to make a given profit as soon as possible, to find and destroy a target, or to make the
largest profit you can within a number of days. Then choose your character, give yourself and your agency a
name, and read the briefing: the goal and its time, instructions and tips, and your units and stations.</p>
<p>You can save a game on the world map and load it again from the main menu.</p>

<h2 id="map">The world map</h2>
<p>The map shows the world or one of its six regions. Click a region's name on the world map to see it up
close; the arrows at the edges of a region map lead to the neighbouring regions, and <b>World</b> brings the
whole world back. <b>Standard</b> colours the countries by their political situation (normal, disorder,
sanctions, cold war, civil war, war) and shows each country's flag on a region map. On a region map
<b>Detail</b> shows each country's status and your standing there in place of its flag; on the world map
Detail and Standard look the same. <b>My Status</b> colours the countries by their attitude to your agency: State Enemy, Neutral or Ally.
On a region map the small squares under a country's name show its level, 1 (poor) to 5 (wealthy): richer
markets offer more goods and deal in higher-ranked items.</p>
<p>The right column shows where you are, the country's information and the commands: the market, your
station, your escort, the list of all your stations, the country actions (coup, bank robbery, espionage,
political elimination), statistics, the briefing, saving and the way back to the main menu. When a
country orders you out
(&quot;Leave the country immediately!&quot;), you cannot trade or act there until you travel on.</p>

<h2 id="travel">Travelling</h2>
<p>Click a country to open the journey screen: it shows the distance and the flight time. <b>TRAVEL</b> sets
off. The clock runs only when you act: a flight costs its flight time, and each half-turn of a battle five
minutes. A flight may be intercepted in the air, by a chance that depends on your standing in the country
you fly to and on its political situation. On landing customs, the police, criminals, the army of a country
that counts you its enemy, or a weapons check when you carry weapons of mass destruction may be waiting. Your cargo planes
decide how much you can carry and how fast you fly. When a journey ends on a later day, the day
passes: prices move, the political situation may change, enemy groups move, and the daily report credits the
profit of your stations.</p>

<h2 id="market">The market</h2>
<p>Each country trades in its own goods: small arms, army equipment, aircraft, people for hire, hired
forces, weapons of mass destruction and documents. The buttons at the top choose the category; the grid shows
what is offered, at what price and in what quantity, and the lower grid shows your cargo. Select a row to see
its card, with five rows for its Army, Urban, Air, Legal and Convert strengths; while <b>BUY</b> is enabled for
it, you also see what it would fetch in the countries where you have stations. Goods go into your cargo hold and count against your free cargo; units you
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
<p>Every unit is shown as a card: its picture, the symbol of its kind at the top right, under the symbol
the insignia of its experience level, and under the picture its strength boxes, each a figure in the colour
of its kind of combat: Army (green), Urban (silver) and Air (aqua) for most units, Legal (white) alone for a
lawyer, Convert (fuchsia) alone for the other civilians, such as secretaries and escorts, and Air (aqua)
alone for a cargo plane, which also shows its speed. On some screens the unit's name and kind stand under
the card. Your cards are blue; the opponent's are red and face the other way.</p>
<p>On the battle field a card has one box: the unit's strength in the battle's kind of combat (in fuchsia
for a unit that can convert), with a row of as many pips beside it.</p>

<h2 id="encounters">Encounters</h2>
<p>Customs, police, armies, criminals, air forces and enemy groups may stop you on a flight, on landing or at
your stations. The encounter screen says who they are and what they want. Many encounters can be settled:
pay the money asked, run away or let the enemy go; otherwise you fight. Running away from the army, the
police or a weapons check means leaving the country at once; running from an interception turns your flight
back. An encounter has a kind of combat (Legal, Army, Urban or Air). Your units with strength in that kind
can fight; in Legal and Urban battles so can your units with Convert strength, and in Air battles only your
aircraft. A successful bank robbery, espionage or political elimination costs you much of your standing in
the country; a successful coup raises it as much.</p>

<h2 id="battle">Battles</h2>
<p>The battle field has two halves of three by three fields: yours on the left (blue), the opponent's on the
right (red). Behind each half stands its side's headquarters: yours is your own character (in an air battle
your largest cargo plane, at a station the station itself). First drag your units from the strip at the
bottom onto the blue fields and click <b>Finish Deploy</b>.</p>
<p>Each click on <b>FIGHT</b> plays one turn: both sides move once, lane by lane. You do not pick targets:
in every lane the front unit moves one field toward the enemy by itself and attacks the unit in its way;
the units behind it wait. Between turns you may drag your units to other blue fields or swap them. Damage
depends on strength, experience and luck: a unit that loses all its strength is pushed back or destroyed,
and a destroyed unit of yours is lost to your agency. Secretaries never attack; instead they may win the unit in their way over to
your side.</p>
<p>A unit that gets past the last enemy field strikes the enemy headquarters, and strikes again every turn
while it stands there. A battle is won when the enemy headquarters falls to 0 and lost when yours does; when
you are attacked by anyone but an enemy group, one breakthrough of yours drives the attacker off. A battle
lasts at most 10 turns: as the attacker you must bring the enemy headquarters down within them, as the
defender you must hold out. When the ten turns are over and your headquarters still stands, the battle ends
with no winner. When your escort loses a battle the mission is lost (not in the tutorial); a station that loses its battle is
destroyed. Units that no longer fit your cargo or your station after a battle are sold.</p>

<h2 id="end">The end of a mission</h2>
<p>A mission is won when its goal is reached. It is lost when its deadline passes, when your escort loses a
battle (except in the tutorial), when your own character is destroyed or when your last cargo plane is lost. A mission to make the
largest profit within a number of days ends when its days are over; a quick-profit mission has no
deadline. The statistics screen then computes your profit and score: a ten-thousandth of your profit and a
hundred-thousandth of the worth of the enemy units destroyed, and after a victory a time bonus for each hour
left before the deadline, or in a quick-profit mission a time penalty for each hour played. After a victory
the score enters the mission's score table when it beats one of the ten scores there; you can see the tables
from the main menu.</p>
</body>
</html>
)";

// Stands on its own, with inline styles, because it shares no style sheet with the help page; its
// background, text and heading colours repeat the values used there, so change them in both. The
// text is fixed and holds no scores itself: it only sends the player to the main menu. Its figure
// of ten scores for a table also appears in the help page's last section and has to agree with it.
const std::string_view SubmitPageText = R"(<!DOCTYPE html>
<html>
<head><meta charset="utf-8"><title>Karvossa - Scores</title></head>
<body style="font-family: Arial, sans-serif; background: #1c2430; color: #e8e4d8; margin: 2em 10%;">
<h1 style="color: #f0c838;">Your scores</h1>
<p>The score of a mission you win enters the mission's score table in the game folder when it beats one of
the ten scores there. Open <b>Score Tables</b> in the main menu
to see them; from there the tables can be sent by mail.</p>
</body>
</html>
)";

// Returns the whole table for callers that go through all the pictures, in the order written here.
// The table is a static inside the function, so it is built once, at the first call, even if
// several threads arrive together, and it is ready for code that runs during another file's static
// initialisation. Each entry gives a picture's path, its title, a list of short captions and a
// closing text. The number of captions varies, four for the world map and three for the battle, so
// loop over the list's own size.
const std::vector<QuickHelpWords>& QuickHelpTexts() {
    // Paths need doubled backslashes here, as these are ordinary literals, unlike the raw strings
    // above. Neighbouring literals with no comma between them are joined without a space, which is
    // why the pieces of the battle text end in a blank; a comma forgotten between two captions
    // would quietly merge them into one. The score rule must agree with the help page: a profit of
    // 500,000 gives 50 points and destroyed units worth 2,000,000 give 20, so 70 before any time
    // bonus or penalty. The limit of 10 battle turns is also stated in both.
    static const std::vector<QuickHelpWords> texts = {
        {"\\HELP\\QHELPmap.gif",
         "The world map",
         {"Click a country to travel there; click a region's name to see it up close.",
          "Where you are and the country's information.",
          "Commands: market, station, escort, country actions, save.",
          "Your escort: the units that travel with you."},
         ""},
        {"\\HELP\\QHELPcom.gif",
         "The battle",
         {"Your fields (blue): drag your units here from the strip, then click Finish Deploy.",
          "The enemy's fields (red). Its headquarters stands behind them.",
          "Your units waiting to be deployed."},
         "Each click on FIGHT plays one turn. You do not pick targets: in every lane the front unit moves "
         "one "
         "field toward the enemy and attacks by itself. Between turns you may move your units between blue "
         "fields. A unit that breaks through strikes the enemy headquarters; the battle is won when it falls "
         "to 0 and lost when yours does. A battle lasts at most 10 turns."},
        {"\\HELP\\QHELPbuy.gif",
         "The market",
         {"Categories of goods.", "What the country offers: price and quantity.",
          "The selected item's card; while BUY is enabled, also what it would fetch where you have stations.",
          "Your cargo: select a row to sell it."},
         ""},
        {"\\HELP\\QHELPstats.gif",
         "Statistics",
         {"The goal of the mission and your money.", "Your stations and units and their worth.",
          "Enemy units destroyed and banks robbed."},
         "The score: your profit / 10,000 plus the worth of the enemy units destroyed / 100,000. After a "
         "victory a time bonus is added for each hour left before the deadline, or in a quick-profit mission "
         "a time penalty taken for each hour played."},
        {"\\HELP\\QHELPbase.gif",
         "Your station",
         {"The station: its type, country and daily profit.", "Units posted at the station.",
          "Your escort: select units and move them."},
         ""},
    };
    // Handing out a reference is sound because the static outlives the call. Being const, the
    // table never grows or moves its elements, so references to single entries stay valid as well
    // until the program's statics are destroyed at exit.
    return texts;
}

// Finds the texts for one picture by comparing its full path with each entry in turn; with five
// entries a plain scan is enough. The match is exact, including upper and lower case and the
// leading backslash: \HELP\QHELPbuy.gif is found at the third entry and gives the market texts,
// while QHELPbuy.gif alone, or the same path in small letters, ends in the exception. The result
// refers to the shared table, not to the argument, so the caller's name may go away afterwards.
const QuickHelpWords& QuickHelpText(std::string_view file) {
    // The loop variable has to be a reference: the function returns the entry itself, and a copy
    // made for the loop would be gone by the time the caller used it. The first match wins, so a
    // second entry with the same path would never be reached.
    for (const QuickHelpWords& words : QuickHelpTexts())
        if (words.File == file) return words;
    // An unknown name, an empty one included, stops here instead of giving blank texts, and the
    // message repeats the name asked for. The view is turned into a string first because a literal
    // and a string_view cannot be joined with plus. This is a std::logic_error by descent, so a
    // handler for std::runtime_error alone does not catch it.
    throw std::invalid_argument("no quick help named " + std::string(file));
}
