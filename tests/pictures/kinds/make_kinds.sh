#!/bin/sh
# Writes one small picture of each kind a lecturer's folder holds into the
# folder named as the first argument, with ImageMagick's convert (named by
# the second argument). Each picture is 64 x 48 pixels (or twice the
# quarter's size given as the third argument) in four quarters of one of
# four sets of colours (the table test knows which):
#   colour  red, green / blue, white
#   two     dark blue, yellow / yellow, dark blue (a two-colour palette)
#   grey    black, dark grey / light grey, white
#   mono    black, white / white, black
set -eu
out=$1
convert=${2:-convert}
quarter=${3:-32x24}
mkdir -p "$out"
cd "$out"

quarters() {
    "$convert" -size "$quarter" "xc:$1" "xc:$2" +append \
        \( -size "$quarter" "xc:$3" "xc:$4" +append \) -append "$5"
}
quarters red lime blue white colour.png
quarters '#1e3c78' '#f0c828' '#f0c828' '#1e3c78' two.png
quarters black '#555555' '#aaaaaa' white grey.png
quarters black white white black mono.png

# Without the background chunk, whose colour would take a palette entry.
png() {
    "$convert" "$1" -define png:exclude-chunk=bKGD -define png:color-type="$2" -define png:bit-depth="$3" "png:$4"
}
png two.png 3 1 png-palette1.png
png colour.png 3 2 png-palette2.png
png colour.png 3 4 png-palette4.png
png colour.png 3 8 png-palette8.png
png mono.png 0 1 png-grey1.png
png grey.png 0 2 png-grey2.png
png grey.png 0 4 png-grey4.png
png grey.png 0 8 png-grey8.png
png grey.png 0 16 png-grey16.png
png colour.png 2 8 png-rgb8.png
png colour.png 2 16 png-rgb16.png
"$convert" colour.png -alpha set -define png:color-type=6 -define png:bit-depth=8 png:png-rgba8.png
"$convert" colour.png -alpha set -define png:color-type=6 -define png:bit-depth=16 png:png-rgba16.png

"$convert" colour.png -quality 95 jpeg-baseline.jpg
"$convert" colour.png -quality 95 -interlace Plane jpeg-progressive.jpg
"$convert" grey.png -quality 95 -colorspace Gray jpeg-grey.jpg
"$convert" colour.png -quality 95 -colorspace CMYK jpeg-cmyk.jpg
# Stored turned a quarter anticlockwise, tagged (Exif orientation 6) to be
# turned a quarter clockwise for viewing: upright it is the colour set.
"$convert" colour.png -rotate -90 -quality 95 rotated.jpg
{
    head -c 2 rotated.jpg
    printf '\377\341\000\042Exif\000\000MM\000\052\000\000\000\010\000\001\001\022\000\003\000\000\000\001\000\006\000\000\000\000\000\000'
    tail -c +3 rotated.jpg
} > jpeg-exif.jpg

"$convert" two.png -colors 2 bmp3:bmp-1.bmp
"$convert" colour.png -type Palette bmp3:bmp-4.bmp
"$convert" colour.png -type Palette -compress RLE bmp3:bmp-rle8.bmp
"$convert" colour.png -type TrueColor -define bmp:subtype=RGB565 bmp:bmp-16.bmp
"$convert" colour.png -type TrueColor bmp3:bmp-24.bmp
"$convert" colour.png -alpha set -type TrueColorAlpha bmp:bmp-32.bmp
# The old OS/2 header, as the paint programs of its day wrote it.
"$convert" colour.png -type TrueColor bmp2:bmp-os2.bmp

"$convert" colour.png gif-colour.gif
"$convert" two.png gif-two.gif
# Moving pictures and several pages show their first.
"$convert" -delay 50 colour.png grey.png -loop 0 gif-animated.gif

for compression in None LZW Zip RLE JPEG; do
    "$convert" colour.png -type TrueColor -compress "$compression" "tiff-$compression.tif"
done
# Colours in separate planes, and CMYK, as scanners and print work store
# them; the turned ones stored a quarter anticlockwise or upside down and
# tagged to be shown upright.
"$convert" colour.png -type TrueColor -interlace Plane -compress None tiff-planar.tif
"$convert" colour.png -type TrueColor -interlace Plane -compress LZW -depth 16 tiff-planar16.tif
"$convert" colour.png -alpha set -type TrueColorAlpha -interlace Plane -depth 16 tiff-planar16alpha.tif
"$convert" colour.png -type TrueColor -interlace Plane -depth 16 -rotate -90 -orient RightTop tiff-planarturned.tif
"$convert" colour.png -colorspace CMYK -compress None tiff-cmyk.tif
"$convert" colour.png -colorspace CMYK -compress LZW tiff-cmyklzw.tif
"$convert" colour.png -colorspace CMYK -depth 16 tiff-cmyk16.tif
"$convert" colour.png -colorspace CMYK -depth 16 -rotate 180 -orient BottomRight tiff-cmykturned.tif
"$convert" colour.png -type TrueColor -depth 16 tiff-rgb16.tif
"$convert" grey.png -colorspace Gray tiff-grey.tif
"$convert" two.png -type Palette tiff-palette.tif
"$convert" mono.png -monochrome -compress Group4 tiff-fax.tif
"$convert" colour.png grey.png -compress LZW tiff-pages.tif

"$convert" colour.png -type TrueColor pcx-colour.pcx
"$convert" colour.png -type Palette pcx-palette.pcx

# Rows stored top first must be marked so in the header.
"$convert" colour.png -type TrueColor -orient TopLeft -compress None tga-colour.tga
"$convert" colour.png -type TrueColor -orient TopLeft -compress RLE tga-rle.tga
"$convert" colour.png -type Palette -orient TopLeft tga-palette.tga
"$convert" grey.png -colorspace Gray -orient TopLeft tga-grey.tga

# A file no reader knows, and one with nothing in it.
printf 'Not a picture at all, only words.\n' > unreadable.png
: > empty.png

rm -f colour.png two.png grey.png mono.png rotated.jpg
