#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/Angles.h"
#include "sightmath/BestFix.h"
#include "sightmath/Fix.h"

namespace sextavo {
namespace {

// Tolerances, nautical miles.
constexpr double kBillionthOfAMile = 1e-9;
// Intercepts are stored in single precision: lines laid through one point
// miss it by up to a few millionths of a mile.
constexpr double kStoredInterceptMiles = 1e-5;
constexpr double kHandWorked = 1e-6;

struct Line {
  float intercept;  // nautical miles, positive away
  float azimuth;    // degrees true
  std::int16_t body = 200;
};

// A series whose sights are the lines, in slots 1 to n; every slot holds the
// same DR position (the ship lay stopped), the last one being the reference.
SightRegister Series(const std::vector<Line>& lines, double drLatitude = 40,
                     double drLongitude = 30) {
  SightRegister sights;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    sights.slots[i + 1] = {
        static_cast<float>(100 + i), drLatitude,      drLongitude, 0, lines[i].body,
        lines[i].intercept,          lines[i].azimuth};
  }
  sights.sightNumber = static_cast<std::int16_t>(lines.size());
  sights.previousSightNumber = static_cast<std::int16_t>(lines.size() - 1);
  return sights;
}

// The line of azimuth z through the point north, east (nautical miles from
// the DR), moved offAway miles away from the body.
Line Through(double north, double east, float z, double offAway = 0) {
  const double toward = north * std::cos(Radians(z)) + east * std::sin(Radians(z));
  return {static_cast<float>(-toward + offAway), z};
}

// Nautical miles between two positions a few miles apart.
double MilesBetween(double lat1, double lon1, double lat2, double lon2) {
  return std::hypot((lat1 - lat2) * 60, (lon1 - lon2) * 60 * std::cos(Radians(lat1)));
}

TEST(BestFix, TwoSightsGiveTheTwoLineFix) {
  struct Case {
    double drLatitude, drLongitude;
    Line first, second;
  };
  const Case cases[] = {
      {40, 30, {-5.0f, 0}, {3.0f, 90}},
      {-20.5, -150.25, {2.0f, 45}, {-4.0f, 160}},
      {40, 30, {-5.0f, 10}, {3.0f, 25}},  // acute
      {55.3, 3.1, {12.7f, 300.4f}, {-0.4f, 31.9f}},
      {-63, 179.9, {-25.3f, 171.2f}, {8.8f, 268.0f}},
  };
  for (const Case& c : cases) {
    const SightRegister sights = Series({c.first, c.second}, c.drLatitude, c.drLongitude);
    const Fix twoLine = ComputeFix(sights, 1, 2);
    const BestFix best = ComputeBestFix(sights);
    ASSERT_FALSE(best.all.fit.nearParallel);
    EXPECT_LT(MilesBetween(best.all.position.latitudeDegrees, best.all.position.longitudeDegrees,
                           twoLine.latitudeDegrees, twoLine.longitudeDegrees),
              kBillionthOfAMile)
        << c.first.azimuth << " / " << c.second.azimuth;
    EXPECT_EQ(best.acute, twoLine.acute);
    EXPECT_FALSE(best.all.fit.hasSpread) << "no sigma from two lines";
    EXPECT_FALSE(best.hasCockedHat);
    EXPECT_EQ(best.suspect, 0);
    for (double r : best.all.fit.residualsNm) EXPECT_NEAR(r, 0, kBillionthOfAMile);
  }
}

TEST(BestFix, LinesThroughOnePointGiveThatPointWithNoSpread) {
  const double north = 2.4, east = -3.7;
  const std::vector<std::vector<float>> rounds = {
      {15, 130, 250}, {359.5f, 95.9f, 163.1f, 218.8f}, {0, 60, 120, 180, 240, 300}};
  for (const auto& azimuths : rounds) {
    std::vector<Line> lines;
    for (float z : azimuths) lines.push_back(Through(north, east, z));
    const BestFix best = ComputeBestFix(Series(lines));
    ASSERT_FALSE(best.all.fit.nearParallel);
    EXPECT_NEAR(best.all.fit.offset.northNm, north, kStoredInterceptMiles) << azimuths.size();
    EXPECT_NEAR(best.all.fit.offset.eastNm, east, kStoredInterceptMiles) << azimuths.size();
    ASSERT_TRUE(best.all.fit.hasSpread);
    EXPECT_NEAR(best.all.fit.sigma.spreadNm, 0, kStoredInterceptMiles);
    // Lines that agree closely keep the assumed sigma of sights at sea: a
    // fix is no surer than its lines.
    EXPECT_FALSE(best.all.fit.sigma.fromSpread);
    EXPECT_EQ(best.all.fit.sigma.sigmaNm, kLineSigmaAtSeaNm);
    EXPECT_GT(best.all.fit.ellipse.semiMinorNm, 1.0) << azimuths.size();
    EXPECT_EQ(best.suspect, 0) << "no sight stands out of a point";
    EXPECT_EQ(best.hasCockedHat, azimuths.size() == 3);
    if (best.hasCockedHat) {
      EXPECT_NEAR(best.cockedHatNm, 0, kStoredInterceptMiles);
    }
  }
}

TEST(BestFix, ACockedHatGivesItsLeastSquaresPoint) {
  struct Case {
    const char* what;
    std::vector<Line> lines;
    double north, east;
    std::vector<double> residuals;
    double spread, semiMajor, semiMinor, axis, hat, distance, bearing;
  };
  const Case cases[] = {
      // By hand: the lines north = 1, east = 1 and north + east = 0. The
      // normal matrix [[1.5, 0.5], [0.5, 1.5]] with right side (1, 1) gives
      // (0.5, 0.5); residuals -0.5, -0.5 and -1/sqrt 2, spread 1 (within
      // what the assumed sigma of 1 nm explains); the inverse
      // [[0.75, -0.25], [-0.25, 0.75]] has 1.0 along 135 and 0.5 along 045,
      // times 5.99146 for 95 %; corners (1, 1), (1, -1), (-1, 1).
      {"square",
       {{-1.0f, 0}, {-1.0f, 90}, {0.0f, 225}},
       0.5,
       0.5,
       {-0.5, -0.5, -0.7071067811865476},
       1.0,
       2.4477468306808166,
       1.730818382602285,
       135.0,
       2.8284271247461903,
       0.7071067811865476,
       45.0},
      // Worked with numpy's least squares on the single-precision intercepts;
      // the spread 1.004 nm is within what the assumed sigma explains, so
      // the ellipse is that of 1 nm lines.
      {"oblique",
       {{-2.0f, 20}, {1.0f, 135}, {-0.5f, 250}},
       1.6566134678494266,
       -0.48630445478460843,
       {-0.60961847, -0.51527179, -0.60961847},
       1.004377606087965,
       2.1010800012923614,
       1.9097467850977357,
       135.0,
       2.160140304368204,
       1.726516783759561,
       343.6402211692831},
  };
  for (const Case& c : cases) {
    const BestFix best = ComputeBestFix(Series(c.lines));
    const LinesFit& fit = best.all.fit;
    ASSERT_FALSE(fit.nearParallel) << c.what;
    EXPECT_NEAR(fit.offset.northNm, c.north, kHandWorked) << c.what;
    EXPECT_NEAR(fit.offset.eastNm, c.east, kHandWorked) << c.what;
    ASSERT_EQ(fit.residualsNm.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(fit.residualsNm[i], c.residuals[i], kHandWorked);
    EXPECT_NEAR(fit.sigma.spreadNm, c.spread, kHandWorked) << c.what;
    EXPECT_FALSE(fit.sigma.fromSpread) << c.what;
    EXPECT_EQ(fit.sigma.sigmaNm, kLineSigmaAtSeaNm) << c.what;
    EXPECT_NEAR(fit.ellipse.semiMajorNm, c.semiMajor, kHandWorked) << c.what;
    EXPECT_NEAR(fit.ellipse.semiMinorNm, c.semiMinor, kHandWorked) << c.what;
    EXPECT_NEAR(fit.ellipse.majorAxisBearingDeg, c.axis, 1e-6) << c.what;
    EXPECT_TRUE(best.hasCockedHat);
    EXPECT_FALSE(best.cockedHatOpen);
    EXPECT_NEAR(best.cockedHatNm, c.hat, kHandWorked) << c.what;
    EXPECT_NEAR(best.all.distanceNm, c.distance, kHandWorked) << c.what;
    EXPECT_NEAR(best.all.bearingDeg, c.bearing, 1e-6) << c.what;
    EXPECT_EQ(best.suspect, 0) << "three lines name no suspect";
    // North and east of the DR 40 N 30 W, the longitude at the fix's latitude.
    const double latitude = 40 + c.north / 60;
    EXPECT_NEAR(best.all.position.latitudeDegrees, latitude, 1e-12) << c.what;
    EXPECT_NEAR(best.all.position.longitudeDegrees,
                30 - c.east / (60 * std::cos(Radians(latitude))), 1e-12)
        << c.what;
  }
}

TEST(BestFix, TheEllipseLiesAlongTheLinesWhenTheyCrossAtASmallAngle) {
  // Azimuths 000 to 015: the lines run near 097-277 and cross at small
  // angles, so the fix is loose along them and tight across (numpy, lines of
  // the assumed 1 nm: their spread of 0.21 nm is less).
  const BestFix best = ComputeBestFix(Series({{-1.0f, 0}, {0.5f, 15}, {-0.3f, 8}, {0.2f, 185}}));
  const ErrorEllipse& e = best.all.fit.ellipse;
  EXPECT_NEAR(e.semiMajorNm, 12.946916131094563, kHandWorked);
  EXPECT_NEAR(e.semiMinorNm, 1.2293785690633876, kHandWorked);
  EXPECT_NEAR(e.majorAxisBearingDeg, 96.99167571723743, 1e-6);
  EXPECT_NEAR(best.all.fit.sigma.spreadNm, 0.20786077074297363, kHandWorked);
  EXPECT_EQ(best.all.fit.sigma.sigmaNm, kLineSigmaAtSeaNm);
  EXPECT_TRUE(best.acute);
}

TEST(BestFix, ALineThreeMilesOffIsNamedAndTheFixWithoutItIsTheCommonPoint) {
  const double north = 2, east = -1;
  for (int slot : {1, 3, 5}) {
    std::vector<Line> lines;
    for (float z : {10.0f, 80.0f, 150.0f, 260.0f}) lines.push_back(Through(north, east, z));
    lines.insert(lines.begin() + (slot - 1), Through(north, east, 200, 3.0));
    const BestFix best = ComputeBestFix(Series(lines));
    EXPECT_EQ(best.suspect, slot);
    EXPECT_NEAR(best.all.fit.residualsNm[slot - 1], 1.9523789297401546, kHandWorked)
        << "numpy: its residual from the fix of all five";
    EXPECT_NEAR(best.withoutSuspect.fit.offset.northNm, north, kStoredInterceptMiles) << slot;
    EXPECT_NEAR(best.withoutSuspect.fit.offset.eastNm, east, kStoredInterceptMiles) << slot;
    EXPECT_NEAR(best.withoutSuspect.fit.sigma.spreadNm, 0, kStoredInterceptMiles);
    // Lines through one point: the assumed sigma, not a formal 0.
    EXPECT_EQ(best.withoutSuspect.fit.sigma.sigmaNm, kLineSigmaAtSeaNm);
    EXPECT_GT(best.withoutSuspect.fit.ellipse.semiMinorNm, 1.0);
    EXPECT_EQ(best.withoutSuspect.fit.residualsNm.size(), 4u);
    EXPECT_NEAR(best.suspectResidualFromOthersNm, 3.0, kStoredInterceptMiles)
        << "its line lies 3 nm away from the body as seen from the others' fix";
    EXPECT_NEAR(best.withoutSuspect.position.latitudeDegrees, 40 + north / 60, 1e-9);
    EXPECT_NEAR(best.withoutSuspect.distanceNm, std::hypot(north, east), kStoredInterceptMiles);
  }
}

TEST(BestFix, ASightIsNamedOnlyBeyondThreeSigmaOfTheOthersAndAMile) {
  struct Case {
    const char* what;
    double off;  // nautical miles, the fourth line moved away
    std::vector<float> scatter;
    int suspect;
  };
  const Case cases[] = {
      // Three lines scattered by a tenth of a mile; the fourth 5 nm off.
      {"a 5 nm blunder among good sights", 5.0, {0.1f, -0.1f, 0.05f}, 4},
      {"within a mile: not named", 0.8, {0.0f, 0.0f, 0.0f}, 0},
      // The others scatter by a mile and more: the line whose removal lowers
      // the spread most (sight 3, residual 1.46 nm) is within three times the
      // spread of the rest (0.65 nm), numpy.
      {"within three sigma of scattered others", 2.0, {-2.0f, -2.0f, -1.5f}, 0},
  };
  for (const Case& c : cases) {
    std::vector<Line> lines;
    const float azimuths[] = {0, 95, 165};
    for (int i = 0; i < 3; ++i) lines.push_back(Through(0, 0, azimuths[i], c.scatter[i]));
    lines.push_back(Through(0, 0, 220, c.off));
    const BestFix best = ComputeBestFix(Series(lines));
    EXPECT_EQ(best.suspect, c.suspect) << c.what;
  }
}

TEST(BestFix, NearlyParallelLinesGiveNoFix) {
  struct Case {
    std::vector<float> azimuths;
    bool refused;
  };
  const Case cases[] = {
      {{45, 45}, true},
      {{45, 225}, true},
      {{0, 4.9f}, true},
      {{10, 12, 193}, true},  // within 3 degrees of one another or the reciprocal
      {{359, 2, 178.5f, 1}, true},
      {{0, 5}, false},  // 5 degrees is a fix, if a poor one
      {{0, 2, 90}, false},
      {{0, 180, 90}, false},
  };
  for (const Case& c : cases) {
    std::vector<Line> lines;
    for (float z : c.azimuths) lines.push_back({-2.0f, z});
    const BestFix best = ComputeBestFix(Series(lines));
    EXPECT_EQ(best.all.fit.nearParallel, c.refused) << c.azimuths.size() << " " << c.azimuths[1];
    if (!c.refused) {
      EXPECT_TRUE(std::isfinite(best.all.position.latitudeDegrees));
    }
  }
}

TEST(BestFix, ACockedHatWithTwoParallelLinesIsOpen) {
  const BestFix best = ComputeBestFix(Series({{-1.0f, 0}, {2.0f, 180}, {0.5f, 90}}));
  ASSERT_FALSE(best.all.fit.nearParallel);
  EXPECT_TRUE(best.hasCockedHat);
  EXPECT_TRUE(best.cockedHatOpen);
  // Halfway between the parallel lines north = 1 and north = 2, on east = -0.5.
  EXPECT_NEAR(best.all.fit.offset.northNm, 1.5, kHandWorked);
  EXPECT_NEAR(best.all.fit.offset.eastNm, -0.5, kHandWorked);
}

TEST(BestFix, EveryPairUnderTwentyDegreesIsAcute) {
  for (auto [azimuths, acute] : {std::pair{std::vector<float>{0, 10, 19}, true},
                                 {{0, 10, 30}, false},
                                 {{5, 190, 15}, true},
                                 {{10, 30}, false}}) {
    std::vector<Line> lines;
    for (float z : azimuths) lines.push_back({1.0f, z});
    EXPECT_EQ(ComputeBestFix(Series(lines)).acute, acute) << azimuths.back();
  }
}

TEST(BestFix, TakesTheSightsOfTheSeriesFromTheDrOfTheLast) {
  // Slot 2 holds no sight; the DR of the last sight is the reference.
  SightRegister sights = Series({{-5.0f, 0}, {1.0f, 45}, {3.0f, 90}}, 40, 30);
  sights.slots[2] = {};
  sights.slots[3].drLatitudeDegrees = 41;
  sights.slots[1].drLatitudeDegrees = 10;  // an earlier DR plays no part
  const BestFix best = ComputeBestFix(sights);
  EXPECT_EQ(best.sightNumbers, (std::vector<int>{1, 3}));
  const Fix twoLine = ComputeFix(sights, 1, 3);
  EXPECT_NEAR(best.all.position.latitudeDegrees, 41 + 5.0 / 60, 1e-12);
  EXPECT_NEAR(best.all.position.longitudeDegrees, twoLine.longitudeDegrees, 1e-12);

  // A full register (sight number 7 after loading): sights 1 to 6, the DR of 6.
  SightRegister full =
      Series({{-5.0f, 0}, {3.0f, 90}, {-5.0f, 0}, {3.0f, 90}, {-5.0f, 0}, {3.0f, 90}});
  full.slots[6].drLatitudeDegrees = -12;
  full.sightNumber = 7;
  full.previousSightNumber = 6;
  const BestFix fromFull = ComputeBestFix(full);
  EXPECT_EQ(fromFull.sightNumbers.size(), 6u);
  EXPECT_NEAR(fromFull.all.position.latitudeDegrees, -12 + 5.0 / 60, 1e-12);
}

// From three sights on, every line's check and the fix allowing for a common
// error of all of them, laid off from the DR of the last sight as the best
// fix is.
TEST(BestFix, FromThreeSightsOnEachLinesCheckAndTheFixAllowingForACommonError) {
  const double north = 2, east = -1;
  struct Case {
    std::vector<float> azimuths;
    bool tested;
  };
  const Case cases[] = {
      {{46, 106, 296}, false}, {{10, 80, 150, 260}, true}, {{0, 60, 120, 180, 240, 300}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.azimuths.size());
    std::vector<Line> lines;
    // Every line 2' toward its body: every altitude 2' too high.
    for (float z : c.azimuths) lines.push_back(Through(north, east, z, -2.0));
    const BestFix best = ComputeBestFix(Series(lines));
    ASSERT_TRUE(best.hasCommonError);
    EXPECT_NEAR(best.commonError.nm, 2.0, kStoredInterceptMiles);
    EXPECT_EQ(best.commonError.tested, c.tested);
    EXPECT_NEAR(best.commonErrorFix.fit.offset.northNm, north, kStoredInterceptMiles);
    EXPECT_NEAR(best.commonErrorFix.fit.offset.eastNm, east, kStoredInterceptMiles);
    EXPECT_NEAR(best.commonErrorFix.position.latitudeDegrees, 40 + north / 60, 1e-7);
    EXPECT_NEAR(best.commonErrorFix.distanceNm, std::hypot(north, east), kStoredInterceptMiles);
    ASSERT_EQ(best.redundancy.size(), c.azimuths.size());
    ASSERT_EQ(best.smallestRevealedErrorNm.size(), c.azimuths.size());
    double sum = 0;
    for (double r : best.redundancy) sum += r;
    EXPECT_NEAR(sum, static_cast<double>(c.azimuths.size()) - 2, 1e-9);
  }
  // The first of the three lines at 046, 106, 296 is all but unchecked.
  const BestFix three = ComputeBestFix(Series({{0, 46}, {0, 106}, {0, 296}}));
  EXPECT_NEAR(three.smallestRevealedErrorNm[0], 20.81, 0.01);

  // Two sights: neither; lines on two azimuths: no common error.
  const BestFix two = ComputeBestFix(Series({{-5.0f, 0}, {3.0f, 90}}));
  EXPECT_TRUE(two.redundancy.empty());
  EXPECT_FALSE(two.hasCommonError);
  const BestFix twoAzimuths = ComputeBestFix(Series({{-5.0f, 0}, {3.0f, 90}, {-4.0f, 0}}));
  EXPECT_FALSE(twoAzimuths.hasCommonError);
  EXPECT_EQ(twoAzimuths.redundancy.size(), 3u);
}

TEST(BestFix, OneSightGivesNothing) {
  const BestFix best = ComputeBestFix(Series({{-5.0f, 0}}));
  EXPECT_EQ(best.sightNumbers.size(), 1u);
  EXPECT_TRUE(best.all.fit.residualsNm.empty());
}

}  // namespace
}  // namespace sextavo
