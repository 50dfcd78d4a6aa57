#!/usr/bin/env bash
# Compares everything two revisions compute and show: builds the result dump
# (tools/dump) of each in a scratch work tree and diffs the two outputs.
#   tools/compare_result_dumps.sh BEFORE [AFTER]
# AFTER defaults to the work tree as it is (uncommitted changes included).
# Exit status 0 when the dumps are identical.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
before=${1:?usage: compare_result_dumps.sh BEFORE [AFTER]}
after=${2:-}
scratch=$(mktemp -d)
trap 'git -C "$top" worktree remove --force "$scratch/before" >/dev/null 2>&1 || true;
      [ -n "$after" ] && git -C "$top" worktree remove --force "$scratch/after" >/dev/null 2>&1;
      rm -rf "$scratch"' EXIT

dump() {  # source-tree build-folder output
  cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$2" --target sextavo_result_dump -j"${JOBS:-2}" >/dev/null
  "$2/tools/dump/sextavo_result_dump" >"$3"
}

git -C "$top" worktree add --detach "$scratch/before" "$before" >/dev/null 2>&1
dump "$scratch/before" "$scratch/build-before" "$scratch/before.txt"
if [ -n "$after" ]; then
  git -C "$top" worktree add --detach "$scratch/after" "$after" >/dev/null 2>&1
  dump "$scratch/after" "$scratch/build-after" "$scratch/after.txt"
else
  dump "$top" "$top/build" "$scratch/after.txt"
fi
# KEEP=folder keeps both dumps there for a closer look.
if [ -n "${KEEP:-}" ]; then
  mkdir -p "$KEEP" && cp "$scratch/before.txt" "$scratch/after.txt" "$KEEP/"
fi
echo "before: $(wc -l <"$scratch/before.txt") lines, sha256 $(sha256sum <"$scratch/before.txt" | cut -c1-16)"
echo "after:  $(wc -l <"$scratch/after.txt") lines, sha256 $(sha256sum <"$scratch/after.txt" | cut -c1-16)"
if diff -u "$scratch/before.txt" "$scratch/after.txt" | head -200; then
  echo "identical"
else
  exit 1
fi
