/*
 * Checks the intermediate points of a straight move: their spacing along the longer axis, when the
 * last one is dropped, and the limit of 50.
 */
#include "core/line_points.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Element 0 is no point: its x holds the count, and the points follow from index 1.
std::vector<LinePoint> PointsOf(const LinePoints& points) {
    std::vector<LinePoint> out;
    for (int k = 1; k <= points[0].x; ++k) out.push_back(points[k]);
    return out;
}

TEST(ComputeLinePoints, StepsAlongTheMainAxis) {
    const std::vector<LinePoint> three = {{25, 0}, {50, 0}, {75, 0}};
    EXPECT_EQ(PointsOf(ComputeLinePoints(0, 0, 100, 0, 25)), three);
    EXPECT_EQ(PointsOf(ComputeLinePoints(0, 0, 101, 0, 25)), three);
    // A point is kept only if it lies at least 3 short of the end: 100 is dropped for a move to
    // 101 but kept for 103.
    EXPECT_EQ(PointsOf(ComputeLinePoints(0, 0, 103, 0, 25)),
              (std::vector<LinePoint>{{25, 0}, {50, 0}, {75, 0}, {100, 0}}));
    // Backwards and along y, with the other axis stepped in proportion.
    EXPECT_EQ(PointsOf(ComputeLinePoints(100, 200, 40, 80, 25)),
              (std::vector<LinePoint>{{88, 175}, {76, 150}, {64, 125}, {52, 100}}));
    // A tie takes x as the main axis.
    EXPECT_EQ(PointsOf(ComputeLinePoints(0, 0, 60, 60, 25)), (std::vector<LinePoint>{{25, 25}, {50, 50}}));
}

TEST(ComputeLinePoints, NoPointsForShortMovesOrAStepOfZero) {
    EXPECT_EQ(ComputeLinePoints(0, 0, 25, 0, 25)[0].x, 0);
    EXPECT_EQ(ComputeLinePoints(0, 0, 27, 0, 25)[0].x, 0);
    EXPECT_EQ(ComputeLinePoints(0, 0, 10, 0, 25)[0].x, 0);
    EXPECT_EQ(ComputeLinePoints(5, 5, 5, 5, 25)[0].x, 0);
    EXPECT_EQ(ComputeLinePoints(0, 0, 500, 0, 0)[0].x, 0);
    EXPECT_EQ(ComputeLinePoints(0, 0, 28, 0, 25)[0].x, 1);
}

TEST(ComputeLinePoints, NeverMoreThanFiftyPoints) {
    const LinePoints points = ComputeLinePoints(0, 0, 799, 0, 1);
    EXPECT_EQ(points[0].x, 50);
    EXPECT_EQ(points[50], (LinePoint{50, 0}));
    // 31 * 25 = 775 still lies 24 short of 799, so all 31 points stay.
    EXPECT_EQ(ComputeLinePoints(0, 0, 799, 599, 25)[0].x, 31);
}

} // namespace
