#!/usr/bin/python3
"""Times python3-ephem on the work of the star location list.

The same 197 bodies as the list: the 190 catalogue stars as FixedBody at
their J2000 places (read from the program's generated data table), the five
planets, the Moon and the Sun, each computed for one Observer at the DR
position with pressure 0 (no refraction) at one instant, and its altitude and
azimuth read. Prints the time of one whole list, the best of several runs.

Needs Debian's python3-ephem: run it with /usr/bin/python3.
"""

import argparse
import math
import time

import ephem

import almanac_table


def catalogue_stars():
    """(name, RA degrees, Dec degrees) of the 190 catalogue rows, J2000."""
    return [(name, values[0], values[1]) for _, _, name, values in almanac_table.star_rows()]


def bodies():
    result = []
    for name, ra, dec in catalogue_stars():
        star = ephem.FixedBody()
        star.name = name
        star._ra = math.radians(ra)
        star._dec = math.radians(dec)
        star._epoch = ephem.J2000
        result.append(star)
    result += [ephem.Mercury(), ephem.Venus(), ephem.Mars(), ephem.Jupiter(), ephem.Saturn(),
               ephem.Moon(), ephem.Sun()]
    return result


def one_list(observer, everything):
    places = []
    for body in everything:
        body.compute(observer)
        places.append((body.alt, body.az))
    return places


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--date", default="2024/3/7 14:59:59", help="UT, ephem's form")
    parser.add_argument("--lat", default="-33.5", help="degrees, north positive")
    parser.add_argument("--lon", default="151.2083333", help="degrees, EAST positive")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--lists", type=int, default=50, help="lists per run")
    args = parser.parse_args()

    observer = ephem.Observer()
    observer.lat = args.lat
    observer.lon = args.lon
    observer.date = args.date
    observer.pressure = 0
    everything = bodies()
    one_list(observer, everything)
    best = math.inf
    for _ in range(args.runs):
        start = time.perf_counter()
        for _ in range(args.lists):
            one_list(observer, everything)
        best = min(best, (time.perf_counter() - start) / args.lists)
    print(f"python3-ephem star list ({len(everything)} bodies): {best * 1e6:.1f} us per list")


if __name__ == "__main__":
    main()
