#!/usr/bin/python3
"""Draws the pictures of the home directory's "xpm" folder (and those of "html" that a menu
names and tools/make_glyphs.py does not draw): small pictograms, written as PNG files with nothing but the standard library. Run by hand
from the repository's root after a menu, toolbar or window names a new picture:

    /usr/bin/python3 tools/make_icons.py
    /usr/bin/python3 tools/make_icons.py --check   # every named picture shipped as drawn (a test)

The names come from the menu and toolbar tables of gui/, from every picture that the windows'
sources of gui/, dialogs/ and views/ name as a text ("poly.png"), and from the list below; a
picture's
size is the number in its name (16, 24, 32 or 48 pixels), else 16, or 24 for the toolbar's."""

import re
import struct
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# Pictures that no table names: the status line's error sign, the replacement of a picture that
# cannot be read, the stock icons of the program, and those of the dialogs' shared widgets.
EXTRA = ["error.png", "minus2.png", "orvel32.png", "calculator.png", "forkhz.png", "ratio.png",
         "select-all.png", "note16.png", "undohist.png", "ok.png", "script.png", "iterate.png",
         "diffprev24.png",
         # The windows of the command history, the list of commands, help, tips and the about
         # box, and the output view's menu.
         "calculator48.png", "chord48.png", "connect.png", "disconnect.png", "font.png",
         "fork48.png", "help-contents24.png", "help48.png", "ins-copy.png", "light24.png",
         "light48.png", "listtext.png", "logosm.png", "mapedit48.png", "master48.png",
         "menulist.png", "note.png", "note16a.png", "propsound48.png", "ratio48.png",
         "rleft16.png", "rright16.png", "terminal.png", "terminal24.png", "text-html24.png",
         "unselect.png",
         # The chromatic clavier's buttons and menu.
         "p-box.png", "preset16.png", "playkey.png", "repeat.png", "layout.png"]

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

PALETTE = [(46, 94, 170), (170, 70, 50), (40, 130, 80), (120, 70, 150), (190, 120, 30),
           (30, 120, 140), (150, 50, 100), (90, 90, 90)]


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


def size_of(name, toolbar):
    digits = re.findall(r"(16|24|32|48)", name)
    if digits:
        return int(digits[-1])
    return 24 if name in toolbar else 16


def initials(name):
    stem = re.sub(r"(16|24|32|48)?\.png$", "", name)
    letters = re.sub(r"[^A-Za-z0-9]", "", stem).upper()
    return letters[:2] if len(letters) >= 2 else (letters or "?")


def draw_treble_clef():
    """The staff's treble clef, 24 by 52 pixels: painted with its top at the top of the staff
    block, whose five lines lie at y = 13.5 .. 37.5; the spiral curls round the G line (31.5)."""
    import math
    c = Canvas(24, 52)
    ink = (0, 0, 0)
    def pen(x, y, r=1.1):
        c.disc(x, y, r, ink)
    # The spiral about the G line, widening outward from its centre.
    for i in range(200):
        t = i / 200 * 2.2 * math.pi
        r = 1.5 + 5.0 * t / (2.2 * math.pi)
        pen(12 + r * math.cos(t + math.pi), 31.5 - r * math.sin(t + math.pi) * 1.15)
    # The stem: up from the spiral's outer end to the loop at the top, then down to the tail.
    for i in range(120):
        t = i / 120
        pen(15.5 - 3.5 * t + 2.5 * math.sin(t * math.pi), 25 - 21 * t)
    for i in range(60):
        t = i / 60 * math.pi
        pen(12 + 3 * math.sin(t), 4 + 5 * (1 - math.cos(t)))
    for i in range(140):
        t = i / 140
        pen(12 + 2.5 * math.sin(t * math.pi * 0.5) - 4 * t * t, 14 + 34 * t)
    # The tail's ball.
    c.disc(8.5, 46.5, 2.6, ink)
    return c.png()


def draw(name, size):
    if name == "keyg.png":
        return draw_treble_clef()
    if name in CHORD_LIST_ICONS:
        return draw_chord_list_icon(name, size)
    c = Canvas(size)
    white = (255, 255, 255)
    if name == "error.png":
        c.disc(size / 2, size / 2, size / 2 - 0.5, (200, 30, 30))
        c.rect(size // 2 - 1, 3, size // 2 + 1, size - 6, white)
        c.rect(size // 2 - 1, size - 5, size // 2 + 1, size - 3, white)
    elif name == "minus2.png":
        c.rect(2, size // 2 - 1, size - 2, size // 2 + 2, (90, 90, 90))
    elif name == "ok.png":
        green = (40, 150, 60)
        for i in range(size // 3):
            c.rect(2 + i, size // 2 + i - 1, 4 + i, size // 2 + i + 1, green)
        for i in range(size // 2):
            c.rect(size // 3 + i, size // 2 + size // 3 - 2 - i, size // 3 + i + 2, size // 2 + size // 3 - i, green)
    elif name == "orvel32.png":
        c.ring(size / 2, size / 2, size / 2 - 1, 2.5, (46, 94, 170))
        import math
        for k in range(12):
            a = 2 * math.pi * k / 12
            c.disc(size / 2 + math.sin(a) * (size / 2 - 6), size / 2 - math.cos(a) * (size / 2 - 6),
                   2.2 if k % 7 == 0 else 1.4, (170, 70, 50) if k == 0 else (40, 40, 40))
    elif name == "circle24.png":
        # The tone circle: twelve ticks on a ring, 1/1 at the top in red.
        import math
        c.ring(size / 2, size / 2, size / 2 - 1.5, 1.6, (59, 192, 59))
        for k in range(12):
            a = 2 * math.pi * k / 12
            c.disc(size / 2 + math.sin(a) * (size / 2 - 2.3), size / 2 - math.cos(a) * (size / 2 - 2.3),
                   1.8 if k == 0 else 1.1, (200, 30, 30) if k == 0 else (30, 30, 30))
    elif name == "radar.png":
        # The temperament radar: spokes from the centre and a red polygon of deviations.
        import math
        centre = size / 2
        c.ring(centre, centre, size / 2 - 0.5, 1.2, (59, 192, 59))
        corners = []
        for k in range(6):
            a = 2 * math.pi * k / 6
            for step in range(int(size / 2) - 1):
                c.put(int(centre + math.sin(a) * step), int(centre - math.cos(a) * step), (150, 150, 150))
            rho = (size / 2 - 2) * (0.45 + 0.4 * ((k * 3) % 5) / 4)
            corners.append((centre + math.sin(a) * rho, centre - math.cos(a) * rho))
        for (x0, y0), (x1, y1) in zip(corners, corners[1:] + corners[:1]):
            for i in range(17):
                t = i / 16
                c.put(int(x0 + (x1 - x0) * t), int(y0 + (y1 - y0) * t), (220, 20, 20))
    elif name.startswith("note"):
        black = (30, 30, 30)
        c.disc(size * 0.38, size * 0.72, size * 0.2, black)
        c.rect(int(size * 0.54), 2, int(size * 0.54) + max(1, size // 12), int(size * 0.72), black)
        c.rect(int(size * 0.54), 2, int(size * 0.8), 2 + max(2, size // 8), black)
    elif name in ("qround.png", "qfloor.png", "qceil.png", "qcons.png"):
        # The quantization methods: a grey rising line and the steps that replace it, rounded,
        # below it, above it; the consistent one with a dot for the primes done first.
        step = size // 4
        for x in range(2, size - 2):
            c.put(x, size - 1 - x, (150, 150, 150))
            v = x - 2
            q = {"qfloor.png": (v // step) * step, "qceil.png": -(-v // step) * step}.get(name, ((v + step // 2) // step) * step)
            c.rect(x, size - 3 - q, x + 1, size - 1 - q, (46, 94, 170))
        if name == "qcons.png":
            c.disc(size - 4, size - 4, 2.2, (170, 70, 50))
    else:
        colour = PALETTE[zlib.crc32(name.encode()) % len(PALETTE)]
        c.rect(1, 1, size - 1, size - 1, colour)
        c.rect(0, 2, 1, size - 2, colour)
        c.rect(size - 1, 2, size, size - 2, colour)
        c.rect(2, 0, size - 2, 1, colour)
        c.rect(2, size - 1, size - 2, size, colour)
        c.text(initials(name), white)
    return c.png()


# The List of Chords window's pictures: the tetrachord player's pyramid, the merge's two joined
# sets, the locations' pin, the decimals' point, the anchored first ratio, the velocities'
# loudspeaker, the inverse's division sign and the velocities' template.
CHORD_LIST_ICONS = ("pyramid24.png", "union24.png", "loc24.png", "decimal.png", "anchor.png", "vol16.png",
                    "div24.png", "template24.png")


def line(c, x0, y0, x1, y1, r, colour):
    steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
    for i in range(steps + 1):
        t = i / steps
        c.disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, colour)


def draw_chord_list_icon(name, size):
    import math
    c = Canvas(size)
    s = size
    ink = (40, 40, 40)
    blue = (46, 94, 170)
    red = (190, 50, 40)
    if name == "pyramid24.png":
        line(c, s * 0.5, 2, 2, s - 3, 0.9, (150, 110, 40))
        line(c, s * 0.5, 2, s - 2, s - 3, 0.9, (150, 110, 40))
        line(c, 2, s - 3, s - 2, s - 3, 0.9, (150, 110, 40))
        line(c, s * 0.5, 2, s * 0.6, s - 3, 0.7, (110, 80, 30))
    elif name == "union24.png":
        c.disc(s * 0.38, s * 0.5, s * 0.3, (120, 160, 220))
        c.disc(s * 0.62, s * 0.5, s * 0.3, (120, 160, 220))
        c.ring(s * 0.38, s * 0.5, s * 0.3, 1.2, blue)
        c.ring(s * 0.62, s * 0.5, s * 0.3, 1.2, blue)
    elif name == "loc24.png":
        c.disc(s * 0.5, s * 0.38, s * 0.3, red)
        for y in range(int(s * 0.55), s - 2):
            half = (s - 2 - y) * 0.35
            c.rect(int(s * 0.5 - half), y, int(s * 0.5 + half) + 1, y + 1, red)
        c.disc(s * 0.5, s * 0.38, s * 0.12, (255, 255, 255))
    elif name == "decimal.png":
        c.rect(2, 3, 4, s - 3, ink)
        c.disc(s * 0.45, s - 4, 1.4, red)
        c.ring(s * 0.75, s * 0.5, s * 0.22, 1.3, ink)
    elif name == "anchor.png":
        c.ring(s * 0.5, 3, 2, 1.0, ink)
        c.rect(s // 2 - 1, 4, s // 2 + 1, s - 2, ink)
        c.rect(3, 6, s - 3, 7, ink)
        for i in range(40):
            a = math.pi * i / 39
            c.disc(s * 0.5 + math.cos(a) * (s * 0.4), s * 0.55 + math.sin(a) * (s * 0.3), 0.8, ink)
    elif name == "vol16.png":
        c.rect(2, int(s * 0.38), int(s * 0.35), int(s * 0.62), ink)
        for x in range(int(s * 0.35), int(s * 0.65)):
            h = (x - s * 0.35) * 0.9
            c.rect(x, int(s * 0.38 - h), x + 1, int(s * 0.62 + h), ink)
        c.ring(s * 0.6, s * 0.5, s * 0.38, 1.0, blue)
    elif name == "div24.png":
        c.rect(3, s // 2 - 1, s - 3, s // 2 + 1, ink)
        c.disc(s * 0.5, s * 0.25, 2.0, blue)
        c.disc(s * 0.5, s * 0.75, 2.0, blue)
    elif name == "template24.png":
        for k, shade in enumerate(((170, 170, 170), (120, 150, 200), blue)):
            x, y = 2 + 3 * k, 2 + 3 * k
            c.rect(x, y, x + s - 10, y + s - 10, shade)
        c.rect(11, 11, s - 5, 13, (255, 255, 255))
    return c.png()


# The programs' own icons for the desktop's menus, in the hicolor theme's layout under
# freedesktop/icons/: orvel's tone circle (twelve tones, the tonic marked) and Tembrix's note on
# a staff line, as PNG at each size and as SVG.
APP_ICON_SIZES = (48, 128, 256)
BLUE, RED, DARK = (46, 94, 170), (170, 70, 50), (40, 40, 40)


def tone_circle_points(size):
    import math
    for k in range(12):
        a = 2 * math.pi * k / 12
        yield (size / 2 + math.sin(a) * size * 0.36, size / 2 - math.cos(a) * size * 0.36,
               size * (0.075 if k % 7 == 0 else 0.05), RED if k == 0 else DARK)


def draw_app_icon(program, size):
    c = Canvas(size)
    if program == "orvel":
        c.disc(size / 2, size / 2, size / 2 - 0.5, (250, 250, 245))
        c.ring(size / 2, size / 2, size / 2 - 0.5, size * 0.06, BLUE)
        for x, y, r, colour in tone_circle_points(size):
            c.disc(x, y, r, colour)
    else:
        c.rect(int(size * 0.06), int(size * 0.06), int(size * 0.94), int(size * 0.94), (250, 250, 245))
        for line in range(5):
            y = int(size * (0.3 + 0.1 * line))
            c.rect(int(size * 0.1), y, int(size * 0.9), y + max(1, size // 64), (120, 120, 120))
        c.disc(size * 0.42, size * 0.65, size * 0.12, BLUE)
        c.rect(int(size * 0.52), int(size * 0.15), int(size * 0.56), int(size * 0.65), BLUE)
        c.rect(int(size * 0.52), int(size * 0.15), int(size * 0.74), int(size * 0.22), BLUE)
    return c.png()


def app_icon_svg(program):
    def rgb(colour):
        return "#%02x%02x%02x" % colour
    size = 256
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">']
    if program == "orvel":
        parts.append(f'<circle cx="128" cy="128" r="{128 - 0.5 - size * 0.03:.2f}" fill="#fafaf5" '
                     f'stroke="{rgb(BLUE)}" stroke-width="{size * 0.06:.2f}"/>')
        for x, y, r, colour in tone_circle_points(size):
            parts.append(f'<circle cx="{x:.2f}" cy="{y:.2f}" r="{r:.2f}" fill="{rgb(colour)}"/>')
    else:
        parts.append('<rect x="15" y="15" width="226" height="226" fill="#fafaf5"/>')
        for line in range(5):
            parts.append(f'<rect x="26" y="{int(size * (0.3 + 0.1 * line))}" width="205" height="4" fill="#787878"/>')
        parts.append(f'<circle cx="107.5" cy="166.4" r="30.7" fill="{rgb(BLUE)}"/>')
        parts.append(f'<rect x="133" y="38" width="10" height="128" fill="{rgb(BLUE)}"/>')
        parts.append(f'<rect x="133" y="38" width="56" height="18" fill="{rgb(BLUE)}"/>')
    parts.append("</svg>")
    return ("\n".join(parts) + "\n").encode()


def app_icons():
    icons = ROOT / "freedesktop" / "icons" / "hicolor"
    pictures = {}
    for program in ("orvel", "tembrix"):
        for size in APP_ICON_SIZES:
            pictures[icons / f"{size}x{size}" / "apps" / f"{program}.png"] = draw_app_icon(program, size)
        pictures[icons / "scalable" / "apps" / f"{program}.svg"] = app_icon_svg(program)
    return pictures


def table_names(path, pattern):
    return set(re.findall(pattern, path.read_text()))


def main(check=False):
    menu = ROOT / "gui" / "main_window_menu.def"
    tools = ROOT / "gui" / "main_window_toolbar.def"
    names = set(EXTRA)
    html = set()
    for icon in table_names(menu, r'ORVEL_MENU\(\w+, \w+, "[^"]*", "([^"]+\.png)"'):
        (html if icon.startswith("html/") else names).add(icon)
    toolbar = {i for i in table_names(tools, r'ORVEL_TOOL\(\w+, "([^":]+\.png)"')}
    names |= toolbar
    # The pictures the windows name in their sources: a new window's buttons need no list here.
    for folder in ("gui", "dialogs", "views"):
        for source in sorted((ROOT / folder).rglob("*.cpp")) if (ROOT / folder).is_dir() else []:
            for icon in table_names(source, r'"([A-Za-z0-9_+-]+\.png)"'):
                if not (ROOT / "data" / "html" / icon).exists():
                    names.add(icon)
    pictures = {ROOT / "data" / "xpm" / name: draw(name, size_of(name, toolbar)) for name in sorted(names)}
    for icon in sorted(html):
        folder, name = icon.split("/", 1)
        # The accidental glyphs of "html" are tools/make_glyphs.py's; a menu showing one keeps it.
        if (ROOT / "data" / folder / name).exists():
            continue
        pictures[ROOT / "data" / folder / name] = draw(name, size_of(name, toolbar))
    pictures.update(app_icons())
    if check:
        # Every picture that is named is shipped, as this script draws it.
        stale = [str(path.relative_to(ROOT)) for path, png in pictures.items()
                 if not path.exists() or path.read_bytes() != png]
        for path in stale:
            print(f"{path}: missing or not as drawn (run tools/make_icons.py)")
        return 1 if stale else 0
    for path, png in pictures.items():
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(png)
    print(len(pictures), "pictures")
    return 0


if __name__ == "__main__":
    import sys
    sys.exit(main(check="--check" in sys.argv[1:]))
