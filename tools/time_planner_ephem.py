#!/usr/bin/python3
"""Times python3-ephem on the work of the twilight star planner.

The same plan as bench/TwilightPlannerBench.cpp: tonight's evening (25
December 2026) at 50 30' N 4 W, by tools/ephem_planner.py: the moments of
the Sun at -9, -6 and -12 degrees by ephem's rising and setting searches,
the 190 catalogue stars, five planets and the Moon computed at the sight
time, the list by the planner's rules and the best three and four by
det(A'A) over every set. Prints the time of one whole plan, the best of
several runs, and the plan's best sets (to see that it is the same work).

Needs Debian's python3-ephem: run it with /usr/bin/python3.
"""

import argparse
import math
import time

import ephem_planner as ep


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--plans", type=int, default=5, help="plans per run")
    args = parser.parse_args()

    work = (12, 25, 2026, 50.5, 4.0, False)
    result = ep.plan(*work)
    best = math.inf
    for _ in range(args.runs):
        start = time.perf_counter()
        for _ in range(args.plans):
            ep.plan(*work)
        best = min(best, (time.perf_counter() - start) / args.plans)
    print(f"python3-ephem twilight plan ({len(result[2])} candidates, best three {result[3]}, "
          f"best four {result[4]}): {best * 1e6:.1f} us per plan")


if __name__ == "__main__":
    main()
