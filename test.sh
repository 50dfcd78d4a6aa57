#!/usr/bin/env bash
# Build Sextavo and its tests, run them all with CTest: once in build/ and once
# in build-sanitize/ under AddressSanitizer and UndefinedBehaviorSanitizer;
# then fuzz the readers of outside input in build-fuzz/.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
. "$top/cmake/dependencies.sh"
sextavo_install_dependencies "${sextavo_test_packages[@]}"
jobs=$(nproc)

cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build" -j"$jobs"
ctest --test-dir "$top/build" --output-on-failure -j"$jobs"

cmake -S "$top" -B "$top/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DSEXTAVO_SANITIZE=ON >/dev/null
cmake --build "$top/build-sanitize" -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir "$top/build-sanitize" --output-on-failure -j"$jobs"

# The readers of number text, the register file, the planet files and the
# line entry under libFuzzer, 20 seconds each.
"$top/fuzz/run_fuzzers.sh" 20
