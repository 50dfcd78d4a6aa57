#!/usr/bin/env python3
"""Writes the table of the 57 navigational stars, with their body numbers and
names as the program shows them, into README.md and man/sextavo.1.in, and as
the almanac pages' table src/pages/generated/NavigationalStarTable.cpp.

Usage:  python3 tools/make_star_table.py

The body numbers and names come from the almanac's own data table,
src/starup/generated/AlmanacDataTable.cpp (slot = body number), so the table
cannot drift from the program: each of the 57 stars below is found there by its
designation, and the script stops if one is missing or found twice. The
table goes between the lines "<!-- begin star table ... -->" and
"<!-- end star table -->" of README.md and ".\\" begin star table" and
".\\" end star table" of the manual page. tests/starup/StarTableDocsTest.cpp
checks both against the compiled table. Standard library only.
"""

import os
import sys

import almanac_table

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
README = os.path.join(REPO, "README.md")
MANUAL = os.path.join(REPO, "man", "sextavo.1.in")
PAGES_TABLE = os.path.join(REPO, "src", "pages", "generated", "NavigationalStarTable.cpp")

# The 57 navigational stars of the nautical almanacs: the designation as the
# catalogue writes it (Greek letter or letter code and component digit,
# constellation) and the star's name in the almanacs' spelling.
NAVIGATIONAL_STARS = [
    ("THE1ERI", "Acamar"), ("ALP ERI", "Achernar"), ("ALP1CRU", "Acrux"),
    ("EPS CMA", "Adhara"), ("ALP TAU", "Aldebaran"), ("EPS UMA", "Alioth"),
    ("ETA UMA", "Alkaid"), ("ALP GRU", "Al Na'ir"), ("EPS ORI", "Alnilam"),
    ("ALP HYA", "Alphard"), ("ALP CRB", "Alphecca"), ("ALP AND", "Alpheratz"),
    ("ALP AQL", "Altair"), ("ALP PHE", "Ankaa"), ("ALP SCO", "Antares"),
    ("ALP BOO", "Arcturus"), ("ALP TRA", "Atria"), ("EPS CAR", "Avior"),
    ("GAM ORI", "Bellatrix"), ("ALP ORI", "Betelgeuse"), ("ALP CAR", "Canopus"),
    ("ALP AUR", "Capella"), ("ALP CYG", "Deneb"), ("BET LEO", "Denebola"),
    ("BET CET", "Diphda"), ("ALP UMA", "Dubhe"), ("BET TAU", "Elnath"),
    ("GAM DRA", "Eltanin"), ("EPS PEG", "Enif"), ("ALP PSA", "Fomalhaut"),
    ("GAM CRU", "Gacrux"), ("GAM CRV", "Gienah"), ("BET CEN", "Hadar"),
    ("ALP ARI", "Hamal"), ("EPS SGR", "Kaus Australis"), ("BET UMI", "Kochab"),
    ("ALP PEG", "Markab"), ("ALP CET", "Menkar"), ("THE CEN", "Menkent"),
    ("BET CAR", "Miaplacidus"), ("ALP PER", "Mirfak"), ("SIG SGR", "Nunki"),
    ("ALP PAV", "Peacock"), ("BET GEM", "Pollux"), ("ALP CMI", "Procyon"),
    ("ALP OPH", "Rasalhague"), ("ALP LEO", "Regulus"), ("BET ORI", "Rigel"),
    ("ALP CEN", "Rigil Kentaurus"), ("ETA OPH", "Sabik"), ("ALP CAS", "Schedar"),
    ("LAM SCO", "Shaula"), ("ALP CMA", "Sirius"), ("ALP VIR", "Spica"),
    ("LAM VEL", "Suhail"), ("ALP LYR", "Vega"), ("ALP2LIB", "Zubenelgenubi"),
]

README_BEGIN = "<!-- begin star table (tools/make_star_table.py writes it) -->"
README_END = "<!-- end star table -->"
MANUAL_BEGIN = '.\\" begin star table (tools/make_star_table.py writes it)'
MANUAL_END = '.\\" end star table'


def fail(message):
    sys.exit("make_star_table: " + message)


def catalogue_names():
    """The name text of each catalogue slot, by body number."""
    return {slot: name for slot, _, name, _ in almanac_table.star_rows()}


def navigational_rows():
    names = catalogue_names()
    if len(NAVIGATIONAL_STARS) != 57:
        fail("%d navigational stars listed" % len(NAVIGATIONAL_STARS))
    rows = []
    for designation, common in NAVIGATIONAL_STARS:
        slots = [slot for slot, name in names.items() if name[:7] == designation]
        if len(slots) != 1:
            fail("%s (%s) is in %d catalogue rows" % (designation, common, len(slots)))
        rows.append((slots[0], names[slots[0]], common))
    return sorted(rows)


def replace_between(path, begin, end, lines):
    with open(path) as f:
        text = f.read()
    if text.count(begin) != 1 or text.count(end) != 1:
        fail("%s needs one line %r and one line %r" % (path, begin, end))
    head, rest = text.split(begin + "\n", 1)
    _, tail = rest.split(end, 1)
    with open(path, "w") as f:
        f.write(head + begin + "\n" + "".join(line + "\n" for line in lines) + end + tail)


def main():
    rows = navigational_rows()
    readme = ["| body | the program's name | star |", "|---:|---|---|"]
    readme += ["| %d | `%s` | %s |" % row for row in rows]
    replace_between(README, README_BEGIN, README_END, readme)
    manual = [".nf", ".ft CR"]
    manual += ["%3d  %-20s  %s" % (slot, name, common.replace("'", "\\(aq"))
               for slot, name, common in rows]
    manual += [".ft", ".fi"]
    replace_between(MANUAL, MANUAL_BEGIN, MANUAL_END, manual)
    write_pages_table(rows)
    print("wrote the %d navigational stars into README.md, man/sextavo.1.in and %s"
          % (len(rows), os.path.relpath(PAGES_TABLE, REPO)))


def write_pages_table(rows):
    """The body number and the almanacs' name of each star, in body-number
    order, for the almanac pages."""
    os.makedirs(os.path.dirname(PAGES_TABLE), exist_ok=True)
    lines = ["// Generated by tools/make_star_table.py; rerun it instead of editing.",
             '#include "pages/NavigationalStars.h"', "", "namespace sextavo {", "",
             "const std::array<NavigationalStar, kNavigationalStarCount> kNavigationalStars = {{"]
    for slot, _, common in rows:
        lines.append('    {%d, "%s"},' % (slot, common))
    lines += ["}};", "", "}  // namespace sextavo"]
    with open(PAGES_TABLE, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
