#!/usr/bin/env python3
"""Writes the small picture fixtures of the picture loader tests.

Every picture is 32 x 24 pixels in four quarters: red top left, green top
right, blue bottom left, white bottom right. ImageMagick's convert writes the
kinds it knows; Targa, Windows metafile and WordPerfect graphics are written
here byte by byte, as convert cannot write the last two and the Targa
variants must be exact: stored top row first or bottom row first, with the
origin bit of the image descriptor saying which. Run it from this folder; it
rewrites pictures/.
"""
import struct
import subprocess
from pathlib import Path

OUT = Path(__file__).resolve().parent / "pictures"
WIDTH, HEIGHT = 32, 24
QUARTERS = [(255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 255)]


def colour(x, y):
    return QUARTERS[(2 if y >= HEIGHT // 2 else 0) + (1 if x >= WIDTH // 2 else 0)]


def convert(*arguments):
    subprocess.run(["convert", *arguments], check=True)


def with_imagemagick():
    source = str(OUT / "source.png")
    convert("-size", "16x12", "xc:red", "xc:lime", "+append",
            "(", "-size", "16x12", "xc:blue", "xc:white", "+append", ")", "-append", source)
    convert(source, str(OUT / "plain.png"))
    convert(source, "-quality", "95", str(OUT / "photo.jpg"))
    convert(source, "-quality", "95", "jpeg:" + str(OUT / "photo.jif"))
    convert(source, "bmp3:" + str(OUT / "plain.bmp"))
    convert(source, "-type", "Palette", "-compress", "RLE", "bmp3:" + str(OUT / "packed.rle"))
    convert(source, str(OUT / "plain.gif"))
    convert(source, "-compress", "LZW", str(OUT / "plain.tif"))
    convert(source, str(OUT / "plain.pcx"))
    (OUT / "source.png").unlink()


def targa(run_length, footer, top_first=True):
    # Bit 5 of the image descriptor set: the first row stored is the top one.
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 10 if run_length else 2, 0, 0, 0, 0, 0,
                         WIDTH, HEIGHT, 24, 0x20 if top_first else 0x00)
    body = bytearray()
    for y in (range(HEIGHT) if top_first else reversed(range(HEIGHT))):
        row = [colour(x, y) for x in range(WIDTH)]
        if run_length:
            # One run packet per half row.
            for half in (row[:16], row[16:]):
                r, g, b = half[0]
                body += bytes([0x80 | (len(half) - 1), b, g, r])
        else:
            for r, g, b in row:
                body += bytes([b, g, r])
    tail = struct.pack("<II", 0, 0) + b"TRUEVISION-XFILE.\0" if footer else b""
    return header + body + tail


def metafile():
    records = bytearray()

    def record(function, *words):
        nonlocal records
        records += struct.pack("<IH", 3 + len(words), function) + struct.pack("<%dH" % len(words), *words)

    def brush(r, g, b):
        record(0x02FC, 0, r | (g << 8), b, 0)  # CreateBrushIndirect: solid, COLORREF, hatch

    record(0x020B, 0, 0)                  # SetWindowOrg
    record(0x020C, HEIGHT, WIDTH)         # SetWindowExt
    record(0x02FA, 5, 0, 0, 0, 0)         # CreatePenIndirect: no outline -> object 0
    record(0x012D, 0)                     # SelectObject
    for r, g, b in QUARTERS:              # objects 1..4
        brush(r, g, b)
    for index, (left, top) in enumerate([(0, 0), (16, 0), (0, 12), (16, 12)]):
        record(0x012D, index + 1)
        record(0x041B, top + 12, left + 16, top, left)  # Rectangle: bottom, right, top, left
    record(0x0000)                        # end of file
    size_words = (18 + len(records)) // 2
    standard = struct.pack("<HHHIHIH", 1, 9, 0x0300, size_words, 5, 7, 0)
    placeable = struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, 0, 0, WIDTH, HEIGHT, 96, 0)
    checksum = 0
    for (word,) in struct.iter_unpack("<H", placeable[:20]):
        checksum ^= word
    return placeable + struct.pack("<H", checksum) + standard + records


def wordperfect_graphic():
    header = b"\xffWPC" + struct.pack("<I", 16) + bytes([1, 0x16, 1, 0]) + struct.pack("<HH", 0, 0)

    def record(kind, body):
        assert len(body) < 0xFF
        return bytes([kind, len(body)]) + body

    palette = struct.pack("<HH", 0, 4) + b"".join(bytes(c) for c in QUARTERS)
    raster = bytearray()
    for y in range(HEIGHT):
        left = 0 if y < HEIGHT // 2 else 2
        raster += bytes([0x80 | 16, left, 0x80 | 16, left + 1])  # two runs of 16 indices
    bitmap = struct.pack("<HHHHH", WIDTH, HEIGHT, 8, 75, 75) + raster
    start = record(0x0F, bytes([1, 0]))
    end = record(0x10, b"")
    # The bitmap is longer than a one-byte length allows.
    bitmap_record = bytes([0x0B, 0xFF]) + struct.pack("<H", len(bitmap)) + bitmap
    return header + start + record(0x0E, palette) + bitmap_record + end


def turned_upright(jpeg):
    """The JPEG with an orientation tag saying: turn 90 degrees clockwise to view."""
    tiff = b"II*\0" + struct.pack("<I", 8) + struct.pack("<H", 1) \
        + struct.pack("<HHIHH", 0x0112, 3, 1, 6, 0) + struct.pack("<I", 0)
    body = b"Exif\0\0" + tiff
    return jpeg[:2] + b"\xff\xe1" + struct.pack(">H", len(body) + 2) + body + jpeg[2:]


def main():
    OUT.mkdir(exist_ok=True)
    with_imagemagick()
    (OUT / "footer.tga").write_bytes(targa(run_length=False, footer=True))
    (OUT / "nofooter.tga").write_bytes(targa(run_length=False, footer=False))
    (OUT / "packed.tga").write_bytes(targa(run_length=True, footer=False))
    (OUT / "packedfooter.tga").write_bytes(targa(run_length=True, footer=True))
    (OUT / "bottomup.tga").write_bytes(targa(run_length=False, footer=False, top_first=False))
    (OUT / "bottomupfooter.tga").write_bytes(targa(run_length=False, footer=True, top_first=False))
    (OUT / "packedbottomup.tga").write_bytes(targa(run_length=True, footer=False, top_first=False))
    (OUT / "packedbottomupfooter.tga").write_bytes(targa(run_length=True, footer=True, top_first=False))
    (OUT / "drawing.wmf").write_bytes(metafile())
    (OUT / "drawing.wpg").write_bytes(wordperfect_graphic())
    (OUT / "upright.jpg").write_bytes(turned_upright((OUT / "photo.jpg").read_bytes()))
    (OUT / "broken.jpg").write_bytes(b"\xff\xd8\xff\xe0 this is not a picture at all")


if __name__ == "__main__":
    main()
