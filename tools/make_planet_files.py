#!/usr/bin/env python3
"""Writes the planet files data/yr-1800.dat .. data/yr-2195.dat.

Usage:  python3 tools/make_planet_files.py [SOURCE_DIR]

SOURCE_DIR (default ../shared/data beside the repository) holds
poly5yr_bretagnon_simon_jupiter.csv and poly5yr_bretagnon_simon_saturn.csv:
one row per five-year interval starting at 0h on 1 January of a year divisible
by five, with jd_start and the degree-6 polynomials in t = (JD - jd_start) / 2000
of the heliocentric longitude L (rad), latitude B (rad) and radius vector R (au),
mean ecliptic and equinox of date (Bretagnon and Simon, Planetary Programs and
Tables from -4000 to +2800, 1986).

Each file holds 43 numbers, one per line, lines ended by CR LF:
  J1        jd_start of the interval (Julian date)
  J2..J8    Jupiter L0..L6      J9..J15   Jupiter B0..B6    J16..J22  Jupiter R0..R6
  S1..S7    Saturn L0..L6       S8..S14   Saturn B0..B6     S15..S21  Saturn R0..R6
The numbers are the source's own decimal text. Standard library only.
"""

import csv
import os
import sys

from reference_helpers import gregorian_january_first

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FIRST_YEAR, LAST_YEAR = 1800, 2195
COLUMNS = ["L%d" % k for k in range(7)] + ["B%d" % k for k in range(7)] + \
    ["R%d" % k for k in range(7)]


def read_intervals(path):
    with open(path, newline="") as f:
        lines = f.read().splitlines()
    header = lines[0].lstrip("# ").split(",")
    rows = {}
    for row in csv.reader(lines[1:]):
        record = dict(zip(header, row))
        rows[float(record["jd_start"])] = record
    return rows


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else os.path.join(REPO, "..", "shared", "data")
    jupiter = read_intervals(os.path.join(source, "poly5yr_bretagnon_simon_jupiter.csv"))
    saturn = read_intervals(os.path.join(source, "poly5yr_bretagnon_simon_saturn.csv"))
    out_dir = os.path.join(REPO, "data")
    os.makedirs(out_dir, exist_ok=True)
    written = 0
    for year in range(FIRST_YEAR, LAST_YEAR + 1, 5):
        start = gregorian_january_first(year)
        j, s = jupiter.get(start), saturn.get(start)
        if j is None or s is None:
            sys.exit("make_planet_files: no interval starts on %d January 1 (JD %.1f)" %
                     (year, start))
        if j["interval"] != s["interval"]:
            sys.exit("make_planet_files: Jupiter and Saturn intervals differ for %d" % year)
        values = [j["jd_start"]] + [j[c] for c in COLUMNS] + [s[c] for c in COLUMNS]
        for text in values:
            float(text)  # every value must read as a number
        assert len(values) == 43
        with open(os.path.join(out_dir, "yr-%d.dat" % year), "w", newline="") as f:
            f.write("".join(v + "\r\n" for v in values))
        written += 1
    print("wrote %d planet files, yr-%d.dat to yr-%d.dat" % (written, FIRST_YEAR, LAST_YEAR))


if __name__ == "__main__":
    main()
