/*
 * Compares whole strings, so the padding and the rounding of angle and position text are pinned
 * character by character.
 */
#include <gtest/gtest.h>

#include "core/PositionText.h"

namespace sextavo {
namespace {

TEST(SidedAngleText, WholeDegreesAndTenthsOfMinutesWithTheSide) {
  EXPECT_EQ(SidedAngleText(-33.5, 2, 'N', 'S'), "33 30.0 S");
  EXPECT_EQ(SidedAngleText(-151.2, 3, 'W', 'E'), "151 12.0 E");
  // 59.99' shows as the next whole degree, never as 60.0'.
  EXPECT_EQ(SidedAngleText(4.99999, 3, 'W', 'E'), "  5 00.0 W");
}

TEST(PositionText, LatitudeThenLongitudeAsTheNavigatorWritesThem) {
  EXPECT_EQ(PositionText({50 + 4.0 / 60, 4 + 5.9 / 60}), "50 04.0 N   4 05.9 W");
  // Latitude is north positive but longitude is west positive, so two negative values read S and
  // E.
  EXPECT_EQ(PositionText({-(33 + 51.6 / 60), -(151 + 12.5 / 60)}), "33 51.6 S 151 12.5 E");
  EXPECT_EQ(PositionText({0, 0}), " 0 00.0 N   0 00.0 W");
}

}  // namespace
}  // namespace sextavo
