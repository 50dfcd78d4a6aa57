#!/usr/bin/env bash
# Build Sextavo and its tests, run them all with CTest: once in build/ and once
# in build-sanitize/ under AddressSanitizer and UndefinedBehaviorSanitizer;
# then fuzz the file readers in build-fuzz/ when clang is there.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
. "$top/cmake/dependencies.sh"
sextavo_install_dependencies "${sextavo_test_packages[@]}"
if [ "$(id -u)" -eq 0 ]; then sextavo_install_dependencies "${sextavo_fuzz_packages[@]}"; fi
jobs=$(nproc)

cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build" -j"$jobs"
ctest --test-dir "$top/build" --output-on-failure -j"$jobs"

cmake -S "$top" -B "$top/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DSEXTAVO_SANITIZE=ON >/dev/null
cmake --build "$top/build-sanitize" -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir "$top/build-sanitize" --output-on-failure -j"$jobs"

# The readers of number text and of the register file under libFuzzer, 30
# seconds each, when clang is installed.
"$top/fuzz/run_fuzzers.sh" 30
