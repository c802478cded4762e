// A quick-help picture: the screen as the game draws it, at half size, with a
// numbered marker on each part a note explains and the notes beside it.
#pragma once

#include "help_texts.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <string_view>
#include <vector>

// Where the screen stands on the 700 x 525 picture.
constexpr int QuickHelpScreenLeft = 16, QuickHelpScreenTop = 50;
constexpr int QuickHelpScreenWidth = 400, QuickHelpScreenHeight = 300;
// The dark ground of the picture and of the markers' numbers, and the notes' colour.
inline const QColor QuickHelpGround(28, 36, 48), QuickHelpNoteColour(230, 228, 216);

// The page's own colour, for its title, markers and note numbers: light blue
// on the pages the quick help shows on navy, yellow on the yellow ones.
QColor QuickHelpAccent(std::string_view file);

// The 800 x 600 screen at half size, each pixel the mean of its four.
QImage ReducedScreen(const QImage& screen);
// A part of the screen (in the stage's pixels) on the picture.
QRect ScreenAreaOnPicture(const QRect& area);
// The square that holds a part's number, inside the part's top left corner;
// and the frame drawn round the part (its outer edge and width).
QRect MarkerBadge(const QRect& area);
constexpr int MarkerFrameWidth = 3;

// The picture of one screen: title, the reduced screen, marker k on areas[k-1]
// for note k, the notes beside, the summary under; in at most 256 colours.
// Throws when the notes and the areas do not pair up.
QImage DrawQuickHelpPicture(const QuickHelpWords& words, QColor accent, const QImage& screen,
                            const std::vector<QRect>& areas);
