#!/usr/bin/python3
"""Reads an almanac-pages CSV file with the standard library's csv module and
writes each row back as body|number|utc|gha|declination|sha|v|d|hp|sd|delta_t_s, the
numbers as Python's repr of the float it read ("-" for an empty cell), for
tests/pages/PageCsvTest.cpp to hold against the pages. Stops with a message
on a header it does not know or a row of the wrong length.

  /usr/bin/python3 tests/pages/read_pages_csv.py FILE
"""

import csv
import sys

FIELDS = ["body", "number", "utc", "gha", "declination", "sha", "v", "d", "hp", "sd",
          "delta_t_s"]


def main():
    with open(sys.argv[1], newline="") as f:
        reader = csv.reader(f)
        header = next(reader)
        if header != FIELDS:
            sys.exit("header %r" % header)
        for row in reader:
            if len(row) != len(FIELDS):
                sys.exit("row of %d cells: %r" % (len(row), row))
            numbers = ["-" if cell == "" else repr(float(cell)) for cell in row[3:]]
            print("|".join(row[:3] + numbers))


if __name__ == "__main__":
    main()
