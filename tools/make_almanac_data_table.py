#!/usr/bin/env python3
"""Writes src/starup/AlmanacDataTable.h and src/starup/generated/AlmanacDataTable.cpp,
the built-in almanac data table:
one named, typed table per series (kSunSeries, kMercurySeries, kVenusSeries,
kMarsSeries, kStarCatalogue), each with its length in its type, so that the
block sizes are written here and nowhere else; then the stars' visual
magnitudes (kStarMagnitudes) in the catalogue's slot order.

Usage:  python3 tools/make_almanac_data_table.py [SOURCE_DIR]

SOURCE_DIR holds the reference tables (default ../shared/data beside the
repository):
  sun_bretagnon_simon_50.csv               Sun, 50 rows of (l, r, alpha, nu)
  planet_bretagnon_simon_{mercury,venus,mars}.csv
                                           term rows (series, row, a, phi, nu)
  stars190.csv                             the 190-star catalogue
  stars190_provenance.csv                  each slot's HR number in the Yale Bright
                                           Star Catalogue, 5th ed.
  sources/bsc5_catalog.dat                 that catalogue (V/50 layout), for the
                                           stars' visual magnitudes

The constants of the Mercury, Venus and Mars theories (C1-C14, V1-V66,
M1-M82) are written below as the almanac uses them.

Every number is carried as the decimal text of its source, so the compiled
double is exactly the one the source types. The script checks the counts and
the first and last row of every block before writing. Standard library only.
"""

import csv
import os
import sys

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUTPUT_HEADER = os.path.join(REPO, "src", "starup", "AlmanacDataTable.h")
OUTPUT_SOURCE = os.path.join(REPO, "src", "starup", "generated", "AlmanacDataTable.cpp")

# The constants as this almanac uses them. Where a printed copy of the theory
# differs they are kept as they are: V57 is 0.03351 (some copies print
# 0.0351), and the Mars longitude amplitude polynomial ends at U^5 (one copy
# adds +9 U^6); both change the places by far less than 0.1".
MERCURY_CONSTANTS = """4.4429839 260881.4701279 409894.2 2435 1408 114 233 88 3.053817
260878.756773 0.001093 0.00093 0.00043 0.00014""".split()

VENUS_CONSTANTS = """3.2184413 102135.2937764 13539.7 9570 1987 927 230 51 10 0.88074
102132.84648 0.24082 0.1004 0.0355 0.0017 0.0151 898.9 112.4 170 113 34 79 56 0.5941
204267.313 0.014 0.123 0.146 0.052 4011 2713 490 290 90 2.7182 204266.568 0.225 0.102
0.035 101 26 64 2.66 306400.49 0.45 0.7235481 48982 34549 7096 3360 890 210 4.02152
102132.84695 0.242 0.0994 0.03351 0.0013 0.015 166 234 131 4.9 204265.69 0.48
0.2""".split()

MARS_CONSTANTS = """6.2458611 33408.5620646 186563.7 18135 1332 704 65 89 0.337967
33405.348759 0.031676 0.007354 0.001143 0.00029 0.0001 319714 10277 24272 2420 10850
3880 5310 1050 5.339102 33407.21879 0.048 0.04831 0.01402 0.029 0.0073 0.0112 29803
1904 1865 60 950 220 270 5.67694 66812.5668 0.0803 0.0536 0.0147 0.028 3137 472 111 70
6.0173 100217.928 0.093 0.086 0.037 1.529856 141849.5 13651.8 1230 378 187 153 73
3.479698 33405.34956 0.030669 0.00909 0.00223 0.00083 0.00048 6607.8 1272.8 53 46 14
12 99 3.81781 66810.6991 0.0613 0.0182 0.0044 0.0012 0.002""".split()

# (planet, file, (L, B, R) row counts, constants, first and last rows of L, B, R)
PLANETS = [
    ("Mercury", "planet_bretagnon_simon_mercury.csv", (25, 18, 14), MERCURY_CONSTANTS,
     [("510728", "6.09670", "521757.52364"), ("137", "6.17", "271973.5"),
      ("680303", "3.82625", "260879.17693"), ("201", "2.92", "1826151.86"),
      ("780141", "6.202782", "260878.753962"), ("92", "2.6", "1565272.52")]),
    ("Venus", "planet_bretagnon_simon_venus.csv", (20, 6, 5), VENUS_CONSTANTS,
     [("423015", "4.722173", "1.600752"), ("39", "0.85", "94377.98"),
      ("590350", "1.759897", "102133.735253"), ("7015", "3.3730", "2.2248"),
      ("2101", "2.828", "0.361"), ("37", "1.42", "39302.1")]),
    ("Mars", "planet_bretagnon_simon_mars.csv", (60, 7, 29), MARS_CONSTANTS,
     [("424067", "4.725053", "1.599646"), ("28", "2.09", "-31489.48"),
      ("32962", "1.67255", "1.77247"), ("40", "0.42", "167028.67"),
      ("27946", "4.8846", "0.4677"), ("53", "0.9", "-37386.04")]),
]

CONSTANT_COUNTS = {"Mercury": 14, "Venus": 66, "Mars": 82}

SUN_TELLING_ROWS = {
    1: ("403406", "0", "4.721964", "0.01621043"),
    2: ("195207", "-97597", "5.937458", "628.30348067"),
    8: ("0", "941", "1.163", "0.00813"),
    12: ("314", "309", "5.198", "7771.37715"),
    50: ("10", "-9", "2.55", "1572.084"),
}

STAR_TELLING_ROWS = {
    1: ("1", "ALP AND  ALPHERATZ", "2.096938", "29.090439", "0.004329", "-0.004536", "0.024"),
    17: ("907", "ALP UMI  POLARIS", "37.952933", "89.264089", "0.082821", "-0.000422", "0.007"),
    59: ("257", "ALP CMA  SIRIUS", "101.286963", "-16.716108", "-0.016029", "-0.033481",
         "0.3751"),
    119: ("538", "ALP CEN  RIGEL KENT.", "219.899521", "-60.8354", "-0.207608", "0.019425",
          "0.7516"),
    144: ("1", "ETA OPH  SABIK", "257.594504", "-15.72492", "0.00108", "0.00264", "0"),
}


def fail(message):
    sys.exit("make_almanac_data_table: " + message)


def number_literal(text):
    """The source's decimal text as a C++ literal; refuses anything else."""
    text = text.strip()
    body = text[1:] if text.startswith("-") else text
    if not body or not all(c.isdigit() or c == "." for c in body) or body.count(".") > 1:
        fail("not a plain decimal number: %r" % text)
    float(text)
    return text


def same_values(texts, expected):
    """Equal as numbers: a source may keep a trailing zero the telling row drops."""
    return len(texts) == len(expected) and all(
        float(a) == float(b) for a, b in zip(texts, expected))


def read_comment_csv(path):
    with open(path, newline="") as f:
        return [row for row in csv.reader(f) if row and not row[0].startswith("#")]


def sun_rows(source):
    rows = read_comment_csv(os.path.join(source, "sun_bretagnon_simon_50.csv"))
    if len(rows) != 50:
        fail("Sun: %d rows, expected 50" % len(rows))
    for i, row in enumerate(rows, 1):
        if int(row[0]) != i:
            fail("Sun: row %s out of order" % row[0])
        if i in SUN_TELLING_ROWS and not same_values(row[1:5], SUN_TELLING_ROWS[i]):
            fail("Sun: row %d is %s" % (i, row[1:5]))
    return [("Sun row %d: l, r, alpha, nu" % i, row[1:5]) for i, row in enumerate(rows, 1)]


def planet_rows(source, name, filename, counts, constants, telling):
    rows = read_comment_csv(os.path.join(source, filename))
    out = []
    for series, count, first, last in zip("LBR", counts, telling[0::2], telling[1::2]):
        block = [r for r in rows if r[0] == series]
        if len(block) != count:
            fail("%s %s: %d rows, expected %d" % (name, series, len(block), count))
        if [int(r[1]) for r in block] != list(range(1, count + 1)):
            fail("%s %s: rows out of order" % (name, series))
        if not same_values(block[0][2:5], first) or not same_values(block[-1][2:5], last):
            fail("%s %s: first or last row differs from the telling rows" % (name, series))
        out += [("%s %s row %s: a, phi, nu" % (name, series, r[1]), r[2:5]) for r in block]
    if len(constants) != CONSTANT_COUNTS[name]:
        fail("%s: %d constants" % (name, len(constants)))
    letter = name[0] if name != "Mercury" else "C"
    out += [("%s%d" % (letter, i), [c]) for i, c in enumerate(constants, 1)]
    return out


# slot: (HR number, V) of a few stars, checked before the magnitudes are written.
MAGNITUDE_TELLING_ROWS = {
    1: (15, "2.06"),
    17: (424, "2.02"),
    59: (2491, "-1.46"),
    119: (5459, "-0.01"),
    144: (6378, "2.43"),
}


def star_magnitudes(source, stars):
    """The visual magnitude V of each of the 190 slots, as the decimal text of
    the Yale Bright Star Catalogue (bytes 103-107 of the record of the slot's
    HR number; the record's name, bytes 5-14, must be the one the provenance
    table names)."""
    with open(os.path.join(source, "stars190_provenance.csv"), newline="") as f:
        provenance = list(csv.DictReader(f))
    if len(provenance) != len(stars):
        fail("provenance: %d rows, expected %d" % (len(provenance), len(stars)))
    records = {}
    with open(os.path.join(source, "sources", "bsc5_catalog.dat"), encoding="latin-1") as f:
        for line in f:
            line = line.rstrip("\n")
            if line[0:4].strip():
                records[int(line[0:4])] = line
    magnitudes = []
    for i, (row, (_, fields)) in enumerate(zip(provenance, stars), 1):
        if int(row["slot"]) != i or row["name"] != fields[1]:
            fail("provenance: slot %s (%s) is not star %d (%s)" % (
                row["slot"], row["name"], i, fields[1]))
        hr = int(row["bsc5_hr"])
        record = records.get(hr)
        if record is None or len(record) < 107:
            fail("BSC5: no record of HR %d for slot %d" % (hr, i))
        if record[4:14].strip() != row["bsc5_name"].strip():
            fail("BSC5: HR %d is %r, the provenance names %r" % (hr, record[4:14], row["bsc5_name"]))
        v = number_literal(record[102:107])
        telling = MAGNITUDE_TELLING_ROWS.get(i)
        if telling and (hr, v) != telling:
            fail("BSC5: slot %d is HR %d of V %s" % (i, hr, v))
        magnitudes.append((hr, v))
    return magnitudes


def star_rows(source):
    with open(os.path.join(source, "stars190.csv"), newline="") as f:
        rows = list(csv.DictReader(f))
    if len(rows) != 190:
        fail("stars: %d rows, expected 190" % len(rows))
    out = []
    for i, r in enumerate(rows, 1):
        if int(r["slot"]) != i:
            fail("stars: slot %s out of order" % r["slot"])
        fields = (r["number"], r["name"], r["ra_deg"], r["dec_deg"], r["pm_ra_deg_per_cy"],
                  r["pm_dec_deg_per_cy"], r["parallax_arcsec"])
        telling = STAR_TELLING_ROWS.get(i)
        if telling and (fields[1] != telling[1] or
                        not same_values(fields[:1] + fields[2:], telling[:1] + telling[2:])):
            fail("stars: slot %d is %s" % (i, fields))
        if not fields[0].isdigit() or not 0 < int(fields[0]) < 32768:
            fail("stars: slot %d has catalogue number %r" % (i, fields[0]))
        if any(c in fields[1] for c in '"\\') or not fields[1].isprintable():
            fail("stars: slot %d has an unprintable name" % i)
        out.append(("star %d" % i, fields))
    return out


HEADER_START = """\
// Generated by tools/make_almanac_data_table.py; rerun it instead of editing.
#pragma once

#include <array>

#include "starup/AlmanacDataRows.h"

namespace sextavo {

// The built-in data table: one named table per series, each with its length
// in its type. The rows are in the order of their sources; the sums run over
// them in that order.
"""

SOURCE_START = """\
// Generated by tools/make_almanac_data_table.py; rerun it instead of editing.
// Sources: the 50-term solar series and the Mercury, Venus and Mars series
// of Bretagnon and Simon, Planetary Programs and Tables from -4000 to +2800
// (1986); the star catalogue from FK5 (Fricke et al. 1988) with parallaxes
// from FK5 and the Yale Bright Star Catalogue, 5th ed. See data/README.md.
#include "starup/AlmanacDataTable.h"

namespace sextavo {

// clang-format off
"""


def numbers(fields):
    return ", ".join(number_literal(text) for text in fields)


def term_block(lines, member, comment, rows):
    lines.append("    // %s" % comment)
    lines.append("    .%s = {{" % member)
    for _, fields in rows:
        lines.append("        {%s}," % numbers(fields))
    lines.append("    }},")


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else os.path.join(REPO, "..", "shared", "data")
    header = [HEADER_START]
    body = [SOURCE_START]

    sun = sun_rows(source)
    header.append("// The Sun: l (1e-7 rad), r (1e-7 au), alpha (rad), nu (rad per Julian century).\n"
                  "using SunSeries = std::array<SunTerm, %d>;\n"
                  "extern const SunSeries kSunSeries;\n" % len(sun))
    body.append("constexpr SunSeries kSunSeries{{")
    for _, fields in sun:
        body.append("    {%s}," % numbers(fields))
    body.append("}};\n")

    for name, filename, counts, constants, telling in PLANETS:
        rows = planet_rows(source, name, filename, counts, constants, telling)
        nl, nb, nr = counts
        letter = "C" if name == "Mercury" else name[0]
        header.append(
            "// %s: longitude, latitude and radius term rows of a (1e-7 rad or au), phi (rad),\n"
            "// nu (rad per 10,000 Julian years), then %s1 to %s%d.\n"
            "using %sSeries = PlanetSeries<%d, %d, %d, %d>;\n"
            "extern const %sSeries k%sSeries;\n"
            % (name, letter, letter, len(constants), name, nl, nb, nr, len(constants), name, name))
        body.append("constexpr %sSeries k%sSeries{" % (name, name))
        term_block(body, "longitude", "%s longitude, %d rows" % (name, nl), rows[:nl])
        term_block(body, "latitude", "%s latitude, %d rows" % (name, nb), rows[nl:nl + nb])
        term_block(body, "radius", "%s radius vector, %d rows" % (name, nr),
                   rows[nl + nb:nl + nb + nr])
        body.append("    // %s1 to %s%d" % (letter, letter, len(constants)))
        body.append("    .constants = {")
        for k in range(0, len(constants), 6):
            body.append("        %s," % numbers(constants[k:k + 6]))
        body.append("    },")
        body.append("};\n")

    stars = star_rows(source)
    header.append(
        "// The star catalogue in slot order (slot = index + 1): number, name, RA (deg,\n"
        "// J2000), Dec (deg), pm RA (deg of RA per Julian century), pm Dec (deg per\n"
        "// Julian century), parallax (arcsec); then the end row: number 0, empty name,\n"
        "// five zeros.\n"
        "inline constexpr int kCatalogueStars = %d;\n"
        "using StarCatalogue = std::array<StarCatalogueRow, kCatalogueStars + 1>;\n"
        "extern const StarCatalogue kStarCatalogue;\n" % len(stars))
    body.append("constexpr StarCatalogue kStarCatalogue{{")
    for i, (_, fields) in enumerate(stars, 1):
        body.append('    {%s, "%s", {%s}},  // %d' % (fields[0], fields[1], numbers(fields[2:]), i))
    body.append('    {0, "", {0, 0, 0, 0, 0}},  // end of the catalogue')
    body.append("}};\n")

    magnitudes = star_magnitudes(source, stars)
    header.append(
        "// The visual magnitude V of each catalogue star, in slot order (slot = index\n"
        "// + 1), from the Yale Bright Star Catalogue, 5th ed. (Hoffleit and Warren\n"
        "// 1991), by the star's HR number.\n"
        "using StarMagnitudes = std::array<double, kCatalogueStars>;\n"
        "extern const StarMagnitudes kStarMagnitudes;\n")
    body.append("constexpr StarMagnitudes kStarMagnitudes{{")
    for i, (hr, v) in enumerate(magnitudes, 1):
        body.append("    %s,  // %d, HR %d" % (v, i, hr))
    body.append("}};")
    body.append("// clang-format on\n\n}  // namespace sextavo")
    header.append("}  // namespace sextavo")

    for path, parts in ((OUTPUT_HEADER, header), (OUTPUT_SOURCE, body)):
        with open(path, "w") as f:
            f.write("\n".join(parts) + "\n")
    terms = len(sun) + sum(sum(p[2]) for p in PLANETS)
    print("wrote %s and %s: %d series rows, %d stars and their magnitudes" % (
        os.path.relpath(OUTPUT_HEADER, REPO), os.path.relpath(OUTPUT_SOURCE, REPO), terms,
        len(stars)))


if __name__ == "__main__":
    main()
