#!/usr/bin/python3
"""Two runs of sights for the end-to-end test of the run of sights.

Writes tests/program/fixtures/run_of_sights.csv: five readings of the Sun's
lower limb between 16:00 and 16:05 UT and five of Regulus at evening
twilight between 20:36 and 20:41 UT on 7 March 2024, taken from a ship lying
stopped at the true position 40 03.0 N, 29 55.0 W, 3' of latitude north and
5' of longitude east of the DR 40 00.0 N, 30 00.0 W that is typed; and
tests/program/fixtures/run_of_sights_truth.csv: for each run, the mean time
of the readings that are to be kept, and the intercept and azimuth that the
true position gives at that time, worked from the DR.

The places are python3-ephem's apparent geocentric ones, the sidereal time
its apparent one, and the reading is made from the geocentric altitude at
the true position as tools/make_sight_readings.py makes it (parallax,
Bennett's refraction at 10 C and 1010 mb, dip for 8 ft, the Sun's
semidiameter). Each reading then gets a small error of its own, a few
tenths of a minute (SCATTER_ARCMIN), as readings at sea have, and the last
reading of Regulus is spoiled by +3.0', as a misread vernier would spoil
it; the file says which. The intercept of the truth is Hc at the DR less Hc
at the true position, nautical miles (positive away, as the program keeps
it), at the mean time of the other readings of its run.

Columns of run_of_sights.csv: run, reading, UT as typed (hh.mmss), body
number (the program's catalogue slot), name, sextant reading as typed
(dd.mmss), spoiled (0/1). Of run_of_sights_truth.csv: run, body number,
mean UT of the kept readings (decimal hours), intercept (nm, positive
away), azimuth (degrees true).

Development-time only, no network. Needs the Debian package python3-ephem.
Run with Debian's own interpreter: /usr/bin/python3 tools/make_run_of_sights.py
"""

import math
import os

import ephem

from make_sight_readings import MARCH_7_2024, altitude_azimuth, place, sextant_reading
from reference_helpers import packed

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FIXTURES = os.path.join(REPO, "tests", "program", "fixtures")

DR_LATITUDE, DR_LONGITUDE = 40.0, 30.0  # degrees, west positive
TRUE_LATITUDE, TRUE_LONGITUDE = 40 + 3.0 / 60, 29 + 55.0 / 60
SPOIL_ARCMIN = 3.0

# (run, body number, ephem body, readings as (h, m, s) UT, the error of each
# reading in minutes of arc, the reading spoiled or None)
RUNS = [
    (1, 200, "Sun", [(16, 0, 5), (16, 1, 10), (16, 2, 20), (16, 3, 15), (16, 4, 30)],
     [0.2, -0.1, 0.1, -0.2, 0.0], None),
    (2, 85, "Regulus", [(20, 36, 10), (20, 37, 5), (20, 38, 15), (20, 39, 20), (20, 40, 30)],
     [-0.1, 0.2, 0.0, -0.2, 0.1], 5),
]


def body_of(name):
    return ephem.Sun() if name == "Sun" else ephem.star(name)


def julian_day(h, m, s):
    return MARCH_7_2024 + (h + m / 60.0 + s / 3600.0) / 24


def in_nautical_twilight(julian_day_):
    observer = ephem.Observer()
    observer.lat, observer.lon = str(TRUE_LATITUDE), str(-TRUE_LONGITUDE)
    observer.date = julian_day_ - 2415020.0
    observer.pressure = 0
    return -12 <= math.degrees(ephem.Sun(observer).alt) <= -6


def main():
    readings = []
    truths = []
    for run, body_number, name, times, errors, spoiled in RUNS:
        kept = []
        for reading, ((h, m, s), error) in enumerate(zip(times, errors), start=1):
            jd = julian_day(h, m, s)
            if name != "Sun" and not in_nautical_twilight(jd):
                raise SystemExit("%s reading %d is not in nautical twilight" % (name, reading))
            ra, dec, distance, semidiameter = place(body_of(name), jd)
            h_true, _ = altitude_azimuth(ra, dec, jd, TRUE_LATITUDE, TRUE_LONGITUDE)
            sextant = sextant_reading(h_true, semidiameter if name == "Sun" else 0.0, distance)
            sextant += error / 60
            if reading == spoiled:
                sextant += SPOIL_ARCMIN / 60
            else:
                kept.append(jd)
            readings.append("%d,%d,%02d.%02d%02d,%d,%s,%s,%d" %
                            (run, reading, h, m, s, body_number, name, packed(sextant),
                             int(reading == spoiled)))
        mean = sum(kept) / len(kept)
        ra, dec, _, _ = place(body_of(name), mean)
        h_dr, z_dr = altitude_azimuth(ra, dec, mean, DR_LATITUDE, DR_LONGITUDE)
        h_true, _ = altitude_azimuth(ra, dec, mean, TRUE_LATITUDE, TRUE_LONGITUDE)
        truths.append("%d,%d,%.7f,%.4f,%.3f" % (run, body_number, (mean - MARCH_7_2024) * 24,
                                                 (h_dr - h_true) * 60, z_dr))
    heading = ("# made by tools/make_run_of_sights.py; true position 40 03.0 N 29 55.0 W,"
               " DR 40 00.0 N 30 00.0 W, 7 March 2024\n")
    os.makedirs(FIXTURES, exist_ok=True)
    with open(os.path.join(FIXTURES, "run_of_sights.csv"), "w") as f:
        f.write(heading)
        f.write("run,reading,ut,body,name,sextant,spoiled\n")
        for row in readings:
            f.write(row + "\n")
    with open(os.path.join(FIXTURES, "run_of_sights_truth.csv"), "w") as f:
        f.write(heading)
        f.write("run,body,mean_ut,intercept_nm,azimuth\n")
        for row in truths:
            f.write(row + "\n")


if __name__ == "__main__":
    main()
