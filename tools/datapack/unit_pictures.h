// The picture of every catalogue type: a silhouette of what the unit is (by
// subcategory), a colour and markings that tell the types of one subcategory
// apart; portraits for the characters; the blank picture.
#pragma once

#include <QImage>

// Reads the type from UnitCatalogue.
QImage DrawUnitPicture(int unitNumber);
QImage DrawBlankPicture();
