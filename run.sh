#!/usr/bin/env bash
# Build Sextavo into build/ and start it in this terminal, in this directory.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
. "$top/cmake/dependencies.sh"
sextavo_install_dependencies
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSEXTAVO_WERROR=ON >/dev/null
cmake --build "$top/build" --target sextavo -j"$(nproc)" >/dev/null
exec "$top/build/sextavo" "$@"
