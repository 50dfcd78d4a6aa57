#!/usr/bin/env bash
# Times the twilight planner's whole work against python3-ephem doing the
# same search, side by side in one run: bench/TwilightPlannerBench.cpp
# (Google Benchmark) and tools/time_planner_ephem.py take turns, several
# rounds, so that both meet the same load of the machine; prints the best
# time of each and the ratio. Needs a build with the benchmarks
# (build/bench/sextavo_bench) and Debian's python3-ephem.
#   tools/compare_planner_speed.sh [ROUNDS]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bench="$top/build/bench/sextavo_bench"
[ -x "$bench" ] || { echo "no $bench: build the target sextavo_bench first"; exit 1; }
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
for round in $(seq "${1:-5}"); do
  "$bench" --benchmark_filter='^TwilightPlannerWork' --benchmark_min_time=0.5 \
    --benchmark_format=json >"$results/program-$round.json" 2>/dev/null
  /usr/bin/python3 "$top/tools/time_planner_ephem.py" --runs 3 >>"$results/ephem.txt"
done
/usr/bin/python3 - "$results" <<'PY'
import glob, json, re, sys
folder = sys.argv[1]
program = {}
for path in glob.glob(folder + "/program-*.json"):
    for run in json.load(open(path))["benchmarks"]:
        us = run["real_time"] * {"ns": 1e-3, "us": 1.0, "ms": 1e3}[run["time_unit"]]
        program[run["name"]] = min(program.get(run["name"], us), us)
lines = open(folder + "/ephem.txt").read().splitlines()
ephem = min(float(re.search(r"([0-9.]+) us per plan", line).group(1)) for line in lines)
print(lines[-1].split(":")[0])
print(f"  python3-ephem:                        {ephem:10.1f} us per plan")
for name in sorted(program):
    print(f"  {name:36s} {program[name]:10.1f} us per plan   ephem / program = {ephem / program[name]:6.1f}")
PY
