#!/usr/bin/env bash
# Builds the Debian package into a scratch folder, unpacks it, and starts
# the unpacked program and its help page lookup from there.
#   debian_package.sh <source folder> <build folder> <help page probe>
set -euo pipefail
top=$1
build=$2
probe=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$top/scripts/package.sh" --built "$build" "$scratch/out" >/dev/null
package=$(ls "$scratch"/out/voskhorn_*_*.deb)

fail() {
    echo "$*" >&2
    exit 1
}

# Dependencies: the shared libraries found in the programs, and what they
# only load at run time.
depends=$(dpkg-deb -f "$package" Depends)
for needed in libqt6widgets6 libqt6multimedia6 libgraphicsmagick++ libavformat59 libavcodec59 \
    libswscale6 libswresample4 libpulse0 qt6-qpa-plugins fonts-liberation2; do
    case "$depends" in
        *"$needed"*) ;;
        *) fail "Depends lacks $needed: $depends" ;;
    esac
done

root="$scratch/root"
dpkg-deb -x "$package" "$root"
for file in usr/bin/Voskhorn usr/bin/Picpaste usr/bin/hello usr/share/voskhorn/Voskhorn.htm \
    usr/share/voskhorn/Clapping.wav usr/share/voskhorn/fxfire1.bmp usr/share/voskhorn/SampleShow/show.shw \
    usr/share/applications/Voskhorn.desktop usr/share/mime/packages/voskhorn.xml \
    usr/share/man/man1/Voskhorn.1.gz; do
    [ -e "$root/$file" ] || fail "package lacks $file"
done

version=$(QT_QPA_PLATFORM=offscreen "$root/usr/bin/Voskhorn" --version)
[ "$version" = "Voskhorn $(dpkg-deb -f "$package" Version)" ] || fail "unexpected version: $version"

# A program beside the unpacked Voskhorn finds the help page in the
# package's data folder, not in the build tree.
cp "$probe" "$root/usr/bin/"
page=$(QT_QPA_PLATFORM=offscreen "$root/usr/bin/$(basename "$probe")")
[ "$page" = "file://$root/usr/share/voskhorn/Voskhorn.htm" ] || fail "help page address: $page"
[ -f "${page#file://}" ] || fail "no help page at $page"
echo "package $(basename "$package") unpacks and runs"
