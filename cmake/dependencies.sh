# Sourced by run.sh and test.sh: installs the Debian packages the build needs.
# As root it runs apt-get; otherwise it prints the one line to run and stops.
sextavo_packages=(cmake g++ make pkg-config libncurses-dev libgtest-dev libgmock-dev
  libbenchmark-dev libsdl2-dev libpng-dev libcups2-dev libsqlite3-dev)
# What test.sh needs beyond the build: an X server of its own (Xvfb) and xwd to
# capture it, the console fonts that tools/make_cell_font.py converts (to check
# the tree's copy), clang with libFuzzer for the fuzz targets
# (fuzz/run_fuzzers.sh), man to render the installed manual page, dpkg-dev
# for cpack to make the Debian package (dpkg-shlibdeps finds its dependencies)
# and dpkg to unpack it, cups for the print scheduler the printer tests
# start of their own, and python3-gpxpy to read the sight log's GPX export as
# a chart plotter's tools would. test.sh installs them like the build's own;
# without them it fails rather than skip a test.
sextavo_test_packages=(xvfb x11-apps console-setup-linux python3 clang libclang-rt-14-dev
  man-db dpkg dpkg-dev cups python3-gpxpy)

sextavo_install_dependencies() {
  local missing=()
  local p
  for p in "${sextavo_packages[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Install them with:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}
