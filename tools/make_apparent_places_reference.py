#!/usr/bin/python3
"""Reference apparent places of the five planets and the 190 catalogue stars,
for the almanac's accuracy test.

Writes tests/starup/fixtures/apparent_places_reference.csv: at 60 instants
spread over 1970 to 2040 (typed UTC taken as UT1, as the program takes it),
the apparent geocentric place referred to the true equator and equinox of
date of
  - Mercury, Venus, Mars, Jupiter and Saturn from python3-ephem (libastro:
    VSOP87 with light time, aberration and nutation, its own delta T), with the
    geocentric distance;
  - the 190 stars of the program's catalogue from python3-erfa, with the
    catalogue's own J2000.0 places, proper motions and parallaxes (zero
    radial velocity): atci13 gives the geocentric apparent place in CIRS
    (space motion, parallax, light deflection, aberration, IAU 2006/2000A
    precession-nutation) and eo06a the equation of the origins, so that the
    right ascension from the true equinox of date is RA(CIRS) - EO.
The catalogue is read from the program's own table,
src/starup/generated/AlmanacDataTable.cpp, and first checked against an
independent catalogue, the Yale Bright Star Catalogue, 5th ed. (Hoffleit and
Warren 1991), at SOURCE_DIR/sources/bsc5_catalog.dat:
each star's place, carried by each catalogue's own proper motion to 1800,
2000 and 2200, must lie within 0.1' of its nearest BSC5 star, or the script
stops without writing anything.

Writes also tests/starup/fixtures/outer_planets_reference.csv: Jupiter and
Saturn from python3-ephem, as above, at one instant inside each five-year span
of the planet files, 1800 to 2199 (80 instants), so that every planet file
the program ships is compared with an independent ephemeris.

Development-time only, no network. Needs the Debian packages python3-ephem
and python3-erfa (apt-get install -y python3-ephem python3-erfa).
Run with Debian's own interpreter:
  /usr/bin/python3 tools/make_apparent_places_reference.py [SOURCE_DIR]
SOURCE_DIR is the folder of reference tables (default ../shared/data beside
the repository).
"""

import math
import os
import sys
import warnings

import ephem
import erfa

import almanac_table
from reference_helpers import gregorian_january_first, sha_degrees

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(REPO, "tests", "starup", "fixtures", "apparent_places_reference.csv")
OUTER_OUT = os.path.join(REPO, "tests", "starup", "fixtures", "outer_planets_reference.csv")
FIRST_FILE_YEAR, LAST_FILE_YEAR = 1800, 2195

INSTANTS = 60
FIRST_MIDNIGHT = 2440589.5  # 1970 January 3, 0h UT
LAST_MIDNIGHT = 2466151.5   # 2039 December 29, 0h UT
PLANETS = [(191, ephem.Mercury), (192, ephem.Venus), (193, ephem.Mars),
           (194, ephem.Jupiter), (195, ephem.Saturn)]


def instants():
    """Julian days (UT) evenly spread over the span, at times of day that walk
    round the clock in whole minutes (exact in text)."""
    span = LAST_MIDNIGHT - FIRST_MIDNIGHT
    for k in range(INSTANTS):
        midnight = FIRST_MIDNIGHT + math.floor(k * span / (INSTANTS - 1))
        minutes = (k * 613 + 41) % 1440
        yield midnight + minutes / 1440.0


def catalogue():
    """The 190 star rows of the program's table: (slot, RA deg, Dec deg,
    pm RA deg of RA per century, pm Dec deg per century, parallax arcsec)."""
    return [(slot,) + values for slot, _, _, values in almanac_table.star_rows()]


def outer_planet_instants():
    """(Julian day UT, year, file year): one instant in each five-year span,
    on a day that walks through the span and a time that walks round the
    clock in whole minutes."""
    for k, file_year in enumerate(range(FIRST_FILE_YEAR, LAST_FILE_YEAR + 1, 5)):
        start = gregorian_january_first(file_year)
        span = gregorian_january_first(file_year + 5) - start
        day = (k * 397 + 113) % int(span)
        minutes = (k * 613 + 41) % 1440
        julian_day = start + day + minutes / 1440.0
        year = ephem.Date(julian_day - 2415020.0).tuple()[0]
        assert file_year <= year < file_year + 5, (file_year, year)
        yield julian_day, year


# The largest difference taken between the program's catalogue and BSC5,
# arcminutes: BSC5 rounds its places to 0.1 s and 1" and its motions to
# 0.001"/yr (0.2" over two centuries); the two agree within 0.8".
CATALOGUE_AGREEMENT_ARCMIN = 0.1
CHECK_EPOCHS = (-2.0, 0.0, 2.0)  # Julian centuries from J2000.0


def bsc5_stars(path):
    """(RA deg, Dec deg, dRA/dt deg per century, dDec/dt deg per century, HR,
    name) of every BSC5 record with a position, from the V/50 byte layout."""
    stars = []
    with open(path, encoding="latin-1") as f:
        for line in f:
            if len(line) < 160 or not line[75:77].strip():
                continue
            ra = (int(line[75:77]) + int(line[77:79]) / 60 + float(line[79:83]) / 3600) * 15
            dec = int(line[84:86]) + int(line[86:88]) / 60 + int(line[88:90]) / 3600
            dec = -dec if line[83] == "-" else dec
            pm_ra = float(line[148:154] or 0)  # "/yr, projected: cos dec dRA/dt
            pm_dec = float(line[154:160] or 0)
            cos_dec = max(math.cos(math.radians(dec)), 1e-9)
            stars.append((ra, dec, pm_ra / cos_dec * 100 / 3600, pm_dec * 100 / 3600,
                          int(line[0:4]), line[4:14].strip()))
    return stars


def separation_arcmin(ra1, dec1, ra2, dec2):
    a1, d1, a2, d2 = map(math.radians, (ra1, dec1, ra2, dec2))
    c = (math.sin(d1) * math.sin(d2) + math.cos(d1) * math.cos(d2) * math.cos(a1 - a2))
    return math.degrees(math.acos(min(1.0, c))) * 60


def check_catalogue(stars, source):
    """Stops the script unless every star of the table agrees with BSC5."""
    path = os.path.join(source, "sources", "bsc5_catalog.dat")
    if not os.path.exists(path):
        sys.exit("make_apparent_places_reference: no independent catalogue at %s" % path)
    bsc5 = bsc5_stars(path)
    worst = 0.0
    for slot, ra, dec, pm_ra, pm_dec, _ in stars:
        near = [b for b in bsc5 if abs(b[1] - dec) < 0.5]
        best = min(near, key=lambda b: separation_arcmin(ra, dec, b[0], b[1]))
        for T in CHECK_EPOCHS:
            d = separation_arcmin(ra + pm_ra * T, dec + pm_dec * T, best[0] + best[2] * T,
                                  best[1] + best[3] * T)
            if d > CATALOGUE_AGREEMENT_ARCMIN:
                sys.exit("make_apparent_places_reference: slot %d lies %.2f' from BSC5 HR %d "
                         "(%s) at J2000 %+.0f centuries" % (slot, d, best[4], best[5], T))
            worst = max(worst, d)
    print("catalogue agrees with BSC5 within %.3f' at 1800, 2000 and 2200" % worst)


def terrestrial_time(julian_day_ut):
    """TT as a two-part Julian date, from the UT taken as UTC."""
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")  # leap seconds after the table are unknown
        tai1, tai2 = erfa.utctai(julian_day_ut, 0.0)
        return erfa.taitt(tai1, tai2)


def star_places(stars, julian_day_ut):
    tt1, tt2 = terrestrial_time(julian_day_ut)
    eo = erfa.eo06a(tt1, tt2)
    places = []
    for slot, ra, dec, pm_ra, pm_dec, parallax in stars:
        ri, di = erfa.atci13(math.radians(ra), math.radians(dec), math.radians(pm_ra) / 100.0,
                             math.radians(pm_dec) / 100.0, parallax, 0.0, tt1, tt2)[:2]
        places.append((slot, sha_degrees(erfa.anp(ri - eo)), math.degrees(di), 0.0))
    return places


def planet_places(julian_day_ut, planets=PLANETS):
    date = ephem.Date(julian_day_ut - 2415020.0)  # Dublin Julian Day, UT
    places = []
    for slot, planet in planets:
        body = planet()
        body.compute(date, epoch=date)
        places.append((slot, sha_degrees(float(body.g_ra)), math.degrees(float(body.g_dec)),
                       body.earth_distance))
    return places


def write_outer_planets():
    lines = []
    count = 0
    for julian_day, year in outer_planet_instants():
        lines.append("T,%.10f,%d" % (julian_day, year))
        for slot, sha, dec, distance in planet_places(julian_day, PLANETS[3:]):
            lines.append("%d,%.7f,%.7f,%.6f" % (slot, sha, dec, distance))
        count += 1
    with open(OUTER_OUT, "w", encoding="ascii") as f:
        f.write("# Generated by tools/make_apparent_places_reference.py (python3-ephem %s); "
                "rerun it instead of editing.\n" % ephem.__version__)
        f.write("# Jupiter and Saturn, apparent, true equator and equinox of date, one instant\n"
                "# in each five-year planet file 1800-2199. A line T,jd_ut,year starts an\n"
                "# instant; each following line is body,sha_deg,dec_deg,distance_au.\n")
        f.write("\n".join(lines) + "\n")
    print("wrote %d instants to %s" % (count, os.path.relpath(OUTER_OUT, REPO)))


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else os.path.join(REPO, "..", "shared", "data")
    stars = catalogue()
    check_catalogue(stars, source)
    write_outer_planets()
    lines = []
    for julian_day in instants():
        year = ephem.Date(julian_day - 2415020.0).tuple()[0]
        lines.append("T,%.10f,%d" % (julian_day, year))
        for slot, sha, dec, distance in planet_places(julian_day) + star_places(stars, julian_day):
            if distance:
                lines.append("%d,%.7f,%.7f,%.6f" % (slot, sha, dec, distance))
            else:
                lines.append("%d,%.6f,%.6f" % (slot, sha, dec))
    with open(OUT, "w", encoding="ascii") as f:
        f.write("# Generated by tools/make_apparent_places_reference.py (python3-ephem %s, "
                "python3-erfa %s); rerun it instead of editing.\n" % (ephem.__version__,
                                                                     erfa.__version__))
        f.write("# Apparent places, true equator and equinox of date. A line T,jd_ut,year\n"
                "# starts an instant; each following line is body,sha_deg,dec_deg"
                "[,distance_au].\n")
        f.write("\n".join(lines) + "\n")
    print("wrote %d instants to %s" % (INSTANTS, os.path.relpath(OUT, REPO)))


if __name__ == "__main__":
    main()
