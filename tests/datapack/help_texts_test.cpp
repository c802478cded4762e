// The help tells the game the player plays: the help page and the quick-help
// notes against the rules of the battle, and every note inside its box.
#include "campaign/unit_card_rules.h"
#include "combat/deploy_list.h"
#include "core/combat_setup.h"
#include "game_folder_fixture.h"
#include "help_texts.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QString>
#include <fstream>
#include <iterator>
#include <memory>

namespace {

QString Text(std::string_view words) {
    return QString::fromUtf8(words.data(), qsizetype(words.size()));
}

bool Says(std::string_view text, std::string_view words) {
    return text.find(words) != std::string_view::npos;
}

// The page's words with every run of blanks and line breaks as one blank, so
// that a phrase may be looked for across the page's lines.
std::string Flat(std::string_view text) {
    std::string flat;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\n';
        if (blank && (flat.empty() || flat.back() == ' ')) continue;
        flat += blank ? ' ' : c;
    }
    return flat;
}

// The words for a strength on the help page: its name and the colour its boxes are filled in.
struct StrengthWords {
    u8 Category;
    const char* Words;
    Colour Fill;
};
constexpr StrengthWords StrengthNames[] = {{StrengthConvert, "Convert (fuchsia)", RGB(255, 0, 255)},
                                           {StrengthLegal, "Legal (white)", RGB(255, 255, 255)},
                                           {StrengthArmy, "Army (green)", RGB(0, 128, 0)},
                                           {StrengthUrban, "Urban (silver)", RGB(192, 192, 192)},
                                           {StrengthAir, "Air (aqua)", RGB(0, 255, 255)}};

std::string WordsFor(u8 category) {
    for (const StrengthWords& s : StrengthNames)
        if (s.Category == category) return s.Words;
    return "?";
}

// "A", "A and B", "A, B and C"; a single box is shown "alone".
std::string BoxList(const std::vector<CardStrengthBox>& boxes) {
    std::string list;
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        if (k > 0) list += k + 1 == boxes.size() ? " and " : ", ";
        list += WordsFor(boxes[k].Category);
    }
    return boxes.size() == 1 ? list + " alone" : list;
}

} // namespace

TEST_F(GameFolderTest, TheHelpPageTellsTheBattleOfThisGame) {
    std::ifstream file(Resolved("\\help\\help.htm"));
    const std::string page((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_EQ(page, HelpPageText) << "the game folder holds the page as written";
    // FIGHT plays the turn, the units act by themselves, the headquarters decides.
    for (const char* told : {"<b>FIGHT</b>", "Finish Deploy", "headquarters", "by itself", "10 turns"})
        EXPECT_TRUE(Says(page, told)) << told;
    for (const char* untrue : {"select one of", "the enemy unit it attacks", "destroying the enemy's units",
                               "changes your standing", "Yellow squares", "Flights over countries"})
        EXPECT_FALSE(Says(page, untrue)) << untrue;
}

TEST_F(GameFolderTest, TheBattlesQuickHelpTellsTheBattleOfThisGame) {
    const QuickHelpWords& battle = QuickHelpText("\\HELP\\QHELPcom.gif");
    for (std::string_view note : battle.Notes) {
        EXPECT_FALSE(Says(note, "to attack")) << note;
        EXPECT_FALSE(Says(note, "click the unit")) << note;
    }
    for (const char* told : {"FIGHT", "headquarters", "by itself", "10 turns"})
        EXPECT_TRUE(Says(battle.Summary, told)) << told;
}

TEST_F(GameFolderTest, EveryQuickHelpNoteFitsItsBox) {
    // Fonts need the application, as the generator has one.
    int argc = 1;
    char name[] = "datapack_tests";
    char* argv[] = {name, nullptr};
    std::unique_ptr<QGuiApplication> application;
    if (!QGuiApplication::instance()) application = std::make_unique<QGuiApplication>(argc, argv);
    QFont font("Liberation Sans");
    font.setPixelSize(QuickHelpNotePixels);
    const QFontMetrics metrics(font);
    for (const QuickHelpWords& words : QuickHelpTexts()) {
        for (std::string_view note : words.Notes) {
            const QRect box = metrics.boundingRect(QRect(0, 0, QuickHelpNoteWidth, 1000),
                                                   Qt::AlignLeft | Qt::TextWordWrap, Text(note));
            EXPECT_LE(box.height(), QuickHelpNoteHeight) << words.File << ": " << note;
        }
        // The summary leaves room for the closing line under it.
        const QRect below = metrics.boundingRect(QRect(0, 0, QuickHelpSummaryWidth, 1000),
                                                 Qt::AlignLeft | Qt::TextWordWrap, Text(words.Summary));
        EXPECT_LE(below.height() + 3 * metrics.lineSpacing(), QuickHelpSummaryHeight) << words.File;
    }
}

// The help names the boxes the card rules draw, in the colours the cards fill them with.
TEST_F(GameFolderTest, TheHelpDescribesTheUnitCardsTheGameDraws) {
    const std::string page = Flat(HelpPageText);
    for (const StrengthWords& s : StrengthNames)
        EXPECT_EQ(StrengthCategory(s.Category).Fill, s.Fill) << s.Words;
    struct Card {
        u8 Category, Subcategory;
        const char* Who;
    };
    const Card cards[] = {
        {2, 6, "most units"},          {5, 5, "most units"},          {4, 3, "a lawyer"},
        {4, 1, "the other civilians"}, {4, 2, "the other civilians"}, {3, 2, "a cargo plane"}};
    for (const Card& card : cards) {
        UnitType type;
        type.Category = card.Category;
        type.Subcategory = card.Subcategory;
        const std::string told = BoxList(CardStrengthBoxes(type)) + " for " + card.Who;
        EXPECT_TRUE(Says(page, told)) << told;
    }
    EXPECT_TRUE(Says(page, "insignia of its experience level"));
    EXPECT_TRUE(Says(page, "On the battle field a card has one box"));
    EXPECT_FALSE(Says(page, "five strength bars"));
    EXPECT_FALSE(Says(page, "in the same colours everywhere"));
    // Only the market's item card has a row for every strength.
    EXPECT_TRUE(Says(page, "its card, with five rows for its Army, Urban, Air, Legal and Convert strengths"));
}

// In Legal and Urban battles a unit that can only convert may fight too.
TEST_F(GameFolderTest, TheHelpLetsTheUnitsFightThatTheBattleLists) {
    u16 secretary = 0;
    for (u16 number = 1; number <= UnitCatalogue[0].Number && secretary == 0; ++number) {
        const Strengths& s = UnitCatalogue[number].Strength;
        if (s[StrengthConvert] > 0 && s[StrengthLegal] == 0 && s[StrengthArmy] == 0 &&
            s[StrengthUrban] == 0 && s[StrengthAir] == 0)
            secretary = number;
    }
    ASSERT_NE(secretary, 0) << "the catalogue has a unit that only converts";
    const AgencyUnit keptUnit = AgencyUnits[1];
    const CombatSetupRecord keptSetup = CombatSetup;
    AgencyUnits[1] = AgencyUnit{};
    AgencyUnits[1].TypeNumber = secretary;
    CombatSetup.StationBattle = 0;
    const std::pair<u8, const char*> kinds[] = {{2, "Legal"}, {3, "Army"}, {4, "Urban"}, {5, "Air"}};
    std::string where;
    for (const auto& [category, name] : kinds) {
        CombatSetup.CombatCategory = category;
        if (IsDeployable(1)) where += std::string(where.empty() ? "" : " and ") + name;
    }
    AgencyUnits[1] = keptUnit;
    CombatSetup = keptSetup;
    const std::string told = "in " + where + " battles so can your units with Convert strength";
    EXPECT_TRUE(Says(Flat(HelpPageText), told)) << told;
    EXPECT_FALSE(Says(Flat(HelpPageText), "only your units with strength in that kind can fight"));
}

// What the help says of the map, travel, the tutorial and the score holds for this game.
TEST_F(GameFolderTest, TheHelpPageSaysOnlyWhatTheGameDoes) {
    const std::string page = Flat(HelpPageText);
    for (const char* untrue :
         {"shows every screen step by step", "<b>Detail</b> adds the status",
          "or into closed airspace, may be intercepted", "set up stations, rob a bank",
          "find and rescue someone", "overthrow a government", "read the briefing: where you start",
          "the political situation changes", "When your escort loses a battle the mission is lost;",
          "A victory enters the mission's score table", "turns the country against you"})
        EXPECT_FALSE(Says(page, untrue)) << untrue;
    for (const char* told :
         {"the briefing, the world map and a region map, the market, your station and a battle",
          "on the world map Detail and Standard look the same",
          "by a chance that depends on your standing in the country you fly to",
          "while <b>BUY</b> is enabled", "(not in the tutorial)", "(except in the tutorial)",
          "a time bonus for each hour left before the deadline", "a time penalty for each hour played",
          "when it beats one of the ten scores there"})
        EXPECT_TRUE(Says(page, told)) << told;
    EXPECT_FALSE(Says(Flat(SubmitPageText), "Every mission you win enters its score table"));
    EXPECT_TRUE(Says(Flat(SubmitPageText), "when it beats one of the ten scores there"));
}

TEST_F(GameFolderTest, TheMarketAndStatisticsQuickHelpTellWhatTheScreensShow) {
    const QuickHelpWords& market = QuickHelpText("\\HELP\\QHELPbuy.gif");
    ASSERT_EQ(market.Notes.size(), 4u);
    EXPECT_TRUE(Says(market.Notes[2], "while BUY is enabled")) << market.Notes[2];
    const QuickHelpWords& statistics = QuickHelpText("\\HELP\\QHELPstats.gif");
    for (const char* told : {"profit", "enemy units destroyed", "time bonus", "time penalty"})
        EXPECT_TRUE(Says(statistics.Summary, told)) << told;
}
