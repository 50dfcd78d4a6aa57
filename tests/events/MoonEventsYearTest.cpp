#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "EventReference.h"
#include "EventsTestSupport.h"

namespace sextavo {
namespace {

// One day of tools/make_rise_set_reference.py's year of Moon events: the
// local hours of every moonrise and moonset of the local day from ephem, and
// the events method's own moonrise and moonset on the program's almanac.
struct MoonDay : testing::ReferencePlace {
  std::vector<double> ephem[2];  // [0] risings, [1] settings
  std::optional<double> method[2];
  std::string date() const {
    return what + " " + std::to_string(day) + "/" + std::to_string(month) + "/" +
           std::to_string(year);
  }
};

// The days of a table of tools/make_rise_set_reference.py in fixtures/.
std::vector<MoonDay> ReadMoonDays(const char* table) {
  std::vector<MoonDay> days;
  for (const testing::CsvRow& cells :
       testing::ReadCsvFixture(std::filesystem::path(SEXTAVO_TEST_FIXTURES) / table)) {
    MoonDay d;
    static_cast<testing::ReferencePlace&>(d) = testing::ReadReferencePlace(cells, 10);
    for (int k = 0; k < 2; ++k) {
      d.ephem[k] = testing::ReferenceHours(cells[6 + k]);
      d.method[k] = testing::MethodHours(cells[8 + k]);
    }
    days.push_back(d);
  }
  return days;
}

std::vector<MoonDay> ReadMoonYear() { return ReadMoonDays("moon_events_2026.csv"); }

// The program's moonrise and moonset of the day, as the screen has them.
std::array<MoonEventTime, 2> ProgramMoon(const MoonDay& d) {
  testing::EventsNavigator n;
  n.at(d.month, d.day, d.year, 12, d.latitude, d.longitude);
  const RiseSetEvents e = n.events();
  return {e.moonRise, e.moonSet};
}

constexpr const char* kMoonEventNames[2] = {"moonrise", "moonset"};

// Every moonrise and moonset that falls in the local day is shown within 2
// minutes of ephem's (of one of them, on a day with two), and 0 : 0 only on
// days without one, at 50 N 5 W, 65 N 20 W, 34 S 18 E and 1.4 N 173 E through
// 2026: events just after local midnight and just before the next, the Moon
// always up or never up for days at 65 N, two risings in one day there.
constexpr double kMoonYearMinutes = 2;

TEST(MoonEventsOfAYear, EveryEventOfTheLocalDayShownWithinTwoMinutesOfEphem) {
  const std::vector<MoonDay> year = ReadMoonYear();
  ASSERT_EQ(year.size(), 4u * 365) << "reference file missing or short";

  struct Tally {
    int days = 0;
    int shown[2] = {0, 0};     // days the event is shown
    int noneShown = 0;         // 0 : 0 shown on a day without the event
    int twoInADay = 0;         // days ephem has two of one event
    double worst[2] = {0, 0};  // program - ephem, minutes
    std::string worstDay[2];
  };
  std::map<std::string, Tally> tallies;
  std::vector<std::string> order;
  for (const MoonDay& d : year) {
    if (!tallies.count(d.what)) order.push_back(d.what);
    Tally& tally = tallies[d.what];
    ++tally.days;
    const auto program = ProgramMoon(d);
    for (int k = 0; k < 2; ++k) {
      if (d.ephem[k].size() > 1) ++tally.twoInADay;
      if (d.ephem[k].empty()) {
        EXPECT_FALSE(program[k].exists) << kMoonEventNames[k] << " on " << d.date() << ": "
                                        << program[k].hours << " h shown, ephem has none";
        if (!program[k].exists) ++tally.noneShown;
        continue;
      }
      EXPECT_TRUE(program[k].exists) << kMoonEventNames[k] << " on " << d.date()
                                     << ": 0 : 0 shown, ephem has " << d.ephem[k].front() << " h";
      if (!program[k].exists) continue;
      ++tally.shown[k];
      const double minutes = testing::NearestDifferenceMinutes(program[k].hours, d.ephem[k]);
      EXPECT_LE(std::fabs(minutes), kMoonYearMinutes)
          << kMoonEventNames[k] << " on " << d.date() << ": " << program[k].hours << " h, ephem "
          << d.ephem[k].front() << " h";
      if (std::fabs(minutes) > std::fabs(tally.worst[k])) {
        tally.worst[k] = minutes;
        tally.worstDay[k] = d.date();
      }
    }
  }

  std::printf(
      "Moon events of 2026, program - ephem, minutes (largest), days shown, days of 0 : 0:\n");
  for (const std::string& place : order) {
    const Tally& t = tallies[place];
    std::printf(
        "  %-12s rise %+5.2f (%s) on %d days, set %+5.2f (%s) on %d days; "
        "0 : 0 on %d days, each without the event; %d days with two\n",
        place.c_str(), t.worst[0], t.worstDay[0].c_str(), t.shown[0], t.worst[1],
        t.worstDay[1].c_str(), t.shown[1], t.noneShown, t.twoInADay);
  }
}

// The same year against the method's own times, worked again on the
// program's almanac values: the same events exist, at the same times to
// their rounding.
TEST(MoonEventsOfAYear, TheMethodsOwnTimes) {
  const std::vector<MoonDay> year = ReadMoonYear();
  ASSERT_EQ(year.size(), 4u * 365) << "reference file missing or short";
  double worst = 0;
  for (const MoonDay& d : year) {
    const auto program = ProgramMoon(d);
    for (int k = 0; k < 2; ++k) {
      ASSERT_EQ(program[k].exists, d.method[k].has_value())
          << kMoonEventNames[k] << " on " << d.date() << ": "
          << (program[k].exists ? "the program has it, the method not" : "only the method has it");
      if (!program[k].exists) continue;
      const double minutes = testing::ClockDifferenceMinutes(program[k].hours, *d.method[k]);
      EXPECT_LE(std::fabs(minutes), testing::kMethodMinutes)
          << kMoonEventNames[k] << " on " << d.date() << ": " << program[k].hours << " h, method "
          << *d.method[k] << " h";
      worst = std::max(worst, std::fabs(minutes));
    }
  }
  std::printf("Moon events of 2026: largest difference from the method's own times %.4f s\n",
              worst * 60);
}

// Rare days at 66 to 70 N and S, pinned from ephem: the Moon's rising (or
// setting) of the local day falls minutes from local midnight, where the
// method's search nearest noon neither settles nor lands in the day, nor do
// the crossings a turn before and after it; the search aimed at its own turn
// finds it. Shown within 2 minutes of ephem's, and at the method's own time.
TEST(MoonEventsOfRareDays, TheEventFoundOnlyAtTheSearchsOwnTurnIsShown) {
  const std::vector<MoonDay> days = ReadMoonDays("moon_events_rare_days.csv");
  ASSERT_EQ(days.size(), 5u) << "reference file missing or short";
  for (const MoonDay& d : days) {
    const auto program = ProgramMoon(d);
    for (int k = 0; k < 2; ++k) {
      SCOPED_TRACE(std::string(kMoonEventNames[k]) + " on " + d.date());
      ASSERT_EQ(program[k].exists, !d.ephem[k].empty()) << program[k].hours << " h shown";
      ASSERT_EQ(program[k].exists, d.method[k].has_value());
      if (!program[k].exists) continue;
      EXPECT_LE(std::fabs(testing::NearestDifferenceMinutes(program[k].hours, d.ephem[k])),
                kMoonYearMinutes)
          << program[k].hours << " h, ephem " << d.ephem[k].front() << " h";
      EXPECT_LE(std::fabs(testing::ClockDifferenceMinutes(program[k].hours, *d.method[k])),
                testing::kMethodMinutes)
          << program[k].hours << " h, method " << *d.method[k] << " h";
    }
  }
}

}  // namespace
}  // namespace sextavo
