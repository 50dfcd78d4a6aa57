#!/usr/bin/python3
"""Times python3-ephem on the work of the compass check.

The same five checks as bench/CompassCheckBench.cpp (cases of
tools/make_compass_reference.py): the Channel sunrise, the Moon over Biscay,
Venus off Malta, Saturn in the North Pacific and Sirius over the Tasman Sea.
Each is the body's true azimuth from the DR at the moment (ephem's apparent
place, refraction off), and for the Sun its amplitude: its azimuth at the
visible rising found by ephem's rising search. Prints the time of one check,
the best of several runs, and the azimuths (to see that it is the same work).

Needs Debian's python3-ephem: run it with /usr/bin/python3.
"""

import argparse
import math
import time

import ephem

import almanac_table
import ephem_events as ev
import make_compass_reference as ref

# (year, month, day, UT hours, latitude, longitude west, body number)
CHECKS = [
    (2026, 6, 21, 4.189444, 50.0, 4.0, ref.SUN),
    (2026, 9, 10, 2.0, 45.0, 5.0, ref.MOON),
    (2026, 5, 14, 19.0, 36.0, -15.0, 192),
    (2027, 8, 20, 11.0, 30.0, 150.0, 195),
    (2028, 2, 12, 10.333333, -40.0, -160.0, 59),
]


STAR_ROWS = {row[0]: row for row in almanac_table.star_rows()}


def body_for(number, julian_day):
    """The body of the check; a star alone from the catalogue (not all 190
    as the reference script makes them), carried by its proper motion."""
    if number <= 190:
        _, _, name, (ra, dec, pm_ra, pm_dec, _) = STAR_ROWS[number]
        centuries = (julian_day - 2451545.0) / 36525.0
        star = ephem.FixedBody()
        star._ra = math.radians(ra + pm_ra * centuries)
        star._dec = math.radians(dec + pm_dec * centuries)
        star._epoch = ephem.J2000
        return star
    return ref.body_for(number, julian_day)


def check(year, month, day, ut_hours, latitude, longitude_west, body):
    date = float(ephem.Date((year, month, day))) + ut_hours / 24.0
    azimuth, _ = ref.bearing(body_for(body, date + ev.DUBLIN), latitude, longitude_west, date)
    amplitude = None
    if body == ref.SUN:
        at = ref.event_instant(month, day, year, latitude, longitude_west, "rising")
        amplitude = ref.bearing(ephem.Sun(), latitude, longitude_west, at)[0]
    return azimuth, amplitude


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--rounds", type=int, default=20, help="rounds of the checks per run")
    args = parser.parse_args()
    azimuths = [check(*c) for c in CHECKS]
    best = math.inf
    for _ in range(args.runs):
        start = time.perf_counter()
        for _ in range(args.rounds):
            for c in CHECKS:
                check(*c)
        best = min(best, (time.perf_counter() - start) / (args.rounds * len(CHECKS)))
    shown = ", ".join("%.2f" % a for a, _ in azimuths)
    print(f"python3-ephem compass check (azimuths {shown}): {best * 1e6:.1f} us per check")


if __name__ == "__main__":
    main()
