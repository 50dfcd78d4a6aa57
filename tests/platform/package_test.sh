#!/usr/bin/env bash
# Makes the Debian package with cpack in a scratch folder, unpacks it into a
# scratch root with dpkg -x and checks what it holds: the program, compiled
# with optimisation, which runs from there and tells the project's version,
# the manual page of that version and the planet files, all under the
# package's prefix. A build that is not optimised, or has the sanitizers, is
# refused by cpack with its reason, and no package is made of it.
#   package_test.sh BUILD_DIR CONFIG SANITIZE VERSION PREFIX BINDIR MANDIR PLANET_DATADIR
# (CONFIG the build's configuration, SANITIZE ON or OFF; the last three
# relative to the prefix, as GNUInstallDirs names them)
set -euo pipefail
build=$1 config=$2 sanitize=$3 version=$4 prefix=$5 bindir=$6 mandir=$7 datadir=$8
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "package: $*" >&2; exit 1; }
for tool in cpack dpkg dpkg-deb; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (test.sh installs dpkg-dev)"
done

shopt -s nullglob
optimised=no
[[ $config =~ ^(Release|RelWithDebInfo|MinSizeRel)$ && $sanitize != ON ]] && optimised=yes
if [ $optimised = no ]; then
  if cpack -G DEB -C "$config" --config "$build/CPackConfig.cmake" -B "$scratch/out" \
    >"$scratch/cpack.log" 2>&1; then
    fail "cpack made a package of a $config build (sanitizers $sanitize)"
  fi
  grep -q "sextavo: a package is" "$scratch/cpack.log" ||
    { cat "$scratch/cpack.log" >&2; fail "cpack failed without saying why"; }
  packages=("$scratch"/out/*.deb)
  [ ${#packages[@]} -eq 0 ] || fail "a refused build left a package"
  echo "package: cpack refuses the $config build (sanitizers $sanitize)"
  exit 0
fi

cpack -G DEB -C "$config" --config "$build/CPackConfig.cmake" -B "$scratch/out" \
  >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log" >&2; fail "cpack -G DEB failed"; }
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
# src/main.cpp holds this text only when it is compiled with optimisation.
grep -qa "sextavo: an optimised build" "$program" || fail "the program is not an optimised build"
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
echo "package: $(basename "$package") holds the optimised program, its manual page and 80 planet files"
