#!/usr/bin/env bash
# Makes the Debian package with cpack in a scratch folder, unpacks it into a
# scratch root with dpkg -x and checks what it holds: the program, which runs
# from there and tells the project's version, the manual page of that version
# and the planet files, all under the package's prefix.
#   package_test.sh BUILD_DIR VERSION PREFIX BINDIR MANDIR PLANET_DATADIR
# (the last three relative to the prefix, as GNUInstallDirs names them)
set -euo pipefail
build=$1 version=$2 prefix=$3 bindir=$4 mandir=$5 datadir=$6
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "package: $*" >&2; exit 1; }
for tool in cpack dpkg dpkg-deb; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (test.sh installs dpkg-dev)"
done

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack -G DEB failed"; }
shopt -s nullglob
packages=("$scratch"/out/*.deb)
[ ${#packages[@]} -eq 1 ] || fail "cpack made ${#packages[@]} packages"
package=${packages[0]}
[ "$(dpkg-deb -f "$package" Package)" = sextavo ] || fail "the package is not named sextavo"
[ "$(dpkg-deb -f "$package" Version)" = "$version" ] || fail "the package is not version $version"
dpkg-deb -f "$package" Depends | grep -q libncursesw || fail "the package does not depend on ncursesw"

root=$scratch/root
dpkg -x "$package" "$root"
program=$root$prefix/$bindir/sextavo
[ -x "$program" ] || fail "no program at $prefix/$bindir/sextavo"
said=$("$program" --version | head -n 1)
[ "$said" = "sextavo $version" ] || fail "--version says '$said', not 'sextavo $version'"

page=$root$prefix/$mandir/man1/sextavo.1
[ -f "$page" ] || [ -f "$page.gz" ] || fail "no manual page at $prefix/$mandir/man1"
[ -f "$page" ] || gunzip "$page.gz"
grep -q "^\.TH SEXTAVO 1 .*\"sextavo $version\"" "$page" || fail "the manual page is not of $version"

planets=("$root$prefix/$datadir"/yr-*.dat)
[ ${#planets[@]} -eq 80 ] || fail "${#planets[@]} planet files in $prefix/$datadir, not 80"
# Run from the unpacked package, the program finds them beside its bin folder.
"$program" --help | tr '\n' ' ' | grep -qF "$root$prefix/$datadir" ||
  fail "the program does not look for its planet files in $prefix/$datadir"
echo "package: $(basename "$package") holds the program, its manual page and 80 planet files"
