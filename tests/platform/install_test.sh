#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that the program, its
# manual page and the planet files land there.
#   install_test.sh BUILD_DIR SOURCE_DIR BINDIR MANDIR PLANET_DATADIR
# (the last three relative to the prefix, as GNUInstallDirs names them)
set -euo pipefail
build=$1 source=$2 bindir=$3 mandir=$4 datadir=$5
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "install: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

program=$prefix/$bindir/sextavo
[ -x "$program" ] || fail "no program at $bindir/sextavo"
version=$("$program" --version | head -n 1)
[[ $version =~ ^sextavo\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version says '$version'"

page=$prefix/$mandir/man1/sextavo.1
[ -f "$page" ] || fail "no manual page at $mandir/man1/sextavo.1"
# The page's version is the build's, the one the program tells.
grep -q "^\.TH SEXTAVO 1 .*\"$version\"" "$page" || fail "the manual page is not of '$version'"
command -v man >/dev/null || fail "man is not installed (test.sh installs man-db)"
text=$(MANWIDTH=80 man -l "$page" 2>&1) || fail "the manual page does not render"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES "ENTRY FORMS" "EXIT STATUS"; do
  grep -q "^$section" <<<"$text" || fail "the manual page has no $section"
done

shopt -s nullglob
shipped=("$source"/data/yr-*.dat)
if [ ${#shipped[@]} -eq 0 ]; then
  echo "install: no planet files in data/ yet, so none checked"
else
  for file in "${shipped[@]}"; do
    cmp -s "$file" "$prefix/$datadir/${file##*/}" || fail "planet file ${file##*/} not installed"
  done
  echo "install: program, manual page and ${#shipped[@]} planet files installed"
fi
