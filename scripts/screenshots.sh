#!/usr/bin/env bash
# Starts the built program under a private X server on the sample show and
# saves pictures of its windows into docs/screenshots/ (or the folder given):
# the main window, a slide arriving with its transition under the toolbar,
# the lecture clock, the breath sounds board, the show editor and the
# automatic show.
#   scripts/screenshots.sh [build folder] [output folder]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/privatedisplay.sh"
build=$(cd "${1:-"$top/build"}" && pwd)
mkdir -p "${2:-"$top/docs/screenshots"}"
out=$(cd "${2:-"$top/docs/screenshots"}" && pwd)
program="$build/bin/Voskhorn"
show="$build/bin/SampleShow/show.shw"
autoshow="$build/bin/SampleAutoShow/show.shw"
[ -x "$program" ] && [ -f "$show" ] || { echo "build the program first (scripts/build.sh)" >&2; exit 1; }

scratch=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

start_private_display 1024x768 "$scratch/xvfb.log"

# A first start in an empty home, as on a lecturer's new account.
export XDG_CONFIG_HOME="$scratch/config"
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cd "$scratch"
"$program" "$show" >"$scratch/program.log" 2>&1 &
program_pid=$!

visible_windows() {
    xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | sort || true
}
# The window that appears after a command, by comparing the visible windows.
new_window() {
    local before=$1
    for _ in $(seq 150); do
        local fresh
        fresh=$(comm -13 <(echo "$before") <(visible_windows) | head -n 1)
        if [ -n "$fresh" ]; then
            echo "$fresh"
            return
        fi
        sleep 0.1
    done
    echo "no new window appeared" >&2
    exit 1
}
shoot() {
    import -window "$1" "$scratch/shot.png"
    # Small files: a palette of 256 colours is plenty for the docs.
    convert "$scratch/shot.png" -colors 256 -strip "PNG8:$out/$2.png"
    echo "$out/$2.png"
}

# The main window: the largest of the program's windows that does not cover
# the whole screen (the backdrop does).
main_window() {
    for window in $(visible_windows); do
        eval "$(xdotool getwindowgeometry --shell "$window")"
        if [ "$WIDTH" -lt 1024 ]; then echo "$((WIDTH * HEIGHT)) $window"; fi
    done | sort -n | tail -n 1 | cut -d' ' -f2
}
wait_for_main_window() {
    main=""
    for _ in $(seq 100); do
        main=$(main_window)
        [ -n "$main" ] && break
        sleep 0.1
    done
    [ -n "$main" ] || { echo "the main window did not appear" >&2; exit 1; }
}
wait_for_main_window
sleep 1
shoot "$main" main-window

# The toolbar: the program's window at the top left corner, 60 twips in.
toolbar_window() {
    for window in $(visible_windows); do
        eval "$(xdotool getwindowgeometry --shell "$window")"
        if [ "$X" -eq 4 ] && [ "$Y" -eq 4 ]; then echo "$window"; fi
    done | head -n 1
}

# Slide Show: the first of the four buttons. Space brings the next slide
# with its transition; a click on the picture calls the toolbar back, and the
# picture is taken part of the way through the transition.
xdotool mousemove --window "$main" 110 70 click 1
sleep 3
xdotool mousemove 512 384 key space click 1
sleep 0.3
shoot root slide-transition
toolbar=$(toolbar_window)
[ -n "$toolbar" ] || { echo "the toolbar did not appear" >&2; exit 1; }

# The toolbar's clock and breath sounds buttons, at their places on it.
sleep 2
before=$(visible_windows)
xdotool mousemove --window "$toolbar" 290 13 click 1
clock=$(new_window "$before")
sleep 1.5
shoot "$clock" clock

before=$(visible_windows)
xdotool mousemove --window "$toolbar" 206 13 click 1
board=$(new_window "$before")
sleep 1
shoot "$board" breath-sounds

# The show editor on the sample show, in a program of its own: Edit Show,
# the bottom left of the four buttons, then a click on the third thumbnail
# puts its slide in the preview.
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
"$program" "$show" >>"$scratch/program.log" 2>&1 &
program_pid=$!
wait_for_main_window
sleep 1
# The editor hides the main window: it is then the largest window left.
xdotool mousemove --window "$main" 110 214 click 1
sleep 2
editor=$(main_window)
xdotool mousemove --window "$editor" 310 398 click 1
sleep 1.5
shoot "$editor" editor

# The sample automatic show in a program of its own: its first full picture,
# then the first movie and picture pair going round the quarters.
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
"$program" "$autoshow" >>"$scratch/program.log" 2>&1 &
program_pid=$!
sleep 12
shoot root automatic-show
