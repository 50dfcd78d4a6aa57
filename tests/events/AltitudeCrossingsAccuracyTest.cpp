// The search for altitude crossings on the program's own almanac against
// python3-ephem's rising and setting searches (the reference written by
// tools/make_altitude_crossings_reference.py): sunrise and sunset, civil
// twilight, the time of star sights, nautical twilight, moonrise and moonset
// at the printed almanac's latitudes and at DR positions of every longitude.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "eventmath/AlmanacTruePlaces.h"
#include "eventmath/AltitudeCrossings.h"
#include "support/FixtureFiles.h"

namespace sextavo {
namespace {

// One event of the reference: the first rising and setting of the local
// day, hours after local midnight, or "above", "below", "other".
struct ReferenceEvent {
  double midnight = 0;
  double latitude = 0, longitude = 0;
  std::string event;
  std::string rising, setting;
};

std::vector<ReferenceEvent> ReadReference() {
  std::vector<ReferenceEvent> events;
  for (const testing::CsvRow& row : testing::ReadCsvFixture(
           std::filesystem::path(SEXTAVO_TEST_FIXTURES) / "altitude_crossings_reference.csv")) {
    if (row.size() != 6) throw std::invalid_argument("a reference row holds six cells");
    events.push_back({testing::CsvNumber(row[0]), testing::CsvNumber(row[1]),
                      testing::CsvNumber(row[2]), row[3], row[4], row[5]});
  }
  return events;
}

const std::map<std::string, EventAltitude> kAltitudes = {
    {"sunrise", kSunriseSunsetAltitude},    {"civil", kCivilTwilightAltitude},
    {"sight", kSightTimeAltitude},          {"nautical", kNauticalTwilightAltitude},
    {"moonrise", kMoonriseMoonsetAltitude},
};

// What the search says of one kind of crossing, in the reference's words.
std::string Answer(const std::vector<double>& instants, DayCourse course, double start) {
  if (!instants.empty()) return std::to_string((instants.front() - start) * 24);
  switch (course) {
    case DayCourse::kAboveAllDay:
      return "above";
    case DayCourse::kBelowAllDay:
      return "below";
    case DayCourse::kCrosses:
      break;
  }
  return "other";
}

TEST(AltitudeCrossingsAccuracy, WithinAMinuteOfEphemAndTheSameWhereThereIsNoEvent) {
  const std::vector<ReferenceEvent> reference = ReadReference();
  ASSERT_GT(reference.size(), 2000u);
  // The rows of one day, meridian and event are searched together, as the
  // almanac pages search their latitudes.
  std::map<std::tuple<double, double, std::string>, std::vector<const ReferenceEvent*>> groups;
  for (const ReferenceEvent& e : reference)
    groups[{e.midnight, e.longitude, e.event}].push_back(&e);

  std::map<std::string, double> worstMinutes;
  int times = 0, marks = 0;
  for (const auto& [key, rows] : groups) {
    const auto& [midnight, longitude, event] = key;
    const EventAltitude altitude = kAltitudes.at(event);
    const TruePlaceAt places = event == "moonrise" ? MoonTruePlaces() : SunTruePlaces();
    const double start = midnight + longitude / 360;
    const SearchInterval day{start, start + 1};
    const BodyTrack track = SampleTrack(places, start - 1.0 / 24, start + 1 + 1.0 / 24, 1.0 / 24);
    std::vector<double> latitudes;
    for (const ReferenceEvent* e : rows) latitudes.push_back(e->latitude);
    const std::vector<AltitudeCrossings> found =
        FindAltitudeCrossings(track, places, day, latitudes, longitude, altitude);
    for (std::size_t k = 0; k < rows.size(); ++k) {
      const ReferenceEvent& e = *rows[k];
      const std::string what = event + " of JD " + std::to_string(midnight) + " at " +
                               std::to_string(e.latitude) + ", " + std::to_string(longitude);
      for (int sense = 0; sense < 2; ++sense) {
        const std::string& expected = sense == 0 ? e.rising : e.setting;
        const std::string got =
            Answer(sense == 0 ? found[k].risings : found[k].settings, found[k].course, start);
        if (std::isdigit(static_cast<unsigned char>(expected[0]))) {
          ASSERT_TRUE(std::isdigit(static_cast<unsigned char>(got[0])))
              << what << (sense == 0 ? " rising: " : " setting: ") << got << ", ephem " << expected;
          const double minutes = std::fabs(std::stod(got) - std::stod(expected)) * 60;
          EXPECT_LT(minutes, 1.0) << what << (sense == 0 ? " rising" : " setting");
          worstMinutes[event] = std::max(worstMinutes[event], minutes);
          ++times;
        } else {
          EXPECT_EQ(got, expected) << what << (sense == 0 ? " rising" : " setting");
          ++marks;
        }
      }
    }
  }
  std::cout << times << " times and " << marks << " events that do not happen compared\n";
  for (const auto& [event, minutes] : worstMinutes) {
    std::cout << "  " << event << ": largest difference from ephem " << minutes * 60 << " s\n";
  }
}

}  // namespace
}  // namespace sextavo
