/*
 * Checks the angle and year helpers with tables of inputs and expected results, or with single
 * calls where a boundary or a sign matters. The cases run from packed keyboard entries, through
 * reduction to a turn and the inverse functions, to splitting an angle into degrees and minutes
 * for output. Each test stands alone; they share only a tolerance and a pair type. Table checks
 * print the input when they fail, so the failing row can be found.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "core/Angles.h"
#include "shell/PackedEntry.h"

namespace sextavo {
namespace {

// Absorbs floating-point rounding only: one second of arc is about 2.8e-4 degrees, so a digit
// unpacked wrongly cannot pass.
constexpr double kExact = 1e-12;

struct Conversion {
  double typed;
  double degrees;
};

TEST(DmsToDegrees, UnpacksDegreesMinutesAndSeconds) {
  // Digits after the point are two of minutes, then seconds: 12.3045 is 12 + 30/60 + 45/3600 =
  // 12.5125. Further digits round to whole seconds, so 45.1 gives 45 and 45.5 gives 46. Fields
  // past 59 still count in full: 12.7590 is 12 + 75/60 + 90/3600 = 13.275.
  const Conversion cases[] = {{12.3045, 12.5125},
                              {-33.5, -(33 + 50.0 / 60)},
                              {8.3, 8.5},
                              {0.0001, 1.0 / 3600},
                              {-0.0001, -1.0 / 3600},
                              {45, 45},
                              {12.30451, 12.5125},
                              {12.30455, 12 + 30.0 / 60 + 46.0 / 3600},
                              {12.7590, 13.275},
                              {-0.3, -0.5},
                              {23.5959, 23 + 59.0 / 60 + 59.0 / 3600},
                              {-42.3015, -(42 + 30.0 / 60 + 15.0 / 3600)},
                              {0, 0}};
  for (const auto& c : cases) EXPECT_NEAR(DmsToDegrees(c.typed), c.degrees, kExact) << c.typed;
}

TEST(DegMinToDegrees, UnpacksDegreesAndDecimalMinutes) {
  // Here all digits after the point are minutes: 123.156 is 123 degrees 15.6 minutes, 123 +
  // 15.6/60 = 123.26.
  const Conversion cases[] = {{123.156, 123.26},          {-5.305, -(5 + 30.5 / 60)}, {0.3, 0.5},
                              {359.599, 359 + 59.9 / 60}, {-20.300, -20.5},           {300, 300}};
  for (const auto& c : cases) EXPECT_NEAR(DegMinToDegrees(c.typed), c.degrees, 1e-9) << c.typed;
}

// Two-digit years 0 to 49 are this century's, 50 to 99 the last one's; the
// other years below a thousand have 1900 added.
TEST(FourDigitYear, TwoDigitYearsAndNineteenHundredBelowAThousand) {
  const struct {
    std::int16_t typed, year;
  } cases[] = {{0, 2000},    {5, 2005},    {25, 2025},   {49, 2049},  {50, 1950},
               {95, 1995},   {99, 1999},   {100, 2000},  {350, 2250}, {999, 2899},
               {1000, 1000}, {1999, 1999}, {2025, 2025}, {-100, 1800}};
  for (const auto& c : cases) EXPECT_EQ(FourDigitYear(c.typed), c.year) << c.typed;
}

TEST(Normalize360, ReducesIntoOneTurn) {
  // The range is half open: 360 gives 0, while 359.5 stays.
  const Conversion cases[] = {{370, 10}, {-10, 350},    {720, 0},      {-360, 0},
                              {360, 0},  {-0.5, 359.5}, {359.5, 359.5}};
  for (const auto& c : cases) EXPECT_NEAR(Normalize360(c.typed), c.degrees, kExact) << c.typed;
}

TEST(ReduceTo180, TakesOneStepOnly) {
  EXPECT_DOUBLE_EQ(ReduceTo180(340), -20);
  EXPECT_DOUBLE_EQ(ReduceTo180(-180.5), 179.5);
  // Both ends stay as they are, so 180 and -180 remain two forms of one direction.
  EXPECT_DOUBLE_EQ(ReduceTo180(180), 180);
  EXPECT_DOUBLE_EQ(ReduceTo180(-180), -180);
  EXPECT_DOUBLE_EQ(ReduceTo180(-20), -20);
}

TEST(InverseFunctions, CoverTheEndsOfTheirRange) {
  EXPECT_DOUBLE_EQ(ArcCos(1), 0);
  EXPECT_DOUBLE_EQ(ArcCos(-1), kPi);
  EXPECT_DOUBLE_EQ(ArcSin(-1), -kHalfPi);
  EXPECT_DOUBLE_EQ(ArcSin(1), kHalfPi);
  EXPECT_NEAR(ArcSin(0.5), kPi / 6, kExact);
  EXPECT_NEAR(ArcCos(0.5), kPi / 3, kExact);
  // A little beyond +/-1 from rounding: close to the end, never NaN.
  EXPECT_NEAR(ArcSin(1 + 1e-15), kHalfPi, 1e-6);
  // The tolerance is loose because the curve is steep here: 1e-15 in the cosine moves the angle by
  // about 4.5e-8. NaN would fail the comparison.
  EXPECT_NEAR(ArcCos(-1 - 1e-15), kPi, 1e-6);
}

TEST(FullCircleArcTan, GivesTheBearingOfAPoint) {
  EXPECT_DOUBLE_EQ(FullCircleArcTan(1, 0), kHalfPi);
  EXPECT_DOUBLE_EQ(FullCircleArcTan(0, -1), kPi);
  EXPECT_DOUBLE_EQ(FullCircleArcTan(-1, 0), 3 * kPi / 2);
  EXPECT_DOUBLE_EQ(FullCircleArcTan(0, 1), 0);
  // Unlike std::atan2, which gives 0 here.
  EXPECT_DOUBLE_EQ(FullCircleArcTan(0, 0), kHalfPi);
  EXPECT_NEAR(FullCircleArcTan(-1, 1), 7 * kPi / 4, kExact);
}

TEST(SplitDegrees, KeepsTheHemisphereOfSmallAngles) {
  auto a = SplitDegrees(-12.5);
  EXPECT_EQ(a.degrees, -12);
  EXPECT_DOUBLE_EQ(a.minutes, 30);
  auto b = SplitDegrees(359.999);
  EXPECT_EQ(b.degrees, 359);
  EXPECT_NEAR(b.minutes, 59.94, 1e-9);
  auto c = SplitDegrees(-0.5);
  EXPECT_EQ(c.degrees, 0);
  // -0.0 equals 0 in the check above, so only the sign bit tells south from north.
  EXPECT_TRUE(std::signbit(c.degrees));
  EXPECT_DOUBLE_EQ(c.minutes, 30);
  EXPECT_FALSE(std::signbit(SplitDegrees(0.5).degrees));
  // Rounding noise around zero shows as 0 Deg 0.0 min without a minus sign.
  EXPECT_FALSE(std::signbit(SplitDegrees(-4e-16).degrees));
  EXPECT_TRUE(std::signbit(SplitDegrees(-0.001).degrees));
}

// Minutes that a display would round to 60 carry into the degrees (or hours);
// everything below the rounding boundary stays as it is.
TEST(SplitDegreesForDisplay, MinutesNeverShowAsSixty) {
  struct Case {
    double angle;
    int decimals;
    double degrees;
    double minutes;
  };
  // The carry depends on the decimals shown: 59.97 at one decimal would read 60.0, so the degrees
  // go up and the minutes become 0. Otherwise minutes come back unrounded, as 59.4 at no decimals.
  // 360 is not wrapped to 0.
  const Case cases[] = {
      {40 + 59.97 / 60, 1, 41, 0},  // a DR 59.97 nm north of 40 deg
      {69 + 59.97 / 60, 1, 70, 0},
      {-(69 + 59.97 / 60), 1, -70, 0},  // south keeps its sign
      {40 + 59.94 / 60, 1, 40, 59.94},  // shows 59.9
      {359 + 59.96 / 60, 1, 360, 0},
      {-0.9996, 1, -1, 0},  // the hemisphere of -0 Deg carries too
      {30.9999, 0, 31, 0},  // whole minutes: 59.994 shows 60
      {30.99, 0, 30, 59.4},
      {5 + 59.7 / 60, 0, 6, 0},  // hours and whole minutes: 5 : 59.7
      {12.5, 1, 12, 30},
  };
  for (const Case& c : cases) {
    auto split = SplitDegreesForDisplay(c.angle, c.decimals);
    EXPECT_EQ(split.degrees, c.degrees) << c.angle << " with " << c.decimals << " decimals";
    EXPECT_NEAR(split.minutes, c.minutes, 1e-6) << c.angle << " with " << c.decimals << " decimals";
    EXPECT_EQ(std::signbit(split.degrees), std::signbit(c.degrees)) << c.angle;
  }
}

}  // namespace
}  // namespace sextavo
