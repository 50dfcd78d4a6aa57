#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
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
struct ReferenceDay {
  std::string what;
  std::int16_t month = 0, day = 0, year = 0;
  double latitude = 0, longitude = 0;  // degrees, north and west positive
  std::array<std::vector<double>, 10> hours;
  std::array<std::optional<double>, 10> method;
};

std::vector<ReferenceDay> ReadReference() {
  std::vector<ReferenceDay> days;
  for (const testing::CsvRow& cells : testing::ReadCsvFixture(
           std::filesystem::path(SEXTAVO_TEST_FIXTURES) / "rise_set_reference.csv")) {
    if (cells.size() != 26) {
      throw std::invalid_argument(cells[0] + ": " + std::to_string(cells.size()) +
                                  " cells, not 26");
    }
    ReferenceDay d;
    d.what = cells[0];
    // Month, day, year, latitude and longitude.
    const std::vector<double> place = testing::CsvNumbers({cells.begin(), cells.begin() + 6}, 1);
    d.month = static_cast<std::int16_t>(place[0]);
    d.day = static_cast<std::int16_t>(place[1]);
    d.year = static_cast<std::int16_t>(place[2]);
    d.latitude = place[3];
    d.longitude = place[4];
    for (int k = 0; k < 10; ++k) {
      d.hours[k] = testing::ReferenceHours(cells[6 + k]);
      d.method[k] = testing::MethodHours(cells[16 + k]);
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
// The Moon's iteration stops within 7 minutes of its fixed point, which is the
// exact crossing of the almanac's Moon; its place is good to about an
// arcminute.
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

TEST(RiseSetAccuracy, AgreesWithModernEphemerisWithinTheMethodsBiases) {
  const std::vector<ReferenceDay> reference = ReadReference();
  ASSERT_GE(reference.size(), 12u) << "reference file missing or short";

  std::array<Worst, 10> worst;
  for (const ReferenceDay& d : reference) {
    testing::EventsNavigator n;
    n.at(d.month, d.day, d.year, 12, d.latitude, d.longitude);
    const auto program = ProgramHours(n.events());
    for (int k = 0; k < 10; ++k) {
      ASSERT_EQ(program[k].has_value(), !d.hours[k].empty())
          << kEventNames[k] << " on " << d.what << ": "
          << (program[k] ? "the program has it, the reference not" : "only the reference has it");
      if (!program[k]) continue;
      const double minutes = testing::NearestDifferenceMinutes(*program[k], d.hours[k]);
      EXPECT_LE(std::fabs(minutes), Tolerance(k, d.hours[k].front()))
          << kEventNames[k] << " on " << d.what << ": " << *program[k] << " h, reference "
          << d.hours[k].front() << " h";
      worst[k].take(minutes, d.what);
    }
  }

  std::printf("Largest differences from the reference, minutes, program - reference (%zu days):\n",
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

  std::array<Worst, 10> worst;
  for (const ReferenceDay& d : reference) {
    testing::EventsNavigator n;
    n.at(d.month, d.day, d.year, 12, d.latitude, d.longitude);
    const auto program = ProgramHours(n.events());
    for (int k = 0; k < 10; ++k) {
      ASSERT_EQ(program[k].has_value(), d.method[k].has_value())
          << kEventNames[k] << " on " << d.what << ": "
          << (program[k] ? "the program has it, the method not" : "only the method has it");
      if (!program[k]) continue;
      const double minutes = testing::ClockDifferenceMinutes(*program[k], *d.method[k]);
      EXPECT_LE(std::fabs(minutes), testing::kMethodMinutes)
          << kEventNames[k] << " on " << d.what << ": " << *program[k] << " h, method "
          << *d.method[k] << " h";
      worst[k].take(minutes, d.what);
    }
  }
  std::printf("Largest differences from the method's own times, seconds (%zu days):\n",
              reference.size());
  for (int k = 0; k < 10; ++k) {
    std::printf("  %-13s %+8.4f  %s\n", kEventNames[k], worst[k].minutes * 60,
                worst[k].day.c_str());
  }
}

}  // namespace
}  // namespace sextavo
