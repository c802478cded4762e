// The painters of each kind of machine or thing, each into a UnitPictureSize
// square with its backdrop already laid: what the type is, read from its
// subcategory and name, and the dice that vary the types of one subcategory.
#pragma once

#include "thing_paint.h"

#include <QPainter>
#include <string>

struct Thing {
    int number = 0;
    int category = 0;
    int subcategory = 0;
    int tier = 0;
    int origin = 0;
    std::string name;
    int index = 0; // among the types of its subcategory, in number order
    int rank = 0;  // among the types of its category
};

// How a type stands apart from the others of its category: a colour of the
// painter's palette, a way of turning the thing (facing or heading) and a
// shade, changing in that order from type to type.
struct Variant {
    int colour;
    int turn;
    int shade; // added to the paint's value
};
Variant VariantOf(const Thing& thing, int colours, int turns = 2);
// Mirrors the picture for the second turn of a side view: the thing faces left.
void Face(QPainter& p, const Variant& variant);

void PaintSmallArm(QPainter& p, const Thing& thing, thing_paint::Dice& dice);
// The shoulder launcher of the air defence is drawn as a small arm.
void PaintLauncher(QPainter& p, const Thing& thing, thing_paint::Dice& dice);
void PaintArmyVehicle(QPainter& p, const Thing& thing, thing_paint::Dice& dice);
void PaintAircraft(QPainter& p, const Thing& thing, thing_paint::Dice& dice);
void PaintRoadVehicle(QPainter& p, const Thing& thing, thing_paint::Dice& dice);
void PaintMassDestruction(QPainter& p, const Thing& thing, thing_paint::Dice& dice);
void PaintDocument(QPainter& p, const Thing& thing, thing_paint::Dice& dice);

// An aircraft seen from above, drawn in lines on a design sheet.
void DrawAircraftPlan(QPainter& p, const Thing& thing, thing_paint::Dice& dice, bool linesOnly);
