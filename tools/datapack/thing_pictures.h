// The pictures of every type that is a machine or a thing: small arms, army
// vehicles and artillery, aircraft, the criminals' and police vehicles, weapons
// of mass destruction and documents.
#pragma once

#include <QPainter>

// Paints the whole picture, backdrop included, into a UnitPictureSize square.
void PaintThingPicture(QPainter& p, int unitNumber);
