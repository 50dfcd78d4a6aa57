// The twilight star planner on the program's own almanac against
// python3-ephem by the same rules (the reference written by
// tools/make_planner_reference.py): at eight dates and DRs from 60 S to
// 65 N, morning and evening, the moments of the Sun at -6, -9 and -12
// degrees, the list of candidates, the bodies' altitudes and azimuths and
// the planets' magnitudes; the midsummer at 65 N and the polar night at
// 78 N, where there is no twilight with stars; and the midsummer at 58 N,
// where the Sun goes down past -6 but not to -9 and the sight time is its
// lowest, the lower transit.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "PlannerTestSupport.h"
#include "planner/TwilightPlan.h"
#include "startools/StarList.h"
#include "support/FixtureFiles.h"

namespace sextavo {
namespace {

using testing::CsvNumber;
using testing::PlannerAlmanac;

struct ReferenceBody {
  int body = 0;
  double altitude = 0, azimuth = 0, magnitude = 0;
  bool listed = false;
};

struct ReferenceCase {
  std::string id;
  TwilightPlanRequest request;
  std::string course;
  std::string t6, t9, t12;
  std::vector<ReferenceBody> bodies;
};

std::vector<ReferenceCase> ReadReference() {
  std::vector<ReferenceCase> cases;
  std::map<std::string, std::size_t> index;
  for (const testing::CsvRow& row : testing::ReadCsvFixture(
           std::filesystem::path(SEXTAVO_TEST_FIXTURES) / "planner_reference.csv")) {
    if (row[0] == "case") {
      if (row.size() != 12) throw std::invalid_argument("a case row holds twelve cells");
      ReferenceCase c;
      c.id = row[1];
      c.request = {
          DateOfNumbers(static_cast<int>(CsvNumber(row[4])), static_cast<int>(CsvNumber(row[2])),
                        static_cast<int>(CsvNumber(row[3]))),
          CsvNumber(row[5]), CsvNumber(row[6]),
          row[7] == "m" ? Twilight::kMorning : Twilight::kEvening};
      c.course = row[8];
      c.t6 = row[9];
      c.t9 = row[10];
      c.t12 = row[11];
      index[c.id + row[7]] = cases.size();
      cases.push_back(c);
    } else {
      if (row.size() != 8) throw std::invalid_argument("a body row holds eight cells");
      cases.at(index.at(row[1] + row[2]))
          .bodies.push_back({static_cast<int>(CsvNumber(row[3])), CsvNumber(row[4]),
                             CsvNumber(row[5]), CsvNumber(row[6]), row[7] == "1"});
    }
  }
  return cases;
}

const char* CourseWord(const TwilightMoments& moments) {
  switch (moments.course) {
    case SightTimeCourse::kFound:
      return moments.atLowest ? "lowest" : "found";
    case SightTimeCourse::kSunAboveAllDay:
      return "above";
    case SightTimeCourse::kSunBelowAllDay:
      return "below";
    case SightTimeCourse::kOtherWayOnly:
      return "other";
  }
  return "";
}

double AzimuthDifference(double a, double b) {
  double d = std::fmod(std::fabs(a - b), 360.0);
  return std::min(d, 360 - d);
}

// The worst differences from ephem, for the report.
struct Worst {
  double minutes = 0, altitude = 0, azimuth = 0, magnitude = 0, magnitudeBelow = 0;
  int moments = 0, bodies = 0, planets = 0, planetsBelow = 0, listed = 0, extra = 0;
};

void ExpectMomentWithinAMinute(const std::string& what, const std::string& expected,
                               const WindowEnd& end, Worst& worst) {
  if (expected == "none") {
    EXPECT_TRUE(end.atPassage) << what << ": ephem finds no crossing within half a day";
    return;
  }
  EXPECT_FALSE(end.atPassage) << what;
  const double minutes = std::fabs(end.julianDay - CsvNumber(expected)) * 1440;
  EXPECT_LT(minutes, 1.0) << what;
  worst.minutes = std::max(worst.minutes, minutes);
  ++worst.moments;
}

TEST(PlannerAccuracy, MomentsListsPlacesAndMagnitudesAgreeWithEphem) {
  const std::vector<ReferenceCase> cases = ReadReference();
  ASSERT_EQ(cases.size(), 22u);
  Worst worst;
  for (const ReferenceCase& c : cases) {
    const std::string what =
        c.id + (c.request.twilight == Twilight::kMorning ? " morning" : " evening");
    SCOPED_TRACE(what);
    PlannerAlmanac a;
    const TwilightPlan plan = PlanTwilight(c.request, a.almanac);
    ASSERT_EQ(CourseWord(plan.moments), c.course);
    if (c.course != "found" && c.course != "lowest") continue;

    // The moments, each within a minute.
    ExpectMomentWithinAMinute(what + " -9", c.t9, {plan.moments.sightJulianDay, false}, worst);
    const bool morning = c.request.twilight == Twilight::kMorning;
    ExpectMomentWithinAMinute(what + " -6", c.t6,
                              morning ? plan.moments.windowEnd : plan.moments.windowStart, worst);
    ExpectMomentWithinAMinute(what + " -12", c.t12,
                              morning ? plan.moments.windowStart : plan.moments.windowEnd, worst);

    // The lists: every body of ephem's is the program's, and the program's
    // others lie within 0.1 degree or 0.1 magnitude of a limit by ephem.
    std::map<int, const ReferenceBody*> reference;
    for (const ReferenceBody& b : c.bodies) reference[b.body] = &b;
    std::set<int> listed;
    for (const Candidate& candidate : plan.candidates) listed.insert(candidate.body);
    for (const ReferenceBody& b : c.bodies) {
      if (!b.listed) continue;
      EXPECT_TRUE(listed.count(b.body)) << "body " << b.body << " of ephem's list";
      ++worst.listed;
    }
    for (int body : listed) {
      const auto found = reference.find(body);
      ASSERT_NE(found, reference.end()) << "body " << body << " far from ephem's list";
      const ReferenceBody& b = *found->second;
      if (b.listed) continue;
      const bool atAltitudeLimit = std::fabs(b.altitude - kLowestAltitudeDegrees) < 0.1 ||
                                   std::fabs(b.altitude - kHighestAltitudeDegrees) < 0.1;
      const bool atMagnitudeLimit = std::fabs(b.magnitude - kFaintestCandidate) < 0.1;
      EXPECT_TRUE(atAltitudeLimit || atMagnitudeLimit)
          << "body " << body << " at " << b.altitude << " deg, magnitude " << b.magnitude;
      ++worst.extra;
    }

    // The places and the planets' magnitudes at ephem's own sight time.
    const double t9 = CsvNumber(c.t9);
    StarListMoment at = plan.at;
    at.midnightJulianDay = std::floor(t9 - 0.5) + 0.5;
    at.utHours = (t9 - at.midnightJulianDay) * 24;
    QueryAlmanac(t9, static_cast<std::int16_t>(YearNumber(at.date)), QueryScope::kFull, a.almanac);
    const StarList list = ComputeStarList(at, a.almanac.results, a.almanac.caches.starDirections);
    for (const ReferenceBody& b : c.bodies) {
      const StarListEntry& entry = list.entries[b.body];
      ASSERT_TRUE(entry.placed) << "body " << b.body;
      const double altitude = std::fabs(entry.altitudeDegrees - b.altitude);
      EXPECT_LT(altitude, 0.05) << "body " << b.body << " altitude";
      worst.altitude = std::max(worst.altitude, altitude);
      if (b.altitude <= 75) {
        const double azimuth = AzimuthDifference(entry.azimuthDegrees, b.azimuth);
        EXPECT_LT(azimuth, 0.2) << "body " << b.body << " azimuth";
        worst.azimuth = std::max(worst.azimuth, azimuth);
      }
      ++worst.bodies;
      if (b.body >= kMercury && b.body <= kSaturn) {
        const double magnitude =
            std::fabs(a.almanac.results.planetMagnitude[b.body - 190] - b.magnitude);
        // A planet above the horizon at the sight time could be a candidate:
        // its magnitude decides, within 0.3 of ephem's. ephem's magnitudes
        // come from the older formulas of the printed almanacs, which depart
        // from Mallama and Hilton's (the program's, held to their own test
        // data in the almanac's tests) by up to a third of a magnitude: on 25
        // December 2026 for Mercury 4 degrees from the Sun (phase angle 9)
        // and Venus at a phase angle of 96, both below the horizon at the
        // evening's sight time. Those are held to 0.5.
        const bool up = b.altitude > 0;
        EXPECT_LT(magnitude, up ? 0.3 : 0.5)
            << "planet " << b.body << " at phase angle "
            << a.almanac.results.planetPhaseAngleDegrees[b.body - 190];
        (up ? worst.magnitude : worst.magnitudeBelow) =
            std::max(up ? worst.magnitude : worst.magnitudeBelow, magnitude);
        (up ? worst.planets : worst.planetsBelow) += 1;
      }
    }
  }
  std::cout << worst.moments << " moments: largest difference from ephem " << worst.minutes * 60
            << " s\n"
            << worst.listed << " bodies of ephem's lists all in the program's; " << worst.extra
            << " more in the program's, each at a limit\n"
            << worst.bodies << " places: largest differences " << worst.altitude * 60
            << "' in altitude, " << worst.azimuth * 60 << "' in azimuth\n"
            << worst.planets << " magnitudes of planets above the horizon: largest difference "
            << worst.magnitude << "; " << worst.planetsBelow
            << " below it: " << worst.magnitudeBelow << "\n";
}

}  // namespace
}  // namespace sextavo
