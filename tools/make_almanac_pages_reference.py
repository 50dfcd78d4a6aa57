#!/usr/bin/python3
"""Reference numbers of the almanac pages from python3-ephem, for the test
that holds the pages against an independent ephemeris
(tests/pages/PagesEphemTest.cpp).

Writes tests/pages/fixtures/almanac_pages_reference.csv: for 20 days spread
from 1990 to 2040, what a day's pages show, from ephem (libastro: VSOP87
for the Sun and the planets, Moshier's Moon):

  D,midnight_jd_ut,year,month,day
  A,hour,gmst_deg,eqeq_deg          Greenwich mean sidereal time (python3-erfa,
                                    gmst82, as the program takes GHA Aries) and
                                    the equation of the equinoxes (eqeq94)
  H,hour,body,sha_deg,dec_deg[,hp_deg,sd_deg]
                                    apparent geocentric places, true equator and
                                    equinox of date, at hours 0 to 24; the Sun and
                                    the Moon with their semidiameters and the
                                    Moon's horizontal parallax
  S,body,sha_deg,dec_deg            the 57 navigational stars at 12h, from the
                                    program's own catalogue places and proper
                                    motions (FixedBody)
  P,body,upper|lower,hours|none     meridian passages at Greenwich, hours of UT
  E,latitude,8 cells                the table: morning nautical and civil
                                    twilight, sunrise, sunset, evening civil and
                                    nautical twilight, moonrise, moonset, hours
                                    of UT or above/below/other (ephem_events)

The Sun and the Moon are computed on the dynamical time of the leap-second
table (as tools/make_sun_moon_reference.py does), the planets and the stars on
ephem's own delta T (as tools/make_apparent_places_reference.py does); the
typed UTC stands for UT1, as in the program.

Development-time only, no network. Needs the Debian packages python3-ephem
and python3-erfa. Run with Debian's own interpreter:

  /usr/bin/python3 tools/make_almanac_pages_reference.py
"""

import math
import os

import ephem
import erfa

import ephem_events as ev
# The Sun and the Moon on the leap-second table's dynamical time, and the
# Moon's horizontal parallax, as the almanac's own reference has them.
from make_sun_moon_reference import EARTH_EQUATORIAL_RADIUS_KM, KM_PER_AU
from make_sun_moon_reference import computed as on_leap_second_time
from reference_helpers import sha_degrees

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "tests", "pages",
                   "fixtures", "almanac_pages_reference.csv")

FIRST_MIDNIGHT = 2447965.5  # 1990 March 15
STEP_DAYS = 963             # 20 days to 2040
DAYS = 20


def on_ephem_time(body, julian_day_ut):
    date = ephem.Date(julian_day_ut - ev.DUBLIN)
    body.compute(date, epoch=date)
    return body


def hours_text(date, midnight):
    return "%.6f" % ((float(date) + ev.DUBLIN - midnight) * 24.0) if date is not None else "none"


def aries_passage(midnight):
    """The first instant of the day at which the apparent sidereal time at
    Greenwich is 0, hours of UT."""
    greenwich = ev.observer(0.0)
    def st(t):
        greenwich.date = ephem.Date(t - ev.DUBLIN)
        return float(greenwich.sidereal_time())
    samples = [midnight + k / 96.0 for k in range(97)]
    for a, b in zip(samples, samples[1:]):
        if st(b) < st(a):  # wrapped through 0
            while b - a > 1e-8:
                m = (a + b) / 2
                if st(m) < st(a):
                    b = m
                else:
                    a = m
            return (b - midnight) * 24.0
    return None


def cell(kind, date, start):
    if kind == "time":
        return "%.6f" % ((float(date) - float(start)) * 24.0)
    return kind


# The table's columns in order: (event of ev.EVENTS, rising).
TABLE_COLUMNS = [("nautical", True), ("civil", True), ("sunrise", True), ("sunrise", False),
                 ("civil", False), ("nautical", False), ("moonrise", True), ("moonrise", False)]


def column_observer(latitude, name, start):
    """The observer, body and centre flag of a column's event at latitude on
    the Greenwich meridian, for the day that starts at start."""
    which, horizon, centre = ev.EVENTS[name]
    o = ev.observer(latitude, 0.0, horizon)
    if which == "sun":
        o.horizon = ev.sun_horizon(horizon, start + 0.5)
    body = ev.BoundedSun() if which == "sun" else ev.BoundedMoon()
    return o, body, centre


def table_rows(start):
    """The E rows of the day that starts at start (an ephem date): at each
    latitude the first crossing of each column, or its mark."""
    rows = []
    for latitude in ev.LATITUDES:
        cells = []
        for name, rising in TABLE_COLUMNS:
            o, body, centre = column_observer(latitude, name, start)
            kind, t = ev.event_in_day(o, body, rising, start, centre)
            cells.append(cell(kind, t, start))
        rows.append("E,%d,%s" % (latitude, ",".join(cells)))
    return rows


def main():
    lines = []
    navigational = ev.navigational_stars()
    for k in range(DAYS):
        midnight = FIRST_MIDNIGHT + k * STEP_DAYS
        y, m, d, _ = erfa.jd2cal(midnight, 0.0)
        lines.append("D,%.1f,%d,%d,%d" % (midnight, y, m, d))
        for hour in range(25):
            jd = midnight + hour / 24.0
            gmst = math.degrees(erfa.gmst82(midnight, hour / 24.0))
            eqeq = math.degrees(erfa.eqeq94(jd, 0.0007))
            lines.append("A,%d,%.9f,%.9f" % (hour, gmst, eqeq))
            sun = on_leap_second_time(ephem.Sun(), jd)
            moon = on_leap_second_time(ephem.Moon(), jd)
            hp = math.degrees(math.asin(EARTH_EQUATORIAL_RADIUS_KM /
                                        (moon.earth_distance * KM_PER_AU)))
            lines.append("H,%d,SUN,%.8f,%.8f,0,%.8f" % (
                hour, sha_degrees(float(sun.g_ra)), math.degrees(float(sun.g_dec)),
                math.degrees(float(sun.radius))))
            lines.append("H,%d,MOON,%.8f,%.8f,%.8f,%.8f" % (
                hour, sha_degrees(float(moon.g_ra)), math.degrees(float(moon.g_dec)), hp,
                math.degrees(float(moon.radius))))
            for name, body in (("VENUS", ephem.Venus()), ("MARS", ephem.Mars()),
                               ("JUPITER", ephem.Jupiter()), ("SATURN", ephem.Saturn())):
                on_ephem_time(body, jd)
                lines.append("H,%d,%s,%.8f,%.8f" % (hour, name, sha_degrees(float(body.g_ra)),
                                                     math.degrees(float(body.g_dec))))
        noon = midnight + 0.5
        for slot, star in navigational:
            on_ephem_time(star, noon)
            lines.append("S,%d,%.8f,%.8f" % (slot, sha_degrees(float(star.g_ra)),
                                             math.degrees(float(star.g_dec))))
        greenwich = ev.observer(0.0)
        start = ephem.Date(midnight - ev.DUBLIN)
        for name, body in (("SUN", ev.BoundedSun()), ("MOON", ev.BoundedMoon()),
                           ("VENUS", ev.bounded(ephem.Venus)()), ("MARS", ev.bounded(ephem.Mars)()),
                           ("JUPITER", ev.bounded(ephem.Jupiter)()),
                           ("SATURN", ev.bounded(ephem.Saturn)())):
            lines.append("P,%s,upper,%s" % (name, hours_text(
                ev.meridian_passage(greenwich, body, start, True), midnight)))
            if name == "MOON":
                lines.append("P,MOON,lower,%s" % hours_text(
                    ev.meridian_passage(greenwich, body, start, False), midnight))
        aries = aries_passage(midnight)
        lines.append("P,ARIES,upper,%s" % ("%.6f" % aries if aries is not None else "none"))
        lines.extend(table_rows(start))
    with open(OUT, "w", encoding="ascii") as f:
        f.write("# Generated by tools/make_almanac_pages_reference.py (python3-ephem %s, "
                "python3-erfa %s); rerun it instead of editing.\n" % (ephem.__version__,
                                                                     erfa.__version__))
        f.write("\n".join(lines) + "\n")
    print("wrote %d days (%d lines) to %s" % (DAYS, len(lines), os.path.normpath(OUT)))


if __name__ == "__main__":
    main()
