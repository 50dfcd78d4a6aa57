#!/usr/bin/env bash
# Times the work of the star location list in one go: the program's own
# (bench/StarListBench.cpp, Google Benchmark) and python3-ephem's on the same
# bodies at the same instant (tools/time_star_list_ephem.py), interleaved
# several times so that both meet the same load of the machine; prints the
# best time of each and the ratio. The list that writes Star.fle to the disk
# writes it in the build folder (or in SEXTAVO_BENCH_DISK), not in a
# temporary folder that may be in memory. Needs a build with the benchmarks
# (build/bench/sextavo_bench) and Debian's python3-ephem.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bench="$top/build/bench/sextavo_bench"
rounds=${1:-5}
[ -x "$bench" ] || { echo "no $bench: build the benchmarks first"; exit 1; }
disk=${SEXTAVO_BENCH_DISK:-$top/build}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
echo "Star.fle on disk in $disk ($(df --output=fstype "$disk" | tail -1 | tr -d ' '))"
for i in $(seq "$rounds"); do
  TMPDIR=$disk "$bench" --benchmark_filter='^StarListWork' --benchmark_min_time=0.3 \
    --benchmark_format=json >"$out/bench-$i.json" 2>/dev/null
  /usr/bin/python3 "$top/tools/time_star_list_ephem.py" --runs 3 >>"$out/ephem.txt"
done
/usr/bin/python3 - "$out" "$rounds" <<'PY'
import json, pathlib, re, sys
out, rounds = pathlib.Path(sys.argv[1]), int(sys.argv[2])
best = {}
for i in range(1, rounds + 1):
    for b in json.loads((out / f"bench-{i}.json").read_text())["benchmarks"]:
        t = b["real_time"] * {"ns": 1e-3, "us": 1, "ms": 1e3}[b["time_unit"]]
        best[b["name"]] = min(best.get(b["name"], t), t)
ephem = min(float(re.search(r"([0-9.]+) us", l).group(1))
            for l in (out / "ephem.txt").read_text().splitlines())
print(f"python3-ephem, 197 bodies:            {ephem:8.1f} us per list")
for name, t in best.items():
    print(f"{name:38s}{t:8.1f} us per list   ephem / this = {ephem / t:5.1f}")
PY
