#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "sightmath/KnownPositionError.h"

namespace sextavo {
namespace {

constexpr double kTenthMile = 0.1 / 60;  // degrees of latitude

// The Sun sights of SunSightRoadTest: DR 40 N 30 W at 12h, then 24 nm on
// 090 to 40 N 29 28.7 W at 15h; the ship truly 5' north of the DR and
// 10' west of it at 12h (40 05.0 N 30 10.0 W) and 24 nm east of there at
// 15h (29 38.6 W). The known position of the fix at 15h carried back by
// the DR run is the true one of 12h.
TEST(KnownPositionAtSight, IsTheOneOfTheFixCarriedBackByTheDrRun) {
  SightRecord at12;
  at12.drLatitudeDegrees = 40;
  at12.drLongitudeDegrees = 30;
  SightRecord at15;
  at15.drLatitudeDegrees = 40;
  at15.drLongitudeDegrees = 30 - 24 / (60 * std::cos(40 * std::numbers::pi / 180));
  const double trueLongitude15 =
      30 + 10.0 / 60 - 24 / (60 * std::cos((40 + 5.0 / 60) * std::numbers::pi / 180));
  const Position known{40 + 5.0 / 60, trueLongitude15};
  const Position back = KnownPositionAtSight(known, at15, at12);
  EXPECT_NEAR(back.latitudeDegrees, 40 + 5.0 / 60, 1e-12);
  // Departure kept: 24 nm at 40 N is 31.33' of longitude, at 40 05 N 31.36'.
  EXPECT_NEAR(back.longitudeDegrees, 30 + 10.0 / 60, kTenthMile);
  // The reference sight itself: the known position as typed.
  const Position same = KnownPositionAtSight(known, at15, at15);
  EXPECT_EQ(same.latitudeDegrees, known.latitudeDegrees);
  EXPECT_EQ(same.longitudeDegrees, known.longitudeDegrees);
  // A run across the date line, 20 nm west from 179 50 W to 179 50 E: the
  // sight lay 20' east of the fix's known 179 30 E.
  SightRecord east;
  east.drLatitudeDegrees = 0;
  east.drLongitudeDegrees = 179 + 50.0 / 60;
  SightRecord west = east;
  west.drLongitudeDegrees = -(179 + 50.0 / 60);
  const Position carried = KnownPositionAtSight({0, -179.5}, west, east);
  EXPECT_NEAR(carried.longitudeDegrees, -179.5 - 20.0 / 60, 1e-9);
}

// Ho less the altitude at the known position: Hc 70 at 40 N 30 W for GHA
// 30 and declination 20 N (the body on the meridian); a meridian altitude
// 90 - |latitude - dec|.
TEST(SightErrorArcmin, HoLessTheAltitudeAtTheKnownPosition) {
  EXPECT_NEAR(SightErrorArcmin({70 + 0.8 / 60, 30.0, 20}, {40, 30}), 0.8, 1e-9);
  EXPECT_NEAR(SightErrorArcmin({70 - 1.5 / 60, 30.0, 20}, {40, 30}), -1.5, 1e-9);
  // DR 40 N 30 W, GHA 75, declination 10 N: Hc 40.17054.
  EXPECT_NEAR(SightErrorArcmin({40.17054, 75.0, 10}, {40, 30}), 0, 0.001);
  // A noon latitude: Ho 50 at 40 05.0 N with declination 0 reads 0.8' high
  // when the meridian altitude there is 49 55.0 minus 0.8'.
  EXPECT_NEAR(SightErrorArcmin({49 + 55.8 / 60, std::nullopt, 0}, {40 + 5.0 / 60, 30}), 0.8, 1e-9);
  EXPECT_NEAR(SightErrorArcmin({60, std::nullopt, 20}, {-10, 0}), 0, 1e-9) << "bears north";
}

}  // namespace
}  // namespace sextavo
