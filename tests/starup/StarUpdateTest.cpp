/*
 * Tests how the almanac brings its star table up to date: when an update is due, what places it
 * gives, how it is written to Star.fle, and how the unit vectors kept beside the table stay in
 * step with it. The table itself holds the day of its last update, in the SHA field of a slot that
 * is no star, and both the next update and the standing of the unit vectors depend on that day.
 * Many tests therefore query once to set the day and again at a chosen distance from it. Some
 * remove the file in between, so that its return proves a new update.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Angles.h"
#include "core/Constants.h"
#include "core/NumberText.h"
#include "starup/AlmanacDataTable.h"
#include "starup/AlmanacTestSupport.h"
#include "starup/EclipticToEquatorial.h"
#include "starup/QueryContextSetup.h"
#include "starup/StarUpdate.h"
#include "starup/SunPosition.h"

namespace sextavo {
namespace {

using testing::AlmanacInScratchDirectory;
using testing::FileText;

constexpr double kFirstUpdate = 2460000.5;  // 2023 February 24, 0h UT
constexpr std::int16_t kYear = 2023;
// The slot in the body table, not the catalogue number, which is 907 for this star.
constexpr BodyNumber kPolaris = 17;
// Multiplied by 360 or 90 where it is used, to give an absolute tolerance: 3.6e-13 degree for an
// SHA.
constexpr double kSixteenDigits = 1e-15;  // relative

// Keeps empty parts and returns at least one: "a,,b" gives three parts, and an empty text gives
// one empty part. At the last part end is npos, and the overlong count makes substr run to the end
// of the text. The separator must not be empty, or start would never advance.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return parts;
    start = end + separator.size();
  }
}

// EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and cannot
// stand in a function that returns one. A text that is no number fails the test, but the caller
// goes on.
double ReadNumber(const std::string& text) {
  double value = 0;
  EXPECT_EQ(ParseNumberText(text, value), NumberTextResult::kNumber) << text;
  return value;
}

// GoogleTest builds a new fixture object for each test, so no test sees the almanac or the
// directory of another.
class StarUpdate : public ::testing::Test {
 protected:
  std::filesystem::path cache() const { return scratch.directory() / "Star.fle"; }
  // The SHA field of this slot holds a Julian day, not an angle; it is 0 until the first update.
  double updateDay() const { return scratch.almanac.results.bodies.shaDegrees[kStarUpdateSlot]; }
  AlmanacInScratchDirectory scratch;
};

TEST_F(StarUpdate, IsDueOnlyADayOrMoreFromTheLastUpdateEitherWay) {
  const struct {
    const char* what;
    double julianDay;
    bool updates;
  } cases[] = {
      {"23 hours later", kFirstUpdate + 23.0 / 24, false},
      {"23 hours earlier", kFirstUpdate - 23.0 / 24, false},
      {"exactly one day later", kFirstUpdate + 1.0, true},
      {"exactly one day earlier", kFirstUpdate - 1.0, true},
      {"a year later", kFirstUpdate + 365.0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs its own almanac: the day of the last update must be kFirstUpdate, whatever
    // the case before it did.
    AlmanacInScratchDirectory fresh;
    fresh.query(kFirstUpdate, kYear);
    ASSERT_EQ(fresh.almanac.results.bodies.shaDegrees[kStarUpdateSlot], kFirstUpdate);
    // A copy, because the second query may rewrite the table in place.
    const BodyTable first = fresh.almanac.results.bodies;
    // Removed so that a file found after the second query can only have been written by it.
    std::filesystem::remove(fresh.directory() / "Star.fle");

    fresh.query(c.julianDay, kYear);
    const BodyTable& now = fresh.almanac.results.bodies;
    EXPECT_EQ(std::filesystem::exists(fresh.directory() / "Star.fle"), c.updates);
    EXPECT_EQ(now.shaDegrees[kStarUpdateSlot], c.updates ? c.julianDay : kFirstUpdate);
    // A day moves every star by at least the proper motion and aberration.
    EXPECT_EQ(now.shaDegrees[1] != first.shaDegrees[1], c.updates);
    EXPECT_EQ(now.declinationDegrees[kPolaris] != first.declinationDegrees[kPolaris], c.updates);
  }
}

// The third argument of query is the event pass and the fourth asks for Sun and Moon only; either
// one set to 1 makes the query a reduced one. These must come first here, while no full query has
// yet filled the stars.
TEST_F(StarUpdate, FirstFullQueryOfARunUpdatesAndReducedQueriesNever) {
  scratch.query(kFirstUpdate, kYear, 0, 1);  // Sun and Moon only
  scratch.query(kFirstUpdate, kYear, 1, 0);  // event pass
  EXPECT_EQ(updateDay(), 0.0);
  EXPECT_FALSE(std::filesystem::exists(cache()));
  EXPECT_EQ(scratch.almanac.results.bodies.name[1], "");
  scratch.query(kFirstUpdate, kYear);
  EXPECT_EQ(updateDay(), kFirstUpdate);
  EXPECT_TRUE(std::filesystem::exists(cache()));
}

// An almanac that writes no star cache brings its stars up to date all the
// same, to the same places, and leaves no file and no report behind.
TEST_F(StarUpdate, AnAlmanacWithoutTheCacheUpdatesTheSameStarsAndWritesNoFile) {
  AlmanacInScratchDirectory quiet;
  quiet.almanac.writesStarCache = false;
  // The second instant is 3.5 days on, so both almanacs update again and a repeated update is
  // compared as well as a first one.
  for (double julianDay : {kFirstUpdate, kFirstUpdate + 3.5}) {
    scratch.query(julianDay, kYear);
    quiet.query(julianDay, kYear);
    EXPECT_EQ(quiet.almanac.results.bodies.shaDegrees, scratch.almanac.results.bodies.shaDegrees);
    EXPECT_EQ(quiet.almanac.results.bodies.declinationDegrees,
              scratch.almanac.results.bodies.declinationDegrees);
    EXPECT_EQ(quiet.almanac.results.bodies.name, scratch.almanac.results.bodies.name);
    EXPECT_TRUE(quiet.almanac.caches.starDirections.currentFor(quiet.almanac.results.bodies));
    EXPECT_TRUE(quiet.almanac.messages.starCache.ok());
  }
  // An empty directory says more than the absence of Star.fle: a temporary file left behind would
  // fail here too.
  EXPECT_TRUE(std::filesystem::is_empty(quiet.directory()));
  EXPECT_TRUE(std::filesystem::exists(cache()));
}

TEST_F(StarUpdate, SunAndMoonOnlyLeavesStarsAndPlanetsAsTheFullQueryLeftThem) {
  scratch.query(kFirstUpdate, kYear);
  const Almanac before = scratch.almanac;
  std::filesystem::remove(cache());
  for (std::int16_t eventPass : {0, 1}) {
    // The two flags take turns: first Sun and Moon only, then the event pass. Forty days is far
    // past the one day at which a full query would update, so the stars stay put because of the
    // flags and not the date.
    scratch.query(kFirstUpdate + 40, kYear, eventPass, 1 - eventPass);
    for (int slot = 1; slot <= kSaturn; ++slot) {
      EXPECT_EQ(scratch.almanac.results.bodies.shaDegrees[slot],
                before.results.bodies.shaDegrees[slot])
          << slot;
      EXPECT_EQ(scratch.almanac.results.bodies.declinationDegrees[slot],
                before.results.bodies.declinationDegrees[slot])
          << slot;
      EXPECT_EQ(scratch.almanac.results.bodies.name[slot], before.results.bodies.name[slot])
          << slot;
    }
    EXPECT_EQ(scratch.almanac.results.planetDistanceAu, before.results.planetDistanceAu);
    EXPECT_EQ(updateDay(), kFirstUpdate);
    EXPECT_FALSE(std::filesystem::exists(cache()));
  }
  // The Sun did move: the reduced queries ran.
  EXPECT_NE(scratch.almanac.results.bodies.shaDegrees[kSun],
            before.results.bodies.shaDegrees[kSun]);
}

// Polaris closes on the pole until about 2100; the parallax and aberration
// terms divide by cos dec and must stay finite for every star.
TEST_F(StarUpdate, PlacesAreFiniteAndPolarisStandsNearThePole) {
  constexpr double kTenthOfADegree = 0.1;
  // The dates are the first days of 1900 and 2100, with 2023 between them. At a declination of
  // 89.54 degrees, dividing by the cosine enlarges a term about 125 times.
  const struct {
    double julianDay;
    double polarisDeclination;
  } cases[] = {{2415020.5, 88.78}, {kFirstUpdate, 89.35}, {2488069.5, 89.54}};
  for (const auto& c : cases) {
    AlmanacInScratchDirectory fresh;
    fresh.query(c.julianDay, kYear);
    const BodyTable& bodies = fresh.almanac.results.bodies;
    for (int slot = 1; slot <= 190; ++slot) {
      // These ranges are also the test for finite values, since a NaN fails each comparison. SHA
      // excludes 0 and includes 360, which stands for the equinox.
      EXPECT_GT(bodies.shaDegrees[slot], 0.0) << slot;
      EXPECT_LE(bodies.shaDegrees[slot], 360.0) << slot;
      EXPECT_LT(std::abs(bodies.declinationDegrees[slot]), 90.0) << slot;
    }
    EXPECT_NEAR(bodies.declinationDegrees[kPolaris], c.polarisDeclination, kTenthOfADegree)
        << c.julianDay;
  }
}

// The update turns each small correction onto the sines and cosines of the
// catalogue place and takes the arctangents in batches; its places must be
// those of the corrections worked one after the other on the angles, each
// with its own sines and cosines, to a billionth of a degree.
TEST_F(StarUpdate, PlacesAreThoseOfTheCorrectionsWorkedStepByStep) {
  constexpr double kNanodegree = 1e-9;
  constexpr double kLightSpeedAuPerDay = 173.14;
  // A step of four years and 0.3 day gives 100 instants and shifts the time of day from one to the
  // next.
  for (double julianDay = 2378496.5; julianDay < 2524593.5; julianDay += 1461.3) {  // 1800-2200
    SCOPED_TRACE(julianDay);
    AlmanacInScratchDirectory fresh;
    fresh.query(julianDay, static_cast<std::int16_t>(2000 + (julianDay - kJ2000) / 365.25));
    // Precession, nutation and obliquity come from the program's own setup, so what is tested here
    // is how the corrections are applied, not those angles. The Sun is computed before its
    // distance is read from the context.
    QueryContext context = PrepareQueryContext(julianDay);
    AlmanacResults sun;
    ComputeSun(QueryScope::kFull, context, sun);
    // The Earth a day either side, from the Sun's longitude of the series.
    const double day = 1 / kDaysPerJulianCentury;
    const double R = context.sunDistanceAu;
    double E[2][3];
    // Seen from the Sun, the Earth lies opposite to where the Sun stands, hence the minus signs.
    // The obliquity turns the ecliptic place onto the equator's axes, and the Sun's distance at
    // the instant serves for both days.
    for (int k = 0; k < 2; ++k) {
      const double L = SunGeometricLongitude(kSunSeries, context.T + (k == 0 ? -day : day));
      E[k][0] = -R * std::cos(L);
      E[k][1] = -R * context.cosMeanObliquity * std::sin(L);
      E[k][2] = -R * context.sinMeanObliquity * std::sin(L);
    }
    double B[3], V[3];
    // The mean of the two places stands for the Earth at the instant. They are two days apart, so
    // half their difference is the velocity in au per day.
    for (int i = 0; i < 3; ++i) {
      B[i] = (E[0][i] + E[1][i]) / 2;
      V[i] = (E[1][i] - E[0][i]) / 2;
    }
    const Matrix3& P = context.precession;
    // The small angles of the first-order nutation, used below in place of a full rotation.
    const double psiCos = context.deltaPsiRadians * context.cosMeanObliquity;
    const double psiSin = context.deltaPsiRadians * context.sinMeanObliquity;
    const double de = context.deltaEpsilonRadians;
    // Slots count from 1 and the catalogue array from 0.
    for (int slot = 1; slot <= kCatalogueStars; ++slot) {
      const CatalogueStar& star = kStarCatalogue[static_cast<std::size_t>(slot - 1)].star;
      // Each correction starts from the angles the one before it left: 0 marks the place after
      // proper motion, 1 after parallax and 2 after aberration.
      const double a0 =
          Radians(star.rightAscensionDegrees + star.properMotionRaDegreesPerCentury * context.T);
      const double d0 =
          Radians(star.declinationDegrees + star.properMotionDecDegreesPerCentury * context.T);
      const double p = star.parallaxArcsec * kRadiansPerArcsecond;
      // Dividing by the cosine of the declination turns a shift on the sky into one of right
      // ascension, which grows towards the pole.
      const double a1 = a0 + p * (B[0] * std::sin(a0) - B[1] * std::cos(a0)) / std::cos(d0);
      const double d1 = d0 + p * (B[0] * std::cos(a0) * std::sin(d0) +
                                  B[1] * std::sin(a0) * std::sin(d0) - B[2] * std::cos(d0));
      // Aberration is the Earth's speed over that of light: about 0.0172 / 173.14 = 0.0001 radian,
      // or 20.5 arcseconds at most.
      const double a2 =
          a1 + (-V[0] * std::sin(a1) + V[1] * std::cos(a1)) / (kLightSpeedAuPerDay * std::cos(d1));
      const double d2 = d1 + (-V[0] * std::cos(a1) * std::sin(d1) -
                              V[1] * std::sin(a1) * std::sin(d1) + V[2] * std::cos(d1)) /
                                 kLightSpeedAuPerDay;
      const double u[3] = {std::cos(a2) * std::cos(d2), std::sin(a2) * std::cos(d2), std::sin(d2)};
      double m[3];
      // Precession comes before nutation, because the nutation angles refer to the mean equator of
      // date that precession leads to.
      for (int i = 0; i < 3; ++i) m[i] = P[i][0] * u[0] + P[i][1] * u[1] + P[i][2] * u[2];
      const double x = m[0] - psiCos * m[1] - psiSin * m[2];
      const double y = psiCos * m[0] + m[1] - de * m[2];
      const double z = psiSin * m[0] + de * m[1] + m[2];
      const double sha = ShaFromRightAscension(FullCircleArcTan(y, x));
      // The first-order nutation leaves the vector not quite of unit length. Taking z against the
      // length of x and y cancels that, which an arcsine of z alone would not.
      const double declination = Degrees(std::atan(z / std::sqrt(x * x + y * y)));
      const BodyTable& bodies = fresh.almanac.results.bodies;
      // Divided by 60 to bring arcminutes back to degrees, the unit of the tolerance.
      EXPECT_NEAR(testing::AngleDifferenceArcmin(bodies.shaDegrees[slot], sha) / 60, 0, kNanodegree)
          << slot;
      EXPECT_NEAR(bodies.declinationDegrees[slot], declination, kNanodegree) << slot;
    }
  }
}

// The directions the star list uses stand for the table's places exactly
// while they are current, that is while the table holds the day of the
// update that set them: the zero fill of an unprepared query leaves them
// stale.
TEST_F(StarUpdate, DirectionsAreThePlacesOfTheTableWhileCurrent) {
  // Before any query there has been no update for the directions to belong to.
  EXPECT_FALSE(scratch.almanac.caches.starDirections.currentFor(scratch.almanac.results.bodies));
  scratch.query(kFirstUpdate, kYear);
  const StarDirections& directions = scratch.almanac.caches.starDirections;
  ASSERT_TRUE(directions.currentFor(scratch.almanac.results.bodies));
  const BodyTable& bodies = scratch.almanac.results.bodies;
  for (int slot = 1; slot <= kCatalogueStars; ++slot) {
    const std::array<double, 3>& u = directions.unit[slot];
    EXPECT_NEAR(u[0] * u[0] + u[1] * u[1] + u[2] * u[2], 1, 1e-15) << slot;
    EXPECT_NEAR(Degrees(std::asin(u[2])), bodies.declinationDegrees[slot], 1e-9) << slot;
    // The difference is in arcminutes, so 60e-9 is the same billionth of a degree as for the
    // declination above.
    EXPECT_NEAR(testing::AngleDifferenceArcmin(ShaFromRightAscension(FullCircleArcTan(u[1], u[0])),
                                               bodies.shaDegrees[slot]),
                0, 60e-9)
        << slot;
  }
  // A reduced query keeps them; the zero fill of an unprepared one does not.
  Almanac& almanac = scratch.almanac;
  // AlmanacQuery is called directly here so that the test can set the prepared flag itself. Three
  // days on, a full query would update; this one is for Sun and Moon only and leaves the stars'
  // day as it was.
  double jd = kFirstUpdate + 3;
  std::int16_t year = kYear, eventPass = 0, sunAndMoonOnly = 1, prepared = 1;
  AlmanacQuery(jd, year, eventPass, sunAndMoonOnly, prepared, almanac);
  EXPECT_TRUE(almanac.caches.starDirections.currentFor(almanac.results.bodies));
  prepared = 0;
  AlmanacQuery(jd, year, eventPass, sunAndMoonOnly, prepared, almanac);
  // The zero fill also clears the slot with the day of the update, which then no longer matches
  // the day kept with the directions.
  EXPECT_FALSE(almanac.caches.starDirections.currentFor(almanac.results.bodies));
  EXPECT_EQ(almanac.results.bodies.shaDegrees[1], 0);
}

// The directions are current for the table of their own update only: a
// table whose stars another update brought to another day (as another
// almanac's, or one written by hand) is not taken for theirs, and a day
// later their own table's next update makes them current again.
TEST_F(StarUpdate, DirectionsAreCurrentForTheTableOfTheirUpdateDayOnly) {
  AlmanacInScratchDirectory other;
  scratch.query(kFirstUpdate, kYear);
  other.query(kFirstUpdate + 2, kYear);
  // A reference, so the checks further down see what later queries do to the same directions.
  const StarDirections& directions = scratch.almanac.caches.starDirections;
  EXPECT_TRUE(directions.currentFor(scratch.almanac.results.bodies));
  EXPECT_FALSE(directions.currentFor(other.almanac.results.bodies));
  // Only the day is changed and the star places stay equal, which shows that the day alone
  // decides.
  BodyTable written = scratch.almanac.results.bodies;
  written.shaDegrees[kStarUpdateSlot] += 0.5;
  EXPECT_FALSE(directions.currentFor(written));
  scratch.query(kFirstUpdate + 0.5, kYear);  // within the day: no update
  EXPECT_TRUE(directions.currentFor(scratch.almanac.results.bodies));
  // 1.5 days after the stored day an update is due; it moves the day in the table and the day of
  // the directions together.
  scratch.query(kFirstUpdate + 1.5, kYear);
  EXPECT_TRUE(directions.currentFor(scratch.almanac.results.bodies));
  EXPECT_EQ(directions.updateJulianDay, kFirstUpdate + 1.5);
}

TEST_F(StarUpdate, SlotsCarryTheCatalogueNumbersAndNames) {
  scratch.query(kFirstUpdate, kYear);
  const BodyTable& bodies = scratch.almanac.results.bodies;
  // A catalogue number does not identify a slot: 1 and 144 both carry the number 1.
  EXPECT_EQ(bodies.catalogueNumber[1], 1);
  EXPECT_EQ(bodies.catalogueNumber[144], 1);
  EXPECT_EQ(bodies.name[144], "ETA OPH  SABIK");
  EXPECT_EQ(bodies.catalogueNumber[kPolaris], 907);
  EXPECT_EQ(bodies.name[190], "ALP PEG  MARKAB");
  EXPECT_EQ(bodies.catalogueNumber[kStarUpdateSlot], 0);
  EXPECT_EQ(bodies.name[kStarUpdateSlot], "");
}

TEST_F(StarUpdate, CacheFileHoldsTheWholeTableInFileNumberText) {
  // The added 0.3 gives the day a fraction that must survive being written as text.
  scratch.query(kFirstUpdate + 0.3, kYear);
  const std::string content = FileText(cache());
  ASSERT_GE(content.size(), 2u);
  EXPECT_EQ(content.substr(content.size() - 2), "\r\n");
  // The last line end is cut off first, or the split would give an empty 201st line.
  std::vector<std::string> lines = Split(content.substr(0, content.size() - 2), "\r\n");
  ASSERT_EQ(lines.size(), 200u);
  const BodyTable& bodies = scratch.almanac.results.bodies;
  for (int slot = 1; slot <= 200; ++slot) {
    const std::string& line = lines[slot - 1];
    SCOPED_TRACE(line);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_NE(line.front(), ' ');
    // A line is number,"name",SHA,declination. The name is found by its quotes and not by counting
    // commas, so a comma within a name would do no harm.
    const std::size_t open = line.find(",\"");
    const std::size_t close = line.find("\",", open + 2);
    ASSERT_NE(open, std::string::npos);
    ASSERT_NE(close, std::string::npos);
    EXPECT_EQ(line.substr(0, open), std::to_string(bodies.catalogueNumber[slot]));
    EXPECT_EQ(line.substr(open + 2, close - open - 2), bodies.name[slot]);
    const std::vector<std::string> numbers = Split(line.substr(close + 2), ",");
    ASSERT_EQ(numbers.size(), 2u);
    // Sixteen significant digits: each number reads back to the double the
    // almanac holds, but for the last bit or two.
    EXPECT_NEAR(ReadNumber(numbers[0]), bodies.shaDegrees[slot], kSixteenDigits * 360);
    EXPECT_NEAR(ReadNumber(numbers[1]), bodies.declinationDegrees[slot], kSixteenDigits * 90);
  }
  // Line n - 1 of the vector is slot n, so this is slot 198, which holds the day of the update as
  // its SHA. Slot 199 is blank, 200 is the Sun and 191 is Mercury.
  EXPECT_EQ(Split(lines[197], ",")[0], "0");
  EXPECT_EQ(Split(lines[197], ",")[1], "\"\"");
  EXPECT_EQ(ReadNumber(Split(lines[197], ",")[2]), kFirstUpdate + 0.3);
  EXPECT_EQ(lines[196].substr(0, 17), "0,\"Almanac Entry\"");
  EXPECT_EQ(lines[198], "0,\"\",0,0");
  EXPECT_EQ(lines[199].substr(0, 11), "2010,\"SUN\",");
  EXPECT_EQ(lines[190].substr(0, 15), "2001,\"MERCURY\",");
}

TEST_F(StarUpdate, CacheThatCannotBeWrittenIsReportedAndTheStarsStayGood) {
  // The folder does not exist, so the file cannot be created in it and the system's own error text
  // ends up in the report.
  scratch.almanac.files.workingDirectory = scratch.directory() / "no such folder";
  scratch.query(kFirstUpdate, kYear);
  EXPECT_EQ(ProblemLine(scratch.almanac.messages.starCache),
            "Star.fle could not be written: No such file or directory");
  EXPECT_EQ(scratch.almanac.messages.starCache.fault(), FileFault::kNotWritten);
  // The day moves on although the file was not written: the update in memory does not wait for the
  // cache.
  EXPECT_EQ(updateDay(), kFirstUpdate);
  EXPECT_NEAR(scratch.almanac.results.bodies.declinationDegrees[kPolaris], 89.3, 0.25);
  // The next update that can write the file clears the report.
  scratch.almanac.files.workingDirectory = scratch.directory();
  // Two days on, because a query within a day of the stored update would not update and so would
  // not try the file again.
  scratch.query(kFirstUpdate + 2, kYear);
  EXPECT_EQ(ProblemLine(scratch.almanac.messages.starCache), "");
  EXPECT_TRUE(std::filesystem::exists(cache()));
}

TEST_F(StarUpdate, RewriteLeavesNoTemporaryFileBehind) {
  scratch.query(kFirstUpdate, kYear);
  // Exactly one day later an update is due, so this query replaces a Star.fle that is already
  // there.
  scratch.query(kFirstUpdate + 1, kYear);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(scratch.directory())) {
    names.push_back(entry.path().filename().string());
  }
  // Comparing the whole list shows both that the file is there and that nothing else is.
  EXPECT_EQ(names, std::vector<std::string>{"Star.fle"});
}

}  // namespace
}  // namespace sextavo
