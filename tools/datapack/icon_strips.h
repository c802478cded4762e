// The small shared pictures cut from strips at start: unit-card symbols,
// explosions, rank insignia, region arrows and station icons.
#pragma once

#include <QImage>

QImage DrawSymbolStrip();
QImage DrawExplosionStrip();
QImage DrawRankStrip();
QImage DrawArrowStrip();
// cellSize 15 or 12; the background is magenta, the strips' transparent colour.
QImage DrawStationStrip(int cellSize);
