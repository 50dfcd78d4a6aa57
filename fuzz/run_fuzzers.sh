#!/usr/bin/env bash
# Builds the fuzz targets of the readers of outside input with clang
# (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and runs each for
# a bounded time: run_fuzzers.sh [seconds per target]. The targets are the
# number text reader, the register file reader, the planet file reader and
# the line entry (typed keys through the number and packed-angle readers).
# Needs the Debian packages clang and libclang-rt-14-dev (test.sh installs
# them); without clang it fails. Every input that breaks a reader is copied
# into tests/sights/fuzz-corpus/<target>/, where the tests replay it: commit it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
build=${SEXTAVO_FUZZ_BUILD:-$top/build-fuzz}
cxx=${CXX_FUZZ:-clang++}
if ! command -v "$cxx" >/dev/null 2>&1; then
  echo "run_fuzzers: $cxx not found; install clang and libclang-rt-14-dev" >&2
  exit 1
fi

targets=(number-text:CheckNumberText register-file:CheckRegisterFileText
  planet-file:CheckPlanetFileText line-entry:CheckLineEntryText)
# The readers and what they stand on, compiled once for every target.
sources=(core/NumberText.cpp core/Angles.cpp platform/Screen.cpp platform/Utf8.cpp platform/Keyboard.cpp
  platform/ScriptedKeyboard.cpp shell/LineEntry.cpp shell/PackedEntry.cpp
  sightmath/RegisterFile.cpp starup/PlanetFile.cpp)
flags=(-std=c++20 -O1 -g -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
  -I"$top/src" -I"$top/fuzz")
mkdir -p "$build/objects"
objects=()
for source in "${sources[@]}"; do
  object="$build/objects/${source//\//_}.o"
  "$cxx" "${flags[@]}" -c "$top/src/$source" -o "$object"
  objects+=("$object")
done

status=0
for target in "${targets[@]}"; do
  name=${target%%:*}
  check=${target##*:}
  "$cxx" "${flags[@]}" -fsanitize=fuzzer -DSEXTAVO_FUZZ_CHECK="$check" \
    "$top/fuzz/ReaderFuzzer.cpp" "${objects[@]}" -o "$build/fuzz-$name"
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
