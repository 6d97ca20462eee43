#!/usr/bin/python3
"""Draws the pictures of the home directory's "xpm" folder (and those of "html" that a menu
names and tools/make_glyphs.py does not draw): pictograms drawn as vectors with cairo (Debian
package python3-cairo), each at its size and again at twice its size ("name@2x.png", which the
picture loader shows where the screen's scale is 2). Run by hand from the repository's root after
a menu, toolbar or window names a new picture:

    /usr/bin/python3 tools/make_icons.py
    /usr/bin/python3 tools/make_icons.py --check         # every named picture shipped as drawn (a test)
    /usr/bin/python3 tools/make_icons.py --sheet OUT.png # every picture beside its name and label

The names come from the menu and toolbar tables of gui/, from every picture that the windows'
sources of gui/, dialogs/ and views/ name as a text ("poly.png"), and from the list below; a
picture's size is the number in its name (16, 24, 32 or 48 pixels), else 16, or 24 for the
toolbar's.

One visual language: a 16-unit grid scaled to the picture's size, strokes of 1.4 units with round
ends, white paper under dark ink for objects (pages, keyboards, boards), the accents of the
palette below for what the picture is about, and a small badge at the lower right for the action
(add, remove, play, show, edit...). Every name maps to a family and its variant in PICTURES; no
picture carries letters but a note name, a number or a ratio, drawn in the stroke font below.
Where the desktop's icon theme has the meaning, gui/theme_icons.def names its icon; the drawn
picture stays the fallback. A picture drawn in ink alone (a note, a digit) also comes as a symbolic
icon, "NAME-symbolic.symbolic.png", which the program shows so that the toolkit paints it in the
theme's text colour: ink on a dark theme's button would not be seen. The output depends on nothing but these tables."""

import math
import re
import struct
import sys
import zlib
from pathlib import Path

import cairo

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

# The palette: mid tones that read on a light and on a dark theme.
PAPER = (0.98, 0.98, 0.97)
INK = (0.24, 0.22, 0.27)
GREY = (0.47, 0.46, 0.48)
BLUE = (0.11, 0.44, 0.85)
RED = (0.75, 0.11, 0.16)
GREEN = (0.15, 0.64, 0.41)
ORANGE = (0.90, 0.38, 0.0)
PURPLE = (0.51, 0.24, 0.61)
TEAL = (0.13, 0.56, 0.64)
YELLOW = (0.96, 0.76, 0.07)
LIGHT_BLUE = (0.60, 0.76, 0.95)
LW = 1.4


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

    def png(self):
        raw = b"".join(b"\x00" + b"".join(struct.pack("4B", *p) for p in row) for row in self.pixels)
        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
        header = struct.pack(">IIBBBBB", self.size, self.height, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
                + chunk(b"IEND", b""))




# ---- Primitives: every family draws with these, on the 16-unit grid ----

# Strokes of a badge, drawn at less than half the size, are thickened by this factor.
WEIGHT = [1.0]


def stroke(cr, colour=INK, width=LW):
    cr.set_source_rgb(*colour)
    cr.set_line_width(width * WEIGHT[0])
    cr.stroke()


def fill(cr, colour, keep=False):
    cr.set_source_rgb(*colour)
    cr.fill_preserve() if keep else cr.fill()


def poly(cr, points, colour=INK, width=LW, closed=False, paper=None):
    cr.move_to(*points[0])
    for p in points[1:]:
        cr.line_to(*p)
    if closed:
        cr.close_path()
    if paper is not None:
        fill(cr, paper, keep=True)
    stroke(cr, colour, width)


def box(cr, x, y, w, h, colour=INK, paper=PAPER, width=LW, radius=1.0):
    r = min(radius, w / 2, h / 2)
    cr.new_sub_path()
    cr.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    cr.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    cr.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    cr.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    cr.close_path()
    if paper is not None:
        fill(cr, paper, keep=True)
    stroke(cr, colour, width)


def dot(cr, x, y, r=1.2, colour=INK):
    cr.new_sub_path()
    cr.arc(x, y, r, 0, 2 * math.pi)
    fill(cr, colour)


def ring(cr, x, y, r, colour=INK, width=LW, paper=None):
    cr.new_sub_path()
    cr.arc(x, y, r, 0, 2 * math.pi)
    if paper is not None:
        fill(cr, paper, keep=True)
    stroke(cr, colour, width)


def arrow(cr, x0, y0, x1, y1, colour=BLUE, width=LW, head=2.6):
    cr.move_to(x0, y0)
    cr.line_to(x1, y1)
    stroke(cr, colour, width)
    a = math.atan2(y1 - y0, x1 - x0)
    poly(cr, [(x1 - head * math.cos(a - 0.6), y1 - head * math.sin(a - 0.6)), (x1, y1),
              (x1 - head * math.cos(a + 0.6), y1 - head * math.sin(a + 0.6))], colour, width)


def curve(cr, f, x0, x1, colour=BLUE, width=LW, steps=32):
    for i in range(steps + 1):
        x = x0 + (x1 - x0) * i / steps
        (cr.move_to if i == 0 else cr.line_to)(x, f(x))
    stroke(cr, colour, width)


# The stroke font: digits, "/", ".", "%" and the note names, in a 3 by 5 box (segments).
GLYPHS = {
    "0": [[(0, 0), (3, 0), (3, 5), (0, 5), (0, 0)]], "1": [[(0.8, 1), (1.8, 0), (1.8, 5)]],
    "2": [[(0, 0), (3, 0), (3, 2.5), (0, 2.5), (0, 5), (3, 5)]],
    "3": [[(0, 0), (3, 0), (3, 5), (0, 5)], [(0.8, 2.5), (3, 2.5)]],
    "4": [[(0, 0), (0, 3), (3, 3)], [(2.3, 1.2), (2.3, 5)]],
    "5": [[(3, 0), (0, 0), (0, 2.3), (3, 2.3), (3, 5), (0, 5)]],
    "6": [[(3, 0), (0, 0), (0, 5), (3, 5), (3, 2.5), (0, 2.5)]], "7": [[(0, 0), (3, 0), (1, 5)]],
    "8": [[(0, 0), (3, 0), (3, 5), (0, 5), (0, 0)], [(0, 2.5), (3, 2.5)]],
    "9": [[(0, 5), (3, 5), (3, 0), (0, 0), (0, 2.5), (3, 2.5)]],
    "/": [[(0, 5), (3, 0)]], ".": [[(1.5, 4.8), (1.5, 5)]], "%": [[(0, 5), (3, 0)], [(0.3, 0.3), (0.6, 0.6)], [(2.6, 4.6), (2.9, 4.9)]],
    "A": [[(0, 5), (1.5, 0), (3, 5)], [(0.6, 3.2), (2.4, 3.2)]],
    "C": [[(3, 0.3), (0, 0.3), (0, 4.7), (3, 4.7)]],
    "x": [[(0, 1.5), (3, 5)], [(3, 1.5), (0, 5)]],
}


def text(cr, chars, cx, cy, height=6.0, colour=INK, width=LW):
    """The characters in the stroke font, centred on (cx, cy), each HEIGHT units tall."""
    k = height / 5
    advance = 3 * k + 1.4
    x = cx - (advance * len(chars) - 1.4) / 2
    for ch in chars:
        for segment in GLYPHS[ch]:
            poly(cr, [(x + px * k, cy - height / 2 + py * k) for px, py in segment], colour, width)
        x += advance


# ---- Families: a picture's subject, drawn over the whole grid ----

def f_keyboard(cr, v):
    box(cr, 1, 3, 14, 10, radius=0.8)
    for x in (4.5, 8, 11.5):
        cr.move_to(x, 3.5)
        cr.line_to(x, 12.5)
        stroke(cr, INK, 1.0)
    for x in (3.5, 7, 10.5, 13.2) if v != "small" else (3.5, 10.5):
        cr.rectangle(x - 0.9, 3.5, 1.8 if x < 13 else 1.4, 5.5)
        fill(cr, INK)
    if v == "mark":
        dot(cr, 6.25, 11, 1.3, RED)


def f_circle(cr, v):
    n = {"small": 7}.get(v, 12)
    ring(cr, 8, 8, 6, GREEN if v != "plain" else INK, 1.3, paper=PAPER)
    for k in range(n):
        a = 2 * math.pi * k / n
        dot(cr, 8 + 6 * math.sin(a), 8 - 6 * math.cos(a), 1.5 if k == 0 else 1.0, RED if k == 0 else INK)
    if v == "poly":
        poly(cr, [(8 + 6 * math.sin(a), 8 - 6 * math.cos(a)) for a in (0, 2.1, 4.0)], BLUE, 1.1, closed=True)


def f_lattice(cr, v):
    pts = [(3 + 5 * i, 3 + 5 * j) for i in range(3) for j in range(3)]
    if v == "tri":
        pts = [(3 + 5 * i + 2.5 * j, 13 - 4.5 * j) for j in range(3) for i in range(3 - j)]
        for (x0, y0) in pts:
            for (x1, y1) in pts:
                if 0 < math.hypot(x1 - x0, y1 - y0) < 5.5 and (x1, y1) > (x0, y0):
                    poly(cr, [(x0, y0), (x1, y1)], GREY, 1.0)
    else:
        for k in (3, 8, 13):
            poly(cr, [(3, k), (13, k)], GREY, 1.0)
            poly(cr, [(k, 3), (k, 13)], GREY, 1.0)
    for i, (x, y) in enumerate(pts):
        dot(cr, x, y, 1.6, RED if i == 0 else BLUE)


def f_staff(cr, v):
    for y in (3, 5.5, 8, 10.5, 13):
        poly(cr, [(1, y), (15, y)], GREY, 0.9)
    heads = {"chord": [(8, 13), (8, 10.5), (8, 8)], "bass": [(6, 10.5), (11, 8)],
             "two": [(5, 10.5), (11, 5.5)]}.get(v, [(8, 9.25)])
    for x, y in heads:
        cr.save()
        cr.translate(x, y)
        cr.scale(1.5, 1.1)
        cr.arc(0, 0, 1, 0, 2 * math.pi)
        cr.restore()
        fill(cr, INK)
    x, y = heads[-1]
    poly(cr, [(x + 1.4, y), (x + 1.4, y - 7)], INK, 1.1)


def f_note(cr, v):
    cr.save()
    cr.translate(6, 12)
    cr.rotate(-0.4)
    cr.scale(3, 2.2)
    cr.arc(0, 0, 1, 0, 2 * math.pi)
    cr.restore()
    fill(cr, INK if v != "blue" else BLUE)
    poly(cr, [(8.6, 11.2), (8.6, 1.5), (13, 5)], INK if v != "blue" else BLUE, LW)


def f_notes(cr, v):
    """Two beamed notes: a melody, a sequence."""
    for x in (4, 11):
        cr.save()
        cr.translate(x, 12.5 if x == 4 else 10.5)
        cr.scale(2.2, 1.6)
        cr.arc(0, 0, 1, 0, 2 * math.pi)
        cr.restore()
        fill(cr, INK)
    poly(cr, [(6, 12.3), (6, 3), (13, 1.5), (13, 10.3)], INK, LW)


def f_wave(cr, v):
    if v == "two":
        curve(cr, lambda x: 8 - 5 * math.sin((x - 1) / 14 * 2 * math.pi), 1, 15, BLUE)
        curve(cr, lambda x: 8 - 4 * math.sin((x - 1) / 14 * 2 * math.pi * 1.07 + 0.5), 1, 15, RED, 1.0)
    elif v == "beats":
        curve(cr, lambda x: 8 - 5.5 * math.sin((x - 1) / 14 * math.pi) * math.sin((x - 1) * 2.4), 1, 15, BLUE, 1.1, 64)
        curve(cr, lambda x: 8 - 5.5 * math.sin((x - 1) / 14 * math.pi), 1, 15, RED, 0.8)
    else:
        curve(cr, lambda x: 8 - 5 * math.sin((x - 1) / 14 * 4 * math.pi), 1, 15, BLUE)


def f_fork(cr, v):
    poly(cr, [(4.5, 1.5), (4.5, 7.5), (8, 10.5), (11.5, 7.5), (11.5, 1.5)], GREY, 2.0)
    poly(cr, [(8, 10.5), (8, 15)], INK, 2.2)
    for r in (2.5, 4.2):
        if v != "plain":
            cr.arc(8, 5, r, -2.4, -0.74)
            stroke(cr, BLUE, 0.9)


def f_ratio(cr, v):
    top, bottom = v.split("/") if v and "/" in v else ("3", "2")
    text(cr, top, 8, 3.9, 5.2, INK, 1.3)
    poly(cr, [(2.5, 8), (13.5, 8)], RED, 1.3)
    text(cr, bottom, 8, 12.1, 5.2, INK, 1.3)


def f_digits(cr, v):
    # As tall as the grid's width allows the number (14 units at most).
    text(cr, v, 8, 8, min(8.5, (15.4 / len(v) - 1.4) / 0.6), INK, 1.5)


def f_bars(cr, v):
    """Ratio bars: a string and its parts."""
    lengths = {"half": (14, 7), "double": (7, 14), "eq": (14, 14)}.get(v, (14, 9.3))
    box(cr, 1, 3.5, lengths[0], 3.2, INK, LIGHT_BLUE, 1.1, 0.5)
    box(cr, 1, 9.5, lengths[1], 3.2, INK, YELLOW, 1.1, 0.5)


def f_chord(cr, v):
    f_staff(cr, "chord")


def f_doc(cr, v):
    poly(cr, [(3, 1.5), (10, 1.5), (13, 4.5), (13, 14.5), (3, 14.5)], INK, 1.2, closed=True, paper=PAPER)
    poly(cr, [(10, 1.5), (10, 4.5), (13, 4.5)], INK, 1.0)
    if v == "text":
        for y in (7, 9.5, 12):
            poly(cr, [(5, y), (11, y)], GREY, 1.0)
    elif v == "list":
        for y in (6.5, 9, 11.5):
            dot(cr, 5.5, y, 0.8, BLUE)
            poly(cr, [(7.5, y), (11, y)], GREY, 1.0)
    elif v == "pitch":
        for y, w in ((6.5, 6), (9, 4), (11.5, 5)):
            poly(cr, [(5, y), (5 + w, y)], BLUE, 1.1)
    elif v == "cmd":
        poly(cr, [(5, 7), (7, 8.7), (5, 10.4)], GREEN, 1.1)
        poly(cr, [(8, 11.5), (11, 11.5)], GREY, 1.0)
    elif v == "notes":
        f_small_note(cr, 8, 11)
    elif v == "midi":
        for x in (5.5, 7.5, 9.5):
            cr.rectangle(x - 0.6, 7, 1.2, 4)
            fill(cr, INK)
    elif v == "html":
        poly(cr, [(7, 7), (5, 9.3), (7, 11.6)], ORANGE, 1.1)
        poly(cr, [(9, 7), (11, 9.3), (9, 11.6)], ORANGE, 1.1)
    elif v == "grid":
        f_table_lines(cr, 4.5, 6, 7, 7)


def f_small_note(cr, x, y):
    cr.save()
    cr.translate(x - 1.2, y)
    cr.scale(1.6, 1.2)
    cr.arc(0, 0, 1, 0, 2 * math.pi)
    cr.restore()
    fill(cr, BLUE)
    poly(cr, [(x + 0.3, y), (x + 0.3, y - 5), (x + 2.3, y - 3.5)], BLUE, 1.0)


def f_docs(cr, v):
    poly(cr, [(5.5, 1), (13.5, 1), (13.5, 12)], GREY, 1.0)
    f_doc_at(cr, 2, 3.5)


def f_doc_at(cr, x, y):
    poly(cr, [(x, y), (x + 7, y), (x + 9.5, y + 2.5), (x + 9.5, y + 11), (x, y + 11)], INK, 1.2, closed=True, paper=PAPER)
    for k in (4.5, 7, 9):
        poly(cr, [(x + 2, y + k), (x + 7.5, y + k)], GREY, 0.9)


def f_folder(cr, v):
    poly(cr, [(1.5, 3), (6, 3), (7.5, 4.5), (14.5, 4.5), (14.5, 13.5), (1.5, 13.5)], INK, 1.2, closed=True, paper=(0.98, 0.85, 0.45))
    poly(cr, [(1.5, 6.5), (14.5, 6.5)], INK, 1.0)
    if v == "home":
        poly(cr, [(5.5, 12), (5.5, 9.5), (8, 7.8), (10.5, 9.5), (10.5, 12)], INK, 1.0)
    elif v == "music":
        f_small_note(cr, 8.5, 11.5)
    elif v == "set":
        dot(cr, 8, 10, 1.6, GREEN)


def f_table_lines(cr, x, y, w, h):
    cr.rectangle(x, y, w, h)
    stroke(cr, INK, 1.0)
    for k in (1, 2):
        poly(cr, [(x, y + h * k / 3), (x + w, y + h * k / 3)], GREY, 0.8)
        poly(cr, [(x + w * k / 3, y), (x + w * k / 3, y + h)], GREY, 0.8)


def f_table(cr, v):
    box(cr, 1.5, 2, 13, 12, INK, PAPER, 1.2, 0.6)
    cr.rectangle(1.5, 2, 13, 3)
    fill(cr, {"freq": ORANGE, "sheet": GREEN}.get(v, LIGHT_BLUE))
    for y in (5, 8, 11):
        poly(cr, [(1.5, y), (14.5, y)], GREY, 0.8)
    for x in (6, 10.5):
        poly(cr, [(x, 2), (x, 14)], GREY, 0.8)
    if v == "matrix":
        for (x, y) in ((3.8, 6.5), (8.2, 9.5), (12.5, 12.5)):
            dot(cr, x, y, 1.0, RED)
    box(cr, 1.5, 2, 13, 12, INK, None, 1.2, 0.6)


def f_chart(cr, v):
    poly(cr, [(2, 1.5), (2, 14), (14.5, 14)], INK, 1.2)
    if v == "line":
        poly(cr, [(3, 12), (6, 8), (9, 9.5), (13.5, 3)], BLUE, 1.4)
    elif v == "hist":
        for x, h in ((4, 4), (6.5, 9), (9, 11), (11.5, 6)):
            cr.rectangle(x - 1, 13.3 - h, 2.2, h)
            fill(cr, BLUE)
    elif v == "scatter":
        for x, y in ((4.5, 10), (7, 6), (9, 9), (11.5, 4), (13, 7.5)):
            dot(cr, x, y, 1.1, RED)
    elif v == "steps":
        poly(cr, [(3, 12.5), (5.5, 12.5), (5.5, 9.5), (8.5, 9.5), (8.5, 6.5), (10.5, 6.5), (10.5, 3), (14, 3)], BLUE, 1.3)
    elif v == "xy":
        for x, y in ((4.5, 11), (7, 9), (9.5, 6.5), (12, 4)):
            dot(cr, x, y, 1.1, PURPLE)
        poly(cr, [(3.5, 12), (13.5, 3)], GREY, 0.8)
    elif v == "3d":
        poly(cr, [(2, 14), (7, 9.5)], INK, 1.0)
        curve(cr, lambda x: 9 - 3 * math.sin(x), 4, 14, BLUE, 1.2)
        curve(cr, lambda x: 6 - 3 * math.sin(x + 1), 6, 15, RED, 1.2)
    else:
        for x, h in ((4.5, 5), (8, 10), (11.5, 7.5)):
            cr.rectangle(x - 1.3, 13.3 - h, 2.6, h)
            fill(cr, BLUE)


def f_diamond(cr, v):
    pts = [(8 + 3 * (i - j), 2 + 3 * (i + j)) for i in range(3) for j in range(3)]
    poly(cr, [(8, 2), (14, 8), (8, 14), (2, 8)], GREY, 1.0, closed=True)
    for k, (x, y) in enumerate(pts):
        hi = (v == "up" and y < 8) or (v == "down" and y > 8) or (v == "mid" and y == 8)
        dot(cr, x, y, 1.5, RED if hi else (BLUE if v in ("up", "down", "mid") else (RED if k == 0 else BLUE)))


def f_shape(cr, v):
    if v == "triangle":
        poly(cr, [(2, 13.5), (14, 13.5), (2, 2.5)], INK, 1.2, closed=True, paper=LIGHT_BLUE)
    elif v == "pyramid":
        poly(cr, [(8, 1.5), (1.5, 12.5), (9.5, 14.5), (14.5, 10.5)], ORANGE, 1.2, closed=True, paper=(0.99, 0.9, 0.75))
        poly(cr, [(8, 1.5), (9.5, 14.5)], ORANGE, 1.0)
    elif v == "square":
        box(cr, 2.5, 2.5, 11, 11, INK, LIGHT_BLUE, 1.2, 0.3)
    elif v == "rect":
        box(cr, 1.5, 4, 13, 8, INK, LIGHT_BLUE, 1.2, 0.3)
    elif v == "corner":
        poly(cr, [(2, 2), (14, 2), (14, 8), (8, 8), (8, 14), (2, 14)], INK, 1.2, closed=True, paper=LIGHT_BLUE)
    elif v == "tile":
        for x in (2, 8.5):
            for y in (2, 8.5):
                box(cr, x, y, 5.5, 5.5, INK, LIGHT_BLUE if (x + y) % 2 else PAPER, 1.0, 0.3)
    elif v == "cube":
        poly(cr, [(2, 5), (10, 5), (10, 14), (2, 14)], INK, 1.1, closed=True, paper=LIGHT_BLUE)
        poly(cr, [(2, 5), (6, 1.5), (14, 1.5), (10, 5)], INK, 1.1, closed=True, paper=PAPER)
        poly(cr, [(10, 5), (14, 1.5), (14, 10.5), (10, 14)], INK, 1.1, closed=True, paper=(0.4, 0.6, 0.88))
    elif v == "hexagon":
        pts = [(8 + 6 * math.cos(a * math.pi / 3 + math.pi / 6), 8 + 6 * math.sin(a * math.pi / 3 + math.pi / 6)) for a in range(6)]
        poly(cr, pts, GREY, 1.0, closed=True)
        for p in pts:
            dot(cr, *p, 1.5, BLUE)
        dot(cr, 8, 8, 1.5, RED)


def f_gear(cr, v):
    cr.new_path()
    for k in range(16):
        a = 2 * math.pi * k / 16
        r = 6.5 if (k // 2) % 2 == 0 else 5
        cr.line_to(8 + r * math.cos(a), 8 + r * math.sin(a))
    cr.close_path()
    fill(cr, GREY, keep=True)
    stroke(cr, INK, 0.8)
    ring(cr, 8, 8, 2, INK, 1.0, paper=PAPER)


def f_speaker(cr, v):
    poly(cr, [(2, 6), (5, 6), (9, 2.5), (9, 13.5), (5, 10), (2, 10)], INK, 1.1, closed=True, paper=GREY)
    for r in (3, 5.5) if v != "quiet" else (3,):
        cr.arc(9, 8, r, -0.8, 0.8)
        stroke(cr, BLUE, 1.2)


def f_plug(cr, v):
    """The MIDI connector: a round socket with five pins."""
    ring(cr, 8, 8, 6.3, INK, 1.3, paper=PAPER)
    for k in range(5):
        a = math.pi * (1.0 + k / 4)
        dot(cr, 8 + 3.6 * math.cos(a), 8.6 + 3.6 * math.sin(a), 1.0, INK)
    cr.rectangle(6.8, 12.5, 2.4, 1.6)
    fill(cr, INK)
    if v == "wire":
        poly(cr, [(8, 14.3), (8, 16)], INK, 1.6)


def f_eye(cr, v):
    cr.move_to(1, 8)
    cr.curve_to(4.5, 2.5, 11.5, 2.5, 15, 8)
    cr.curve_to(11.5, 13.5, 4.5, 13.5, 1, 8)
    fill(cr, PAPER, keep=True)
    stroke(cr, INK, 1.2)
    ring(cr, 8, 8, 2.8, BLUE, 1.8)
    dot(cr, 8, 8, 1.1, INK)


def f_magnifier(cr, v):
    ring(cr, 6.5, 6.5, 4.5, INK, 1.6, paper=(0.85, 0.92, 1.0))
    poly(cr, [(9.8, 9.8), (14.5, 14.5)], INK, 2.4)


def f_pencil(cr, v):
    poly(cr, [(2, 14), (3, 10.5), (11.5, 2), (14, 4.5), (5.5, 13)], INK, 1.1, closed=True, paper=YELLOW)
    poly(cr, [(2, 14), (3, 10.5), (5.5, 13)], INK, 1.0, closed=True, paper=INK)


def f_bulb(cr, v):
    cr.arc(8, 6.5, 5, math.pi * 0.75, math.pi * 2.25)
    cr.line_to(10, 12)
    cr.line_to(6, 12)
    cr.close_path()
    fill(cr, YELLOW, keep=True)
    stroke(cr, INK, 1.1)
    poly(cr, [(6, 13.8), (10, 13.8)], INK, 1.2)
    poly(cr, [(6.5, 7), (8, 9), (9.5, 7)], ORANGE, 0.9)


def f_zip(cr, v):
    box(cr, 2.5, 1.5, 11, 13, INK, (0.85, 0.7, 0.5), 1.2, 1.0)
    for y in range(3, 10, 2):
        poly(cr, [(7, y), (8, y)], INK, 1.0)
        poly(cr, [(8, y + 1), (9, y + 1)], INK, 1.0)
    box(cr, 6.5, 10, 3, 3, INK, GREY, 0.9, 0.4)


def f_terminal(cr, v):
    box(cr, 1, 2, 14, 12, INK, (0.18, 0.18, 0.2), 1.1, 1.0)
    poly(cr, [(3.5, 6), (6, 8), (3.5, 10)], (0.95, 0.95, 0.95), 1.2)
    poly(cr, [(7, 11), (11, 11)], (0.95, 0.95, 0.95), 1.2)


def f_filter(cr, v):
    poly(cr, [(1.5, 2.5), (14.5, 2.5), (9.5, 8.5), (9.5, 14), (6.5, 12.5), (6.5, 8.5)], INK, 1.1, closed=True, paper=LIGHT_BLUE)


def f_target(cr, v):
    for r, c in ((6.5, RED), (4.3, PAPER), (2.2, RED)):
        cr.arc(8, 8, r, 0, 2 * math.pi)
        fill(cr, c)
    ring(cr, 8, 8, 6.5, INK, 0.8)


def f_link(cr, v):
    for dx in (-2.6, 2.6):
        cr.save()
        cr.translate(8 + dx, 8 - dx)
        cr.rotate(-math.pi / 4)
        box(cr, -4, -2, 8, 4, GREY, None, 1.5, 2)
        cr.restore()


def f_anchor(cr, v):
    ring(cr, 8, 3, 1.5, INK, 1.2)
    poly(cr, [(8, 4.5), (8, 14)], INK, 1.4)
    poly(cr, [(4.5, 6.5), (11.5, 6.5)], INK, 1.3)
    cr.arc_negative(8, 8.5, 5.5, math.pi * 0.95, math.pi * 0.05)
    cr.new_path()
    cr.arc(8, 8.5, 5.5, math.pi * 0.1, math.pi * 0.9)
    stroke(cr, INK, 1.4)


def f_pin(cr, v):
    cr.arc(8, 6, 4.6, math.pi * 0.8, math.pi * 2.2)
    cr.line_to(8, 15)
    cr.close_path()
    fill(cr, RED, keep=True)
    stroke(cr, (0.5, 0.05, 0.08), 0.9)
    dot(cr, 8, 6, 1.8, PAPER)


def f_dice(cr, v):
    box(cr, 2, 2, 12, 12, INK, PAPER, 1.2, 2.2)
    for x, y in ((5, 5), (8, 8), (11, 11)) + (((11, 5), (5, 11)) if v != "three" else ()):
        dot(cr, x, y, 1.3, RED)


def f_scissors(cr, v):
    ring(cr, 4.5, 11.5, 2.3, RED, 1.3)
    ring(cr, 11.5, 11.5, 2.3, RED, 1.3)
    poly(cr, [(6, 9.8), (12, 1.5)], GREY, 1.4)
    poly(cr, [(10, 9.8), (4, 1.5)], GREY, 1.4)


def f_spiral(cr, v):
    """The horogram: rings of a cycle of generators."""
    for r in (2, 4, 6):
        ring(cr, 8, 8, r, GREY, 0.8)
    for k in range(7):
        a = 2 * math.pi * k * 0.585
        r = 2 + (k % 3) * 2
        dot(cr, 8 + r * math.sin(a), 8 - r * math.cos(a), 1.1, RED if k == 0 else BLUE)


def f_arc(cr, v):
    cr.arc(8, 8, 5.5, -math.pi * 0.4, math.pi * 1.4)
    stroke(cr, BLUE, 1.5)
    a = math.pi * 1.4
    x, y = 8 + 5.5 * math.cos(a), 8 + 5.5 * math.sin(a)
    poly(cr, [(x - 2.5, y - 0.5), (x, y), (x + 0.8, y + 2.6)], BLUE, 1.5)
    if v == "points":
        for k in range(5):
            aa = -math.pi * 0.4 + k * math.pi * 0.45
            dot(cr, 8 + 5.5 * math.cos(aa), 8 + 5.5 * math.sin(aa), 1.2, RED)


def f_slider(cr, v):
    for x, pos in ((4, 10), (8, 5), (12, 8)):
        poly(cr, [(x, 2), (x, 14)], GREY, 1.2)
        box(cr, x - 2, pos - 1.3, 4, 2.6, INK, BLUE, 0.9, 0.5)


def f_tree(cr, v):
    """The Stern-Brocot tree: a parent and its children."""
    pts = {"p": (8, 3), "l": (4, 8.5), "r": (12, 8.5), "ll": (2, 13.5), "lr": (6, 13.5), "rl": (10, 13.5), "rr": (14, 13.5)}
    for a, b in (("p", "l"), ("p", "r"), ("l", "ll"), ("l", "lr"), ("r", "rl"), ("r", "rr")):
        poly(cr, [pts[a], pts[b]], GREY, 1.0)
    for k, p in pts.items():
        hi = (v == "child" and len(k) == 2) or (v == "parent" and k == "p")
        dot(cr, *p, 1.6, RED if hi else BLUE)


def f_sets(cr, v):
    if v == "union":
        cr.arc(5.8, 8, 4.5, 0, 2 * math.pi)
        cr.new_sub_path()
        cr.arc(10.2, 8, 4.5, 0, 2 * math.pi)
        fill(cr, LIGHT_BLUE)
        ring(cr, 5.8, 8, 4.5, BLUE, 1.1)
        ring(cr, 10.2, 8, 4.5, BLUE, 1.1)
    elif v == "subset":
        ring(cr, 8, 8, 6.3, BLUE, 1.1)
        ring(cr, 9.5, 9.5, 3, RED, 1.1, paper=(0.98, 0.8, 0.8))
    elif v == "superset":
        ring(cr, 8, 8, 6.3, RED, 1.1, paper=(0.98, 0.8, 0.8))
        ring(cr, 6.5, 6.5, 3, BLUE, 1.1, paper=PAPER)
    elif v == "equal":
        ring(cr, 5.5, 8, 3.8, BLUE, 1.1, paper=LIGHT_BLUE)
        ring(cr, 10.5, 8, 3.8, BLUE, 1.1, paper=LIGHT_BLUE)
        ring(cr, 5.5, 8, 3.8, BLUE, 1.1)


def f_math(cr, v):
    c = {"plus": GREEN, "minus": RED}.get(v, BLUE)
    if v in ("plus", "minus"):
        poly(cr, [(3, 8), (13, 8)], c, 2.4)
        if v == "plus":
            poly(cr, [(8, 3), (8, 13)], c, 2.4)
    elif v == "times":
        poly(cr, [(4, 4), (12, 12)], c, 2.0)
        poly(cr, [(12, 4), (4, 12)], c, 2.0)
    elif v == "divide":
        poly(cr, [(3, 8), (13, 8)], c, 1.8)
        dot(cr, 8, 4, 1.6, c)
        dot(cr, 8, 12, 1.6, c)
    elif v == "sqrt":
        poly(cr, [(1.5, 9), (3.5, 8), (6, 14), (9, 2.5), (15, 2.5)], c, 1.5)
    elif v == "power":
        text(cr, "x", 6, 10, 7, INK, 1.4)
        poly(cr, [(10.5, 5.5), (12.5, 2.5), (14.5, 5.5)], c, 1.3)
    elif v == "sigma":
        poly(cr, [(13, 3.5), (13, 2), (3, 2), (8.5, 8), (3, 14), (13, 14), (13, 12.5)], c, 1.6)
    elif v == "equal":
        poly(cr, [(3, 5.8), (13, 5.8)], c, 2.0)
        poly(cr, [(3, 10.2), (13, 10.2)], c, 2.0)
    elif v == "mean":
        poly(cr, [(2, 13), (8, 3), (14, 13)], GREY, 1.0)
        dot(cr, 8, 9.5, 1.8, RED)
        poly(cr, [(2, 13), (14, 13)], INK, 1.2)
    elif v == "poly":
        curve(cr, lambda x: 8 - 0.09 * (x - 8) ** 3 + 0.5 * (x - 8), 1.5, 14.5, BLUE, 1.4)
        poly(cr, [(1, 8), (15, 8)], GREY, 0.8)
        dot(cr, 8, 8, 1.5, RED)
    elif v == "percent":
        poly(cr, [(3, 14), (13, 2)], c, 1.5)
        ring(cr, 4.5, 4.5, 2, c, 1.3)
        ring(cr, 11.5, 11.5, 2, c, 1.3)
    elif v == "exp":
        curve(cr, lambda x: 14 - 11 * ((x - 2) / 12) ** 2.5, 2, 14, BLUE, 1.5)
        poly(cr, [(2, 1.5), (2, 14), (14.5, 14)], INK, 1.0)


def f_ruler(cr, v):
    """Equal divisions: a ruler with equal ticks."""
    box(cr, 1, 5, 14, 6, INK, PAPER if v != "mark" else (0.85, 0.92, 1.0), 1.1, 0.5)
    for k in range(7):
        x = 2.5 + k * 11 / 6
        poly(cr, [(x, 5.5), (x, 8.5 if k % 3 else 10)], INK, 0.9)
    if v == "mark":
        poly(cr, [(9.5, 1.5), (9.5, 14.5)], RED, 1.1)


def f_stack(cr, v):
    """Memories: a stack of cards."""
    for k, c in enumerate(((0.8, 0.8, 0.8), LIGHT_BLUE, PAPER)):
        box(cr, 1.5 + 2 * k, 1.5 + 2.5 * k, 10, 8, INK, c, 1.1, 0.8)
    if v == "scale":
        for x, y in ((7.5, 12.5), (9.5, 11.5), (11.5, 10.5)):
            dot(cr, x, y - 1.5, 0.8, BLUE)


def f_book(cr, v):
    poly(cr, [(8, 4), (8, 14)], INK, 1.0)
    poly(cr, [(8, 4), (4, 2.5), (1, 3.5), (1, 13), (4, 12), (8, 14), (12, 12), (15, 13), (15, 3.5), (12, 2.5)], INK, 1.1, closed=True, paper=PAPER)
    poly(cr, [(8, 4), (8, 14)], INK, 1.0)
    if v == "help":
        cr.arc(11.5, 6.5, 1.6, math.pi, 2.3 * math.pi)
        stroke(cr, BLUE, 1.1)
        dot(cr, 11.5, 11, 0.8, BLUE)


def f_person(cr, v):
    ring(cr, 8, 5, 3, INK, 1.1, paper=(0.99, 0.85, 0.7))
    cr.arc(8, 15, 6, math.pi, 2 * math.pi)
    cr.close_path()
    fill(cr, BLUE, keep=True)
    stroke(cr, INK, 1.1)


def f_screen(cr, v):
    box(cr, 1, 2, 14, 9.5, INK, LIGHT_BLUE if v != "colour" else PAPER, 1.2, 0.8)
    poly(cr, [(5, 14), (11, 14)], INK, 1.3)
    poly(cr, [(8, 11.5), (8, 14)], INK, 1.3)
    if v == "colour":
        for x, c in ((4.5, RED), (8, GREEN), (11.5, BLUE)):
            dot(cr, x, 6.8, 1.6, c)
    elif v == "menu":
        for y in (4.5, 6.8, 9):
            poly(cr, [(3, y), (10, y)], INK, 1.0)
    elif v == "toolbar":
        cr.rectangle(1.5, 2.5, 13, 2.5)
        fill(cr, GREY)
        for x in (3.5, 6.5, 9.5):
            dot(cr, x, 3.75, 0.8, PAPER)
    elif v == "hidden":
        for x in (3.5, 6.5, 9.5, 12.5):
            dot(cr, x, 6.8, 1.0, GREY)
    elif v == "window":
        box(cr, 6, 5, 7, 5, INK, PAPER, 1.0, 0.3)


def f_mouse(cr, v):
    box(cr, 4, 1.5, 8, 13, INK, PAPER, 1.2, 4)
    poly(cr, [(8, 1.5), (8, 6.5)], INK, 1.0)
    poly(cr, [(4, 6.5), (12, 6.5)], INK, 1.0)


def f_string(cr, v):
    """A string between two bridges, and its length."""
    for x in (2, 14):
        poly(cr, [(x - 1.5, 11), (x, 7), (x + 1.5, 11)], INK, 1.1, closed=True, paper=GREY)
    poly(cr, [(2, 7), (14, 7)], ORANGE, 1.3)
    arrow(cr, 8, 13.5, 14, 13.5, BLUE, 1.0, 1.8)
    arrow(cr, 8, 13.5, 2, 13.5, BLUE, 1.0, 1.8)


def f_fret(cr, v):
    box(cr, 1, 3, 14, 10, INK, (0.9, 0.78, 0.6), 1.1, 0.3)
    for x in (5, 9, 12.5):
        poly(cr, [(x, 3), (x, 13)], GREY, 1.0)
    for y in (5.5, 8, 10.5):
        poly(cr, [(1, y), (15, y)], INK, 0.7)
    dot(cr, 7, 8, 1.4, RED)


def f_radar(cr, v):
    ring(cr, 8, 8, 6.5, GREEN, 1.0)
    corners = []
    for k in range(6):
        a = 2 * math.pi * k / 6
        poly(cr, [(8, 8), (8 + 6.5 * math.sin(a), 8 - 6.5 * math.cos(a))], GREY, 0.7)
        rho = 6 * (0.45 + 0.4 * ((k * 3) % 5) / 4)
        corners.append((8 + math.sin(a) * rho, 8 - math.cos(a) * rho))
    poly(cr, corners, RED, 1.2, closed=True)


def f_quant(cr, v):
    poly(cr, [(2, 14), (14, 2)], GREY, 0.9)
    step = 3
    pts = []
    for i in range(5):
        x = 2 + i * step
        y = 14 - i * step + {"floor": 0, "ceil": -step, "round": -step / 2, "cons": -step / 2}[v]
        pts += [(x, y), (x + step, y)]
    poly(cr, [(max(2, x), min(14, max(2, y))) for x, y in pts], BLUE, 1.4)
    if v == "cons":
        dot(cr, 12.5, 12.5, 2, RED)


def f_stairs(cr, v):
    """A scale: steps of pitch rising, or with a marked step."""
    poly(cr, [(1.5, 14), (1.5, 11), (4.5, 11), (4.5, 8), (7.5, 8), (7.5, 5.5), (10.5, 5.5), (10.5, 3), (14.5, 3)], BLUE, 1.4)
    if v == "odd":
        poly(cr, [(4.5, 8), (7.5, 8)], RED, 1.8)
    elif v == "harm":
        for x in (1.5, 7.5, 10.5, 12.5, 14):
            poly(cr, [(x, 14.5), (x, 12.5)], INK, 1.0)


def f_harmonic(cr, v):
    """The harmonic series: partials closer and closer together."""
    xs = [1.5 + 13 * math.log(k) / math.log(8) for k in range(1, 9)]
    for k, x in enumerate(xs):
        poly(cr, [(x, 2 + (0 if k == 0 else 2)), (x, 14)], RED if k == 0 else BLUE, 1.2)


# The arrows that are arrows alone: each its strokes (from, to), colour, width and head.
ARROWS = {
    "right": [((2, 8), (14, 8), BLUE, 1.6, 4)], "left": [((14, 8), (2, 8), BLUE, 1.6, 4)],
    "up": [((8, 14), (8, 2), GREEN, 1.6, 4)], "down": [((8, 2), (8, 14), RED, 1.6, 4)],
    "swap": [((2, 5), (13.5, 5), BLUE, 1.4, 3), ((14, 11), (2.5, 11), RED, 1.4, 3)],
    "updown": [((5, 13), (5, 3), GREEN, 1.4, 3), ((11, 3), (11, 13), RED, 1.4, 3)],
    "random": [((2, 4), (14, 12), PURPLE, 1.4, 3), ((2, 12), (14, 4), PURPLE, 1.4, 3)],
}


def f_arrows(cr, v):
    if v in ARROWS:
        for start, end, colour, width, head in ARROWS[v]:
            arrow(cr, *start, *end, colour, width, head)
    elif v == "flip":
        poly(cr, [(8, 1.5), (8, 14.5)], GREY, 1.0)
        poly(cr, [(6.5, 3), (6.5, 13), (1.5, 13)], BLUE, 1.2, closed=True, paper=LIGHT_BLUE)
        poly(cr, [(9.5, 3), (9.5, 13), (14.5, 13)], BLUE, 1.2, closed=True)
    elif v == "flipv":
        poly(cr, [(1.5, 8), (14.5, 8)], GREY, 1.0)
        poly(cr, [(3, 6.5), (13, 6.5), (3, 1.5)], BLUE, 1.2, closed=True, paper=LIGHT_BLUE)
        poly(cr, [(3, 9.5), (13, 9.5), (3, 14.5)], BLUE, 1.2, closed=True)
    elif v == "rotate":
        cr.arc(8, 8.5, 5.5, math.pi * 1.1, math.pi * 2.1)
        stroke(cr, BLUE, 1.5)
        arrow(cr, 13.2, 9, 13.5, 10.7, BLUE, 1.5, 3)
    elif v == "cycle":
        f_arc(cr, "")
    elif v == "in":
        arrow(cr, 1.5, 8, 10, 8, GREEN, 1.6, 3.5)
        poly(cr, [(12, 2.5), (14.5, 2.5), (14.5, 13.5), (12, 13.5)], INK, 1.2)
    elif v == "out":
        poly(cr, [(4, 2.5), (1.5, 2.5), (1.5, 13.5), (4, 13.5)], INK, 1.2)
        arrow(cr, 5.5, 8, 14.5, 8, BLUE, 1.6, 3.5)
    elif v == "shift":
        poly(cr, [(2, 4), (2, 12)], GREY, 1.0)
        arrow(cr, 4, 8, 14, 8, BLUE, 1.6, 3.5)
    elif v == "merge":
        poly(cr, [(2, 3), (8, 8)], BLUE, 1.4)
        poly(cr, [(2, 13), (8, 8)], RED, 1.4)
        arrow(cr, 8, 8, 14.5, 8, INK, 1.4, 3)
    elif v == "split":
        poly(cr, [(1.5, 8), (7, 8)], INK, 1.4)
        arrow(cr, 7, 8, 14, 3, BLUE, 1.4, 3)
        arrow(cr, 7, 8, 14, 13, RED, 1.4, 3)
    elif v == "expand":
        arrow(cr, 8, 8, 14.5, 8, BLUE, 1.4, 3)
        arrow(cr, 8, 8, 1.5, 8, BLUE, 1.4, 3)
        poly(cr, [(8, 3), (8, 13)], GREY, 1.0)
    elif v == "shrink":
        arrow(cr, 1.5, 8, 6.5, 8, BLUE, 1.4, 3)
        arrow(cr, 14.5, 8, 9.5, 8, BLUE, 1.4, 3)
        poly(cr, [(8, 3), (8, 13)], GREY, 1.0)
    elif v == "undo":
        cr.arc_negative(9, 9, 4.5, 0, math.pi * 1.1)
        stroke(cr, BLUE, 1.5)
        poly(cr, [(2, 6), (4.4, 9.4), (7.5, 7.5)], BLUE, 1.5)


def f_speedo(cr, v):
    """A clock face: tempo, the scroll's pause."""
    ring(cr, 8, 8, 6.3, INK, 1.2, paper=PAPER)
    poly(cr, [(8, 8), (8, 3.8)], INK, 1.2)
    poly(cr, [(8, 8), (11, 9.5)], RED, 1.2)


def f_check(cr, v):
    poly(cr, [(2, 8.5), (6, 12.5), (14, 3.5)], GREEN, 2.4)


def f_cross(cr, v):
    poly(cr, [(3, 3), (13, 13)], RED, 2.2)
    poly(cr, [(13, 3), (3, 13)], RED, 2.2)


def f_sign(cr, v):
    if v == "error":
        cr.arc(8, 8, 7, 0, 2 * math.pi)
        fill(cr, RED)
        poly(cr, [(8, 4), (8, 9)], PAPER, 2.0)
        dot(cr, 8, 12, 1.1, PAPER)
    else:
        poly(cr, [(8, 1.5), (15, 14), (1, 14)], (0.55, 0.4, 0.0), 1.0, closed=True, paper=YELLOW)
        poly(cr, [(8, 5.5), (8, 9.5)], INK, 1.6)
        dot(cr, 8, 12, 1.0, INK)


def f_floppy(cr, v):
    poly(cr, [(1.5, 1.5), (12, 1.5), (14.5, 4), (14.5, 14.5), (1.5, 14.5)], INK, 1.1, closed=True, paper=BLUE)
    cr.rectangle(4, 1.5, 7, 4.5)
    fill(cr, PAPER)
    cr.rectangle(3.5, 9, 9, 5.5)
    fill(cr, PAPER)
    poly(cr, [(1.5, 1.5), (12, 1.5), (14.5, 4), (14.5, 14.5), (1.5, 14.5)], INK, 1.1, closed=True)


def f_tones(cr, v):
    """Pitches on a line: a scale as points along one axis."""
    poly(cr, [(1, 10), (15, 10)], INK, 1.1)
    xs = {"freq": (2, 4, 6.5, 9.5, 13.5), "even": (2, 5, 8, 11, 14)}.get(v, (2, 4.5, 6.5, 9.5, 11.5, 14))
    for k, x in enumerate(xs):
        poly(cr, [(x, 7.5), (x, 12.5)], RED if k == 0 else BLUE, 1.3)
    if v == "span":
        arrow(cr, 4, 4, 13, 4, ORANGE, 1.1, 2)
        arrow(cr, 13, 4, 4, 4, ORANGE, 1.1, 2)


def f_intervals(cr, v):
    """Intervals: arcs between tones of a scale."""
    poly(cr, [(1, 13), (15, 13)], INK, 1.1)
    for x in (2, 6, 9, 14):
        dot(cr, x, 13, 1.2, BLUE)
    for a, b, c in ((2, 9, RED), (6, 14, GREEN)) if v != "one" else ((2, 14, RED),):
        cr.save()
        cr.translate((a + b) / 2, 13)
        cr.scale((b - a) / 2, (b - a) / 2 * 1.05)
        cr.arc(0, 0, 1, math.pi, 2 * math.pi)
        cr.restore()
        stroke(cr, c, 1.2)


def f_mode(cr, v):
    """A mode: a selection of the tones of a circle (the Gemini pair of the menu)."""
    ring(cr, 8, 8, 6, GREY, 0.9)
    chosen = (0, 2, 4, 5, 7, 9, 11)
    for k in range(12):
        a = 2 * math.pi * k / 12
        x, y = 8 + 6 * math.sin(a), 8 - 6 * math.cos(a)
        dot(cr, x, y, 1.3 if k in chosen else 0.8, (RED if k == 0 else BLUE) if k in chosen else GREY)
    poly(cr, [(8 + 6 * math.sin(2 * math.pi * k / 12), 8 - 6 * math.cos(2 * math.pi * k / 12)) for k in chosen], BLUE, 0.9, closed=True)


def f_tetra(cr, v):
    """A tetrachord: four tones in a fourth, the two outer ones fixed."""
    poly(cr, [(1, 11), (15, 11)], INK, 1.0)
    for k, x in enumerate((2, 5.5, 9.5, 14)):
        poly(cr, [(x, 5 if k in (0, 3) else 7), (x, 13)], RED if k in (0, 3) else BLUE, 1.5)


def f_triad(cr, v):
    poly(cr, [(8, 2), (14, 13), (2, 13)], GREY, 1.0, closed=True)
    for (x, y), c in (((8, 2), RED), ((14, 13), GREEN), ((2, 13), BLUE)):
        dot(cr, x, y, 2, c)


def f_grid_dots(cr, v):
    """A snap grid."""
    for x in (3, 6.5, 10, 13.5):
        for y in (3, 6.5, 10, 13.5):
            dot(cr, x, y, 0.8, GREY)
    poly(cr, [(3, 13.5), (6.5, 6.5), (10, 10), (13.5, 3)], BLUE, 1.3)


def f_timer(cr, v):
    """A metronome: tempo and rhythm."""
    poly(cr, [(5, 14.5), (6.5, 2), (9.5, 2), (11, 14.5)], INK, 1.1, closed=True, paper=(0.85, 0.7, 0.5))
    poly(cr, [(8, 12), (11.5, 4)], RED, 1.2)


def f_hand(cr, v):
    """A touch: a finger pressing a key."""
    f_keyboard(cr, "small")
    arrow(cr, 8, 1, 8, 9.5, RED, 1.4, 2.6)


def f_shadow(cr, v):
    """A menu that can be torn off: a box with its dashed edge."""
    box(cr, 3, 3, 11, 11, GREY, (0.85, 0.85, 0.85), 1.0, 0.5)
    box(cr, 1.5, 1.5, 11, 11, INK, PAPER, 1.1, 0.5)
    for y in (4.5, 7, 9.5):
        poly(cr, [(3.5, y), (10, y)], GREY, 1.0)


def f_dwarf(cr, v):
    """Small and large: two scales of different sizes."""
    for x, h, c in ((4, 5, BLUE), (11, 11, RED)) if v != "hobbit" else ((4, 8, BLUE), (11, 11, RED)):
        cr.rectangle(x - 2.5, 14 - h, 5, h)
        fill(cr, c)
    poly(cr, [(1, 14.3), (15, 14.3)], INK, 1.0)


FAMILIES = {name[2:]: f for name, f in globals().items() if name.startswith("f_")}


# ---- Every picture: its family and variant, and the badge of its action ----
# A row: the name without its size ("chart" for "chart.png" and "chart32.png"), then the family
# with its variant after ":", then optionally "+" and the badge's family and variant.
PICTURES = """
2dplay = lattice +note
adjfreq = fork +arrows:updown
adjpo = ratio:3/2 +check
advsetting = gear +doc:text
anchor = anchor
approx = circle +ratio:3/2
apprpref = ratio:3/2 +gear
arc = arc:points
aritapp = stairs:even +ruler
assume = ratio:3/2 +check
att = doc:list +pin
attkeep = pin +floppy
audio = speaker
bass = staff:bass
beats = wave:beats
block = keyboard +cross
buttonp = screen:toolbar
calculator = math:plus +math:equal
cent = ruler:mark
channels = stack +keyboard
channelsave = stack +floppy
chart = chart
chartatt = chart:scatter +pin
chartlin = tones
charts = chart:hist
chartv = chart:xy
chord = chord
chordf = chord +magnifier
chordx = chord +math:plus
circ = circle:plain +check
circle = circle
clav = keyboard
clav24 = keyboard +note:blue
closekeep = stack +check
colbg = screen:colour
collapse = arrows:shrink
colwidth = table +arrows:expand
combin = intervals +math:plus
combo = screen:menu
comma = ratio:81/80 +magnifier
comp = stack +sets:equal
connect = plug:wire +check
constrint = intervals +anchor
conv = tree +arrows:right
copyswap = stack +arrows:swap
corner = shape:corner
cps = shape:hexagon
cs = intervals:one +check
data-next = arrows:right
datasave = doc:list +floppy
decimal = digits:1.5
decimal2 = digits:.5
del-col = table +math:minus
del1 = ratio:1/1 +cross
densify = tones +math:plus
desc = doc:text
diam = diamond +note
diamd = diamond:down
diamu = diamond:up
diamw = diamond:mid +eye
difcoh = intervals +check
difference = sets:union +math:minus
diffprev = arrows:undo +math:minus
diffs = intervals +math:minus
discard = tones +scissors
disconnect = plug:wire +cross
display = screen
distance = tones:span
div = math:divide
div1 = ratio:1/x +arrows:flipv
docnew = doc:pitch +pencil
docprops = doc:pitch +magnifier
docs = docs
double = stairs +math:times
downsub = screen:window +arrows:down
dudon = circle:small
dwarf = dwarf
edit = doc:pitch +pencil
egalheight = ruler +check
egalize = ruler +arrows:right
eqapp = ruler +ratio:3/2
eqbeats = wave:beats +math:equal
eqdet = ruler +magnifier
eqdetails = ruler +magnifier
eqdiff = ruler +math:minus
eqsize = stack +ruler
eqtemp = ruler
equal = stack +math:equal
error = sign:error
etfifth = ruler +ratio:3/2
etgen = ruler +arrows:right
euclid = intervals +scissors
euclidi = intervals +arrows:undo
expon = math:power
export = keyboard +arrows:out
farapp = tree +ratio:3/2
fill1 = keyboard +arrows:down
fill2 = keyboard +stairs
fill3 = keyboard +dice
filter = filter +doc:text
filterdata = filter +check
filterdel = filter +cross
filterh = filter +math:minus
filterset = filter +ruler
flip = arrows:flip
flipv = arrows:flipv
folder-d = folder
folder-h = folder:home
folder-m = folder:music
folder-set = folder:set +floppy
folder-v = folder +arrows:right
font = digits:A +pencil
fork = fork
forkdown = fork +arrows:down
forkhz = fork:plain +wave
forkup = fork +arrows:up
formexe = slider +pencil
freqkeep = fork +floppy
fret = fret
gamma = shape:cube
ge = stairs +arrows:up
gemini = mode
genscale = stairs +gear
getnumber = dice +arrows:cycle
goal = target
half = stairs +math:divide
halfw = arrows:updown +math:equal
harmapp = harmonic +check
harmonic = harmonic
help = book:help
help-contents = book:help
hidden = screen:hidden
hmean1 = math:mean +ratio:1/1
hobbit = dwarf:hobbit
hora = spiral
info1 = doc:list
info2 = doc:list +math:minus
info3 = doc:text +arrows:right
info4 = chart:hist +magnifier
ins-copy = stack +arrows:in
insert = tones +arrows:down
insfile = folder +arrows:in
intapprox = intervals +ratio:3/2
intname = intervals +doc:text
intnams = intervals +doc:list
intpat = intervals +stairs
iterapp = ruler +arrows:cycle
iterate = arrows:cycle +terminal
key = keyboard:mark
keymidi = keyboard:mark +plug
lattice = lattice
layout = keyboard +screen
light = bulb
line-in = plug +arrows:right
linapp = circle +arrows:right
linhapp = stairs:even +check
link = link
listtext = doc:list
loc = pin
logosm = circle
mapcopy = keyboard +arrows:in
mapedit = keyboard +pencil
maplin = keyboard +cross
mapsel = keyboard +check
master = stack:scale
mdocs = docs +note
mean1 = math:mean
mediant1 = tree:parent
mems = stack
menulist = screen:menu
middlec = keyboard:mark +digits:C
midi = keyboard +plug
midiclip = doc:midi +scissors
midicont = slider +plug
midifile = doc:midi
midiloc = keyboard +pin
midilocal = keyboard +speaker
midipb = slider +wave
midipref = doc:midi +gear
minus = math:minus
minus2 = math:minus
modeapp = mode +ruler
modes = mode +doc:list
modesolve = mode +math:equal
morph = arrows:merge
morpha = arrows:shrink +math:minus
morphb = arrows:expand +math:plus
mouse = mouse
mplay = mode +arrows:up
mrplay = mode +arrows:down
mult = math:times
nonam = staff +doc:text
nonmono = chart:line +cross
note = note
note16a = note +digits:A
numberf = digits:12 +arrows:left
numberl = digits:12 +arrows:right
ok = check
orvel = circle
p = digits:7 +filter
p-box = staff +screen:menu
parundo = arrows:undo +gear
pblockn = lattice +shape:square
pblocko = lattice +shape:rect
pblockt = lattice:tri +shape:pyramid
pblockv = lattice +check
pen = pencil
pen16 = staff +pencil
percent = math:percent
permatt = arrows:swap +pin
permran = arrows:swap +dice
permute = arrows:swap
personal = person
pitcha = fork +digits:A
player = speaker +note
playint = intervals +speaker
playkey = keyboard +doc:text
playstart = note +check
plug = plug +arrows:right
plus = math:plus
plus2 = math:plus
poly = tetra +math:plus
polyn = math:poly +doc:text
polyno = math:poly
pop = stack +arrows:down
preset = keyboard +floppy
product = math:times +stack
prop = doc:list +gear
proper = intervals +check
propsound = speaker +gear
push = stack +arrows:up
pyramid = shape:pyramid
pyth = circle +arrows:cycle
qceil = quant:ceil
qcons = quant:cons
qfloor = quant:floor
qround = quant:round
quantize = quant:round
radar = radar
range = tones:span
ratapp = ratio:3/2 +arrows:left
ratio = ratio:3/2
rectangle = shape:rect +lattice
rectri = lattice:tri
reduce = stairs +arrows:down
reduce3 = ratio:3/1 +arrows:down
remain = ratio:3/2 +math:minus
reminder = doc:text +bulb
repeat = arrows:cycle +note
repnot = staff +arrows:swap
reset0 = digits:0
reset1 = digits:1
retune = doc:midi +fork
reverse = arrows:flip +stairs
revert = arrows:undo +fork
rleft = arrows:shrink
rnumber = dice
rnumberup = dice +arrows:up
rotate = arrows:rotate
rright = arrows:expand
savetext = doc:text +floppy
script = doc:cmd +arrows:right
scripted = doc:cmd +plug
scriptedit = doc:cmd +pencil
scroll = speedo
seekb = arrows:left +timer
seekf = arrows:right +timer
segment = circle:poly
select = tones +check
select-all = doc:list +check
selrows = table +check
seqfile = doc:text +doc:midi
seqfile16 = doc:midi +doc:text
seqfile24 = doc:text +pencil
series = math:sigma +arrows:right
set1 = digits:1 +slider
setatt = pin +arrows:in
setp = digits:235
shadow = shadow
shattli = tones +pin
shdifcoh = intervals +pin
shift = arrows:shift
shifta = arrows:shift +stairs
shifts = arrows:shift +magnifier
shint = intervals
shintatt = intervals +pin
shintc = intervals:one
shintdif = intervals +math:minus
shintetdif = intervals +ruler
shintmat = table:matrix
shintmatt = table:matrix +pin
shintrnk = table:matrix +chart
shints = intervals +chart:hist
shintspn = tones:span +chart
shmem = stack +eye
size = stairs +arrows:expand
slide = lattice +arrows:down
snap-grid = grid_dots
sortcrit = chart:steps +pin
spreadsheet = table:sheet
sqrt = math:sqrt
square = shape:square +lattice
sternapp = tree +check
sternch = tree:child
sternpar = tree:parent
sternpar2 = tree:parent +eye
strdef = string +floppy
stretch = arrows:expand +stairs
strlen = string
subset = sets:subset
sum = math:sigma
summary = stack +doc:list
supapp = ratio:9/8 +check
supdiv = ratio:9/8 +math:divide
superset = sets:superset
swap = arrows:swap
synths = keyboard +wave
table = table
tablef = table:freq
template = stack +slider
tempnamper = doc:list +circle
tempnams = doc:list +circle
tempnamsort = doc:list +chart:steps
tempslid = slider
terminal = terminal
text-html = doc:html
textbox = doc:pitch +math:plus
textline = doc:text
theme = screen:colour
tile = shape:tile
timidity = note +speaker
tone8 = wave
touch = hand
transatt = chart:3d +pin
transdif = chart:3d
transpose = keyboard +arrows:shift
tri = lattice:tri
triadp = triad +note
triangle = shape:triangle +lattice
triv = intervals +digits:3
uncollapse = arrows:expand +ratio:3/2
uncycle = arc +cross
undohist = arrows:undo +doc:list
union = sets:union
unique = stack +cross
unrat = ratio:3/2 +cross
unselect = tones +cross
updata = arrows:cycle
update = arrows:swap +check
vanish = ratio:81/80 +cross
vanishc = lattice +ratio:81/80
varied = intervals +dice
vary = intervals +arrows:updown
viewdesc = arrows:down +stairs
vol = speaker
warning = sign:warning
watch = eye
watchch = eye +chord
watchet = eye +ruler
watchfr = eye +fork
watchint = eye +intervals
watchintet = eye +ruler
watchli = eye +tones
wwrap = doc:text +arrows:undo
zip = zip
zoom-in = magnifier +math:plus
zoom-original = magnifier +digits:1
zoom-out = magnifier +math:minus
"""

RULES = dict(tuple(part.strip() for part in row.split("=", 1)) for row in PICTURES.strip().splitlines())

def stem_of(name):
    return re.sub(r"(16|24|32|48)?(i?)\.png$", r"\2", name)


def rule_of(name):
    bare = name[:-4]
    return RULES.get(bare) or RULES.get(stem_of(name))


def paint(cr, rule):
    family, _, variant = rule.partition(":")
    FAMILIES[family.replace("-", "_")](cr, variant)


def draw_picture(cr, rule):
    main, _, badge = rule.partition("+")
    badge = badge.strip()
    cr.save()
    if badge:
        # The subject shrinks a little towards the upper left to leave the badge its corner.
        cr.scale(0.9, 0.9)
    paint(cr, main.strip())
    cr.restore()
    if badge:
        cr.save()
        cr.translate(8, 8)
        box(cr, 0, 0, 8, 8, GREY, PAPER, 0.6, 1.2)
        cr.translate(0.4, 0.4)
        cr.scale(7.2 / 16, 7.2 / 16)
        WEIGHT[0] = 1.6
        paint(cr, badge)
        WEIGHT[0] = 1.0
        cr.restore()


def draw_treble_clef(cr):
    """The staff's treble clef on a 24 by 52 grid: painted with its top at the top of the staff
    block, whose five lines lie at y = 13.5 .. 37.5; the spiral curls round the G line (31.5)."""
    cr.set_source_rgb(0, 0, 0)
    cr.set_line_width(2.2)
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    for i in range(201):
        t = i / 200 * 2.2 * math.pi
        r = 1.5 + 5.0 * t / (2.2 * math.pi)
        (cr.move_to if i == 0 else cr.line_to)(12 + r * math.cos(t + math.pi), 31.5 - r * math.sin(t + math.pi) * 1.15)
    for i in range(121):
        t = i / 120
        cr.line_to(15.5 - 3.5 * t + 2.5 * math.sin(t * math.pi), 25 - 21 * t)
    for i in range(61):
        t = i / 60 * math.pi
        cr.line_to(12 + 3 * math.sin(t), 4 + 5 * (1 - math.cos(t)))
    for i in range(141):
        t = i / 140
        cr.line_to(12 + 2.5 * math.sin(t * math.pi * 0.5) - 4 * t * t, 14 + 34 * t)
    cr.stroke()
    cr.arc(8.5, 46.5, 2.6, 0, 2 * math.pi)
    cr.fill()


def size_of(name, toolbar):
    if name == "keyg.png":
        return (24, 52)
    digits = re.findall(r"(16|24|32|48)", name)
    side = int(digits[-1]) if digits else 24 if name in toolbar else 16
    return (side, side)


def render(name, size, scale):
    """The PNG of one picture at SIZE (width, height) times SCALE."""
    return png_bytes(render_surface(name, size, scale))


def render_surface(name, size, scale):
    width, height = size
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width * scale, height * scale)
    cr = cairo.Context(surface)
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    cr.scale(scale, scale)
    if name == "keyg.png":
        draw_treble_clef(cr)
    else:
        cr.scale(width / 16, height / 16)
        rule = rule_of(name)
        if rule is None:
            raise SystemExit(f"tools/make_icons.py: no picture for {name}: add its row to PICTURES")
        draw_picture(cr, rule)
    surface.flush()
    return surface


def drawn_in_ink(surface):
    """Whether every pixel that shows is of the ink alone (no paper, no accent): such a picture
    is a silhouette that a dark theme's buttons would swallow, and it also comes as a symbolic
    icon that the toolkit paints in the theme's text colour."""
    ink = [round(c * 255) for c in INK]
    data, stride = surface.get_data(), surface.get_stride()
    shown = False
    for y in range(surface.get_height()):
        for x in range(surface.get_width()):
            b, g, r, a = data[y * stride + 4 * x: y * stride + 4 * x + 4]
            if a < 40:
                continue
            shown = True
            if max(abs(c * 255 // a - k) for c, k in zip((r, g, b), ink)) > 6:
                return False
    return shown


def symbolic_bytes(surface):
    """The picture as the icon theme's symbolic PNG: black with the picture's coverage as alpha,
    which the toolkit paints in the foreground colour of the widget that shows it."""
    width, height, stride = surface.get_width(), surface.get_height(), surface.get_stride()
    data = surface.get_data()
    rows = b"".join(b"\x00" + b"".join(bytes((0, 0, 0, data[y * stride + 4 * x + 3])) for x in range(width))
                    for y in range(height))
    return png_chunks(width, height, rows)


def symbolic_name(name):
    """The file of a picture's symbolic form: the toolkit finds it by the icon name
    "NAME-symbolic" in the folder that Orvel adds to the icon theme's search path."""
    return name[:-4] + "-symbolic.symbolic.png"


def png_bytes(surface):
    # Written by hand from the surface's pixels so that the bytes depend on nothing but them
    # (cairo's own writer may change with its version); cairo's pixels are premultiplied.
    width, height, stride = surface.get_width(), surface.get_height(), surface.get_stride()
    data = surface.get_data()
    rows = []
    for y in range(height):
        row = bytearray(b"\x00")
        for x in range(width):
            b, g, r, a = data[y * stride + 4 * x: y * stride + 4 * x + 4]
            if a:
                r, g, b = (min(255, (c * 255 + a // 2) // a) for c in (r, g, b))
            row += bytes((r, g, b, a))
        rows.append(bytes(row))
    return png_chunks(width, height, b"".join(rows))


def png_chunks(width, height, rows):
    """An RGBA PNG file of the filtered rows (each row led by its filter byte 0)."""
    def chunk(kind, payload):
        return struct.pack(">I", len(payload)) + kind + payload + struct.pack(">I", zlib.crc32(kind + payload))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9))
            + chunk(b"IEND", b""))


def scaled_name(name, scale):
    return name if scale == 1 else name[:-4] + f"@{scale}x.png"
# The programs' own icons for the desktop's menus, in the hicolor theme's layout under
# freedesktop/icons/: orvel's tone circle (twelve tones, the tonic marked) and Tembrix's note on
# a staff line, as PNG at each size and as SVG.
APP_ICON_SIZES = (48, 128, 256)
APP_BLUE, APP_RED, APP_DARK = (46, 94, 170), (170, 70, 50), (40, 40, 40)


def tone_circle_points(size):
    import math
    for k in range(12):
        a = 2 * math.pi * k / 12
        yield (size / 2 + math.sin(a) * size * 0.36, size / 2 - math.cos(a) * size * 0.36,
               size * (0.075 if k % 7 == 0 else 0.05), APP_RED if k == 0 else APP_DARK)


def draw_app_icon(program, size):
    c = Canvas(size)
    if program == "orvel":
        c.disc(size / 2, size / 2, size / 2 - 0.5, (250, 250, 245))
        c.ring(size / 2, size / 2, size / 2 - 0.5, size * 0.06, APP_BLUE)
        for x, y, r, colour in tone_circle_points(size):
            c.disc(x, y, r, colour)
    else:
        c.rect(int(size * 0.06), int(size * 0.06), int(size * 0.94), int(size * 0.94), (250, 250, 245))
        for line in range(5):
            y = int(size * (0.3 + 0.1 * line))
            c.rect(int(size * 0.1), y, int(size * 0.9), y + max(1, size // 64), (120, 120, 120))
        c.disc(size * 0.42, size * 0.65, size * 0.12, APP_BLUE)
        c.rect(int(size * 0.52), int(size * 0.15), int(size * 0.56), int(size * 0.65), APP_BLUE)
        c.rect(int(size * 0.52), int(size * 0.15), int(size * 0.74), int(size * 0.22), APP_BLUE)
    return c.png()


def app_icon_svg(program):
    def rgb(colour):
        return "#%02x%02x%02x" % colour
    size = 256
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">']
    if program == "orvel":
        parts.append(f'<circle cx="128" cy="128" r="{128 - 0.5 - size * 0.03:.2f}" fill="#fafaf5" '
                     f'stroke="{rgb(APP_BLUE)}" stroke-width="{size * 0.06:.2f}"/>')
        for x, y, r, colour in tone_circle_points(size):
            parts.append(f'<circle cx="{x:.2f}" cy="{y:.2f}" r="{r:.2f}" fill="{rgb(colour)}"/>')
    else:
        parts.append('<rect x="15" y="15" width="226" height="226" fill="#fafaf5"/>')
        for line in range(5):
            parts.append(f'<rect x="26" y="{int(size * (0.3 + 0.1 * line))}" width="205" height="4" fill="#787878"/>')
        parts.append(f'<circle cx="107.5" cy="166.4" r="30.7" fill="{rgb(APP_BLUE)}"/>')
        parts.append(f'<rect x="133" y="38" width="10" height="128" fill="{rgb(APP_BLUE)}"/>')
        parts.append(f'<rect x="133" y="38" width="56" height="18" fill="{rgb(APP_BLUE)}"/>')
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


def theme_icons():
    """The pictures that the desktop's icon theme shows, and its icon names (gui/theme_icons.def)."""
    return dict(re.findall(r'ORVEL_THEME_ICON\("([^"]+)", "([^"]+)"\)', (ROOT / "gui" / "theme_icons.def").read_text()))


def labels():
    """Each picture's labels as the menus, the toolbar and the windows' sources give them."""
    found = {}
    def add(icon, label):
        label = label.replace("_", "")
        if label and label not in found.setdefault(icon, []) and len(found[icon]) < 2:
            found[icon].append(label)
    for m in re.finditer(r'ORVEL_MENU\(\w+, \w+, "([^"]*)", "([^"]+\.png)"', (ROOT / "gui" / "main_window_menu.def").read_text()):
        add(m.group(2), m.group(1))
    for m in re.finditer(r'ORVEL_TOOL\(\w+, "([^":]+\.png)", "([^"]*)", "([^"]*)"', (ROOT / "gui" / "main_window_toolbar.def").read_text()):
        add(m.group(1), m.group(2) or m.group(3))
    for folder in ("gui", "dialogs", "views"):
        for source in sorted((ROOT / folder).rglob("*.cpp")):
            for row in source.read_text(errors="replace").splitlines():
                for icon in re.findall(r'"([A-Za-z0-9_+-]+\.png)"', row):
                    texts = [t for t in re.findall(r'"([^"]*)"', row) if not t.endswith(".png") and len(t) > 2]
                    add(icon, texts[0] if texts else source.stem)
    return found


def sheet(pictures, out):
    """The contact sheet: every picture at 1x and 2x (and the theme's icon where one is named),
    its name and its labels, in name order."""
    names = sorted(p.name for p in pictures if p.parent.name == "xpm" and "@" not in p.name
                   and not p.name.endswith(".symbolic.png"))
    theme = theme_icons()
    texts = labels()
    columns, cell_w, cell_h = 4, 330, 104
    rows = (len(names) + columns - 1) // columns
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, columns * cell_w, rows * cell_h)
    cr = cairo.Context(surface)
    cr.set_source_rgb(1, 1, 1)
    cr.paint()
    for k, name in enumerate(names):
        x, y = (k % columns) * cell_w, (k // columns) * cell_h
        cr.set_source_rgb(0.93, 0.93, 0.93) if (k // columns + k % columns) % 2 else cr.set_source_rgb(1, 1, 1)
        cr.rectangle(x, y, cell_w, cell_h)
        cr.fill()
        left = x + 4
        for scale in (1, 2):
            image = cairo.ImageSurface.create_from_png(str(ROOT / "data" / "xpm" / scaled_name(name, scale)))
            cr.set_source_surface(image, left, y + 4)
            cr.paint()
            left += min(image.get_width(), 96) + 6
        cr.set_source_rgb(0, 0, 0)
        cr.select_font_face("Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
        cr.set_font_size(11)
        cr.move_to(left, y + 16)
        cr.show_text(name + (f"  [theme: {theme[name]}]" if name in theme else ""))
        cr.select_font_face("Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
        cr.set_font_size(10)
        for line, label in enumerate(texts.get(name, [])):
            cr.move_to(left, y + 30 + 12 * line)
            cr.show_text(label[:40])
    surface.write_to_png(str(out))
    print(out, len(names), "pictures")


def main(argv):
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
    targets = [(ROOT / "data" / "xpm", name) for name in sorted(names)]
    for icon in sorted(html):
        folder, name = icon.split("/", 1)
        # The accidental glyphs of "html" are tools/make_glyphs.py's; a menu showing one keeps it.
        if not (ROOT / "data" / folder / name).exists():
            targets.append((ROOT / "data" / folder, name))
    pictures = {}
    for folder, name in targets:
        surfaces = {scale: render_surface(name, size_of(name, toolbar), scale) for scale in (1, 2)}
        for scale, surface in surfaces.items():
            pictures[folder / scaled_name(name, scale)] = png_bytes(surface)
        # A silhouette in ink also comes as a symbolic icon, from its drawing at twice the size
        # (the toolkit scales the one file to the size asked for, and a screen of scale 2 asks
        # for twice the size).
        if folder.name == "xpm" and drawn_in_ink(surfaces[1]):
            pictures[folder / symbolic_name(name)] = symbolic_bytes(surfaces[2])
    pictures.update(app_icons())
    if "--sheet" in argv:
        out = argv[argv.index("--sheet") + 1] if argv.index("--sheet") + 1 < len(argv) else "icons-sheet.png"
        sheet(pictures, Path(out))
        return 0
    if "--check" in argv:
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
    sys.exit(main(sys.argv[1:]))
