#!/usr/bin/python3
"""A four-star round at evening nautical twilight, for the best-fix test.

Writes tests/program/fixtures/twilight_round.csv: the sextant readings a
navigator would take of Polaris, Regulus, Sirius and Aldebaran on 7 March
2024 between 20:36 and 20:45 UT from a ship lying stopped at the true
position 40 04.0 N, 29 53.0 W, which is 4' of latitude north and 7' of
longitude east of the DR position 40 00.0 N, 30 00.0 W that is typed.

Each reading is the star's apparent altitude from python3-ephem (libastro:
its own star catalogue, precession, nutation, aberration and refraction for
10 C and 1010 mb, the program's default air) plus the dip of the horizon for
a height of eye of 8 ft, 0.97' sqrt(h ft), rounded to a whole second of arc.
The third reading (Sirius) is spoiled by +5.0', as a misread vernier would
spoil it; the file says which.

Columns: sight, UT as typed (hh.mmss), body number (the program's catalogue
slot), ephem's star name, sextant reading as typed (dd.mmss), spoiled (0/1).

Development-time only, no network. Needs the Debian package python3-ephem
(apt-get install -y python3-ephem). Run with Debian's own interpreter:
  /usr/bin/python3 tools/make_twilight_round.py
"""

import math
import os

import ephem

from reference_helpers import packed

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(REPO, "tests", "program", "fixtures", "twilight_round.csv")

TRUE_LATITUDE = "40:04:00"    # north
TRUE_LONGITUDE = "-29:53:00"  # ephem counts east positive: 29 53.0 W
HEIGHT_OF_EYE_FT = 8.0
SPOIL_ARCMIN = 5.0

# (UT of the sight, body number in the program's catalogue, ephem's name)
ROUND = [
    ((20, 36, 0), 17, "Polaris"),
    ((20, 39, 0), 85, "Regulus"),
    ((20, 42, 0), 59, "Sirius"),
    ((20, 45, 0), 29, "Aldebaran"),
]
SPOILED_SIGHT = 3


def star_reading(star_name, hms, added_arcmin=0.0):
    """The sextant reading of a star taken at the true position at UT hms
    (hours, minutes, seconds) on 7 March 2024, in degrees: its apparent
    altitude, the dip of the eye added and the error added (minutes of arc).
    Refuses a time outside nautical twilight."""
    observer = ephem.Observer()
    observer.lat = TRUE_LATITUDE
    observer.lon = TRUE_LONGITUDE
    observer.elevation = 0
    observer.temp = 10
    observer.pressure = 1010
    observer.date = "2024/3/7 %02d:%02d:%02d" % hms
    if not -12 <= math.degrees(ephem.Sun(observer).alt) <= -6:
        raise SystemExit("%02d:%02d:%02d is not in nautical twilight" % hms)
    star = ephem.star(star_name)
    star.compute(observer)
    dip = 0.97 * math.sqrt(HEIGHT_OF_EYE_FT) / 60  # degrees
    return math.degrees(star.alt) + dip + added_arcmin / 60


def main():
    rows = []
    for sight, ((h, m, s), body, name) in enumerate(ROUND, start=1):
        spoiled = sight == SPOILED_SIGHT
        sextant = star_reading(name, (h, m, s), SPOIL_ARCMIN if spoiled else 0.0)
        rows.append("%d,%02d.%02d%02d,%d,%s,%s,%d" %
                    (sight, h, m, s, body, name, packed(sextant), int(spoiled)))
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w") as f:
        f.write("# made by tools/make_twilight_round.py; true position 40 04.0 N 29 53.0 W,"
                " DR 40 00.0 N 30 00.0 W\n")
        f.write("sight,ut,body,name,sextant,spoiled\n")
        for row in rows:
            f.write(row + "\n")


if __name__ == "__main__":
    main()
