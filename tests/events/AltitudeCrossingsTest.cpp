// The general search for altitude crossings and meridian passages, on model
// bodies whose true places are formulas: a fixed star (closed-form times), a
// Sun and a Moon with moving declinations, parallax and semidiameter (times
// from a brute-force scan of the same formulas every 20 seconds).

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/Angles.h"
#include "eventmath/AltitudeCrossings.h"

namespace sextavo {
namespace {

constexpr double kMinute = 1.0 / 1440;
// Julian dates begin at noon, so the .5 is a midnight, and adding whole days stays at 0h.
constexpr double kDay0 = 2461000.5;  // 0h UT of the model days

// A fixed star: constant declination, GHA advancing at the sidereal rate.
TruePlaceAt Star(double declination, double gha0 = 100) {
  // The angle is not reduced to 0 to 360: from 100 at kDay0 it reaches 460.99 a day later. The
  // 0.99 degree beyond a full turn brings the star to the same hour angle about four minutes
  // earlier each day.
  return [=](double t) { return TruePlace{gha0 + 360.98564736 * (t - kDay0), declination, 0, 0}; };
}

// A Sun near an equinox (declination 0.4 degree a day) or a solstice.
TruePlaceAt Sun(double declination0, double perDay) {
  return [=](double t) {
    // An hour angle near 180 at 0h puts noon near the middle of the Greenwich day. The sine term
    // shifts the Sun by up to half a degree, two minutes of time, so its rate is not constant.
    return TruePlace{180 + 360 * (t - kDay0) + 0.5 * std::sin(t),
                     declination0 + perDay * (t - kDay0), 0, 0};
  };
}

// A Moon: GHA 347.8 degrees a day, declination swinging by `swing` degrees
// over 27.3 days from `phase`, HP and SD changing through the day.
TruePlaceAt Moon(double swing, double phase) {
  return [=](double t) {
    const double d = t - kDay0;
    // The parallax runs between 0.90 and 1.00 degree, and the semidiameter follows it: 0.95 gives
    // 0.259.
    const double hp = 0.95 + 0.05 * std::sin(kTwoPi * d / 27.55);
    // At 347.81 degrees a day the Moon needs 360 / 347.81 = 1.035 days, about 24 h 50 min, to come
    // back to a meridian, so a day can pass without a given event. The phase is in radians at
    // kDay0: 0 is the equator northbound, kPi / 2 the northern limit, kPi the equator southbound.
    return TruePlace{40 + 347.81 * d, swing * std::sin(kTwoPi * d / 27.32 + phase), hp,
                     0.2725 * hp};
  };
}

// The crossings of the formulas themselves, found by a scan every 20
// seconds and bisection: the reference the search must meet.
AltitudeCrossings ScanCrossings(const TruePlaceAt& body, SearchInterval interval, double latitude,
                                double longitude, const EventAltitude& altitude) {
  const auto f = [&](double t) {
    const TruePlace p = body(t);
    return TrueAltitudeDegrees(latitude, p, longitude) - EventAltitudeDegrees(altitude, p);
  };
  AltitudeCrossings result;
  const double step = 20.0 / 86400;
  double a = interval.startJulianDay, fa = f(a);
  const double middle = f((interval.startJulianDay + interval.endJulianDay) / 2);
  for (double b = a + step; a < interval.endJulianDay; a = b, b += step) {
    const double fb = f(std::min(b, interval.endJulianDay));
    if ((fa >= 0) != (fb >= 0)) {
      double lo = a, hi = std::min(b, interval.endJulianDay);
      for (int i = 0; i < 50; ++i) {
        const double mid = (lo + hi) / 2;
        if ((f(mid) >= 0) == (fb >= 0)) {
          hi = mid;
        } else {
          lo = mid;
        }
      }
      if (hi < interval.endJulianDay) (fb >= 0 ? result.risings : result.settings).push_back(hi);
    }
    fa = fb;
  }
  if (result.risings.empty() && result.settings.empty()) {
    result.course = middle >= 0 ? DayCourse::kAboveAllDay : DayCourse::kBelowAllDay;
  }
  return result;
}

// The track the searches interpolate in: hourly, an hour to spare each side.
BodyTrack HourlyTrack(const TruePlaceAt& body, SearchInterval interval) {
  return SampleTrack(body, interval.startJulianDay - 1.0 / 24, interval.endJulianDay + 1.0 / 24,
                     1.0 / 24);
}

void ExpectSameInstants(const std::vector<double>& found, const std::vector<double>& expected,
                        const std::string& what) {
  // A failed size check leaves this helper alone, not the calling test, and keeps the loop from
  // reading past the shorter list. Instants are paired by index, so both lists must be in time
  // order.
  ASSERT_EQ(found.size(), expected.size()) << what;
  for (std::size_t i = 0; i < found.size(); ++i) {
    EXPECT_NEAR(found[i], expected[i], kCrossingToleranceDays) << what << " #" << i;
  }
}

struct ModelDay {
  const char* what;
  TruePlaceAt body;
  EventAltitude altitude;
  double longitude;  // degrees, west positive: the local day starts at midnight + L / 360
};

TEST(AltitudeCrossings, MeetTheScanOfTheFormulasAtEveryLatitude) {
  const std::vector<double> latitudes = {72, 70,  66,  62,  58,  54,  50,  40,  30,  20, 10,
                                         0,  -10, -20, -30, -40, -50, -56, -60, -66, -80};
  const ModelDay days[] = {
      {"Sun at a solstice, sunrise and sunset", Sun(23.44, 0.0), kSunriseSunsetAltitude, 0},
      {"Sun at a solstice, nautical twilight", Sun(-23.44, 0.0), kNauticalTwilightAltitude, 0},
      {"Sun near an equinox, civil twilight", Sun(-0.3, 0.4), kCivilTwilightAltitude, 0},
      {"Sun near a solstice, the time of star sights at a DR in 150 W", Sun(21.5, 0.2),
       kSightTimeAltitude, 150},
      {"Sun in the east, 120 E", Sun(12, 0.35), kNauticalTwilightAltitude, -120},
      {"Moon at its greatest northern declination", Moon(28.5, kPi / 2), kMoonriseMoonsetAltitude,
       0},
      {"Moon crossing the equator", Moon(28.5, 0), kMoonriseMoonsetAltitude, 0},
      {"Moon at its southern limit, 70 W", Moon(18.3, -kPi / 2), kMoonriseMoonsetAltitude, 70},
      {"Moon crossing the equator southward, 30 E", Moon(23, kPi), kMoonriseMoonsetAltitude, -30},
      {"star", Star(45), kSunriseSunsetAltitude, 0},
  };
  for (const ModelDay& day : days) {
    // The three days lie nine days apart, which moves the Moon about 119 degrees along its
    // declination swing from one to the next, so each model is met at different declinations.
    for (int d = 0; d < 3; ++d) {
      // Local midnight in UT: 150 W starts 150 / 360 of a day late, at 10h, and 120 E starts 8
      // hours before 0h.
      const double start = kDay0 + d * 9 + day.longitude / 360;
      const SearchInterval interval{start, start + 1};
      const BodyTrack track = HourlyTrack(day.body, interval);
      const std::vector<AltitudeCrossings> found =
          FindAltitudeCrossings(track, day.body, interval, latitudes, day.longitude, day.altitude);
      ASSERT_EQ(found.size(), latitudes.size());
      for (std::size_t k = 0; k < latitudes.size(); ++k) {
        const std::string what = std::string(day.what) + ", day " + std::to_string(d) +
                                 ", latitude " + std::to_string(latitudes[k]);
        // The scan evaluates the formulas directly and never touches the track, so errors of
        // interpolation show up as differences.
        const AltitudeCrossings scan =
            ScanCrossings(day.body, interval, latitudes[k], day.longitude, day.altitude);
        ExpectSameInstants(found[k].risings, scan.risings, what + " risings");
        ExpectSameInstants(found[k].settings, scan.settings, what + " settings");
        EXPECT_EQ(found[k].course, scan.course) << what;
      }
    }
  }
}

// The rising and setting of a fixed star are where its hour angle is the
// formula's semi-arc. The track only leads the search to its crossings: they
// are iterated on the true places to 0.1 minute, so that a rough track (the
// star's places half a minute of time late, its GHA 0.125 degree behind)
// gives the formula's instants too, not the track's.
TEST(AltitudeCrossings, AFixedStarRisesAndSetsAtTheHourAnglesOfTheFormula) {
  struct Case {
    double latitude, declination;
  };
  const Case cases[] = {{0, 0}, {50, 20}, {-33.9, -10}, {60, -25}, {71.5, 15}};
  for (const Case& c : cases) {
    const TruePlaceAt star = Star(c.declination);
    const TruePlaceAt late = [&star](double t) {
      TruePlace p = star(t);
      p.ghaDegrees -= 0.125;
      return p;
    };
    const SearchInterval day{kDay0, kDay0 + 1};
    const double h0 = Radians(kSunriseSunsetAltitude.degrees);
    const double phi = Radians(c.latitude), delta = Radians(c.declination);
    const double semiArc = Degrees(std::acos((std::sin(h0) - std::sin(phi) * std::sin(delta)) /
                                             (std::cos(phi) * std::cos(delta))));
    // The first instant of the day at which the local hour angle is h.
    const auto instantOf = [&](double h) { return kDay0 + Normalize360(h - 100) / 360.98564736; };
    const std::vector<double> latitude{c.latitude};
    for (const auto& [track, name] :
         {std::pair{&star, " on its track"}, std::pair{&late, " on a rough track"}}) {
      const AltitudeCrossings found = FindAltitudeCrossings(HourlyTrack(*track, day), star, day,
                                                            latitude, 0, kSunriseSunsetAltitude)[0];
      const std::string what = "latitude " + std::to_string(c.latitude) + name;
      ExpectSameInstants(found.risings, {instantOf(360 - semiArc)}, what + " rising");
      ExpectSameInstants(found.settings, {instantOf(semiArc)}, what + " setting");
    }
  }
}

TEST(AltitudeCrossings, SayWhenTheBodyStaysAboveOrBelowAllDay) {
  struct Case {
    const char* what;
    TruePlaceAt body;
    double latitude;
    EventAltitude altitude;
    DayCourse course;
  };
  // In the north the lowest altitude is latitude + declination - 90: the Sun at 72 N stays above
  // 5.44 degrees, at 66 N it sinks to -0.56 and at 58 N to -8.56. The highest is 90 - |latitude -
  // declination|: -5.44 in the polar night and -10 for the southern star.
  const Case cases[] = {
      {"midnight Sun at 72 N", Sun(23.44, 0), 72, kSunriseSunsetAltitude, DayCourse::kAboveAllDay},
      {"polar night at 72 N", Sun(-23.44, 0), 72, kSunriseSunsetAltitude, DayCourse::kBelowAllDay},
      {"civil twilight all night at 66 N", Sun(23.44, 0), 66, kCivilTwilightAltitude,
       DayCourse::kAboveAllDay},
      {"nautical twilight all night at 58 N", Sun(23.44, 0), 58, kNauticalTwilightAltitude,
       DayCourse::kAboveAllDay},
      {"the Sun never 12 below at 60 S in December", Sun(-23.44, 0), -60, kNauticalTwilightAltitude,
       DayCourse::kAboveAllDay},
      {"a circumpolar star", Star(80), 45, kSunriseSunsetAltitude, DayCourse::kAboveAllDay},
      {"a southern star from 70 N", Star(-30), 70, kSunriseSunsetAltitude, DayCourse::kBelowAllDay},
  };
  for (const Case& c : cases) {
    const SearchInterval day{kDay0, kDay0 + 1};
    const std::vector<double> latitude{c.latitude};
    const AltitudeCrossings found =
        FindAltitudeCrossings(HourlyTrack(c.body, day), c.body, day, latitude, 0, c.altitude)[0];
    EXPECT_TRUE(found.risings.empty() && found.settings.empty()) << c.what;
    EXPECT_EQ(found.course, c.course) << c.what;
  }
}

TEST(AltitudeCrossings, FindAGrazingPassThatRisesAndSetsBetweenTwoSamples) {
  // The star culminates a few hundredths of a degree above the event's
  // altitude, so it stays up for minutes only, well within one hour of the
  // samples: at 60 N, declination lat - 90 + h0 + margin.
  for (double margin : {0.002, 0.02, 0.2}) {
    // The highest altitude is 90 - (60 - declination), which comes to the event's altitude plus
    // the margin. A margin of 0.002 gives declination -30.831 and a pass of about six minutes.
    const double declination = 60 - 90 + kSunriseSunsetAltitude.degrees + margin;
    // Starting at 7.3 degrees, the star culminates at (360 - 7.3) / 360.986 = 0.977 of the day,
    // about 23:27, away from the samples on the whole hours.
    const TruePlaceAt star = Star(declination, 7.3);
    const SearchInterval day{kDay0, kDay0 + 1};
    const std::vector<double> latitude{60};
    const AltitudeCrossings found = FindAltitudeCrossings(HourlyTrack(star, day), star, day,
                                                          latitude, 0, kSunriseSunsetAltitude)[0];
    const AltitudeCrossings scan = ScanCrossings(star, day, 60, 0, kSunriseSunsetAltitude);
    // Without this check a scan that missed the pass would agree with a search that missed it too.
    ASSERT_EQ(scan.risings.size(), 1u) << margin;
    ExpectSameInstants(found.risings, scan.risings, "grazing rising");
    ExpectSameInstants(found.settings, scan.settings, "grazing setting");
  }
  // A Moon whose declination runs fast enough to move its highest point off
  // the meridian, grazing the horizon at 72 N.
  const TruePlaceAt moon = Moon(28.5, 0);
  // Twenty-eight days cover one full declination swing of 27.32 days, northbound and southbound.
  for (int d = 0; d < 28; ++d) {
    const SearchInterval day{kDay0 + d, kDay0 + d + 1};
    for (double latitude : {72.0, 70.0, 68.0, 66.0}) {
      const std::vector<double> one{latitude};
      const AltitudeCrossings found = FindAltitudeCrossings(HourlyTrack(moon, day), moon, day, one,
                                                            0, kMoonriseMoonsetAltitude)[0];
      const AltitudeCrossings scan =
          ScanCrossings(moon, day, latitude, 0, kMoonriseMoonsetAltitude);
      const std::string what = "Moon day " + std::to_string(d) + " at " + std::to_string(latitude);
      ExpectSameInstants(found.risings, scan.risings, what);
      ExpectSameInstants(found.settings, scan.settings, what);
      EXPECT_EQ(found.course, scan.course) << what;
    }
  }
}

TEST(AltitudeCrossings, ConsecutiveDaysShareOutNoCrossingTwice) {
  // Searched day by day or over both days at once, the same crossings: an
  // instant at the boundary belongs to the day it starts.
  const TruePlaceAt moon = Moon(25, 1);
  const std::vector<double> latitudes = {60, 30, 0, -45};
  for (int d = 0; d < 10; ++d) {
    const SearchInterval first{kDay0 + d, kDay0 + d + 1}, second{kDay0 + d + 1, kDay0 + d + 2};
    const SearchInterval both{first.startJulianDay, second.endJulianDay};
    const BodyTrack track = HourlyTrack(moon, both);
    const auto a =
        FindAltitudeCrossings(track, moon, first, latitudes, 0, kMoonriseMoonsetAltitude);
    const auto b =
        FindAltitudeCrossings(track, moon, second, latitudes, 0, kMoonriseMoonsetAltitude);
    const auto ab =
        FindAltitudeCrossings(track, moon, both, latitudes, 0, kMoonriseMoonsetAltitude);
    for (std::size_t k = 0; k < latitudes.size(); ++k) {
      std::vector<double> risings = a[k].risings, settings = a[k].settings;
      risings.insert(risings.end(), b[k].risings.begin(), b[k].risings.end());
      settings.insert(settings.end(), b[k].settings.begin(), b[k].settings.end());
      ExpectSameInstants(risings, ab[k].risings, "risings");
      ExpectSameInstants(settings, ab[k].settings, "settings");
    }
  }
}

TEST(AltitudeCrossings, ManyLatitudesAtOnceGiveWhatEachGivesAlone) {
  const TruePlaceAt sun = Sun(15, 0.3);
  const SearchInterval day{kDay0, kDay0 + 1};
  const BodyTrack track = HourlyTrack(sun, day);
  const std::vector<double> latitudes = {72, 45, 0, -60};
  const auto together =
      FindAltitudeCrossings(track, sun, day, latitudes, 0, kCivilTwilightAltitude);
  for (std::size_t k = 0; k < latitudes.size(); ++k) {
    const std::vector<double> one{latitudes[k]};
    const auto alone = FindAltitudeCrossings(track, sun, day, one, 0, kCivilTwilightAltitude)[0];
    // Exact equality, without a tolerance: the result for a latitude must not depend on which
    // others share the call.
    EXPECT_EQ(together[k].risings, alone.risings);
    EXPECT_EQ(together[k].settings, alone.settings);
    EXPECT_EQ(together[k].course, alone.course);
  }
}

TEST(AltitudeCrossings, MeridianPassagesAreWhereTheLocalHourAngleIsZeroOr180) {
  struct Case {
    const char* what;
    TruePlaceAt body;
    double longitude;
    Passage passage;
  };
  const Case cases[] = {
      {"Sun at Greenwich", Sun(10, 0.3), 0, Passage::kUpper},
      {"Moon at Greenwich", Moon(28, 0.3), 0, Passage::kUpper},
      {"Moon, lower passage", Moon(28, 0.3), 0, Passage::kLower},
      {"star, 75 W", Star(30), 75, Passage::kUpper},
      {"star, lower passage 140 E", Star(30), -140, Passage::kLower},
  };
  for (const Case& c : cases) {
    for (int d = 0; d < 30; ++d) {
      const SearchInterval day{kDay0 + d + c.longitude / 360, kDay0 + d + 1 + c.longitude / 360};
      const std::vector<double> found =
          FindMeridianPassages(HourlyTrack(c.body, day), c.body, day, c.longitude, c.passage);
      // The scan: instants where the local hour angle passes 0 (or 180).
      std::vector<double> expected;
      const double target = c.passage == Passage::kUpper ? 0 : 180;
      const auto f = [&](double t) {
        double h = std::fmod(c.body(t).ghaDegrees - c.longitude - target, 360.0);
        if (h < 0) h += 360;
        return h;
      };
      const double step = 20.0 / 86400;
      for (double a = day.startJulianDay; a < day.endJulianDay; a += step) {
        const double b = std::min(a + step, day.endJulianDay);
        if (f(b) < f(a)) {  // the hour angle wrapped: a passage between
          double lo = a, hi = b;
          for (int i = 0; i < 50; ++i) {
            const double mid = (lo + hi) / 2;
            (f(mid) < f(lo) ? hi : lo) = mid;
          }
          if (hi < day.endJulianDay) expected.push_back(hi);
        }
      }
      ExpectSameInstants(found, expected, std::string(c.what) + " day " + std::to_string(d));
    }
  }
}

TEST(AltitudeCrossings, TheMoonsEventAltitudeTakesItsParallaxAndSemidiameterOfTheInstant) {
  const TruePlace moon{0, 0, 0.95, 0.26};
  // The fixed part, the parallax and the semidiameter add up to about 0.123 degree, so the Moon's
  // centre is above the horizon at this event. The two altitudes below ignore both values although
  // the place carries them.
  EXPECT_DOUBLE_EQ(EventAltitudeDegrees(kMoonriseMoonsetAltitude, moon), -34.0 / 60 + 0.95 - 0.26);
  EXPECT_DOUBLE_EQ(EventAltitudeDegrees(kSunriseSunsetAltitude, moon), -50.0 / 60);
  EXPECT_DOUBLE_EQ(EventAltitudeDegrees(kSightTimeAltitude, moon), -9);
}

TEST(AltitudeCrossings, ATrackInterpolatesItsSamplesAndKeepsTheHourAngleContinuous) {
  const TruePlaceAt sun = Sun(5, 0.4);
  const BodyTrack track = SampleTrack(
      [&](double t) {
        TruePlace p = sun(t);
        p.ghaDegrees = Normalize360(p.ghaDegrees);  // as the almanac gives it
        return p;
      },
      kDay0, kDay0 + 1, 1.0 / 24);
  EXPECT_EQ(track.places().size(), 25u);
  for (double t = kDay0; t <= kDay0 + 1; t += 0.01) {
    TruePlace rate;
    const TruePlace p = track.at(t, &rate);
    EXPECT_NEAR(p.ghaDegrees, sun(t).ghaDegrees, 1e-4) << t;
    EXPECT_NEAR(p.declinationDegrees, sun(t).declinationDegrees, 1e-9) << t;
    EXPECT_NEAR(rate.ghaDegrees, 360 + 0.5 * std::cos(t), 0.01) << t;
  }
  EXPECT_THROW(BodyTrack(kDay0, 0.5, std::vector<TruePlace>(5)), std::invalid_argument);
  EXPECT_THROW(BodyTrack(kDay0, 0.1, std::vector<TruePlace>(3)), std::invalid_argument);
}

}  // namespace
}  // namespace sextavo
