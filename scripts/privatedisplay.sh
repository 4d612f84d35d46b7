# Sourced by the scripts that need an X server of their own:
#   start_private_display <width>x<height> <log file>
# starts Xvfb on the first free display number, exports DISPLAY, waits until
# the server answers, and leaves its process id in xvfb_pid.
start_private_display() {
    local display=99
    while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
        display=$((display + 1))
    done
    Xvfb ":$display" -screen 0 "$1x24" -nolisten tcp >"$2" 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$display"
    for _ in $(seq 50); do
        xdpyinfo >/dev/null 2>&1 && break
        sleep 0.1
    done
}
