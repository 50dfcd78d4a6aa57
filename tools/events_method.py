"""The day's events method (choice 9: rise, set and twilight of the Sun, rise
and set of the Moon), written out again in Python from its description, for
the reference tables of tools/make_rise_set_reference.py. Fed the program's
own almanac values (the Sun's and the Moon's SHA and declination, the
Greenwich hour angle of Aries) by tools/places (sextavo_event_places), it
gives the times the program should show, to its rounding; a fault in the
program's use of the method then shows as a difference of seconds.

The method, as described:

Sun, for each half of the day (rising: the morning, setting: the evening):
  one almanac query twelve hours before 6 h (or 18 h) local time, at
  JD0 - 0.5 + (lonW / 15 + 6 or 18) / 24, gives the Sun's SHA and
  declination d; GA0 is the GHA of Aries at 0h UT of the date. For each
  altitude sine s (single precision: -0.01454, -0.10453, -0.20791, -0.30902)
      cos H = (s - sin(lat) sin(d)) / (cos(lat) cos(d)),
  no event when |cos H| > 1 (or not finite); H = arccos, 360 - H when rising;
      T = (360 - SHA - GA0 + H) / 15 hours, less 24 if T >= 24, then plus 24
  if T < 0; the program keeps T in single precision.

Moon, rising and setting: an iteration from local noon, T0 = (lonW / 15 +
12) / 24 days after 0h UT, first rate 347.81 degrees a day. Each pass asks
the almanac at JD0 + T, forms the Moon's GHA (SHA + GHA of Aries at the UT
hour 24 T, reduced into 0-360); in the first pass LHA0 = GHA - lonW, not
reduced; later passes take the mean rate since noon, (GHA - GHA0) / step,
plus 360 / |step| when that is negative. cos H with the altitude sine
0.00233; H = arccos (finite also beyond +/-1), 360 - H when rising;
      dt = (H - LHA0 + 360 n) / rate, T = T0 + dt.
  The search nearest noon takes n = 0 and then, twice, folds dt by a turn
  when |dt| > 0.5 (dt -= sign(dt) 360 / rate), n counting the turns folded.
  A search aimed at a turn holds n and folds nothing, and gives up when
  |dt| > 1 day. Two instants that agree within 0.005 days settle the search;
  from then on it ends at the first pass whose move m, with q = m / (the move
  before) (0 in the first pass), has q >= 1 or m q / (1 - q) < 0.0003 days,
  or at the ninth pass; nine passes without agreement give no event, and so
  does a last pass whose |cos H| > 1.
  The event of the day: local time = 24 T - lonW / 15, which must lie in
  0-24 (and a UT hour of 0 counts as none). When the search nearest noon
  gives none in the day, the searches aimed at its last n - 1 and n + 1 (and,
  when it never settled, at n itself) are tried in that order; the first that
  falls in the day is the event.

Standard library only. The arithmetic keeps the program's own forms where
they matter to the last digit: degrees to radians by 0.0174532925199433, the
inverse cosine from the arc tangent, the reduction into 0-360.
"""

import math
import struct
import subprocess

DEGREES_TO_RADIANS = 0.0174532925199433
HALF_PI = 1.5707963267948966


def single(x):
    """x rounded to single precision, as a float variable of the program holds it."""
    return struct.unpack("f", struct.pack("f", x))[0]


SUN_ALTITUDE_SINES = [single(s) for s in (-0.01454, -0.10453, -0.20791, -0.30902)]
MOON_ALTITUDE_SINE = 0.00233
MOON_FIRST_RATE = 347.81
MOON_PASSES = 9
MOON_AGREEMENT_DAYS = 0.005
MOON_REMAINDER_DAYS = 0.0003
MOON_REACH_DAYS = 1.0


def radians(degrees):
    return degrees * DEGREES_TO_RADIANS


def degrees(radians_):
    return radians_ / DEGREES_TO_RADIANS


def sign(x):
    return 1.0 if x > 0 else (-1.0 if x < 0 else 0.0)


def arccos(x):
    """Inverse cosine, radians, that stays finite for |x| > 1."""
    r = math.sqrt(abs(1 - x * x))
    if r == 0:
        return 0.0 if x > 0 else math.pi
    return HALF_PI - math.atan(x / r)


def normalize360(x):
    a = abs(x)
    r = (a - math.floor(a / 360.0) * 360.0) * sign(x)
    return r + 360.0 if r < 0 else r


class ProgramAlmanac:
    """The program's almanac values, asked of the helper tools/places builds
    (sextavo_event_places) over a pipe, one line a question."""

    def __init__(self, helper):
        self._helper = subprocess.Popen([helper], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        text=True, bufsize=1)
        self.questions = 0

    def _ask(self, question):
        self.questions += 1
        self._helper.stdin.write(question + "\n")
        self._helper.stdin.flush()
        answer = self._helper.stdout.readline().split()
        if not answer or answer[0] == "error":
            raise RuntimeError("the helper did not answer %r" % question)
        return [float(v) for v in answer]

    def places(self, year, julian_day):
        """(Sun SHA, Sun declination, Moon SHA, Moon declination), degrees."""
        return tuple(self._ask("place %d %.17g" % (year, julian_day)))

    def gha_aries(self, midnight_julian_day, ut_hours):
        return self._ask("aries %.17g %.17g" % (midnight_julian_day, ut_hours))[0]

    def close(self):
        self._helper.stdin.close()
        self._helper.wait()


def sun_events(almanac, year, midnight_jd, latitude, longitude_west):
    """Eight local hours (or None), in the order sunrise, sunset, civil
    begins, civil ends, nautical begins, nautical ends, astronomical begins,
    astronomical ends."""
    phi = radians(latitude)
    ga0 = almanac.gha_aries(midnight_jd, 0)
    halves = []
    for rising, local_hours in ((True, 6), (False, 18)):
        sha, declination, _, _ = almanac.places(
            year, midnight_jd - 0.5 + (longitude_west / 15 + local_hours) / 24)
        delta = radians(declination)
        times = []
        for s in SUN_ALTITUDE_SINES:
            denominator = math.cos(phi) * math.cos(delta)
            if denominator == 0:  # at a pole: no hour angle, no event
                times.append(None)
                continue
            cos_h = (s - math.sin(phi) * math.sin(delta)) / denominator
            if not math.isfinite(cos_h) or abs(cos_h) > 1:
                times.append(None)
                continue
            h = degrees(arccos(cos_h))
            if rising:
                h = 360 - h
            t = (360 - sha - ga0 + h) / 15
            if t >= 24:
                t -= 24
            if t < 0:
                t += 24
            times.append(single(t))
        halves.append(times)
    return [halves[half][e] for e in range(4) for half in (0, 1)]


def moon_search(almanac, year, midnight_jd, latitude, longitude_west, rising, turns=None):
    """One search: (UT hours or None, settled, n of the last pass). turns None
    is the search nearest noon, with its folds; otherwise the turns held."""
    sin_phi = math.sin(radians(latitude))
    cos_phi = math.cos(radians(latitude))
    t0 = (longitude_west / 15 + 12) / 24
    t = t0
    rate = MOON_FIRST_RATE
    step = 0.0
    previous_move = 0.0
    settled = False
    n = 0 if turns is None else turns
    for pass_ in range(MOON_PASSES):
        _, _, sha, declination = almanac.places(year, midnight_jd + t)
        gha = normalize360(sha + almanac.gha_aries(midnight_jd, 24 * t))
        if pass_ == 0:
            gha0 = gha
            lha0 = gha0 - longitude_west
        else:
            try:
                rate = (gha - gha0) / step
                if rate < 0:
                    rate += 360 / abs(step)
            except ZeroDivisionError:
                return None, settled, n
        delta = radians(declination)
        try:
            cos_h = (MOON_ALTITUDE_SINE - math.sin(delta) * sin_phi) / (math.cos(delta) * cos_phi)
        except ZeroDivisionError:
            return None, settled, n
        crosses = abs(cos_h) <= 1
        h = degrees(arccos(cos_h))
        if rising:
            h = 360 - h
        try:
            if turns is None:
                dt = (h - lha0) / rate
                n = 0
                for _ in range(2):
                    if abs(dt) > 0.5:
                        n -= int(sign(dt))
                        dt -= sign(dt) * 360 / rate
            else:
                dt = (h - lha0 + 360.0 * turns) / rate
        except ZeroDivisionError:
            return None, settled, n
        following = t0 + dt
        if not math.isfinite(following):
            return None, settled, n
        if turns is not None and abs(dt) > MOON_REACH_DAYS:
            return None, settled, n
        move = abs(following - t)
        t = following
        step = dt
        if move < MOON_AGREEMENT_DAYS:
            settled = True
        if settled:
            q = move / previous_move if previous_move > 0 else 0.0
            if q >= 1 or move * q / (1 - q) < MOON_REMAINDER_DAYS or pass_ + 1 == MOON_PASSES:
                return (24 * t if crosses else None), settled, n
        previous_move = move
    return None, settled, n


def moon_local_hours(ut_hours, longitude_west):
    """The local time of a search's event, or None outside the local day."""
    if ut_hours is None or ut_hours == 0:
        return None
    local = ut_hours - longitude_west / 15
    return local if 0 <= local <= 24 else None


def moon_event(almanac, year, midnight_jd, latitude, longitude_west, rising):
    """Local hours of the Moon's rising (or setting) in the local day, or None."""
    ut, settled, n = moon_search(almanac, year, midnight_jd, latitude, longitude_west, rising)
    local = moon_local_hours(ut, longitude_west)
    if local is not None:
        return local
    for turns in [n - 1, n + 1] + ([] if settled else [n]):
        ut, _, _ = moon_search(almanac, year, midnight_jd, latitude, longitude_west, rising, turns)
        local = moon_local_hours(ut, longitude_west)
        if local is not None:
            return local
    return None


def day_events(almanac, year, midnight_jd, latitude, longitude_west):
    """The ten local hours (or None) of the events screen, as the fixtures
    list them: the Sun's eight, then moonrise and moonset."""
    return sun_events(almanac, year, midnight_jd, latitude, longitude_west) + [
        moon_event(almanac, year, midnight_jd, latitude, longitude_west, rising)
        for rising in (True, False)]
