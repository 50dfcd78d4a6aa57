"""The rising, setting, twilight and meridian-passage searches of
python3-ephem as the almanac pages and the twilight planner define their
events, for the scripts that write reference tables and time ephem on the
pages' work.

The events (the centre's altitude, or the upper limb's for the Moon):

  sunrise and sunset      the Sun's centre at -0 deg 50' (refraction 34' and
                          a mean semidiameter 16', without refraction here)
  civil twilight          the Sun's centre at -6 deg
  sight time              -9 deg, halfway between civil and nautical
  nautical twilight       -12 deg
  moonrise and moonset    the Moon's upper limb at -34' (refraction) as seen
                          from the observer: ephem's topocentric Moon gives
                          the parallax, its radius the semidiameter

Refraction is off (pressure 0): the altitudes above hold it. The observer
stands on the ellipsoid at the given latitude, longitude west positive as
the program takes it (ephem takes east positive), elevation 0. The Sun's
altitudes are those of its centre seen from the Earth's centre, as the
printed almanacs take them: ephem's topocentric Sun stands lower by its
parallax (8.8" at one astronomical unit), so the horizon handed to ephem is
lowered by as much (sun_horizon), which moves a grazing sunset by a minute.

ephem's search iterates on the hour angle without a bound of its own: with
refraction on, its moonrise search at 64 N on 7 January 2027 never ends.
Every search here is bounded: a body computed more than SEARCH_BOUND times
in one search stops it, and the event counts as not found (NO_ANSWER).

Needs Debian's python3-ephem: run the scripts with /usr/bin/python3.
"""

import math
import os
import re

import ephem

import almanac_table

DUBLIN = 2415020.0  # ephem dates are Julian dates less this

# The printed almanac's latitudes, north positive.
LATITUDES = [72, 70, 68, 66, 64, 62, 60, 58, 56, 54, 52, 50, 45, 40, 35, 30, 20, 10, 0,
             -10, -20, -30, -35, -40, -45, -50, -52, -54, -56, -58, -60]

# name: (body, horizon in degrees, the centre (True) or the upper limb (False))
EVENTS = {
    "sunrise": ("sun", -50.0 / 60, True),
    "civil": ("sun", -6.0, True),
    "sight": ("sun", -9.0, True),
    "nautical": ("sun", -12.0, True),
    "moonrise": ("moon", -34.0 / 60, False),
}

SEARCH_BOUND = 50
NO_ANSWER = "no answer"


class SearchBound(Exception):
    """A search that went past SEARCH_BOUND computations."""


def bounded(body_class):
    """An ephem body class whose compute() counts its calls since the last
    reset() and stops a search past SEARCH_BOUND."""

    class Bounded(body_class):
        calls = 0
        plain = body_class  # the same body without the bound

        def reset(self):
            self.calls = 0

        def compute(self, *args, **kwargs):
            self.calls += 1
            if self.calls > SEARCH_BOUND:
                raise SearchBound()
            return super().compute(*args, **kwargs)

    return Bounded


BoundedSun = bounded(ephem.Sun)
BoundedMoon = bounded(ephem.Moon)


SUN_PARALLAX_AT_ONE_AU = math.radians(8.794 / 3600)


def sun_horizon(horizon_degrees, date):
    """The horizon, radians, at which ephem's topocentric Sun stands when its
    geocentric centre is at horizon_degrees near date: lower by the parallax
    in altitude."""
    sun = ephem.Sun(ephem.Date(date))
    return math.radians(horizon_degrees) - SUN_PARALLAX_AT_ONE_AU / sun.earth_distance


def observer(latitude, longitude_west=0.0, horizon_degrees=0.0):
    o = ephem.Observer()
    o.lat = math.radians(latitude)
    o.lon = math.radians(-longitude_west)
    o.elevation = 0
    o.pressure = 0
    o.horizon = math.radians(horizon_degrees)
    return o


def above_horizon(o, body, use_center, date):
    """The body's altitude at date less the horizon, radians (the upper limb's
    for an event of the limb)."""
    o.date = date
    body.compute(o)
    altitude = float(body.alt) + (0.0 if use_center else float(body.radius))
    return altitude - float(o.horizon)


def course_of_day(o, body, rising, use_center, start, samples=145):
    """From ephem's altitudes through the day from start (every 10 minutes,
    then bisection): ('time', ephem date) of the first crossing of the
    horizon in the sense asked for; else 'above' or 'below' when the body
    stays on one side all day, or 'other' when it crosses only the other
    way."""
    values = [above_horizon(o, body, use_center, start + k / (samples - 1.0))
              for k in range(samples)]
    for k in range(samples - 1):
        a, b = values[k] >= 0, values[k + 1] >= 0
        if a != b and b == rising:
            lo, hi = start + k / (samples - 1.0), start + (k + 1) / (samples - 1.0)
            while hi - lo > 1e-7:
                mid = (lo + hi) / 2
                if (above_horizon(o, body, use_center, mid) >= 0) == b:
                    hi = mid
                else:
                    lo = mid
            if hi - start < 1.0:
                return "time", ephem.Date(hi)
    signs = {v >= 0 for v in values}
    if signs == {True}:
        return "above", None
    if signs == {False}:
        return "below", None
    return "other", None


def event_in_day(o, body, rising, start, use_center, classify=True):
    """The rising (or setting) of the day that starts at start (an ephem
    date): ('time', ephem date) when ephem's search finds one before the day
    ends. Otherwise, with classify, the answer of ephem's altitudes through
    the day (course_of_day), which also finds the crossings that ephem's
    search misses near a grazing pass (it takes a body for circumpolar from
    its declination at the start, or steps over to the next day); without,
    ('above' | 'below' | 'other', None) from ephem's search alone. (NO_ANSWER,
    None) when the search was stopped at its bound."""
    o.date = start
    body.reset()
    try:
        t = (o.next_rising if rising else o.next_setting)(body, use_center=use_center)
    except SearchBound:
        return NO_ANSWER, None
    except ephem.AlwaysUpError:
        t = None
        kind = "above"
    except ephem.NeverUpError:
        t = None
        kind = "below"
    if t is not None and float(t) - float(start) < 1.0:
        return "time", t
    if t is not None:
        kind = "other"
    if classify:
        return course_of_day(o, body.plain(), rising, use_center, float(start))
    return kind, None


NAVIGATIONAL_TABLE = os.path.join(almanac_table.REPO, "src", "pages", "generated",
                                  "NavigationalStarTable.cpp")


def navigational_stars():
    """The 57 navigational stars of the pages as ephem bodies, in the pages'
    order: (body number, FixedBody) from the program's own catalogue (J2000
    places and proper motions; the body numbers from the pages' generated
    table)."""
    with open(NAVIGATIONAL_TABLE) as f:
        numbers = [int(n) for n in re.findall(r"^\s*\{(\d+), \"", f.read(), re.M)]
    if len(numbers) != 57:
        raise SystemExit("%s holds %d stars, not 57" % (NAVIGATIONAL_TABLE, len(numbers)))
    rows = {slot: values for slot, _, _, values in almanac_table.star_rows()}
    stars = []
    for slot in numbers:
        ra, dec, pm_ra, pm_dec, _ = rows[slot]
        star = ephem.FixedBody()
        star._ra, star._dec = math.radians(ra), math.radians(dec)
        # degrees (of RA, and of Dec) per century to ephem's milliarcseconds
        # per year, on the sky for RA
        star._pmra = pm_ra * 3.6e6 / 100.0 * math.cos(math.radians(dec))
        star._pmdec = pm_dec * 3.6e6 / 100.0
        star._epoch = ephem.J2000
        stars.append((slot, star))
    return stars


def gha_degrees(body, greenwich):
    """The Greenwich hour angle of a body computed for greenwich (an observer
    at longitude 0 whose date is set), degrees in [0, 360): apparent sidereal
    time less the apparent right ascension of date."""
    return math.degrees(float(greenwich.sidereal_time()) - float(body.g_ra)) % 360.0


def meridian_passage(greenwich, body, start, upper=True):
    """The first upper (or lower) passage of body across the Greenwich
    meridian in the day from start, as an ephem date, or None."""
    greenwich.date = start
    body.reset()
    try:
        t = (greenwich.next_transit if upper else greenwich.next_antitransit)(body, start=start)
    except SearchBound:
        return None
    return t if float(t) - float(start) < 1.0 else None
