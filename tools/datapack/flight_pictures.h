// The agency's flights and the enemy's interceptors as the flight window
// shows them, seen from above on the see-through white, and the aircraft
// brush they are drawn with.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

// One aircraft seen from above, nose to the right (to the left when
// facingLeft), centred on (x, y), size pixels long.
void PaintAircraftFromAbove(QPainter& p, double x, double y, double size, QColor colour, bool facingLeft,
                            bool transport);
// The cargo planes and escort fighters of a flight, 110 x 60.
QImage FlightPicture(int cargo, int escort, bool facingLeft);
// Interceptor k (1..3), 60 x 30.
QImage EnemyPicture(int k);
