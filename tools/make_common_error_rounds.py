#!/usr/bin/python3
"""Two rounds of star sights at evening nautical twilight, for the tests of
the best fix's common error and of a line that no other line checks.

Writes tests/program/fixtures/common_error_rounds.csv: the sextant readings
a navigator would take on 7 March 2024 between 20:36 and 20:45 UT from a
ship lying stopped at the true position 40 04.0 N, 29 53.0 W, which is 4'
of latitude north and 7' of longitude east of the DR position 40 00.0 N,
30 00.0 W that is typed.

  shared     Dubhe, Regulus, Procyon and Sirius, all on the eastern and
             southern side of the sky (037 to 163), every reading 2.0' too
             high: a common error, as a wrong index correction or a dip
             anomaly makes it
  unchecked  Polaris, Sirius and Regulus: the lines of Polaris and Sirius
             cross at 17 degrees and fix the latitude, Regulus alone the
             longitude; its reading is 4.0' too high, and no other line
             can show it

Each reading is made as tools/make_twilight_round.py makes its readings
(star_reading: python3-ephem's apparent altitude plus the dip for 8 ft),
plus the error added, rounded to a whole second of arc.

Columns: round, sight, UT as typed (hh.mmss), body number (the program's
catalogue slot), ephem's star name, sextant reading as typed (dd.mmss),
error added (minutes of arc).

Development-time only, no network. Needs the Debian package python3-ephem
(apt-get install -y python3-ephem). Run with Debian's own interpreter:
  /usr/bin/python3 tools/make_common_error_rounds.py
"""

import os

from make_twilight_round import star_reading
from reference_helpers import packed

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(REPO, "tests", "program", "fixtures", "common_error_rounds.csv")

# (round, UT of the sight, body number in the program's catalogue, ephem's
# name, error added to the reading in minutes of arc)
ROUNDS = [
    ("shared", (20, 36, 0), 89, "Dubhe", 2.0),
    ("shared", (20, 39, 0), 85, "Regulus", 2.0),
    ("shared", (20, 42, 0), 70, "Procyon", 2.0),
    ("shared", (20, 45, 0), 59, "Sirius", 2.0),
    ("unchecked", (20, 36, 0), 17, "Polaris", 0.0),
    ("unchecked", (20, 39, 0), 59, "Sirius", 0.0),
    ("unchecked", (20, 42, 0), 85, "Regulus", 4.0),
]


def main():
    rows = []
    sight = {}
    for name, (h, m, s), body, star_name, added in ROUNDS:
        sight[name] = sight.get(name, 0) + 1
        sextant = star_reading(star_name, (h, m, s), added)
        rows.append("%s,%d,%02d.%02d%02d,%d,%s,%s,%.1f" %
                    (name, sight[name], h, m, s, body, star_name, packed(sextant), added))
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w") as f:
        f.write("# made by tools/make_common_error_rounds.py; true position 40 04.0 N 29 53.0 W,"
                " DR 40 00.0 N 30 00.0 W\n")
        f.write("round,sight,ut,body,name,sextant,added\n")
        for row in rows:
            f.write(row + "\n")


if __name__ == "__main__":
    main()
