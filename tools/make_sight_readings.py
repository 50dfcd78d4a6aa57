#!/usr/bin/python3
"""The sextant readings and typed almanac data of the sight tests, made from an
independent ephemeris.

Prints, for each sight that tests/program/*Test.cpp types, what a navigator
at a known true position would read on the sextant and would take from a
printed almanac, so the tests' figures can be checked or made again:

  StarAndPlanetSightTest   Sirius and Jupiter, observer at 40 N 30 W, 21h UT
                           on 7 March 2024
  SunSightRoadTest         the Sun's lower limb at 12h and 15h UT on 7 March
                           2024, the ship truly at 40 05.0 N 30 10.0 W at 12h
                           and 24 nm east of there at 15h
  MixedSeriesTest          the same day at 40 05.0 N 30 10.0 W: Jupiter at 21h
                           with its almanac data (GHA Aries, SHA, declination),
                           the Sun at 12h and its meridian altitude at transit

The places are python3-ephem's apparent geocentric ones (true equator and
equinox of date), the sidereal time its apparent one. The altitude is the
geocentric altitude of the body's centre; the sextant sees it lowered by the
parallax in altitude (8.794" at one unit, divided by the body's distance) and
raised by refraction (Bennett 1982 at 10 C and 1010 mb) and dip (0.97' per
root foot, 8 ft), and for the Sun's lower limb lowered by ephem's
semidiameter. The
reading is given in the packed form dd.mmss, rounded to the whole second.

Development-time only, no network. Needs the Debian package python3-ephem.
Run with Debian's own interpreter: /usr/bin/python3 tools/make_sight_readings.py
"""

import math

import ephem

from reference_helpers import packed

HEIGHT_OF_EYE_FT = 8
MARCH_7_2024 = 2460376.5  # 0h UT, Julian date
SUN_PARALLAX_DEG = 8.794 / 3600
NAUTICAL_MILES_PER_DEGREE = 60


def dublin(julian_day):
    return ephem.Date(julian_day - 2415020.0)


def place(body, julian_day):
    """Apparent geocentric RA and Dec (radians, true equinox of date), the
    distance (au) and the angular radius (degrees)."""
    date = dublin(julian_day)
    body.compute(date, epoch=date)
    distance = getattr(body, "earth_distance", 0.0)  # none for a star
    return float(body.g_ra), float(body.g_dec), distance, math.degrees(body.radius)


def apparent_sidereal_time(julian_day):
    """Greenwich apparent sidereal time, radians."""
    observer = ephem.Observer()
    observer.lon, observer.lat = "0", "0"
    observer.date = dublin(julian_day)
    return float(observer.sidereal_time())


def altitude_azimuth(ra, dec, julian_day, latitude, west_longitude):
    """Geocentric altitude and azimuth, degrees, at a position in degrees."""
    hour_angle = apparent_sidereal_time(julian_day) - math.radians(west_longitude) - ra
    phi = math.radians(latitude)
    sin_h = math.sin(phi) * math.sin(dec) + math.cos(phi) * math.cos(dec) * math.cos(hour_angle)
    h = math.asin(sin_h)
    z = math.atan2(-math.cos(dec) * math.sin(hour_angle),
                   math.sin(dec) * math.cos(phi) - math.cos(dec) * math.sin(phi) *
                   math.cos(hour_angle))
    return math.degrees(h), math.degrees(z) % 360


def refraction_arcmin(h):
    r0 = 1 / math.tan(math.radians(h + 7.31 / (h + 4.4)))
    return r0 - 0.06 * math.sin(math.radians(14.7 * r0 + 13))


def sextant_reading(true_altitude, semidiameter=0.0, distance=0.0):
    """The sextant altitude (degrees) of the lower limb (the centre when no
    semidiameter is given) of a body whose geocentric altitude is the true
    one: the sextant sees the topocentric altitude, lower by the parallax of a
    body at that distance (au; none for a star), raised by refraction and
    dip."""
    dip = 0.97 * math.sqrt(HEIGHT_OF_EYE_FT) / 60
    parallax = SUN_PARALLAX_DEG * math.cos(math.radians(true_altitude)) / distance if distance else 0
    topocentric = true_altitude - parallax
    hs = topocentric
    for _ in range(50):
        hs += topocentric - (hs - refraction_arcmin(hs) / 60 - dip + semidiameter)
    return hs


def decimal_minutes(degrees):
    """ddd.mmm of an angle: whole degrees and minutes to a tenth, as typed
    from a printed almanac."""
    tenths = round(abs(degrees) * 600)
    d, m = divmod(tenths, 600)
    return "%s%d.%03d" % ("-" if degrees < 0 else "", d, m)


def sun_sight(julian_day, latitude, west_longitude, label):
    ra, dec, distance, semidiameter = place(ephem.Sun(), julian_day)
    h, z = altitude_azimuth(ra, dec, julian_day, latitude, west_longitude)
    print("  %-34s Hc %.4f  Zn %.1f  sextant %s" % (label, h, z,
                                                    packed(sextant_reading(h, semidiameter,
                                                                           distance))))
    return h


def star_or_planet(body, julian_day, latitude, west_longitude, label):
    ra, dec, distance, _ = place(body, julian_day)
    h, z = altitude_azimuth(ra, dec, julian_day, latitude, west_longitude)
    print("  %-34s Hc %.4f  Zn %.1f  sextant %s" % (label, h, z,
                                                    packed(sextant_reading(h, 0.0, distance))))
    return ra, dec


def main():
    at21 = MARCH_7_2024 + 21 / 24.0
    at12 = MARCH_7_2024 + 12 / 24.0
    at15 = MARCH_7_2024 + 15 / 24.0
    true_latitude, true_longitude = 40 + 5.0 / 60, 30 + 10.0 / 60

    print("StarAndPlanetSightTest: 40 N 30 W, 21h UT 7 March 2024, 8 ft, standard air")
    star_or_planet(ephem.star("Sirius"), at21, 40, 30, "Sirius (59), ephem's own catalogue")
    star_or_planet(ephem.Jupiter(), at21, 40, 30, "Jupiter (194)")

    print("SunSightRoadTest: Sun's lower limb, 8 ft, standard air")
    sun_sight(at12, true_latitude, true_longitude, "12h at 40 05.0 N 30 10.0 W")
    # 24 nm on 090 by mean-latitude sailing
    longitude15 = true_longitude - 24 / (NAUTICAL_MILES_PER_DEGREE *
                                         math.cos(math.radians(true_latitude)))
    sun_sight(at15, true_latitude, longitude15,
              "15h at 40 05.0 N %d %04.1f W" % (int(longitude15), (longitude15 % 1) * 60))
    ra, dec, _, _ = place(ephem.Sun(), at12)
    h, z = altitude_azimuth(ra, dec, at12, 40, 30)
    print("  %-34s Hc %.4f  Zn %.1f" % ("12h at the DR 40 N 30 W", h, z))

    print("MixedSeriesTest: 40 05.0 N 30 10.0 W on 7 March 2024, 8 ft, standard air")
    ra, dec = star_or_planet(ephem.Jupiter(), at21, true_latitude, true_longitude,
                             "Jupiter at 21h")
    print("  %-34s GHA Aries %s  SHA %s  declination %s" % (
        "  its almanac data (ddd.mmm)",
        decimal_minutes(math.degrees(apparent_sidereal_time(at21)) % 360),
        decimal_minutes(360 - math.degrees(ra)), decimal_minutes(math.degrees(dec))))
    sun_sight(at12, true_latitude, true_longitude, "Sun at 12h")
    # Meridian altitude: the Sun's altitude at its upper transit over the
    # true longitude, found by stepping to the greatest altitude.
    best = (0, 0)
    for k in range(-3600, 3601):
        jd = at12 + (true_longitude / 15 + k / 3600.0) / 24
        ra, dec, _, _ = place(ephem.Sun(), jd)
        h, _ = altitude_azimuth(ra, dec, jd, true_latitude, true_longitude)
        best = max(best, (h, jd))
    ra, dec, distance, semidiameter = place(ephem.Sun(), best[1])
    print("  %-34s Hc %.4f  sextant %s" % ("Sun at transit, lower limb", best[0],
                                            packed(sextant_reading(best[0], semidiameter,
                                                                   distance))))


if __name__ == "__main__":
    main()
