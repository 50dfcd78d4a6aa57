#!/usr/bin/env bash
# Build Sextavo and its tests, with warnings as errors, and run them all with
# CTest: once in build/ (optimised with debugging symbols, the default), once
# in build-release/ (Release: the optimiser that warns most, as a packager
# builds it) and once in build-sanitize/ under AddressSanitizer and
# UndefinedBehaviorSanitizer; then fuzz the readers of outside input in
# build-fuzz/.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
. "$top/cmake/dependencies.sh"
sextavo_install_dependencies "${sextavo_test_packages[@]}"
jobs=$(nproc)

cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSEXTAVO_WERROR=ON >/dev/null
cmake --build "$top/build" -j"$jobs"
ctest --test-dir "$top/build" --output-on-failure -j"$jobs"

cmake -S "$top" -B "$top/build-release" -DCMAKE_BUILD_TYPE=Release -DSEXTAVO_WERROR=ON >/dev/null
cmake --build "$top/build-release" -j"$jobs"
ctest --test-dir "$top/build-release" --output-on-failure -j"$jobs"

cmake -S "$top" -B "$top/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DSEXTAVO_SANITIZE=ON \
  -DSEXTAVO_WERROR=ON >/dev/null
cmake --build "$top/build-sanitize" -j"$jobs"
# The leaks of libraries the program cannot free are passed over by the
# reviewed list of tests/sanitizer/lsan.supp (each test has it from CTest too).
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$top/tests/sanitizer/lsan.supp:print_suppressions=0" \
  ctest --test-dir "$top/build-sanitize" --output-on-failure -j"$jobs"

# The readers of number text, the register file, the planet files and the
# line entry under libFuzzer, 20 seconds each.
"$top/fuzz/run_fuzzers.sh" 20
