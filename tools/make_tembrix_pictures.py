#!/usr/bin/python3
"""Draws the pictures of Tembrix's note display into player/pictures/: the three mode icons
(General MIDI, GS, XG), the frame of the 16 x 16 dot picture, the program's icon, the control
panel's four transport icons (10 x 10), the logo of the About box and the splash window, and the
tiled background "tembrix.bmp". The PNG pictures are built into the player; "tembrix.bmp" is read
from the current directory when the display opens. Nothing but the standard library; run by hand
from the repository's root after a picture changes:

    /usr/bin/python3 tools/make_tembrix_pictures.py
    /usr/bin/python3 tools/make_tembrix_pictures.py --check   # every picture shipped as drawn (a test)
"""

import math
import struct
import sys
import zlib
from pathlib import Path

# A 3 by 5 font for the letters and digits that label the pictograms.
FONT = {
    "A": "010101111101101", "B": "110101110101110", "C": "011100100100011", "D": "110101101101110",
    "E": "111100110100111", "F": "111100110100100", "G": "011100101101011", "H": "101101111101101",
    "I": "111010010010111", "J": "001001001101010", "K": "101101110101101", "L": "100100100100111",
    "M": "101111111101101", "N": "110101101101101", "O": "010101101101010", "P": "110101110100100",
    "Q": "010101101110011", "R": "110101110101101", "S": "011100010001110", "T": "111010010010010",
    "U": "101101101101111", "V": "101101101101010", "W": "101101111111101", "X": "101101010101101",
    "Y": "101101010010010", "Z": "111001010100111", "0": "111101101101111", "1": "010110010010111",
    "2": "110001010100111", "3": "110001010001110", "4": "101101111001001", "5": "111100110001110",
    "6": "011100111101111", "7": "111001010010010", "8": "111101111101111", "9": "111101111001110",
}



class Canvas:
    def __init__(self, size, height=None):
        self.size = size
        self.height = height or size
        self.pixels = [[(0, 0, 0, 0)] * size for _ in range(self.height)]

    def put(self, x, y, colour):
        if 0 <= x < self.size and 0 <= y < self.height:
            self.pixels[y][x] = colour + (255,) if len(colour) == 3 else colour

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.put(x, y, colour)

    def box(self, cx, cy, r):
        """The pixel rows and columns that a circle of radius r about (cx, cy) can touch."""
        lo = lambda v: max(0, int(v - r) - 1)
        hi = lambda v, end: min(end, int(v + r) + 2)
        return range(lo(cy), hi(cy, self.height)), range(lo(cx), hi(cx, self.size))

    def disc(self, cx, cy, r, colour):
        rows, cols = self.box(cx, cy, r)
        for y in rows:
            for x in cols:
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.put(x, y, colour)

    def ring(self, cx, cy, r, width, colour):
        rows, cols = self.box(cx, cy, r)
        for y in rows:
            for x in cols:
                d = ((x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2) ** 0.5
                if r - width <= d <= r:
                    self.put(x, y, colour)

    def text(self, letters, colour):
        scale = max(1, self.size // 12)
        width = len(letters) * 4 * scale - scale
        x0 = (self.size - width) // 2
        y0 = (self.size - 5 * scale) // 2
        for i, letter in enumerate(letters):
            bits = FONT.get(letter)
            if bits is None:
                continue
            for row in range(5):
                for col in range(3):
                    if bits[row * 3 + col] == "1":
                        self.rect(x0 + (i * 4 + col) * scale, y0 + row * scale,
                                  x0 + (i * 4 + col + 1) * scale, y0 + (row + 1) * scale, colour)

    def png(self):
        raw = b"".join(b"\x00" + b"".join(struct.pack("4B", *p) for p in row) for row in self.pixels)
        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
        header = struct.pack(">IIBBBBB", self.size, self.height, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
                + chunk(b"IEND", b""))



ROOT = Path(__file__).resolve().parent.parent
FOLDER = ROOT / "player" / "pictures"


def rounded_badge(c, colour, rim):
    """A badge filling the square with rounded corners and a lighter rim."""
    size = c.size
    r = size * 0.22
    for y in range(size):
        for x in range(size):
            dx = max(r - (x + 0.5), 0, (x + 0.5) - (size - r))
            dy = max(r - (y + 0.5), 0, (y + 0.5) - (size - r))
            d = math.hypot(dx, dy)
            if d <= r:
                c.put(x, y, rim if d > r - 1.5 or x in (0, size - 1) or y in (0, size - 1) else colour)


def mode_icon(letters, colour, rim):
    c = Canvas(32)
    rounded_badge(c, colour, rim)
    c.text(letters, (255, 255, 255))
    return c.png()


def dot_frame():
    """The dot picture before a file sends one: unlit dots on black (black shows the background)."""
    c = Canvas(32)
    c.rect(0, 0, 32, 32, (0, 0, 0))
    for row in range(16):
        for column in range(16):
            c.put(2 * column, 2 * row, (70, 64, 16))
    for i in range(32):
        for x, y in ((i, 0), (i, 31), (0, i), (31, i)):
            c.put(x, y, (120, 110, 60))
    return c.png()


def program_icon():
    """A keyboard of one octave under a note."""
    c = Canvas(48)
    rounded_badge(c, (30, 34, 64), (90, 100, 170))
    for key in range(7):
        c.rect(6 + key * 5, 26, 6 + key * 5 + 4, 42, (235, 235, 235))
    for key in (0, 1, 3, 4, 5):
        c.rect(9 + key * 5, 26, 9 + key * 5 + 3, 35, (20, 20, 20))
    c.disc(19, 19, 4.5, (255, 200, 40))
    c.rect(22, 5, 24, 19, (255, 200, 40))
    c.rect(22, 5, 30, 8, (255, 200, 40))
    return c.png()


def transport_icon(kind):
    """A 10 x 10 transport symbol in dark grey on transparent: play, fast forward, pause, stop."""
    c = Canvas(10)
    ink = (40, 40, 48)
    if kind == "play":
        for x in range(2, 9):
            half = (x - 2) * 4 // 6
            c.rect(x, 5 - (4 - half), x + 1, 5 + (4 - half), ink)
    elif kind == "ff":
        for start in (0, 5):
            for x in range(start, start + 5):
                half = 4 - (x - start)
                c.rect(x, 5 - half, x + 1, 5 + half, ink)
    elif kind == "pause":
        c.rect(2, 1, 4, 9, ink)
        c.rect(6, 1, 8, 9, ink)
    else:
        c.rect(1, 1, 9, 9, ink)
    return c.png()


def logo():
    """The logo: the program's keyboard and note on a dark badge, with a ring of sound around it."""
    c = Canvas(40)
    rounded_badge(c, (12, 14, 40), (60, 70, 140))
    c.ring(20, 20, 17, 1.5, (90, 160, 255))
    for key in range(5):
        c.rect(8 + key * 5, 22, 8 + key * 5 + 4, 33, (235, 235, 235))
    for key in (0, 1, 3):
        c.rect(11 + key * 5, 22, 11 + key * 5 + 3, 28, (20, 20, 20))
    c.disc(17, 15, 3.5, (255, 200, 40))
    c.rect(19, 5, 21, 15, (255, 200, 40))
    c.rect(19, 5, 26, 7, (255, 200, 40))
    return c.png()


def tile(width=100, height=64):
    """The background tile: a dark blue ground with faint lines, a 24-bit BMP of rows from the bottom."""
    rows = []
    for y in range(height):
        row = bytearray()
        for x in range(width):
            shade = 18 + (6 * (y % 16)) // 16
            r, g, b = shade // 2, shade // 2 + 2, shade + 10
            if y % 16 == 0:
                r, g, b = r + 10, g + 10, b + 18
            if x % 50 == 0 and y % 4 < 2:
                r, g, b = r + 6, g + 6, b + 12
            row += bytes((b, g, r))
        row += b"\x00" * (-len(row) % 4)
        rows.append(bytes(row))
    pixels = b"".join(reversed(rows))
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(pixels), 0, 0, 14 + 40)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + pixels


def pictures():
    return {
        "mode_gm.png": mode_icon("GM", (30, 110, 60), (120, 200, 140)),
        "mode_gs.png": mode_icon("GS", (40, 70, 160), (130, 160, 230)),
        "mode_xg.png": mode_icon("XG", (150, 50, 40), (230, 140, 120)),
        "dot_frame.png": dot_frame(),
        "tembrix_icon.png": program_icon(),
        "transport_play.png": transport_icon("play"),
        "transport_ff.png": transport_icon("ff"),
        "transport_pause.png": transport_icon("pause"),
        "transport_stop.png": transport_icon("stop"),
        "logo.png": logo(),
        "tembrix.bmp": tile(),
    }


def main(check=False):
    drawn = pictures()
    if check:
        stale = [name for name, data in drawn.items()
                 if not (FOLDER / name).exists() or (FOLDER / name).read_bytes() != data]
        for name in stale:
            print(f"player/pictures/{name}: missing or not as drawn (run tools/make_tembrix_pictures.py)")
        return 1 if stale else 0
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name, data in drawn.items():
        (FOLDER / name).write_bytes(data)
    print(len(drawn), "pictures")
    return 0


if __name__ == "__main__":
    sys.exit(main(check="--check" in sys.argv[1:]))
