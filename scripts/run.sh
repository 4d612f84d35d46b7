#!/usr/bin/env bash
# Installs what is needed, builds, and starts Voskhorn on its sample show.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/bootstrap.sh"
"$top/scripts/build.sh"
sample="$top/build/bin/SampleShow/show.shw"
cd "$top/build/bin"
if [ -f "$sample" ]; then
    exec ./Voskhorn "$sample"
fi
exec ./Voskhorn
