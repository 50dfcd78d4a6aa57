#!/usr/bin/python3
"""Reference times of the Sun's and the Moon's rising and setting, for the
accuracy test of the day's events.

Writes tests/events/fixtures/rise_set_reference.csv: for a dozen dates and
places from 60 S to 65 N, from python3-ephem's rising and setting search
(libastro: VSOP87 Sun, Moshier's Moon), with refraction off (pressure 0) and
the centre of the body on these altitudes, as the program takes them:

  sunrise and sunset       the Sun's centre at -0 deg 50'
  civil twilight           -6 deg
  nautical twilight        -12 deg
  astronomical twilight    -18 deg
  moonrise and moonset     the Moon's centre at +8' seen from the Earth's
                           centre

ephem rises the Moon as seen from the observer, whose altitude of the Moon is
lower than the geocentric one by the parallax in altitude (about 57'); the
horizon handed to ephem is therefore +8' less that parallax, taken from the
Moon's distance at the event and the observer's distance from the Earth's
centre, and found again until it settles. The Sun's parallax (9") is left
alone.

Times are written as the program shows them: local hours of the meridian,
UT less the longitude in time (longitude west positive), for the events of
the local day from local midnight to the next. "none" where ephem finds no
such event that day (the body stays below or above the altitude, or the
event falls on the day before or after).

Development-time only, no network. Needs the Debian package python3-ephem
(apt-get install -y python3-ephem). Run with Debian's own interpreter:

  /usr/bin/python3 tools/make_rise_set_reference.py          write the table
  /usr/bin/python3 tools/make_rise_set_reference.py --time   time ephem on the
      work of the program's events computation: the ten events of one day,
      one search each (compare with bench/RiseSetEventsBench.cpp)
"""

import math
import os
import sys
import time

import ephem

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "tests", "events",
                   "fixtures", "rise_set_reference.csv")

# (what, month, day, year, latitude north positive, longitude west positive);
# no commas in what
CASES = [
    ("equator at the March equinox", 3, 20, 2024, 0.0, 0.0),
    ("English Channel at midsummer", 6, 21, 2024, 50.0, 4.0),
    ("Bergen at midsummer", 6, 21, 2024, 60.0, -5.0),
    ("Edinburgh with nautical twilight grazing", 5, 29, 2024, 56.0, 3.0),
    ("Iceland at midwinter", 12, 21, 2024, 65.0, 20.0),
    ("Iceland with the Moon always up", 3, 7, 2025, 65.0, 20.0),
    ("Iceland with the Moon never up", 3, 22, 2025, 65.0, 20.0),
    ("Drake Passage at midsummer", 12, 21, 2024, -60.0, 65.0),
    ("Cape Town", 1, 15, 2025, -33.9, -18.4),
    ("New York", 11, 3, 2024, 40.7, 74.0),
    ("New York without a moonset", 11, 9, 2024, 40.7, 74.0),
    ("New York without a moonrise", 11, 23, 2024, 40.7, 74.0),
    ("Tokyo", 4, 10, 2025, 35.7, -139.7),
    ("Honolulu", 8, 1, 2024, 21.3, 157.9),
    ("Fiji", 9, 23, 2025, -17.8, -179.5),
    ("mid-Atlantic", 2, 10, 2026, 45.0, 30.0),
    ("Singapore", 7, 4, 2026, 1.3, -103.8),
]

SUN_ALTITUDES = [("sunrise", "-0:50"), ("civil", "-6"), ("nautical", "-12"),
                 ("astronomical", "-18")]
MOON_ALTITUDE_DEG = 8.0 / 60
EARTH_RADIUS_KM = 6378.14
KM_PER_AU = 149597870.7
EARTH_FLATTENING = 1 / 298.257


def midnight_julian_day(month, day, year):
    return ephem.julian_date(ephem.Date("%d/%d/%d" % (year, month, day)))


def observer(latitude, longitude_west):
    o = ephem.Observer()
    o.lat = str(latitude)
    o.lon = str(-longitude_west)
    o.elevation = 0
    o.pressure = 0  # no refraction: the altitudes above are geometric
    return o


def local_day_start(midnight_jd, longitude_west):
    """The ephem date (Dublin Julian Day, UT) of local midnight of the date."""
    return ephem.Date(midnight_jd - 2415020.0 + longitude_west / 360.0)


def local_hours(date, midnight_jd, longitude_west):
    """Hours after 0h UT of the date, less the longitude in time."""
    return (float(date) + 2415020.0 - midnight_jd) * 24.0 - longitude_west / 15.0


def event_in_day(o, body, rising, start):
    """The event of the local day that starts at start, or None."""
    o.date = start
    try:
        t = (o.next_rising if rising else o.next_setting)(body, use_center=True)
    except (ephem.AlwaysUpError, ephem.NeverUpError):
        return None
    return t if t - start < 1.0 else None


def observer_distance_earth_radii(latitude):
    """Distance of a point of the ellipsoid's surface from the Earth's centre,
    in equatorial radii."""
    phi = math.radians(latitude)
    b = 1 - EARTH_FLATTENING
    u = math.atan(b * math.tan(phi))
    return math.hypot(math.cos(u), b * math.sin(u))


def moon_event_in_day(o, latitude, rising, start):
    """The Moon's centre at +8' seen from the Earth's centre: ephem's
    topocentric search with the horizon lowered by the parallax in altitude
    at the event, repeated until the event moves by less than a second."""
    rho = observer_distance_earth_radii(latitude)
    moon = ephem.Moon()
    moon.compute(start + 0.5)
    event = None
    for _ in range(6):
        hp = math.asin(EARTH_RADIUS_KM / (moon.earth_distance * KM_PER_AU))
        parallax = math.asin(rho * math.sin(hp) * math.cos(math.radians(MOON_ALTITUDE_DEG)))
        o.horizon = math.radians(MOON_ALTITUDE_DEG) - parallax
        found = event_in_day(o, ephem.Moon(), rising, start)
        if found is None:
            return None
        if event is not None and abs(found - event) < 1.0 / 86400:
            return found
        event = found
        moon.compute(event)
    return event


def day_events(month, day, year, latitude, longitude_west):
    """Ten local hours (or None): Sun rise/set of each altitude, Moon rise/set."""
    midnight = midnight_julian_day(month, day, year)
    start = local_day_start(midnight, longitude_west)
    o = observer(latitude, longitude_west)
    hours = []
    for _, horizon in SUN_ALTITUDES:
        o.horizon = horizon
        for rising in (True, False):
            t = event_in_day(o, ephem.Sun(), rising, start)
            hours.append(None if t is None else local_hours(t, midnight, longitude_west))
    for rising in (True, False):
        t = moon_event_in_day(o, latitude, rising, start)
        hours.append(None if t is None else local_hours(t, midnight, longitude_west))
    return hours


def write_table():
    with open(OUT, "w", encoding="ascii") as f:
        f.write("# Generated by tools/make_rise_set_reference.py (python3-ephem %s); "
                "rerun it instead of editing.\n" % ephem.__version__)
        f.write("# what,month,day,year,latitude,longitude_west,sunrise,sunset,civil_begin,"
                "civil_end,nautical_begin,nautical_end,astronomical_begin,astronomical_end,"
                "moonrise,moonset (local hours, UT less longitude / 15)\n")
        for what, month, day, year, latitude, longitude in CASES:
            hours = day_events(month, day, year, latitude, longitude)
            cells = ["none" if h is None else "%.5f" % h for h in hours]
            f.write("%s,%d,%d,%d,%.4f,%.4f,%s\n" % (what, month, day, year, latitude,
                                                    longitude, ",".join(cells)))
    print("wrote %d days to %s" % (len(CASES), os.path.normpath(OUT)))


def peer_day_events(month, day, year, latitude, longitude_west):
    """The same ten searches with ephem's own one search per event: the Moon
    on a fixed horizon of +8' less an average parallax (57'), so that the
    timing is not that of the parallax iteration above."""
    midnight = midnight_julian_day(month, day, year)
    start = local_day_start(midnight, longitude_west)
    o = observer(latitude, longitude_west)
    found = []
    for _, horizon in SUN_ALTITUDES + [("moon", "-0:49")]:
        o.horizon = horizon
        body = ephem.Moon() if horizon == "-0:49" else ephem.Sun()
        for rising in (True, False):
            found.append(event_in_day(o, body, rising, start))
    return found


def time_peer():
    """Mean time ephem takes for one day's ten events, over all cases."""
    rounds = 20
    began = time.perf_counter()
    for _ in range(rounds):
        for _, month, day, year, latitude, longitude in CASES:
            peer_day_events(month, day, year, latitude, longitude)
    seconds = (time.perf_counter() - began) / (rounds * len(CASES))
    print("ephem %s: one day's ten rising and setting searches in %.1f microseconds "
          "(mean of %d days)" % (ephem.__version__, seconds * 1e6, rounds * len(CASES)))


if __name__ == "__main__":
    if sys.argv[1:] == ["--time"]:
        time_peer()
    else:
        write_table()
