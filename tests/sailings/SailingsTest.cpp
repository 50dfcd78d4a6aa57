/*
 * Checks the great circle, rhumbline and dead reckoning calculations, first as plain functions and
 * then through the screens that RunSailing draws for the choices 1, 2 and 3. The functions take
 * decimal degrees, north and west positive, and 60 nm make one degree of arc. The screen tests
 * queue lines and keys, run a sailing until it ends or the keys run out, and compare rows of the
 * screen. Positions typed there are packed as degrees, minutes and seconds, so -179.30 is 179 deg
 * 30 min east.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ScriptedConsole.h"
#include "sailings/DeadReckoning.h"
#include "sailings/GreatCircle.h"
#include "sailings/Rhumbline.h"
#include "sailings/Sailings.h"

namespace sextavo {
namespace {

using testing::At;
using testing::ScriptedConsole;

struct SailingCase {
  // West longitudes are positive: from 0 to -10 is ten degrees eastward, so 600 nm on course 90.
  double lat1, lon1, lat2, lon2;
  double distance, course;
};

TEST(GreatCircleSailing, DistanceAndInitialCourse) {
  // The last case crosses the date line from 170 W to 170 E: 20 degrees westward, 1200 nm on 270,
  // not 340 degrees the other way. Two equal positions give course 0 here, whereas the rhumbline
  // gives 90.
  const SailingCase cases[] = {
      {0, 0, 0, -10, 600, 90},  {0, 0, 0, 10, 600, 270}, {0, 0, 10, 0, 600, 0},
      {0, 0, -10, 0, 600, 180}, {20, 30, 20, 30, 0, 0},  {0, 170, 0, -170, 1200, 270},
  };
  for (const auto& c : cases) {
    SailingResult r = GreatCircleSailing(c.lat1, c.lon1, c.lat2, c.lon2);
    EXPECT_NEAR(r.distanceNm, c.distance, 1e-3) << c.lat2 << "," << c.lon2;
    EXPECT_NEAR(r.courseDegrees, c.course, 1e-6) << c.lat2 << "," << c.lon2;
  }
  // New York to Lisbon against the spherical law of cosines and atan2 bearing.
  SailingResult r = GreatCircleSailing(40.7, 74.0, 38.7, 9.1);
  EXPECT_NEAR(r.distanceNm, 2927.9232, 1e-3);
  EXPECT_NEAR(r.courseDegrees, 69.93520, 1e-4);
}

TEST(RhumblineSailing, DistanceAndCourse) {
  const SailingCase cases[] = {
      {0, 0, 0, -10, 600, 90},
      {20, 30, 20, 30, 0, 90},  // no distance: the bearing of two zeros
      {0, 170, 0, -170, 1200, 270},
      {0, 0, -10, 0, 600, 180},
  };
  for (const auto& c : cases) {
    SailingResult r = RhumblineSailing(c.lat1, c.lon1, c.lat2, c.lon2);
    EXPECT_NEAR(r.distanceNm, c.distance, 1e-6);
    EXPECT_NEAR(r.courseDegrees, c.course, 1e-6);
  }
}

TEST(DeadReckoningStep, CarriesThePositionAlongTheCourse) {
  Position p;
  ASSERT_TRUE(DeadReckoningStep(0, 0, 60, 90, p));
  EXPECT_NEAR(p.latitudeDegrees, 0, 1e-12);
  EXPECT_NEAR(p.longitudeDegrees, -1, 1e-12);
  // 60 nm east at the equator takes -179.5 to -180.5, which has to come back into range as 179.5.
  ASSERT_TRUE(DeadReckoningStep(0, -179.5, 60, 90, p));
  EXPECT_NEAR(p.longitudeDegrees, 179.5, 1e-9);  // across the 180th meridian
  // Away from the equator the longitude change is divided by the cosine of the mean latitude: 12
  // nm is 0.2 deg, over cos 40 gives 0.2611, and 30 - 0.2611 = 29.7389.
  ASSERT_TRUE(DeadReckoningStep(40, 30, 12, 90, p));
  EXPECT_NEAR(p.longitudeDegrees, 29.7389, 1e-4);
  EXPECT_NEAR(p.latitudeDegrees, 40, 1e-12);
}

TEST(DeadReckoningStep, RefusesATrackWhoseMeanLatitudeIsAPole) {
  // Start values that no step produces here, so the checks below show that a refused step leaves
  // the position untouched.
  Position p{1, 2};
  // 1200 nm due north is 20 degrees, from 80 to 100, whose mean is 90; the cosine there is zero
  // and the longitude change has no finite value.
  EXPECT_FALSE(DeadReckoningStep(80, 10, 1200, 360, p));  // mean latitude exactly 90
  EXPECT_FALSE(DeadReckoningStep(-89, 0, 120, 180, p));   // exactly -90
  EXPECT_EQ(p.latitudeDegrees, 1);
  EXPECT_EQ(p.longitudeDegrees, 2);
  // At 45 degrees the same distance gains only 14.14 degrees of latitude; the mean is about 87.07,
  // so the step is taken although it ends beyond 90.
  EXPECT_TRUE(DeadReckoningStep(80, 10, 1200, 45, p));
  EXPECT_TRUE(std::isfinite(p.longitudeDegrees));
}

TEST(GreatCircleScreen, ShowsTheResultAndLoopsOnLowerCaseY) {
  ScriptedConsole c;
  c.keyboard.line("0").line("0").line("0").line("-10");
  // Capital Y and N are passed over at the question; if either were an answer, the lines queued
  // next would not land in the second run as the rows below expect.
  c.keyboard.key("Y").key("N").key("y");
  c.keyboard.line("0").line("170").line("0").line("-170").key("n");
  ASSERT_TRUE(c.run([](Platform& p) { RunSailing(p, 1); }));
  // The screen of the second run.
  EXPECT_EQ(c.row(1), At(28, "GREAT CIRCLE SAILING"));
  EXPECT_EQ(c.row(4), At(20, "Starting latitude...(+/-dd.mmss): 0"));
  EXPECT_EQ(c.row(5), At(20, "Starting longitude.(+/-ddd.mmss): 170"));
  EXPECT_EQ(c.row(7), At(20, "Destination lat.....(+/-dd.mmss): 0"));
  EXPECT_EQ(c.row(8), At(20, "Destination long...(+/-ddd.mmss): -170"));
  EXPECT_EQ(c.row(12), At(10, "Great circle distance           1200.0  nm"));
  EXPECT_EQ(c.row(13), At(10, "Initial course                   270.0  Deg true"));
  EXPECT_EQ(c.row(15), At(14, "Do another? (y/n):"));
}

TEST(GreatCircleScreen, FirstRunShowsTheResultBeforeTheQuestion) {
  ScriptedConsole c;
  c.keyboard.line("0").line("0").line("0").line("-10").key("Y");
  // False means that the keys ran out: the capital Y was no answer and the first result is still
  // on the screen.
  EXPECT_FALSE(c.run([](Platform& p) { RunSailing(p, 1); }));
  EXPECT_EQ(c.row(12), At(10, "Great circle distance            600.0  nm"));
  EXPECT_EQ(c.row(13), At(10, "Initial course                    90.0  Deg true"));
  // Column 14 is index 13 of the raw row text; the 19 characters include the blank after the
  // colon, which the comparison through row() does not show.
  EXPECT_EQ(c.screen.rowText(15).substr(13, 19), "Do another? (y/n): ");
}

TEST(RhumblineScreen, RepeatsWithoutItsTitle) {
  ScriptedConsole c;
  c.keyboard.line("0").line("170").line("0").line("-170").key("y");
  c.keyboard.line("20").line("30").line("20").line("30");
  EXPECT_FALSE(c.run([](Platform& p) { RunSailing(p, 2); }));
  // Without the title the repeated screen sits three rows higher than the first: the warning moves
  // from row 4 to row 1, the result from rows 14 and 15 to 11 and 12.
  EXPECT_EQ(c.row(1), "       This procedure is invalid for courses close to the Poles!");
  EXPECT_EQ(c.row(3), At(20, "Starting latitude...(+/-dd.mmss): 20"));
  EXPECT_EQ(c.row(11), At(20, "Distance    0.0 nm"));
  EXPECT_EQ(c.row(12), At(20, "Course     90.0 Deg true"));
  EXPECT_EQ(c.row(14), At(14, "Do another? (y/n)"));
}

TEST(RhumblineScreen, FirstRun) {
  ScriptedConsole c;
  c.keyboard.line("0").line("170").line("0").line("-170");
  EXPECT_FALSE(c.run([](Platform& p) { RunSailing(p, 2); }));
  EXPECT_EQ(c.row(1), At(28, "RHUMBLINE SAILING"));
  EXPECT_EQ(c.row(4), "       This procedure is invalid for courses close to the Poles!");
  EXPECT_EQ(c.row(6), At(20, "Starting latitude...(+/-dd.mmss): 0"));
  EXPECT_EQ(c.row(14), At(20, "Distance 1200.0 nm"));
  EXPECT_EQ(c.row(15), At(20, "Course    270.0 Deg true"));
}

TEST(DeadReckoningScreen, CrossesTheDateLine) {
  ScriptedConsole c;
  c.keyboard.line("0").line("-179.30").line("60").line("90").key("n");
  ASSERT_TRUE(c.run([](Platform& p) { RunSailing(p, 3); }));
  EXPECT_EQ(c.row(1), At(30, "DEAD RECKONING"));
  EXPECT_EQ(c.row(4), "       This procedure is invalid for courses close to the Poles!");
  EXPECT_EQ(c.row(6), At(20, "Starting latitude...(+/-dd.mmss): 0"));
  EXPECT_EQ(c.row(7), At(20, "Starting longitude.(+/-ddd.mmss): -179.30"));
  EXPECT_EQ(c.row(10), At(20, "Distance travelled..........(nm): 60"));
  EXPECT_EQ(c.row(11), At(20, "True course................(ddd): 90"));
  EXPECT_EQ(c.row(13), At(20, "Destination latitude           +0  Deg  0.0 min"));
  // -179.30 is -179.5 degrees; 60 nm east gives -180.5, shown as +179 deg 30.0 min, now west.
  EXPECT_EQ(c.row(14), At(20, "Destination longitude        +179  Deg 30.0 min"));
  EXPECT_EQ(c.row(16), At(14, "Do another? (y/n)"));
}

TEST(DeadReckoningScreen, ShowsASouthLatitudeUnderOneDegreeAsMinus) {
  ScriptedConsole c;
  // 30 nm south of the equator is -0.5 degrees. The whole degrees are 0 and carry no sign of their
  // own, so the minus has to come from the full value.
  c.keyboard.line("0").line("0").line("30").line("180").key("n");
  ASSERT_TRUE(c.run([](Platform& p) { RunSailing(p, 3); }));
  EXPECT_EQ(c.row(13), At(20, "Destination latitude           -0  Deg 30.0 min"));
}

TEST(DeadReckoningScreen, AsksAgainForATrackOverThePole) {
  ScriptedConsole c;
  // The first track, 80 to 100 degrees, has its mean on the pole and is refused. Only distance and
  // course are asked again, and 600 nm then ends at exactly 90 with a mean of 85, which is
  // accepted.
  c.keyboard.line("80").line("10").line("1200").line("360").line("600").line("360").key("n");
  ASSERT_TRUE(c.run([](Platform& p) { RunSailing(p, 3); }));
  EXPECT_EQ(c.row(12), kTrackOverPoleMessage);
  EXPECT_EQ(c.row(13), At(20, "Distance travelled..........(nm): 600"));
  // The message and the second pair of prompts push the result three rows down, from 13 to 16.
  EXPECT_EQ(c.row(16), At(20, "Destination latitude          +90  Deg  0.0 min"));
  EXPECT_EQ(c.screen.dump().find("nan"), std::string::npos);
  EXPECT_EQ(c.screen.dump().find("inf"), std::string::npos);
}

// 59.97 nm north of 40 deg (and of 69 deg) would show "60.0 min" without the
// carry into the degrees.
TEST(DeadReckoningScreen, MinutesThatRoundToSixtyCarryIntoTheDegrees) {
  const struct {
    const char *start, *latitude;
  } cases[] = {
      {"40", "Destination latitude          +41  Deg  0.0 min"},
      {"69", "Destination latitude          +70  Deg  0.0 min"},
  };
  for (const auto& k : cases) {
    ScriptedConsole c;
    c.keyboard.line(k.start).line("30").line("59.97").line("360").key("n");
    ASSERT_TRUE(c.run([](Platform& p) { RunSailing(p, 3); })) << k.start;
    EXPECT_EQ(c.row(13), At(20, k.latitude)) << k.start;
    // A track due north keeps its longitude, which must not appear as 29 deg 60.0 min either.
    EXPECT_EQ(c.row(14), At(20, "Destination longitude         +30  Deg  0.0 min")) << k.start;
  }
}

// A typed position beyond the poles or the date line, or with 60 minutes, is
// asked again at its own column; the computed destination is not limited.
TEST(SailingScreens, PositionsBeyondNinetyOrOneEightyAreAskedAgain) {
  ScriptedConsole c;
  // Refused in turn are 91, 40.60 for its 60 minutes, 180.0001 for one second too much, -90.30 and
  // 200. Each refusal uses two more rows, so the destination latitude starts at row 13 instead of
  // 7.
  c.keyboard.line("91").line("40.60").line("40").line("180.0001").line("-30");
  c.keyboard.line("-90.30").line("-50").line("200").line("10").key("n");
  ASSERT_TRUE(c.run([](Platform& p) { RunSailing(p, 1); }));
  EXPECT_EQ(c.row(4), At(20, "Starting latitude...(+/-dd.mmss): 91"));
  EXPECT_EQ(c.row(5), "Redo from start");
  EXPECT_EQ(c.row(6), At(20, "Starting latitude...(+/-dd.mmss): 40.60"));
  EXPECT_EQ(c.row(7), "Redo from start");
  EXPECT_EQ(c.row(8), At(20, "Starting latitude...(+/-dd.mmss): 40"));
  EXPECT_EQ(c.row(9), At(20, "Starting longitude.(+/-ddd.mmss): 180.0001"));
  EXPECT_EQ(c.row(10), "Redo from start");
  EXPECT_EQ(c.row(11), At(20, "Starting longitude.(+/-ddd.mmss): -30"));
  EXPECT_EQ(c.row(13), At(20, "Destination lat.....(+/-dd.mmss): -90.30"));
  EXPECT_EQ(c.row(14), "Redo from start");
  EXPECT_EQ(c.row(15), At(20, "Destination lat.....(+/-dd.mmss): -50"));
  EXPECT_EQ(c.row(16), At(20, "Destination long...(+/-ddd.mmss): 200"));
  EXPECT_EQ(c.row(17), "Redo from start");
  EXPECT_EQ(c.row(18), At(20, "Destination long...(+/-ddd.mmss): 10"));
  ScriptedConsole pole;
  // 180 nm north of 89 is 92, with a mean of 90.5: past the pole but not on it, so the step is not
  // refused.
  pole.keyboard.line("89").line("0").line("180").line("360").key("n");
  ASSERT_TRUE(pole.run([](Platform& p) { RunSailing(p, 3); }));
  EXPECT_EQ(pole.row(13), At(20, "Destination latitude          +92  Deg  0.0 min"))
      << "a dead reckoning may still run past the pole";
}

}  // namespace
}  // namespace sextavo
