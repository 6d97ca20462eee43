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
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_icons import Canvas  # noqa: E402  (the pictograms' pixel canvas and PNG writer)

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
