#!/usr/bin/python3
"""Reads the sight log's export as a user's tools would: the CSV with the
standard library's csv module, the GPX with gpxpy (Debian's python3-gpxpy).
Writes each sight as sight|id|method|utc|ho|intercept|error|readings (the
numbers as Python's repr of the float read, "-" for an empty cell, the
readings as how many there are and how many dropped) and each waypoint as
fix|name|latitude|longitude|time, for tests/sightlog/SightLogExportReadersTest.cpp
to hold against the log. Stops with a message on a header it does not know
or a row of the wrong length.

  /usr/bin/python3 tests/sightlog/read_sight_log_exports.py CSV GPX
"""

import csv
import sys

import gpxpy

FIELDS = ("id,series,sight_number,method,utc,julian_day,body_number,body,limb,sextant_deg,"
          "height_of_eye_ft,temperature_c,pressure_mb,ho_deg,hc_deg,zn_deg,intercept_nm,gha_deg,"
          "declination_deg,dr_latitude_deg,dr_longitude_deg,log_reading_nm,course_deg,speed_kn,"
          "correction_offered_arcmin,correction_applied,known_latitude_deg,known_longitude_deg,"
          "error_arcmin,readings").split(",")


def number(cell):
    return "-" if cell == "" else repr(float(cell))


def main():
    with open(sys.argv[1], newline="") as f:
        reader = csv.reader(f)
        header = next(reader)
        if header != FIELDS:
            sys.exit("header %r" % header)
        for row in reader:
            if len(row) != len(FIELDS):
                sys.exit("row of %d cells: %r" % (len(row), row))
            cell = dict(zip(FIELDS, row))
            readings = [r for r in cell["readings"].split("; ") if r]
            dropped = sum(1 for r in readings if r.endswith(" dropped"))
            print("sight|%s|%s|%s|%s|%s|%s|%d/%d" % (
                cell["id"], cell["method"], cell["utc"], number(cell["ho_deg"]),
                number(cell["intercept_nm"]), number(cell["error_arcmin"]), len(readings),
                dropped))
    with open(sys.argv[2]) as f:
        gpx = gpxpy.parse(f)
    for point in gpx.waypoints:
        time = point.time.strftime("%Y-%m-%dT%H:%M:%SZ") if point.time else "-"
        print("fix|%s|%r|%r|%s" % (point.name, point.latitude, point.longitude, time))


if __name__ == "__main__":
    main()
