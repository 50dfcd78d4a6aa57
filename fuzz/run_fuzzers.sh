#!/usr/bin/env bash
# Configures and builds the fuzz targets of the readers of outside input
# (fuzz/CMakeLists.txt: clang with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a bounded time:
# run_fuzzers.sh [seconds per target]. Needs the Debian packages clang and
# libclang-rt-14-dev (test.sh installs them); without clang it fails. Every
# input that breaks a reader is copied into tests/sights/fuzz-corpus/<target>/,
# where the tests replay it: commit it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
build=${SEXTAVO_FUZZ_BUILD:-$top/build-fuzz}
cxx=${CXX_FUZZ:-clang++}
if ! command -v "$cxx" >/dev/null 2>&1; then
  echo "run_fuzzers: $cxx not found; install clang and libclang-rt-14-dev" >&2
  exit 1
fi

cmake -S "$top" -B "$build" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSEXTAVO_FUZZ=ON -DSEXTAVO_TESTS=OFF -DSEXTAVO_WERROR=ON >/dev/null
cmake --build "$build" --target sextavo_fuzzers -j"$(nproc)"

status=0
while read -r name; do
  kept="$top/tests/sights/fuzz-corpus/$name"
  corpus="$build/corpus-$name"
  artifacts="$build/artifacts-$name/"
  mkdir -p "$corpus" "$artifacts" "$kept"
  echo "fuzzing the $name reader for $seconds s"
  if ! "$build/fuzzers/$name" -max_total_time="$seconds" -max_len=4096 -print_final_stats=0 \
    -artifact_prefix="$artifacts" "$corpus" "$kept" >"$build/fuzz-$name.log" 2>&1; then
    tail -n 30 "$build/fuzz-$name.log"
    for crasher in "$artifacts"*; do
      if [ -f "$crasher" ]; then cp "$crasher" "$kept/"; fi
    done
    echo "the $name reader broke; the input is kept in $kept"
    status=1
  fi
done <"$build/fuzzers/targets"
exit $status
