// The pictures of every type that shows a person: the characters, hired forces,
// civilians, police, soldiers, criminals and officials.
#pragma once

#include <QPainter>

// Whether the catalogue type's picture shows a person (read from UnitCatalogue).
bool IsPersonPicture(int unitNumber);
// Paints the whole picture, backdrop included, into a UnitPictureSize square.
void PaintPersonPicture(QPainter& p, int unitNumber);
