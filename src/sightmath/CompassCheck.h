#pragma once

#include <optional>

namespace sextavo {

// The true altitude of the Sun's centre (from the Earth's centre, no
// refraction), degrees, when it stands on the visible horizon: below the
// celestial horizon by the refraction at the horizon (Bennett's formula at
// 0 degrees, 10 degrees Celsius and 1010 mb, 34.5') and the dip of the
// horizon for the program's height of eye of 8 ft (2.7'): -0.620.
double VisibleHorizonAltitudeDegrees();

// Whether the Sun's centre at this true altitude, degrees, is within 1
// degree of the visible horizon, above or below it: the Sun is rising or
// setting, and its amplitude is worth giving.
bool NearTheVisibleHorizon(double altitudeDegrees);

// The Sun's amplitude: its true bearing when its centre stands on the
// visible horizon, at its rising (east of the meridian) or its setting.
struct Amplitude {
  bool rising = true;
  double bearingDegrees = 0;  // true, 0 to 360
  // From east (rising) or west (setting) toward the north, positive, or the
  // south, negative: "E 21.3 N" is a rising bearing 068.7.
  double amplitudeDegrees = 0;
};

// The amplitude of the Sun of declination (degrees, north positive) seen
// from latitude (degrees, north positive), at its rising or its setting, on
// the spherical triangle of pole, zenith and Sun with the Sun's centre at
// VisibleHorizonAltitudeDegrees(). The declination is the Sun's at the
// moment of the check: within a degree of the horizon the Sun is minutes
// from the event, and its declination moves less than 1' an hour. Nothing
// where the Sun does not reach the visible horizon that day (it stays above
// or below it, near a pole).
std::optional<Amplitude> SunAmplitude(double latitudeDegrees, double declinationDegrees,
                                      bool rising);

// The compass error, degrees, east positive: the true bearing less the
// compass bearing, brought into (-180, 180]. A compass that reads less than
// the true bearing has an easterly error ("error east, compass least").
double CompassErrorDegrees(double trueBearingDegrees, double compassBearingDegrees);

// The deviation of a magnetic compass, degrees, east positive: its compass
// error less the magnetic variation of the chart (degrees, east positive),
// brought into (-180, 180].
double DeviationDegrees(double compassErrorDegrees, double variationEastDegrees);

}  // namespace sextavo
