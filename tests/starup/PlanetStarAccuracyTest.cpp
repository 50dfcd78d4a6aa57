/*
 * Runs the almanac at instants read from CSV fixtures and holds its hour angles, declinations and
 * planet distances against the reference places listed there. A fixture is parsed into instants
 * that own their places, and each instant gets a new almanac in its own scratch directory, so
 * nothing carries over from one instant to the next. Each signed difference goes two ways: to a
 * check against a fixed limit, and to a record of the largest one so far. Those records are
 * printed at the end, so a passing run also shows how much room is left.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/Angles.h"
#include "starup/AlmanacTestSupport.h"
#include "support/FixtureFiles.h"

namespace sextavo {
namespace {

using testing::AlmanacInScratchDirectory;
using testing::AngleDifferenceArcmin;

// Limits of the almanac's own theories against modern ones, arcminutes on the
// sky (hour-angle differences times cos dec): the catalogue place carried by
// first-order parallax, aberration and a 13-term nutation; Mercury, Venus and
// Mars from the truncated series; Jupiter and Saturn from the five-year
// polynomials.
constexpr double kStarArcmin = 0.02;
constexpr double kInnerPlanetArcmin = 0.25;
constexpr double kOuterPlanetArcmin = 0.1;
// Geocentric distance, astronomical units: the theory's radius vectors plus
// the reference's own light-time distance.
constexpr double kDistanceAu = 0.0005;

// A distance of 0 doubles as the mark of a star: the comparison skips the distance check for it.
struct ReferencePlace {
  int body = 0;
  double sha = 0, declination = 0;  // degrees
  double distance = 0;              // au; 0 for a star
};

struct ReferenceInstant {
  double julianDay = 0;  // UT
  std::int16_t year = 0;
  std::vector<ReferencePlace> places;
};

// A reference written by tools/make_apparent_places_reference.py.
std::vector<ReferenceInstant> ReadReference(const char* name = "apparent_places_reference.csv") {
  std::vector<ReferenceInstant> instants;
  for (const testing::CsvRow& row :
       testing::ReadCsvFixture(std::filesystem::path(SEXTAVO_TEST_FIXTURES) / name)) {
    // A row that begins with T opens a new instant, with its Julian date and year. Other rows are
    // places and belong to the instant opened last, so the order of the rows matters.
    if (row[0] == "T") {
      const std::vector<double> v = testing::CsvNumbers(row, 1, 2);
      instants.push_back({v[0], static_cast<std::int16_t>(v[1]), {}});
      continue;
    }
    // A star has no distance.
    const std::vector<double> v = testing::CsvNumbers(row);
    // Checked before back() is called below, which is undefined on an empty vector. Three numbers
    // are body, SHA and declination, and a fourth is the distance; any other count throws and so
    // fails the test.
    if (instants.empty() || (v.size() != 3 && v.size() != 4)) {
      throw std::invalid_argument("a place of " + std::to_string(v.size()) + " numbers" +
                                  (instants.empty() ? " before its instant" : ""));
    }
    instants.back().places.push_back(
        {static_cast<int>(v[0]), v[1], v[2], v.size() == 4 ? v[3] : 0.0});
  }
  return instants;
}

// The largest difference of one kind, with the instant and body it came from.
struct Largest {
  double value = 0;
  double julianDay = 0;
  int body = 0;
  // Compares by size but keeps the sign, so the report shows which way the almanac is off: after
  // +0.01, an offer of -0.03 is kept as -0.03. On a tie the earlier one stays.
  void offer(double difference, double jd, int b) {
    if (std::abs(difference) > std::abs(value)) value = difference, julianDay = jd, body = b;
  }
};

std::string GroupName(int body) {
  switch (body) {
    case kMercury:
      return "Mercury";
    case kVenus:
      return "Venus";
    case kMars:
      return "Mars";
    case kJupiter:
      return "Jupiter";
    case kSaturn:
      return "Saturn";
    default:
      return "stars";
  }
}

// Rests on the order of the body numbers: stars up to 190, then the inner planets, then Jupiter
// and Saturn. Body 190 gets 0.02', Mars 0.25' and Saturn 0.1'.
double BoundArcmin(int body) {
  if (body <= 190) return kStarArcmin;
  return body >= kJupiter ? kOuterPlanetArcmin : kInnerPlanetArcmin;
}

TEST(PlanetStarAccuracy, AgreesWithModernEphemeridesWithinTheTheorysLimits) {
  const std::vector<ReferenceInstant> instants = ReadReference();
  ASSERT_GE(instants.size(), 50u);
  std::map<std::string, std::array<Largest, 3>> largest;  // SHA x cos dec, dec, distance
  for (const ReferenceInstant& instant : instants) {
    // 190 stars and five planets; a place missing from the fixture fails here instead of going
    // unchecked.
    ASSERT_EQ(instant.places.size(), 195u);
    AlmanacInScratchDirectory scratch;
    scratch.query(instant.julianDay, instant.year);
    ASSERT_TRUE(scratch.almanac.results.outerPlanetsAvailable)
        << ProblemLine(scratch.almanac.messages.planetFile);
    const BodyTable& bodies = scratch.almanac.results.bodies;
    for (const ReferencePlace& place : instant.places) {
      // An angle around the pole shrinks on the sky with the cosine of the declination: 0.04' of
      // SHA at 60 degrees is 0.02' on the sky.
      const double dSha = AngleDifferenceArcmin(bodies.shaDegrees[place.body], place.sha) *
                          std::cos(Radians(place.declination));
      const double dDec = (bodies.declinationDegrees[place.body] - place.declination) * 60;
      const double bound = BoundArcmin(place.body);
      EXPECT_LE(std::abs(dSha), bound)
          << "body " << place.body << " SHA at JD " << instant.julianDay;
      EXPECT_LE(std::abs(dDec), bound)
          << "body " << place.body << " dec at JD " << instant.julianDay;
      // The first use of a name creates its three zeroed records. The map prints in name order,
      // with the stars last because lower case sorts after capitals.
      auto& group = largest[GroupName(place.body)];
      group[0].offer(dSha, instant.julianDay, place.body);
      group[1].offer(dDec, instant.julianDay, place.body);
      // This test also keeps the index below valid: Mercury, body 191, is at index 1, while a star
      // such as body 1 would give -189.
      if (place.distance > 0) {
        const double dDistance =
            scratch.almanac.results.planetDistanceAu[place.body - 190] - place.distance;
        EXPECT_LE(std::abs(dDistance), kDistanceAu) << "body " << place.body << " distance";
        group[2].offer(dDistance, instant.julianDay, place.body);
      }
    }
  }
  std::printf("Largest differences from the reference (%zu instants):\n", instants.size());
  for (const auto& [name, group] : largest) {
    std::printf("  %-8s SHA x cos dec %+.4f' (body %d, JD %.5f)  dec %+.4f' (body %d, JD %.5f)",
                name.c_str(), group[0].value, group[0].body, group[0].julianDay, group[1].value,
                group[1].body, group[1].julianDay);
    // No distance is offered for the stars, so their third record still holds its starting zero.
    if (name != "stars") std::printf("  distance %+.6f au", group[2].value);
    std::printf("\n");
  }
}

// Every planet file the program ships, 1800 to 2199, at one instant of its
// five years: Jupiter and Saturn within the same limits as above.
TEST(PlanetStarAccuracy, JupiterAndSaturnAgreeInEveryPlanetFile) {
  const std::vector<ReferenceInstant> instants = ReadReference("outer_planets_reference.csv");
  ASSERT_EQ(instants.size(), 80u);
  std::set<int> fileYears;
  Largest largest[2][3];  // Jupiter, Saturn x SHA x cos dec, dec, distance
  for (const ReferenceInstant& instant : instants) {
    ASSERT_EQ(instant.places.size(), 2u);
    // Integer division takes the year down to the first of its five years, so 2023 gives 2020. Two
    // instants in the same five years make one entry, and the count of 80 at the end then fails.
    fileYears.insert(instant.year / 5 * 5);
    AlmanacInScratchDirectory scratch;
    scratch.query(instant.julianDay, instant.year);
    ASSERT_TRUE(scratch.almanac.results.outerPlanetsAvailable)
        << ProblemLine(scratch.almanac.messages.planetFile);
    for (const ReferencePlace& place : instant.places) {
      const BodyTable& bodies = scratch.almanac.results.bodies;
      const double dSha = AngleDifferenceArcmin(bodies.shaDegrees[place.body], place.sha) *
                          std::cos(Radians(place.declination));
      const double dDec = (bodies.declinationDegrees[place.body] - place.declination) * 60;
      const double dDistance =
          scratch.almanac.results.planetDistanceAu[place.body - 190] - place.distance;
      EXPECT_LE(std::abs(dSha), kOuterPlanetArcmin)
          << GroupName(place.body) << " SHA in " << instant.year;
      EXPECT_LE(std::abs(dDec), kOuterPlanetArcmin)
          << GroupName(place.body) << " dec in " << instant.year;
      EXPECT_LE(std::abs(dDistance), kDistanceAu)
          << GroupName(place.body) << " distance in " << instant.year;
      // Jupiter and Saturn have consecutive body numbers and take rows 0 and 1; the fixture must
      // hold no other body.
      Largest* worst = largest[place.body - kJupiter];
      worst[0].offer(dSha, instant.julianDay, place.body);
      worst[1].offer(dDec, instant.julianDay, place.body);
      worst[2].offer(dDistance, instant.julianDay, place.body);
    }
  }
  EXPECT_EQ(fileYears.size(), 80u) << "one instant in each five-year file";
  for (const auto& worst : largest) {
    // The name comes from the body stored with the largest SHA difference, so the rows need no
    // labels of their own.
    std::printf("  %-8s 1800-2199: SHA x cos dec %+.4f' dec %+.4f' distance %+.6f au\n",
                GroupName(worst[0].body).c_str(), worst[0].value, worst[1].value, worst[2].value);
  }
}

}  // namespace
}  // namespace sextavo
