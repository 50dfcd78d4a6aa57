#!/usr/bin/env bash
# Builds the fuzz targets of the number text reader and the register file
# reader with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for a bounded time: run_fuzzers.sh [seconds per target].
# Needs the Debian packages clang and libclang-rt-14-dev; without clang it
# does nothing. Every input that breaks a reader is copied into
# tests/sights/fuzz-corpus/<target>/, where the tests replay it: commit it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
build=${SEXTAVO_FUZZ_BUILD:-$top/build-fuzz}
cxx=${CXX_FUZZ:-clang++}
command -v "$cxx" >/dev/null 2>&1 || exit 0

targets=(number-text:CheckNumberText register-file:CheckRegisterFileText)
mkdir -p "$build"
status=0
for target in "${targets[@]}"; do
  name=${target%%:*}
  check=${target##*:}
  "$cxx" -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -DSEXTAVO_FUZZ_CHECK="$check" -I"$top/src" -I"$top/fuzz" \
    "$top/fuzz/ReaderFuzzer.cpp" "$top/src/sights/RegisterFile.cpp" "$top/src/core/NumberText.cpp" \
    -o "$build/fuzz-$name"
  kept="$top/tests/sights/fuzz-corpus/$name"
  corpus="$build/corpus-$name"
  artifacts="$build/artifacts-$name/"
  mkdir -p "$corpus" "$artifacts" "$kept"
  echo "fuzzing the $name reader for $seconds s"
  if ! "$build/fuzz-$name" -max_total_time="$seconds" -max_len=4096 -print_final_stats=0 \
    -artifact_prefix="$artifacts" "$corpus" "$kept" >"$build/fuzz-$name.log" 2>&1; then
    tail -n 30 "$build/fuzz-$name.log"
    for crasher in "$artifacts"*; do
      if [ -f "$crasher" ]; then cp "$crasher" "$kept/"; fi
    done
    echo "the $name reader broke; the input is kept in $kept"
    status=1
  fi
done
exit $status
