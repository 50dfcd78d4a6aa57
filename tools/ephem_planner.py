"""The twilight star planner's search done with python3-ephem, for the
reference table of the planner's accuracy test (written by
tools/make_planner_reference.py) and for timing ephem on the same work
(tools/time_planner_ephem.py).

For a local date at a DR, morning or evening:

  the moments   the Sun's centre at -9 deg (the sight time, the first rising
                or the last setting in the local day of the DR meridian, from
                local mean midnight to the next) and at -6 and -12 deg, the
                nearest crossings on either side of it within half a day;
                refraction off (pressure 0), as ephem_events.py takes them
  the bodies    at the sight time, the 190 catalogue stars (their J2000
                places of the program's data table carried to the date by
                their proper motions, as ephem FixedBody of epoch J2000), the
                five planets and the Moon: geocentric apparent altitude and
                azimuth at the DR from ephem's apparent place (g_ra, g_dec)
                and the apparent sidereal time
  the list      the stars of V <= 2.5 (the Yale Bright Star Catalogue's, from
                the data table), the planets of ephem's magnitude <= 2.5 and
                the Moon, at altitudes from 15 to 70 deg, by azimuth
  the best sets of three and four: the largest det(B'B), B the rows
                (cos Zn, sin Zn, 1) of a fix allowing for a common error of
                all lines; among the sets within 2 % of it, the one whose
                faintest member is brightest, then the smaller sum of
                magnitudes, then the lower body numbers
  the lowest    where the Sun goes down past -6 deg but not to -9 in the
                local day: the sight time is its lower transit nearest the
                end of the local day (evening) or its start (morning), the
                window from the -6 deg crossing before it (evening) or to the
                one after it (morning); course "lowest"

Needs Debian's python3-ephem: run the scripts with /usr/bin/python3.
"""

import itertools
import math

import ephem

import almanac_table
import ephem_events as ev

FAINTEST = 2.5
LOWEST, HIGHEST = 15.0, 70.0
NEAR_BEST = 0.98
MOON = 196
PLANETS = [(191, ephem.Mercury), (192, ephem.Venus), (193, ephem.Mars), (194, ephem.Jupiter),
           (195, ephem.Saturn)]
WINDOW_REACH = 0.5  # days either side of the sight time

STAR_ROWS = almanac_table.star_rows()
STAR_MAGNITUDES = almanac_table.star_magnitudes()


def midnight_jd(month, day, year):
    return ephem.julian_date(ephem.Date((year, month, day)))


def lower_transit(latitude, longitude_west, morning, start):
    """The Sun's lower transit nearest the start of the local day (morning)
    or its end (evening), an ephem date, and the Sun's altitude then,
    degrees (no refraction)."""
    o = ev.observer(latitude, longitude_west)
    edge = ephem.Date(float(start) + (0.0 if morning else 1.0))
    o.date = edge
    before = float(o.previous_antitransit(ephem.Sun()))
    o.date = edge
    after = float(o.next_antitransit(ephem.Sun()))
    t = before if float(edge) - before < after - float(edge) else after
    o.date = ephem.Date(t)
    return t, math.degrees(float(ephem.Sun(o).alt))


def sight_moments(month, day, year, latitude, longitude_west, morning):
    """(course, t6, t9, t12): course "found", "lowest", "above", "below" or
    "other" (as ephem_events.event_in_day); the times Julian dates (UT), t6
    and t12 None where ephem finds no crossing of that altitude within half a
    day."""
    start = ephem.Date(midnight_jd(month, day, year) - ev.DUBLIN + longitude_west / 360.0)
    o = ev.observer(latitude, longitude_west, -9.0)
    kind, t = ev.event_in_day(o, ev.BoundedSun(), morning, start, True)
    course = "found"
    if kind == "above":
        t, altitude = lower_transit(latitude, longitude_west, morning, start)
        if altitude >= -6.0:
            return kind, None, None, None
        course = "lowest"
        t = ephem.Date(t)
    elif kind != "time":
        return kind, None, None, None
    if not morning and course == "found":
        # The last setting of the local day: another one after it, still in
        # the day, would be the one.
        while True:
            o.date = ephem.Date(float(t) + 1e-4)
            try:
                later = o.next_setting(ephem.Sun(), use_center=True)
            except (ephem.AlwaysUpError, ephem.NeverUpError):
                break
            if float(later) >= float(start) + 1.0:
                break
            t = later
    sight = float(t)

    def nearest(horizon, rising, before):
        o = ev.observer(latitude, longitude_west, horizon)
        o.date = ephem.Date(sight)
        search = (o.previous_rising if rising else o.previous_setting) if before else (
            o.next_rising if rising else o.next_setting)
        try:
            found = float(search(ephem.Sun(), use_center=True))
        except (ephem.AlwaysUpError, ephem.NeverUpError):
            return None
        return found if abs(found - sight) <= WINDOW_REACH else None

    if course == "lowest":
        t6, t12 = nearest(-6.0, morning, not morning), None
    elif morning:
        t12, t6 = nearest(-12.0, True, True), nearest(-6.0, True, False)
    else:
        t6, t12 = nearest(-6.0, False, True), nearest(-12.0, False, False)
    jd = lambda d: None if d is None else d + ev.DUBLIN
    return course, jd(t6), sight + ev.DUBLIN, jd(t12)


def star_bodies(julian_day):
    """(body number, FixedBody) of the 190 stars, their places carried from
    J2000 to the instant by their proper motions."""
    centuries = (julian_day - 2451545.0) / 36525.0
    stars = []
    for slot, _, name, (ra, dec, pm_ra, pm_dec, _) in STAR_ROWS:
        star = ephem.FixedBody()
        star.name = name
        star._ra = math.radians(ra + pm_ra * centuries)
        star._dec = math.radians(dec + pm_dec * centuries)
        star._epoch = ephem.J2000
        stars.append((slot, star))
    return stars


def altitude_azimuth(body, latitude, sidereal):
    """Geocentric altitude and azimuth, degrees, from the apparent place."""
    h = sidereal - float(body.g_ra)
    d = float(body.g_dec)
    phi = math.radians(latitude)
    alt = math.asin(math.sin(phi) * math.sin(d) + math.cos(phi) * math.cos(d) * math.cos(h))
    az = math.atan2(-math.cos(d) * math.sin(h),
                    math.sin(d) * math.cos(phi) - math.cos(d) * math.sin(phi) * math.cos(h))
    return math.degrees(alt), math.degrees(az) % 360.0


def bodies_at(julian_day, latitude, longitude_west):
    """Every body at the instant: (body number, name, altitude, azimuth,
    magnitude, is_moon), the Moon's magnitude ephem's own."""
    o = ev.observer(latitude, longitude_west)
    o.date = ephem.Date(julian_day - ev.DUBLIN)
    sidereal = float(o.sidereal_time())
    out = []
    for (slot, star), v in zip(star_bodies(julian_day), STAR_MAGNITUDES):
        star.compute(o)
        alt, az = altitude_azimuth(star, latitude, sidereal)
        out.append((slot, star.name, alt, az, v, False))
    for number, planet_class in PLANETS:
        planet = planet_class()
        planet.compute(o)
        alt, az = altitude_azimuth(planet, latitude, sidereal)
        out.append((number, planet.name.upper(), alt, az, float(planet.mag), False))
    moon = ephem.Moon()
    moon.compute(o)
    alt, az = altitude_azimuth(moon, latitude, sidereal)
    out.append((MOON, "MOON", alt, az, float(moon.mag), True))
    return out


def in_list(body):
    _, _, alt, _, mag, is_moon = body
    return LOWEST <= alt <= HIGHEST and (is_moon or mag <= FAINTEST)


def candidates(bodies):
    return sorted((b for b in bodies if in_list(b)), key=lambda b: (b[3], b[0]))


def best_set(cands, size):
    """The body numbers of the best set of `size`, or None. Each line's
    terms of B'B are worked once; each set sums them and takes the
    determinant of the 3 x 3 matrix by its first row."""
    terms = []
    for c in cands:
        z = math.radians(c[3])
        terms.append((math.cos(z), math.sin(z), 1.0))
    dets = []
    for s in itertools.combinations(range(len(cands)), size):
        m = [[sum(terms[i][r] * terms[i][k] for i in s) for k in range(3)] for r in range(3)]
        det = (m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1])
               - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
               + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]))
        dets.append((det if det > 1e-12 else 0.0, s))
    if not dets:
        return None
    largest = max(d for d, _ in dets)
    if largest <= 0:
        return None
    near = [[cands[i] for i in s] for d, s in dets if d >= NEAR_BEST * largest]
    best = min(near, key=lambda s: (max(c[4] for c in s), sum(c[4] for c in s),
                                    sorted(c[0] for c in s)))
    return [c[0] for c in best]


def plan(month, day, year, latitude, longitude_west, morning):
    """The whole search: (moments, bodies at the sight time, candidates, best
    three, best four); no bodies without a sight time."""
    moments = sight_moments(month, day, year, latitude, longitude_west, morning)
    if moments[0] not in ("found", "lowest"):
        return moments, [], [], None, None
    bodies = bodies_at(moments[2], latitude, longitude_west)
    cands = candidates(bodies)
    return moments, bodies, cands, best_set(cands, 3), best_set(cands, 4)
