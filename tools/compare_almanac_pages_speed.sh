#!/usr/bin/env bash
# Times the whole process of the almanac pages at the command line against
# python3-ephem doing the same work (tools/time_almanac_pages_ephem.py: the
# same hourly places, daily numbers, stars and table of risings and settings,
# written as text), side by side in one run and interleaved, so that both
# meet the same load of the machine:
#   sextavo --pages 2031-03-01 120 > /dev/null
#   /usr/bin/python3 tools/time_almanac_pages_ephem.py 2031-03-01 120 > /dev/null
# and, on its own, sextavo --pages 2031-03-01 366 > /dev/null. Start-up
# counts: each run is a process of its own. Prints the best and the median
# of each and the ratio of the best. Needs a build (build/sextavo, or the
# program given as SEXTAVO) and Debian's python3-ephem.
#   tools/compare_almanac_pages_speed.sh [ROUNDS]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
program=${SEXTAVO:-$top/build/sextavo}
rounds=${1:-5}
[ -x "$program" ] || { echo "no $program: build it first"; exit 1; }
/usr/bin/python3 - "$program" "$top/tools/time_almanac_pages_ephem.py" "$rounds" <<'PY'
import statistics, subprocess, sys, time
program, script, rounds = sys.argv[1], sys.argv[2], int(sys.argv[3])
runs = {
    "sextavo --pages 2031-03-01 120": [program, "--pages", "2031-03-01", "120"],
    "python3-ephem, the same 120 days": ["/usr/bin/python3", script, "2031-03-01", "120"],
    "sextavo --pages 2031-03-01 366": [program, "--pages", "2031-03-01", "366"],
}
times = {name: [] for name in runs}
for _ in range(rounds):
    for name, command in runs.items():
        start = time.perf_counter()
        subprocess.run(command, stdout=subprocess.DEVNULL, check=True)
        times[name].append(time.perf_counter() - start)
for name, t in times.items():
    print("%-36s best %7.3f s   median %7.3f s" % (name, min(t), statistics.median(t)))
ours = min(times["sextavo --pages 2031-03-01 120"])
ephem = min(times["python3-ephem, the same 120 days"])
print("ephem / sextavo, 120 days: %.0f times (medians: %.0f)" % (
    ephem / ours, statistics.median(times["python3-ephem, the same 120 days"]) /
    statistics.median(times["sextavo --pages 2031-03-01 120"])))
PY
