#pragma once

namespace sextavo {

// The arithmetic of a Sun sight at its meridian transit. Times are hours UT,
// angles degrees; latitude north positive, longitude west positive. The
// equation of time E is minutes of time, apparent minus mean solar time, so a
// positive E is a Sun that runs fast and crosses the meridian before mean noon
// (the sign of the almanac's equationOfTimeMinutes).

// Given the DR longitude, returns the UT of local mean noon, hours: 12 h plus
// the longitude in time. Not reduced into 0 to 24 h: 180 W gives 24, 180 E 0.
// This is the instant for which the almanac is asked for the Sun.
double ApproximateNoonHours(double drLongitude);

// Given the DR longitude and E at approximate noon, returns the UT of the
// Sun's transit over that meridian, hours: local mean noon less E. Not reduced
// into 0 to 24 h: a transit after midnight UT shows as 24 h and more, one
// before it as a negative time.
//   longitude 0, E = +10 min: 11.8333 h (11 h 50.0 min)
//   longitude 75 W, E = -14 min: 17.2333 h (17 h 14.0 min)
double ExpectedTransitHours(double drLongitude, double equationOfTimeMinutes);

// Given the approximate azimuth of the Sun at transit (whole degrees true),
// returns true when it bears south: 90 to 270 inclusive. Below 90 or above
// 270 it bears north.
bool SunBearsSouth(int approximateAzimuth);

// Given the observed altitude of the Sun at transit Ho and its declination
// (degrees), and the approximate azimuth that tells on which side of the
// zenith it passes, returns the latitude, degrees: the declination plus the
// zenith distance 90 - Ho when the Sun bears south, minus it when north.
//   Ho 60, declination +20: azimuth 180 gives +50, azimuth 360 gives -10
double LatitudeAtTransit(double observedAltitude, double declination, int approximateAzimuth);

// Given the UT of two equal altitudes of the Sun before (t1) and after (t2)
// transit, hours, returns the UT of transit, their mean, hours. A second time
// below the first was taken after midnight UT and counts 24 h more, so the
// result may reach 24 h and beyond.
//   11.5 and 13.5 give 12.5; 23.5 and 0.5 give 24.0
double TransitFromEqualAltitudes(double t1, double t2);

// Given the UT of the Sun's transit (hours) and E (minutes of time), returns
// the longitude of the meridian it crossed, degrees, west positive, reduced
// into -180 to +180 (+/-180 kept as they come).
//   transit 12.5 h with E = 0: 7.5 (7 deg 30 min W); 24.0 h with E = 0: 180
double LongitudeFromTransit(double transitHours, double equationOfTimeMinutes);

// A noon result as a line of position: intercept in nautical miles, positive
// away from the azimuth (degrees true) as for any other sight.
struct NoonLineOfPosition {
  double interceptNm = 0;
  double azimuthDegrees = 0;
};

// Given the latitude found at transit and the DR latitude (degrees), returns
// the parallel of latitude as a line with azimuth 180: a fix north of the DR
// is a positive intercept, away from the bearing 180.
//   DR 49 deg 30 min, fix 50: +30.0 nm
NoonLineOfPosition LatitudeLine(double latitudeFix, double drLatitude);

// Given the longitude found by equal altitudes and the DR position (degrees),
// returns the meridian as a line with azimuth 90: the longitude difference
// (reduced into -180 to +180) in nautical miles of departure at the DR
// latitude; a fix west of the DR is a positive intercept, away from 090.
//   fix 10.5 W, DR 10 W at 60 N: +15.0 nm
NoonLineOfPosition LongitudeLine(double longitudeFix, double drLongitude, double drLatitude);

}  // namespace sextavo
