"""The star catalogue as the program holds it, read back from its generated
table src/starup/generated/AlmanacDataTable.cpp (written by
make_almanac_data_table.py), for the scripts that compare the program with
other sources or describe it.
Standard library only; imported by the scripts beside it.
"""

import os
import re

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLE = os.path.join(REPO, "src", "starup", "generated", "AlmanacDataTable.cpp")

# {number, "name", {RA, Dec, pm RA, pm Dec, parallax}},  // slot
STAR_ROW = re.compile(r'^\s*\{(\d+), "([^"]*)", \{([^}]*)\}\},\s*// (\d+)$', re.M)
STARS = 190

# V,  // slot, HR number
MAGNITUDE_ROW = re.compile(r'^\s*(-?[0-9.]+),\s*// (\d+), HR \d+$', re.M)


def star_rows():
    """The 190 star rows in slot order (slot = body number), each as (slot,
    catalogue number, name, (RA deg, Dec deg, pm RA deg of RA per century,
    pm Dec deg per century, parallax arcsec)). Stops the script when the
    table does not hold the slots 1 to 190 in order, five numbers each."""
    with open(TABLE) as f:
        text = f.read()
    rows = []
    for number, name, fields, slot in STAR_ROW.findall(text):
        values = tuple(float(v) for v in fields.split(","))
        if len(values) != 5:
            raise SystemExit("%s: slot %s does not hold five numbers" % (TABLE, slot))
        rows.append((int(slot), int(number), name, values))
    if [row[0] for row in rows] != list(range(1, STARS + 1)):
        raise SystemExit("%s does not hold the slots 1 to %d in order" % (TABLE, STARS))
    return rows


def star_magnitudes():
    """The visual magnitudes of the 190 stars in slot order, from the same
    table's kStarMagnitudes. Stops the script when the table does not hold
    the slots 1 to 190 in order."""
    with open(TABLE) as f:
        text = f.read()
    rows = MAGNITUDE_ROW.findall(text)
    if [int(slot) for _, slot in rows] != list(range(1, STARS + 1)):
        raise SystemExit("%s does not hold the magnitudes of slots 1 to %d in order" % (TABLE, STARS))
    return [float(v) for v, _ in rows]
