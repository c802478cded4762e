// The hub's seven map pictures: Natural Earth's outlines projected for each
// view and gently warped so that every country point of the table lies inside
// its own country; one-pixel pure black outlines and no other black pixel, so
// that a flood fill from a country's point colours that country and nothing else.
#pragma once

#include "manifest.h"
#include "world_outlines.h"

#include <QImage>
#include <vector>

// View 10 is the world, 1..6 the regions. Reads the points from Countries.
QImage DrawMapView(int view, const std::vector<WorldOutline>& outlines);
