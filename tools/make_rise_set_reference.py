#!/usr/bin/python3
"""Reference times of the Sun's and the Moon's rising and setting, for the
accuracy tests of the day's events, in two tables:

tests/events/fixtures/rise_set_reference.csv: for a dozen dates and places
from 60 S to 65 N, the ten events of the screen twice: from python3-ephem
(libastro: VSOP87 Sun, Moshier's Moon), the events' real times, and from the
events method itself, written out again in tools/events_method.py and fed the
program's own almanac values, the times the program should show.

tests/events/fixtures/moon_events_2026.csv: every day of 2026 at four
places (50 N 5 W, 65 N 20 W, 34 S 18 E and 1.4 N 173 E), the Moon's risings
and settings of the local day from ephem (all of them: at 65 N the Moon
rises twice on some days) and the method's moonrise and moonset.

tests/events/fixtures/moon_events_rare_days.csv: the same for rare days at
high latitudes (RARE_MOON_DAYS), where the method finds the Moon's event
only by its last resort.

The altitudes, as the program takes them, with refraction off (pressure 0)
and the centre of the body:

  sunrise and sunset       the Sun's centre at -0 deg 50'
  civil twilight           -6 deg
  nautical twilight        -12 deg
  astronomical twilight    -18 deg
  moonrise and moonset     the Moon's centre at sine 0.00233 (+8') seen from
                           the Earth's centre

The Sun's events are ephem's own rising and setting search. The Moon's are
found on ephem's geocentric apparent place and apparent sidereal time: the
altitude of the centre is sampled every two minutes through the local day
and each crossing of the event altitude is closed in on to a tenth of a
second. (ephem's own search, which works on the hour angle, can end on an
instant where the Moon does not reach the altitude and report no event on a
day that has one, at 65 N; where it finds one, the two agree to seconds,
which the script reports.)

Times are written as the program shows them: local hours of the meridian
(local mean time), UT less the longitude in time (longitude west positive),
for the events of the local day from local midnight to the next. "none"
where there is no such event that day.

Development-time only, no network. Needs the Debian package python3-ephem
(apt-get install -y python3-ephem) and the helper that answers the program's
almanac values, built with the tests: cmake --build build --target
sextavo_event_places. Run with Debian's own interpreter:

  /usr/bin/python3 tools/make_rise_set_reference.py [--places HELPER]
      write both tables (HELPER defaults to
      build/tools/places/sextavo_event_places)
  /usr/bin/python3 tools/make_rise_set_reference.py --time   time ephem on the
      work of the program's events computation: the ten events of one day,
      one search each (compare with bench/RiseSetEventsBench.cpp)
"""

import datetime
import math
import os
import sys
import time

import ephem

import events_method

TOOLS = os.path.dirname(os.path.abspath(__file__))
FIXTURES = os.path.join(TOOLS, os.pardir, "tests", "events", "fixtures")
OUT = os.path.join(FIXTURES, "rise_set_reference.csv")
OUT_MOON_YEAR = os.path.join(FIXTURES, "moon_events_2026.csv")
OUT_MOON_RARE = os.path.join(FIXTURES, "moon_events_rare_days.csv")
HELPER = os.path.join(TOOLS, os.pardir, "build", "tools", "places", "sextavo_event_places")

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

# The places of the year of Moon events: (what, latitude, longitude west
# positive). The Channel and Iceland, where the Moon's events near local
# midnight were lost; a southern place east of Greenwich; one near the
# equator, near the date line, where the UT date and the local day differ
# most.
MOON_YEAR = 2026
MOON_YEAR_PLACES = [
    ("50 N 5 W", 50.0, 5.0),
    ("65 N 20 W", 65.0, 20.0),
    ("34 S 18 E", -34.0, -18.0),
    ("1.4 N 173 E", 1.4, -173.0),
]

# Rare days: (what, month, day, year, latitude, longitude west positive).
# At these high latitudes the Moon's rising (or setting) of the local day
# lies within minutes of local midnight; the method's search nearest noon
# neither settles nor lands in the day, and neither do the crossings a turn
# before and after it: only the search aimed at its own turn finds it.
RARE_MOON_DAYS = [
    ("68 N 20 W", 5, 30, 2022, 68.0, 20.0),
    ("70 S 150 W", 11, 23, 2022, -70.0, 150.0),
    ("70 N 90 E", 8, 4, 2024, 70.0, -90.0),
    ("66 N 175 W", 5, 26, 2025, 66.0, 175.0),
    ("68 S 90 W", 11, 16, 2028, -68.0, 90.0),
]

SUN_ALTITUDES = [("sunrise", "-0:50"), ("civil", "-6"), ("nautical", "-12"),
                 ("astronomical", "-18")]
MOON_ALTITUDE_SINE = 0.00233
MOON_SAMPLES_PER_DAY = 720  # every two minutes
MOON_CLOSE_IN_DAYS = 0.1 / 86400
# ephem's own Moon search, for the check of the scan: the centre at +8' seen
# from the Earth's centre, topocentric with the horizon lowered by the
# parallax in altitude.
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


class GeocentricMoon:
    """The sine of the altitude of the Moon's centre seen from the Earth's
    centre, less the event's sine, at an ephem date: ephem's geocentric
    apparent place against its apparent sidereal time."""

    def __init__(self, latitude, longitude_west):
        self._o = observer(latitude, longitude_west)
        self._sin_phi = math.sin(math.radians(latitude))
        self._cos_phi = math.cos(math.radians(latitude))
        self._moon = ephem.Moon()

    def __call__(self, date):
        self._o.date = date
        self._moon.compute(ephem.Date(date))
        hour_angle = float(self._o.sidereal_time()) - float(self._moon.ra)
        d = float(self._moon.dec)
        return (self._sin_phi * math.sin(d) + self._cos_phi * math.cos(d) * math.cos(hour_angle)
                - MOON_ALTITUDE_SINE)


def moon_events_in_day(altitude, start):
    """The Moon's risings and settings (ephem dates as floats) of the local day
    that starts at start: the altitude sampled every two minutes, each change
    of sign closed in on by halving."""
    risings, settings = [], []
    before_t = float(start)
    before = altitude(before_t)
    for k in range(1, MOON_SAMPLES_PER_DAY + 1):
        t = float(start) + k / MOON_SAMPLES_PER_DAY
        value = altitude(t)
        if (before < 0) != (value < 0):
            low, low_value, high = before_t, before, t
            while high - low > MOON_CLOSE_IN_DAYS:
                middle = 0.5 * (low + high)
                middle_value = altitude(middle)
                if (middle_value < 0) == (low_value < 0):
                    low, low_value = middle, middle_value
                else:
                    high = middle
            (risings if before < 0 else settings).append(0.5 * (low + high))
        before_t, before = t, value
    return risings, settings


def observer_distance_earth_radii(latitude):
    """Distance of a point of the ellipsoid's surface from the Earth's centre,
    in equatorial radii."""
    phi = math.radians(latitude)
    b = 1 - EARTH_FLATTENING
    u = math.atan(b * math.tan(phi))
    return math.hypot(math.cos(u), b * math.sin(u))


def ephem_moon_search(o, latitude, rising, start):
    """ephem's own search for the Moon's centre at +8' seen from the Earth's
    centre: topocentric, with the horizon lowered by the parallax in altitude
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


class SearchCheck:
    """The largest difference, seconds, between the scan and ephem's own
    search where the latter finds the event."""

    def __init__(self):
        self.seconds = 0.0
        self.events = 0

    def take(self, latitude, longitude_west, start, risings, settings):
        o = observer(latitude, longitude_west)
        for rising, found in ((True, risings), (False, settings)):
            t = ephem_moon_search(o, latitude, rising, start)
            if t is None or not found:
                continue
            self.events += 1
            self.seconds = max(self.seconds, min(abs(float(t) - f) for f in found) * 86400)


def ephem_day_events(month, day, year, latitude, longitude_west, check):
    """Ten lists of local hours: the Sun's rise and set of each altitude (one
    event or none), then the Moon's risings and settings of the local day."""
    midnight = midnight_julian_day(month, day, year)
    start = local_day_start(midnight, longitude_west)
    o = observer(latitude, longitude_west)
    events = []
    for _, horizon in SUN_ALTITUDES:
        o.horizon = horizon
        for rising in (True, False):
            t = event_in_day(o, ephem.Sun(), rising, start)
            events.append([] if t is None else [local_hours(t, midnight, longitude_west)])
    risings, settings = moon_events_in_day(GeocentricMoon(latitude, longitude_west), start)
    check.take(latitude, longitude_west, start, risings, settings)
    for found in (risings, settings):
        events.append([local_hours(t, midnight, longitude_west) for t in found])
    return events


def reference_cell(hours):
    """One event of ephem: "none", or the local hours of each, ";" between."""
    return ";".join("%.5f" % h for h in hours) if hours else "none"


def method_cell(hours):
    return "none" if hours is None else "%.7f" % hours


def header(f, what):
    f.write("# Generated by tools/make_rise_set_reference.py (python3-ephem %s); "
            "rerun it instead of editing.\n" % ephem.__version__)
    f.write("# %s\n" % what)


def write_moon_days(path, days, almanac, check):
    """The Moon's events of each day (what, month, day, year, latitude,
    longitude west) from ephem and the method, one row each."""
    with open(path, "w", encoding="ascii") as f:
        header(f, "place,month,day,year,latitude,longitude_west,moonrises,moonsets (ephem: all "
               "of the local day, ';' between, or none),moonrise,moonset (the events method "
               "on the program's almanac, or none); local hours, UT less longitude / 15")
        for what, month, day, year, latitude, longitude in days:
            midnight = midnight_julian_day(month, day, year)
            start = local_day_start(midnight, longitude)
            risings, settings = moon_events_in_day(GeocentricMoon(latitude, longitude), start)
            check.take(latitude, longitude, start, risings, settings)
            reference = [[local_hours(t, midnight, longitude) for t in found]
                         for found in (risings, settings)]
            method = [events_method.moon_event(almanac, year, midnight, latitude, longitude,
                                               rising) for rising in (True, False)]
            cells = [reference_cell(h) for h in reference] + [method_cell(h) for h in method]
            f.write("%s,%d,%d,%d,%.4f,%.4f,%s\n" % (what, month, day, year, latitude, longitude,
                                                    ",".join(cells)))
    print("wrote %d days to %s" % (len(days), os.path.normpath(path)))


def write_tables(helper):
    if not os.access(helper, os.X_OK):
        sys.exit("make_rise_set_reference: no helper %s (cmake --build build --target "
                 "sextavo_event_places, or name it with --places)" % os.path.normpath(helper))
    almanac = events_method.ProgramAlmanac(helper)
    check = SearchCheck()
    with open(OUT, "w", encoding="ascii") as f:
        header(f, "what,month,day,year,latitude,longitude_west, then ten events from ephem: "
               "sunrise,sunset,civil_begin,civil_end,nautical_begin,nautical_end,"
               "astronomical_begin,astronomical_end,moonrise,moonset, then the same ten by "
               "the events method on the program's almanac (local hours, UT less "
               "longitude / 15; a Moon event of ephem may list several, ';' between)")
        for what, month, day, year, latitude, longitude in CASES:
            reference = ephem_day_events(month, day, year, latitude, longitude, check)
            method = events_method.day_events(almanac, year, midnight_julian_day(month, day, year),
                                              latitude, longitude)
            cells = [reference_cell(h) for h in reference] + [method_cell(h) for h in method]
            f.write("%s,%d,%d,%d,%.4f,%.4f,%s\n" % (what, month, day, year, latitude,
                                                    longitude, ",".join(cells)))
    print("wrote %d days to %s" % (len(CASES), os.path.normpath(OUT)))

    year_days = []
    for what, latitude, longitude in MOON_YEAR_PLACES:
        date = datetime.date(MOON_YEAR, 1, 1)
        while date.year == MOON_YEAR:
            year_days.append((what, date.month, date.day, date.year, latitude, longitude))
            date += datetime.timedelta(days=1)
    for path, days in ((OUT_MOON_YEAR, year_days), (OUT_MOON_RARE, RARE_MOON_DAYS)):
        write_moon_days(path, days, almanac, check)
    almanac.close()
    print("the Moon's scan and ephem's own search: %d events found by both, largest "
          "difference %.1f s; %d questions to the program's almanac"
          % (check.events, check.seconds, almanac.questions))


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
    arguments = sys.argv[1:]
    if arguments == ["--time"]:
        time_peer()
    elif arguments[:1] == ["--places"] and len(arguments) == 2:
        write_tables(arguments[1])
    elif not arguments:
        write_tables(HELPER)
    else:
        sys.exit(__doc__)
