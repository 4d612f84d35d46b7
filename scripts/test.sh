#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test suite. A PulseAudio
# null sink and an Xvfb display are started for the run and stopped by
# their process ids afterwards.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/privatedisplay.sh"
"$top/scripts/bootstrap.sh"
"$top/scripts/build.sh"

scratch=$(mktemp -d)
pulse_pid=""
xvfb_pid=""
cleanup() {
    [ -n "$pulse_pid" ] && kill "$pulse_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# Sound without a sound card: a private PulseAudio with a null sink.
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
pulseaudio --daemonize=no --exit-idle-time=-1 --disallow-exit -n \
    --load=module-null-sink --load=module-native-protocol-unix >"$scratch/pulse.log" 2>&1 &
pulse_pid=$!

# A real X server for the suites that need one (clipboard between
# processes, window placement, screenshots).
start_private_display 1920x1080 "$scratch/xvfb.log"

# Configuration written by the program under test stays in the scratch area.
export XDG_CONFIG_HOME="$scratch/config"
cd "$top/build"
ctest --output-on-failure --timeout 600
