// The help tells the game the player plays: the help page and the quick-help
// notes against the rules of the battle, and every note inside its box.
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
