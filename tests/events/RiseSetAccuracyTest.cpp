#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "EventReference.h"
#include "EventsTestSupport.h"

namespace sextavo {
namespace {

// One day of the reference file written by tools/make_rise_set_reference.py:
// local hours (UT less the longitude in time) of the ten events from ephem
// (none, or every such event of the local day) and by the events method on
// the program's almanac (none or one).
struct ReferenceDay : testing::ReferencePlace {
  std::array<std::vector<double>, 10> ephem, method;
};

std::vector<ReferenceDay> ReadReference() {
  std::vector<ReferenceDay> days;
  for (const testing::CsvRow& cells : testing::ReadCsvFixture(
           std::filesystem::path(SEXTAVO_TEST_FIXTURES) / "rise_set_reference.csv")) {
    ReferenceDay d;
    static_cast<testing::ReferencePlace&>(d) = testing::ReadReferencePlace(cells, 26);
    for (int k = 0; k < 10; ++k) {
      d.ephem[k] = testing::ReferenceHours(cells[6 + k]);
      d.method[k] = testing::ReferenceHours(cells[16 + k]);
    }
    days.push_back(d);
  }
  return days;
}

// The method's own clock: the Sun's hour angle advances 15 degrees an hour
// from its value at 0h UT (not 15.041) and keeps the SHA and declination of
// twelve hours before the event, which puts an event 30 hours after (or 6
// hours before) 0h UT about 3 minutes off; the declination adds a little.
constexpr double kSunMinutes = 3.5;
// A twilight within 90 minutes of local midnight grazes its altitude: its hour
// angle is near 180 degrees, where a small error of declination moves the
// time by minutes.
constexpr double kGrazingTwilightMinutes = 8;
constexpr double kGrazingHoursFromMidnight = 1.5;
// The Moon's iteration ends close to its fixed point (it goes on while its
// passes close in slowly), which is the exact crossing of the almanac's Moon;
// its place is good to about an arcminute.
constexpr double kMoonMinutes = 1;

constexpr const char* kEventNames[10] = {"sunrise",      "sunset",     "civil begins", "civil ends",
                                         "naut. begins", "naut. ends", "astr. begins", "astr. ends",
                                         "moonrise",     "moonset"};

// The program's ten events of a day, local hours, as the reference lists them.
std::array<std::optional<double>, 10> ProgramHours(const RiseSetEvents& e) {
  std::array<std::optional<double>, 10> hours;
  for (int k = 0; k < kSunEvents; ++k) {
    if (e.sun[0][k].exists) hours[2 * k] = e.sun[0][k].hours;
    if (e.sun[1][k].exists) hours[2 * k + 1] = e.sun[1][k].hours;
  }
  if (e.moonRise.exists) hours[8] = e.moonRise.hours;
  if (e.moonSet.exists) hours[9] = e.moonSet.hours;
  return hours;
}

double Tolerance(int event, double referenceHours) {
  if (event >= 8) return kMoonMinutes;
  const bool twilight = event >= 2;
  const bool nearMidnight =
      referenceHours < kGrazingHoursFromMidnight || referenceHours > 24 - kGrazingHoursFromMidnight;
  return twilight && nearMidnight ? kGrazingTwilightMinutes : kSunMinutes;
}

// The largest difference of one event and the day where it occurred.
struct Worst {
  double minutes = 0;
  std::string day;
  void take(double difference, const std::string& what) {
    if (std::fabs(difference) > std::fabs(minutes)) {
      minutes = difference;
      day = what;
    }
  }
};

// The program's ten events of every day against one set of the reference's
// columns (the ephem times or the method's): the same events exist, and each
// lies within tolerance(event, reference hours) minutes of the reference's
// (of the nearest, where it lists several). Returns the largest differences.
std::array<Worst, 10> CompareWithReference(
    const std::vector<ReferenceDay>& days,
    std::array<std::vector<double>, 10> ReferenceDay::*column, const char* source,
    const std::function<double(int, double)>& tolerance) {
  std::array<Worst, 10> worst;
  for (const ReferenceDay& d : days) {
    testing::EventsNavigator n;
    n.at(d.month, d.day, d.year, 12, d.latitude, d.longitude);
    const auto program = ProgramHours(n.events());
    const auto& reference = d.*column;
    for (int k = 0; k < 10; ++k) {
      EXPECT_EQ(program[k].has_value(), !reference[k].empty())
          << kEventNames[k] << " on " << d.what << ": "
          << (program[k] ? "the program has it, " : "only ") << source
          << (program[k] ? " not" : " has it");
      if (!program[k] || reference[k].empty()) continue;
      const double minutes = testing::NearestDifferenceMinutes(*program[k], reference[k]);
      EXPECT_LE(std::fabs(minutes), tolerance(k, reference[k].front()))
          << kEventNames[k] << " on " << d.what << ": " << *program[k] << " h, " << source << " "
          << reference[k].front() << " h";
      worst[k].take(minutes, d.what);
    }
  }
  return worst;
}

TEST(RiseSetAccuracy, AgreesWithModernEphemerisWithinTheMethodsBiases) {
  const std::vector<ReferenceDay> reference = ReadReference();
  ASSERT_GE(reference.size(), 12u) << "reference file missing or short";
  const std::array<Worst, 10> worst =
      CompareWithReference(reference, &ReferenceDay::ephem, "ephem", Tolerance);
  std::printf("Largest differences from ephem, minutes, program - ephem (%zu days):\n",
              reference.size());
  for (int k = 0; k < 10; ++k) {
    std::printf("  %-13s %+6.2f  %s\n", kEventNames[k], worst[k].minutes, worst[k].day.c_str());
  }
}

// The same days against the method's own times, worked again by the
// reference script on the program's almanac values: every event that the
// method has, the program has, to the rounding of its times. The ephem
// bounds above are minutes wide (the method's own biases); this one is not,
// so that a wrong query instant or a slip in the arithmetic, worth seconds,
// shows.
TEST(RiseSetAccuracy, ShowsTheMethodsOwnTimes) {
  const std::vector<ReferenceDay> reference = ReadReference();
  ASSERT_GE(reference.size(), 12u) << "reference file missing or short";
  const std::array<Worst, 10> worst =
      CompareWithReference(reference, &ReferenceDay::method, "the method",
                           [](int, double) { return testing::kMethodMinutes; });
  std::printf("Largest differences from the method's own times, seconds (%zu days):\n",
              reference.size());
  for (int k = 0; k < 10; ++k) {
    std::printf("  %-13s %+8.4f  %s\n", kEventNames[k], worst[k].minutes * 60,
                worst[k].day.c_str());
  }
}

}  // namespace
}  // namespace sextavo
