// The screens the help's pictures show, each opened by the game's own windows
// in the game folder with a sample mission under way (a BenchSession, set up
// further by PrepareSampleMission), and the parts of each that the notes name,
// taken from the windows' controls and the places their screens draw at.
#pragma once

#include "platform/control.h"

#include <QImage>
#include <QRect>
#include <string>
#include <vector>

struct ScreenShot {
    QImage Screen;            // the stage as the player sees it, 800 x 600
    std::vector<QRect> Parts; // on the stage: the part note k explains is Parts[k - 1]
};

// A control's place on the stage, wherever its window or panel stands.
QRect OnStage(const Control& control);

// Cargo bought, enemies destroyed, a bank robbed, experience won: what makes
// every screen of the help show something.
void PrepareSampleMission();

// The screen of a quick-help picture, named by its file ("\HELP\QHELPbuy.gif").
ScreenShot ShootQuickHelpScreen(const std::string& file);

// The card of the escort's tank as the screens draw it outside
// a battle: 74 x 104, its see-through corners in the card's key colour.
QImage ShootUnitCard();
// The card's key colour and the places of its parts on the card.
QRgb UnitCardKey();
struct CardPart {
    const char* Words;
    QRect Place;
};
std::vector<CardPart> UnitCardParts();
