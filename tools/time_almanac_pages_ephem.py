#!/usr/bin/python3
"""The work of `sextavo --pages DATE DAYS` done with python3-ephem, its
numbers written as text to standard output: the peer that
tools/compare_almanac_pages_speed.sh times the program against.

For each day, as the pages have them:
  - for each hour 0 to 24 UT: GHA Aries (apparent sidereal time at
    Greenwich), GHA and declination of Venus, Mars, Jupiter, Saturn, the Sun
    and the Moon, the Moon's HP, v and d;
  - the planets' v, d and magnitudes and meridian passages; the Sun's
    semidiameter, equation of time at 0h and 12h and meridian passage; the
    Moon's semidiameter, age, illumination, upper and lower meridian passage;
    the meridian passage of Aries;
  - the SHA and declination of the 57 navigational stars at 12h, from the
    program's own catalogue (FixedBody with proper motion);
  - at the 31 latitudes 72 N to 60 S on the Greenwich meridian, morning and
    evening nautical and civil twilight, sunrise, sunset, moonrise and
    moonset: ephem's rising and setting searches from 0h UT, bounded as
    ephem_events bounds them (ephem's own circumpolar answers when there is
    no event).

Needs Debian's python3-ephem: run it with /usr/bin/python3.

  /usr/bin/python3 tools/time_almanac_pages_ephem.py 2031-03-01 120 > /dev/null
"""

import math
import sys

import ephem

import ephem_events as ev
from reference_helpers import sha_degrees

MOON_HOURLY = 14 + 19.0 / 60


def dm(degrees, hemisphere=False):
    tenths = round(abs(degrees) * 600) if hemisphere else round((degrees % 360) * 600) % 216000
    text = "%3d %04.1f" % (tenths // 600, (tenths % 600) / 10.0)
    if hemisphere:
        return ("S" if degrees < 0 and tenths else "N") + text[1:]
    return text


def hm(date, midnight):
    if date is None:
        return "--:--"
    minutes = round((float(date) - midnight) * 1440)
    return "%02d:%02d" % (minutes // 60, minutes % 60)


def day_text(midnight, navigational, out):
    """midnight: an ephem date (0h UT)."""
    greenwich = ev.observer(0.0)
    planets = [("VENUS", ephem.Venus()), ("MARS", ephem.Mars()), ("JUPITER", ephem.Jupiter()),
               ("SATURN", ephem.Saturn())]
    sun, moon = ephem.Sun(), ephem.Moon()
    hours = []
    for hour in range(25):
        greenwich.date = ephem.Date(midnight + hour / 24.0)
        aries = math.degrees(float(greenwich.sidereal_time()))
        row = {"ARIES": aries}
        for name, body in planets + [("SUN", sun), ("MOON", moon)]:
            body.compute(greenwich.date, epoch=greenwich.date)
            row[name] = (ev.gha_degrees(body, greenwich), math.degrees(float(body.g_dec)))
        row["HP"] = math.degrees(math.asin(6378.14 / (moon.earth_distance * 149597870.7)))
        hours.append(row)
    for hour in range(24):
        now, nxt = hours[hour], hours[hour + 1]
        line = "%02d %s" % (hour, dm(now["ARIES"]))
        for name, _ in planets + [("SUN", None)]:
            line += " %s %s" % (dm(now[name][0]), dm(now[name][1], True))
        v = ((nxt["MOON"][0] - now["MOON"][0]) % 360 - MOON_HOURLY) * 60
        d = abs(nxt["MOON"][1] - now["MOON"][1]) * 60
        line += " %s %4.1f %s %4.1f %4.1f" % (dm(now["MOON"][0]), v, dm(now["MOON"][1], True), d,
                                             now["HP"] * 60)
        out.append(line)
    start = ephem.Date(midnight)
    noon = ephem.Date(midnight + 0.5)
    for name, body in planets:
        advance = sum((hours[h + 1][name][0] - hours[h][name][0]) % 360 for h in range(24))
        body.compute(noon)
        passage = greenwich.next_transit(body, start=start)
        out.append("%s v %4.1f d %4.1f mag %4.1f mer pass %s" % (
            name, (advance / 24 - 15) * 60, abs(hours[24][name][1] - hours[0][name][1]) / 24 * 60,
            body.mag, hm(passage if passage - start < 1 else None, midnight)))
    sun.compute(noon)
    eot = []
    for hour in (0, 12):
        eot.append((hours[hour]["SUN"][0] - 180 - 15 * hour + 180) % 360 - 180)
    passage = greenwich.next_transit(sun, start=start)
    out.append("SUN SD %4.1f eot %+.1f %+.1f mer pass %s" % (
        math.degrees(float(sun.radius)) * 60, eot[0] * 4, eot[1] * 4, hm(passage, midnight)))
    moon.compute(noon)
    upper = greenwich.next_transit(moon, start=start)
    lower = greenwich.next_antitransit(moon, start=start)
    age = float(noon) - float(ephem.previous_new_moon(noon))
    out.append("MOON SD %4.1f age %4.1f %3.0f%% upper %s lower %s" % (
        math.degrees(float(moon.radius)) * 60, age, moon.moon_phase * 100,
        hm(upper if upper - start < 1 else None, midnight),
        hm(lower if lower - start < 1 else None, midnight)))
    for slot, star in navigational:
        star.compute(noon, epoch=noon)
        out.append("%3d %s %s" % (slot, dm(sha_degrees(float(star.g_ra))),
                                  dm(math.degrees(float(star.g_dec)), True)))
    horizons = {name: (ev.sun_horizon(h, noon) if which == "sun" else math.radians(h))
                for name, (which, h, _) in ev.EVENTS.items()}
    for latitude in ev.LATITUDES:
        cells = []
        for name in ("nautical", "civil", "sunrise", "moonrise"):
            which, _, centre = ev.EVENTS[name]
            o = ev.observer(latitude)
            o.horizon = horizons[name]
            body = ev.BoundedSun() if which == "sun" else ev.BoundedMoon()
            for rising in (True, False):
                kind, date = ev.event_in_day(o, body, rising, start, centre, classify=False)
                cells.append(hm(date, midnight) if kind == "time" else kind[:5])
        out.append("%3d %s" % (latitude, " ".join(cells)))


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: time_almanac_pages_ephem.py YYYY-MM-DD DAYS")
    year, month, day = (int(x) for x in sys.argv[1].split("-"))
    days = int(sys.argv[2])
    first = ephem.Date((year, month, day))
    navigational = ev.navigational_stars()
    for k in range(days):
        out = []
        day_text(float(first) + k, navigational, out)
        sys.stdout.write("\n".join(out) + "\n\f\n")


if __name__ == "__main__":
    main()
