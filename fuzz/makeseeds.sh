#!/usr/bin/env bash
# Makes the small seed corpus of every fuzz harness: a few lists, text
# slides and home files in the forms the program writes and meets, and a
# tiny picture of every kind a show holds. The files are kept in the
# repository; run this again only to remake them.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

seed() { mkdir -p "$here/$1/corpus"; printf "$3" >"$here/$1/corpus/$2"; }

seed showlist plain 'title.jpg\r\nintro.txt\r\nmovie.avi\r\n'
seed showlist autoshow 'AutoShow\r\npictures.lst\r\nsongs.lst\r\n'
seed showlist marker-only 'AutoShow'
seed showlist line-feeds 'a.jpg\nb.jpg\n\rc.jpg\r\r\n'
seed showlist blank-lines '\r\n\r\nlast.bmp'
seed showlist utf8-bom '\xef\xbb\xbfzo\xc3\xab.jpg\r\n'

seed textslidefile slide 'Background picture: none\r\nText:  Welcome to the lecture\r\nLine3: a\r\nLine4: b\r\nLine5: c\r\nLine6: d\r\nLine7: e\r\nLine8: f\r\nLine9: g\r\nLine10:h\r\nLine11:i\r\n'
seed textslidefile with-picture 'Background picture: back.jpg\r\nText:  Caption\r\n'
seed textslidefile short 'none\r\nx'

seed homefile crlf '/home/lecturer/shows/\r\n'
seed homefile lf '/srv/lectures\n/other\n'
seed homefile empty-line '\r\n/after/\r\n'
seed homefile no-end 'C:\\SHOWS\\'

seed listqueue pictures 'a.jpg\r\nb.png\r\nsub/c.gif\r\n'
seed listqueue songs 'song1.wav\r\n\r\nsong2.mp3'

seed httprequest page 'GET / HTTP/1.1\r\nHost: 192.168.1.20:40123\r\nCookie: session=00112233445566778899aabbccddeeff\r\n\r\n'
seed httprequest pairing 'GET /pair?code=00112233445566778899aabbccddeeff HTTP/1.1\r\nHost: 10.0.0.2:4000\r\n\r\n'
seed httprequest socket 'GET /socket HTTP/1.1\r\nHost: 127.0.0.1:5000\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n'
seed httprequest body 'GET /state HTTP/1.1\r\nHost: a\r\nContent-Length: 4\r\n\r\nabcd'
seed httprequest half 'GET /picture/3 HTTP/1.1\r\nHost: a'

mkdir -p "$here/picture/corpus"
for kind in bmp png jpg gif tif pcx tga; do
    convert -size 3x2 gradient:red-blue -strip "$here/picture/corpus/tiny.$kind"
done
convert -size 3x2 gradient:red-blue -strip -compress RLE "$here/picture/corpus/tiny-rle.tga"
# The TIFF layouts the loader reads itself: separate planes, and CMYK, at
# 16 bits a sample.
convert -size 3x2 gradient:red-blue -strip -type TrueColor -interlace Plane -depth 16 \
    "$here/picture/corpus/tiny-planar.tif"
convert -size 3x2 gradient:red-blue -strip -colorspace CMYK -depth 16 "$here/picture/corpus/tiny-cmyk.tif"
