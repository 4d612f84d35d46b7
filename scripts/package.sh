#!/usr/bin/env bash
# Builds the Debian package voskhorn_<version>_<arch>.deb.
#   scripts/package.sh [--built] [build folder] [output folder]
# The build folder defaults to build/, the output folder to the build
# folder. --built packs a build folder that is already built as it stands.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
built=no
if [ "${1:-}" = "--built" ]; then
    built=yes
    shift
fi
build=${1:-"$top/build"}
out=${2:-"$build"}
[ "$built" = yes ] || "$top/scripts/build.sh" "$build"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log" >&2
    exit 1
}
rm -rf "$out/_CPack_Packages"
ls "$out"/voskhorn_*.deb
