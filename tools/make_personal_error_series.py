#!/usr/bin/python3
"""Two series of Sun sights taken where the ship's position is known, by a
navigator whose lower-limb sights read 0.8' high: the road of the sight
log's test and of trying the log as a navigator would.

Writes tests/program/fixtures/personal_error_series.csv. Each series is six
sights of one day from a ship on a steady course and speed, starting at a
true position a few miles from the DR typed for its first sight; the log
readings are the true distances run, so the DR carried forward keeps the
same offset from the truth, and the known position typed at the fix (at the
last sight) carried back by the DR run is the true position of every sight.

  series 1  7 March 2024, 40 05.0 N 30 10.0 W at 10h, 090 at 8 kn; DR 40 N 30 W
            six sights of the Sun's lower limb, hourly from 10h to 15h
  series 2  8 March 2024, 41 10.0 N 28 40.0 W at 10h, 045 at 6 kn; DR 41 N 28 30 W
            four of the lower limb and two of the upper limb, at the same hours

Every lower-limb reading gets the personal error of +0.8' (PERSONAL_ERROR)
and each reading a scatter of its own (SCATTER_ARCMIN, from a fixed seed);
the upper-limb readings only their scatter. The reading is made from the
geocentric altitude at the true position as tools/make_sight_readings.py
makes it (python3-ephem's apparent places, the parallax, Bennett's
refraction at 10 C and 1010 mb, dip for 8 ft, the Sun's semidiameter), in
the packed form dd.mmss rounded to the whole second. A third line, a lone
lower-limb sight on 9 March at 10h, is the next sight, whose sextant step
offers the correction.

Columns: series, sight (1 to 6; 1 with series 3 for the next sight), month,
day and year, UT as typed (hh.mmss), limb (l or u), log reading,
course (degrees; 0 for a first sight), sextant (dd.mmss), DR latitude and
longitude of a first sight (dd.mmss, west positive), the true latitude and
longitude at the sight (dd.mmss: the known position at a fix is that of
the series' last sight), and the error put into the reading (arcminutes).

Development-time only, no network. Needs the Debian package python3-ephem.
Run with Debian's own interpreter: /usr/bin/python3 tools/make_personal_error_series.py
"""

import math
import os
import random

import ephem

from make_sight_readings import MARCH_7_2024, altitude_azimuth, place, sextant_reading
from reference_helpers import packed

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FIXTURES = os.path.join(REPO, "tests", "program", "fixtures")

PERSONAL_ERROR = 0.8  # arcminutes, lower limb only
SCATTER_ARCMIN = 0.2
SEED = 28
NAUTICAL_MILES_PER_DEGREE = 60

# (series, day from 7 March, true start (lat, west lon), DR of the first
# sight, course, speed, sights as (hour, limb)).
SERIES = [
    (1, 0, (40 + 5.0 / 60, 30 + 10.0 / 60), (40.0, 30.0), 90, 8,
     [(10, "l"), (11, "l"), (12, "l"), (13, "l"), (14, "l"), (15, "l")]),
    (2, 1, (41 + 10.0 / 60, 28 + 40.0 / 60), (41.0, 28.5), 45, 6,
     [(10, "l"), (11, "u"), (12, "l"), (13, "l"), (14, "u"), (15, "l")]),
    (3, 2, (41 + 40.0 / 60, 28 + 0.0 / 60), (41.5, 28.0), 0, 0, [(10, "l")]),
]


def sailed(position, distance, course):
    """A position (degrees, west positive) moved by distance (nm) on course
    (degrees true), by mean-latitude sailing."""
    latitude, longitude = position
    new_latitude = latitude + distance * math.cos(math.radians(course)) / NAUTICAL_MILES_PER_DEGREE
    middle = math.radians((latitude + new_latitude) / 2)
    new_longitude = longitude - distance * math.sin(math.radians(course)) / (
        NAUTICAL_MILES_PER_DEGREE * math.cos(middle))
    return new_latitude, new_longitude


def main():
    scatter = random.Random(SEED)
    rows = ["series,sight,month,day,year,ut,limb,log,course,sextant,dr_latitude,dr_longitude,"
            "true_latitude,true_longitude,error_arcmin"]
    for series, day, start, dr, course, speed, sights in SERIES:
        log = 100.0
        first_hour = sights[0][0]
        for number, (hour, limb) in enumerate(sights, 1):
            run = speed * (hour - first_hour)
            truth = sailed(start, run, course) if run else start
            julian_day = MARCH_7_2024 + day + hour / 24.0
            ra, dec, distance, semidiameter = place(ephem.Sun(), julian_day)
            h, _ = altitude_azimuth(ra, dec, julian_day, truth[0], truth[1])
            error = scatter.gauss(0, SCATTER_ARCMIN) + (PERSONAL_ERROR if limb == "l" else 0)
            limb_radius = semidiameter if limb == "l" else -semidiameter
            reading = sextant_reading(h, limb_radius, distance) + error / 60
            rows.append(",".join([
                str(series), str(number), "3", str(7 + day), "2024", "%d.0000" % hour, limb,
                "%.1f" % (log + run), str(course if number > 1 else 0), packed(reading),
                packed(dr[0]) if number == 1 else "", packed(dr[1]) if number == 1 else "",
                packed(truth[0]), packed(truth[1]), "%.3f" % error]))
    path = os.path.join(FIXTURES, "personal_error_series.csv")
    with open(path, "w") as f:
        f.write("# made by tools/make_personal_error_series.py; a navigator whose Sun lower-limb "
                "sights read %.1f' high\n" % PERSONAL_ERROR)
        f.write("\n".join(rows) + "\n")
    print("\n".join(rows))


if __name__ == "__main__":
    main()
