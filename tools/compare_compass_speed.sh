#!/usr/bin/env bash
# Times the compass check's work against python3-ephem doing the same
# checks, side by side in one run: bench/CompassCheckBench.cpp (Google
# Benchmark) and tools/time_compass_ephem.py take turns, several rounds, so
# that both meet the same load of the machine; prints the best time of each
# per check and the ratio. Needs a build with the benchmarks
# (build/bench/sextavo_bench) and Debian's python3-ephem.
#   tools/compare_compass_speed.sh [ROUNDS]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bench="$top/build/bench/sextavo_bench"
[ -x "$bench" ] || { echo "no $bench: build the target sextavo_bench first"; exit 1; }
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
for round in $(seq "${1:-5}"); do
  "$bench" --benchmark_filter='^CompassCheckWork' --benchmark_min_time=0.5 \
    --benchmark_format=json >"$results/program-$round.json" 2>/dev/null
  /usr/bin/python3 "$top/tools/time_compass_ephem.py" --runs 3 >>"$results/ephem.txt"
done
/usr/bin/python3 - "$results" <<'PY'
import glob, json, re, sys
folder = sys.argv[1]
program = min(
    1e6 / run["items_per_second"]
    for path in glob.glob(folder + "/program-*.json")
    for run in json.load(open(path))["benchmarks"])
lines = open(folder + "/ephem.txt").read().splitlines()
ephem = min(float(re.search(r"([0-9.]+) us per check", line).group(1)) for line in lines)
print(lines[-1].split(":")[0])
print(f"  python3-ephem:     {ephem:8.1f} us per check")
print(f"  CompassCheckWork:  {program:8.1f} us per check   ephem / program = {ephem / program:5.1f}")
PY
