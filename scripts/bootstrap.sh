#!/usr/bin/env bash
# Installs every Debian 12 package the build, the program, its generated
# resources and the tests need.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-multimedia-dev qt6-image-formats-plugins qt6-qpa-plugins qt6-pdf-dev
    libgraphicsmagick++1-dev libtiff-dev
    # keeping the screen awake on a bare X server
    libx11-dev
    # the lecture record's chart and its SVG export (Qt Charts' CMake package needs the OpenGL one)
    qt6-charts-dev qt6-svg-dev libqt6opengl6-dev
    # the desktop's default programs (the browser for the help page)
    libglib2.0-dev
    # playing sound and movies: FFmpeg's libraries decode (and deinterlace), Qt's audio sink plays
    libavformat-dev libavcodec-dev libavfilter-dev libavutil-dev libswscale-dev libswresample-dev pulseaudio
    # the phone remote: its server (loaded when turned on) and the pairing QR code
    qt6-websockets-dev libqrencode-dev
    # fonts the windows draw with
    fonts-dejavu-core fonts-dejavu-extra
    # a face with the widths of Arial, which the breath sounds board is laid out for
    fonts-liberation2
    # making the program's own media at build time
    sox espeak-ng ffmpeg imagemagick
    # Wayland desktops: Qt's Wayland platform; tests: a weston compositor of their own
    qt6-wayland weston
    # tests: a real X server, clipboard and window tools, PDF pages
    xvfb xauth x11-utils xclip xdotool poppler-utils matchbox-window-manager
    # tests: screens connected and disconnected on the offscreen platform (Qt's platform interface)
    qt6-base-private-dev
    # tests: a private session bus for the screen saver's interface
    dbus-daemon
    # tests: the phone remote's page in a real browser, driven over its DevTools protocol
    chromium
    # tests: a password-protected PDF
    qpdf
    # the desktop files: icons rendered from SVG, validators, the type database
    librsvg2-bin desktop-file-utils appstream shared-mime-info xdg-utils
    # the Debian package
    dpkg-dev
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
        || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

run_as_root=()
[ "$(id -u)" -eq 0 ] || run_as_root=(sudo)
"${run_as_root[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${run_as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
