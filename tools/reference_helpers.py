"""Small conversions shared by the scripts that write reference tables and
data files: Julian dates of the calendar, the sidereal hour angle of a right
ascension, and the packed dd.mmss form in which the program reads angles.
Standard library only; imported by the scripts beside it.
"""

import math


def gregorian_january_first(year):
    """Julian date of 0h on 1 January of a Gregorian year."""
    y, m = year - 1, 13
    a = y // 100
    b = 2 - a + a // 4
    return int(365.25 * (y + 4716)) + int(30.6001 * (m + 1)) + 1 + b - 1524.5


def sha_degrees(ra_radians):
    """Sidereal hour angle, degrees in (0, 360], from a right ascension."""
    sha = 360.0 - math.degrees(ra_radians) % 360.0
    return sha if sha > 0 else sha + 360.0


def packed(degrees):
    """dd.mmss of an angle, rounded to the whole second, "-" in front of a
    negative one."""
    seconds = round(abs(degrees) * 3600)
    d, rest = divmod(seconds, 3600)
    m, s = divmod(rest, 60)
    return "%s%d.%02d%02d" % ("-" if degrees < 0 else "", d, m, s)
