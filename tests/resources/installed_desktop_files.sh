#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what the desktop reads
# there: the launcher, the catalogue entry, the icons, and the show file type
# as the desktop's own type lookup sees it.
#   installed_desktop_files.sh <build folder>
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/usr"
cmake --install "$build" --prefix "$prefix" >/dev/null
share="$prefix/share"

desktop-file-validate "$share/applications/Voskhorn.desktop"
appstreamcli validate --no-net "$share"/metainfo/*.metainfo.xml

for size in 16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256 scalable; do
    for icon in apps/voskhorn mimetypes/application-x-voskhorn-show; do
        ls "$share/icons/hicolor/$size/$icon".* >/dev/null
    done
done
for page in Voskhorn Picpaste hello; do
    gzip -t "$share/man/man1/$page.1.gz"
done

# The type database built from the installed rule alone; a desktop that
# uses it (GNOME's lookup, through GIO) names the type.
update-mime-database "$share/mime"
mkdir -p "$scratch/show"
printf 'title.jpg\r\noutline.png\r\n' >"$scratch/show/show.shw"
printf 'AutoShow\r\n' >"$scratch/show/LUNG.SHW"
printf 'title.jpg\r\n' >"$scratch/show/notes.txt"
query() {
    XDG_CURRENT_DESKTOP=GNOME XDG_DATA_HOME="$share" XDG_DATA_DIRS="$share:/usr/share" \
        xdg-mime query filetype "$1"
}
expect() {
    local got
    got=$(query "$scratch/show/$1")
    if [ "$got" != "$2" ]; then
        echo "$1: expected $2, got $got" >&2
        exit 1
    fi
}
expect show.shw application/x-voskhorn-show
expect LUNG.SHW application/x-voskhorn-show
expect notes.txt text/plain
echo "desktop files valid"
