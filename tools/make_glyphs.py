#!/usr/bin/python3
"""Draws the accidental glyphs of the home directory's folder "html": the 56 conventional
accidentals and the Sagittal symbols that the names of the shipped symbol files use, as black
strokes on a transparent ground (PNG, drawn with cairo, Debian package python3-cairo), each also
at twice its size ("name@2x.png"), which the views paint where the screen's scale is 2. Run by
hand from the repository's root after a glyph table or a symbol file changes:

    /usr/bin/python3 tools/make_glyphs.py           # writes data/html/
    /usr/bin/python3 tools/make_glyphs.py --check   # fails when data/html/ differs from it

The Sagittal symbols come from tools/glyph_tokens.txt (a token and its file name a line), which
the notation tests write when ORVEL_WRITE_GLYPH_TOKENS names it:

    ORVEL_WRITE_GLYPH_TOKENS=tools/glyph_tokens.txt build/test_notation --gtest_filter='Accidental_Glyphs.Every*'

A conventional glyph is as wide as its advance; a Sagittal glyph's advance is its width plus 2.
Every glyph is as tall as a note name in the default font (17 pixels). The output depends on
nothing but these tables, so the files are the same at every run."""

import math
import sys
import tempfile
from pathlib import Path

import cairo

ROOT = Path(__file__).resolve().parent.parent
HEIGHT = 17
MID = 8.5  # the middle of the name's height, where arrows and shafts meet
LINE = 1.2

# The conventional glyphs: file name, advance, and the strokes drawn across that width.
CONVENTIONAL = [
    ("a", 6, "sharp"), ("d", 6, "flat"), ("sa", 5, "half_sharp"), ("sd", 6, "reversed_flat"),
    ("da", 8, "double_sharp"), ("comma", 7, "up_slash"), ("commd", 7, "down_slash"),
    ("com1a", 7, "up_arrow"), ("com1d", 7, "down_arrow"), ("diesa", 6, "right_arc"),
    ("diesd", 6, "left_arc"), ("diasa", 9, "up_chevron"), ("diasd", 9, "down_chevron"),
    ("com7a", 7, "seven"), ("com7d", 7, "seven_down"), ("com11a", 7, "up_bracket"),
    ("com11d", 7, "down_bracket"), ("kla", 5, "up_tick"), ("kld", 5, "down_tick"),
    ("t1d", 6, "reversed_flat"), ("t1a", 6, "half_sharp"), ("sor", 7, "up_wave"), ("kor", 6, "down_wave"),
    ("ya2a", 7, "up_double_arrow"), ("rh1a", 8, "up_slash_bar"), ("rh1d", 8, "down_slash_bar"),
    ("rh2a", 8, "up_hook"), ("rh2d", 8, "down_hook"), ("rh3a", 8, "up_triangle"),
    ("rh3d", 8, "down_triangle"), ("com13a", 7, "up_cross"), ("com13d", 7, "down_cross"),
    ("com19a", 10, "up_fork"),
    ("sesqa", 9, "sesqui_sharp"), ("sesqd", 10, "sesqui_flat"), ("dies1a", 6, "right_arc_bar"),
    ("dies1d", 6, "left_arc_bar"), ("comn1a", 7, "up_arrow_bar"), ("comn1d", 7, "down_arrow_bar"),
    ("dd", 10, "double_flat"), ("t4d", 7, "flat_bar"), ("t8d", 7, "flat_two_bars"),
    ("t5a", 9, "sesqui_sharp"), ("t8a", 9, "sharp_sharp"), ("com17a", 10, "sharp_tick"),
    ("com17d", 10, "flat_tick"), ("ya5d", 8, "flat_two_bars"), ("ya4d", 8, "flat_plus"),
    ("ds", 10, "flat_reversed_flat"),
]


def line(cr, x0, y0, x1, y1):
    cr.move_to(x0, y0)
    cr.line_to(x1, y1)
    cr.stroke()


def sharp(cr, x, w):
    a, b = x + w * 0.32, x + w * 0.68
    line(cr, a, 3, a, 15)
    line(cr, b, 2, b, 14)
    line(cr, x + 0.5, 7.5, x + w - 0.5, 6)
    line(cr, x + 0.5, 11.5, x + w - 0.5, 10)


def flat(cr, x, w, mirror=False):
    stem = x + w - 1.5 if mirror else x + 1.5
    bow = -1 if mirror else 1
    line(cr, stem, 2, stem, 15)
    cr.move_to(stem, 10)
    cr.curve_to(stem + bow * (w - 1.5), 7.5, stem + bow * (w - 1.5), 13, stem, 15)
    cr.stroke()


def arrow(cr, cx, up, barb=2.2):
    tip, tail = (3, 14) if up else (14, 3)
    line(cr, cx, tail, cx, tip)
    d = barb if up else -barb
    line(cr, cx - barb, tip + d, cx, tip)
    line(cr, cx + barb, tip + d, cx, tip)


def draw_conventional(cr, kind, w):
    cx = w / 2
    up = not kind.startswith("down") and "_down" not in kind
    if kind == "sharp":
        sharp(cr, 0, w)
    elif kind == "sharp_sharp":
        sharp(cr, 0, w / 2 + 0.5)
        sharp(cr, w / 2 - 0.5, w / 2 + 0.5)
    elif kind == "sharp_tick":
        sharp(cr, 0, w - 3)
        line(cr, w - 1.5, 2, w - 1.5, 6)
    elif kind == "half_sharp":
        line(cr, cx, 2, cx, 15)
        line(cr, 0.5, 7.5, w - 0.5, 6)
        line(cr, 0.5, 11.5, w - 0.5, 10)
    elif kind == "sesqui_sharp":
        for f in (0.2, 0.5, 0.8):
            line(cr, w * f, 2.5, w * f, 14.5)
        line(cr, 0.5, 7.5, w - 0.5, 6)
        line(cr, 0.5, 11.5, w - 0.5, 10)
    elif kind == "double_sharp":
        line(cr, 1, 6, w - 1, 14)
        line(cr, 1, 14, w - 1, 6)
        for (px, py) in ((1.5, 6.5), (w - 1.5, 6.5), (1.5, 13.5), (w - 1.5, 13.5)):
            cr.arc(px, py, 1.1, 0, 2 * math.pi)
            cr.fill()
    elif kind == "flat":
        flat(cr, 0, w)
    elif kind == "reversed_flat":
        flat(cr, 0, w, mirror=True)
    elif kind == "double_flat":
        flat(cr, 0, w / 2)
        flat(cr, w / 2, w / 2)
    elif kind == "sesqui_flat" or kind == "flat_reversed_flat":
        flat(cr, 0, w / 2, mirror=True)
        flat(cr, w / 2, w / 2)
    elif kind in ("flat_bar", "flat_two_bars", "flat_plus", "flat_tick"):
        flat(cr, 0, w - 2 if kind != "flat_tick" else w - 4)
        if kind == "flat_bar":
            line(cr, 0, 5, w - 0.5, 5)
        elif kind == "flat_two_bars":
            line(cr, 0, 4, w - 0.5, 4)
            line(cr, 0, 7, w - 0.5, 7)
        elif kind == "flat_plus":
            line(cr, w - 3, 5, w - 0.5, 5)
            line(cr, w - 1.75, 3.75, w - 1.75, 6.25)
        else:
            line(cr, w - 1.5, 2, w - 1.5, 6)
    elif kind in ("up_arrow", "down_arrow"):
        arrow(cr, cx, up)
    elif kind in ("up_arrow_bar", "down_arrow_bar"):
        arrow(cr, cx, up)
        line(cr, 0.5, MID, w - 0.5, MID)
    elif kind == "up_double_arrow":
        arrow(cr, cx, True)
        line(cr, cx - 2.2, 7.2, cx, 5)
        line(cr, cx + 2.2, 7.2, cx, 5)
    elif kind in ("up_slash", "down_slash"):
        line(cr, 1, 14, w - 1, 3) if up else line(cr, 1, 3, w - 1, 14)
    elif kind in ("up_slash_bar", "down_slash_bar"):
        line(cr, 1, 14, w - 1, 3) if up else line(cr, 1, 3, w - 1, 14)
        line(cr, 0.5, MID, w - 0.5, MID)
    elif kind in ("right_arc", "left_arc", "right_arc_bar", "left_arc_bar"):
        s = 1 if kind.startswith("right") else -1
        cr.move_to(cx - s * 1.5, 3)
        cr.curve_to(cx + s * 2.5, 6, cx + s * 2.5, 11, cx - s * 1.5, 14)
        cr.stroke()
        if kind.endswith("bar"):
            line(cr, 0.5, MID, w - 0.5, MID)
    elif kind in ("up_chevron", "down_chevron"):
        arrow(cr, cx, up, barb=3.5)
        d = 3.5 if up else -3.5
        tip = 7 if up else 10
        line(cr, cx - 3.5, tip + d, cx, tip)
        line(cr, cx + 3.5, tip + d, cx, tip)
    elif kind in ("seven", "seven_down"):
        top, bottom = (3, 14) if kind == "seven" else (14, 3)
        line(cr, 1, top, w - 1, top)
        line(cr, w - 1, top, 2.5, bottom)
    elif kind in ("up_bracket", "down_bracket"):
        arrow(cr, cx, up, barb=0.01)
        end = 3 if up else 14
        line(cr, cx - 2.5, end, cx + 2.5, end)
    elif kind in ("up_tick", "down_tick"):
        line(cr, cx, 3, cx, 14)
        end = 3 if up else 14
        line(cr, cx, end, w - 0.5, end + (2 if up else -2))
    elif kind in ("up_wave", "down_wave"):
        arrow(cr, cx, up, barb=0.01)
        y = 5 if up else 12
        cr.move_to(0.5, y)
        cr.curve_to(cx - 1, y - 2, cx + 1, y + 2, w - 0.5, y)
        cr.stroke()
    elif kind in ("up_hook", "down_hook"):
        arrow(cr, cx, up, barb=0.01)
        end = 3 if up else 14
        line(cr, cx, end, w - 0.5, end + (3 if up else -3))
        line(cr, cx, end + (4 if up else -4), w - 0.5, end + (7 if up else -7))
    elif kind in ("up_triangle", "down_triangle"):
        arrow(cr, cx, up, barb=0.01)
        tip = 3 if up else 14
        d = 4 if up else -4
        cr.move_to(cx, tip)
        cr.line_to(cx - 2.8, tip + d)
        cr.line_to(cx + 2.8, tip + d)
        cr.close_path()
        cr.fill()
    elif kind in ("up_cross", "down_cross"):
        arrow(cr, cx, up)
        line(cr, cx - 2.5, MID + 1.5, cx + 2.5, MID + 1.5)
    elif kind == "up_fork":
        line(cr, cx, 14, cx, 7)
        line(cr, cx, 7, 1, 3)
        line(cr, cx, 7, w - 1, 3)
        line(cr, cx, 7, cx, 2.5)
    else:
        raise SystemExit("no strokes for " + kind)


# The Sagittal strokes by the letters of a file name's fragments: "l" a shaft up, "i" a shaft
# down, "z" and "k" straight flags, "c" and "j" arcs, "s" a wave, "x" and "y" the crossed and the
# forked shafts, "a" a stroke above and "g" a dot below.
def sagittal_layout(letters):
    shafts = [i for i, c in enumerate(letters) if c in "lixy"]
    if not shafts:
        return None
    return shafts[0], shafts[-1]


def sagittal_width(letters):
    if letters in ("a", "d", "da", "dd", "e", "g"):
        return {"a": 6, "d": 6, "da": 8, "dd": 10, "e": 3, "g": 3}[letters]
    layout = sagittal_layout(letters)
    if layout is None:
        return 3 + 3 * len(letters)
    first, last = layout
    left = sum(1 for c in letters[:first] if c in "zkcjs")
    right = sum(1 for c in letters[last + 1:] if c in "zkcjs")
    accents = sum(1 for c in letters if c in "ag")
    return 3 + 2 * (last - first) + 3 * (left + right) + 2 * accents + (1 if left or right else 0)


def flag(cr, kind, x, up, side):
    # A flag grows from the shaft's end (x), to the left (side -1) or right (side 1).
    end = 2.5 if up else 14.5
    d = 1 if up else -1
    tip = x + side * 3
    if kind == "z":  # rises away from the shaft
        line(cr, x, end + d * 4, tip, end)
    elif kind == "k":  # falls away from the shaft
        line(cr, x, end, tip, end + d * 4)
    elif kind in "cj":
        bow = -1 if kind == "c" else 1
        cr.move_to(x, end)
        cr.curve_to(x + bow * 3, end + d * 1, x + bow * 3, end + d * 4, x, end + d * 5)
        cr.stroke()
    elif kind == "s":
        cr.move_to(x, end + d * 1)
        cr.curve_to(x + side * 1, end - d * 1, x + side * 2, end + d * 3, tip, end + d * 1)
        cr.stroke()


def draw_sagittal(cr, letters, w):
    if letters == "a":
        sharp(cr, 0, w)
        return
    if letters == "d":
        flat(cr, 0, w)
        return
    if letters == "da":
        draw_conventional(cr, "double_sharp", w)
        return
    if letters == "dd":
        draw_conventional(cr, "double_flat", w)
        return
    if letters == "e":
        line(cr, 1.5, 2, 1.5, 5.5)
        return
    if letters == "g":
        cr.arc(1.5, 13.5, 1.1, 0, 2 * math.pi)
        cr.fill()
        return
    layout = sagittal_layout(letters)
    if layout is None:
        x = 2
        for c in letters:
            flag(cr, c, x, True, 1)
            x += 3
        return
    first, last = layout
    up = not any(c == "i" for c in letters[first:last + 1]) or letters[first] == "l"
    before = [c for c in letters[:first] if c in "zkcjs"]
    after = [c for c in letters[last + 1:] if c in "zkcjs"]
    accents = [c for c in letters if c in "ag"]
    # Shafts on pixel centres, a blank pixel between two, so that they stay apart when small.
    cr.set_line_width(1.0)
    x = 1.5 + 2 * len(accents) + 3 * len(before) + (1 if before or after else 0)
    for i, c in enumerate(accents):
        if c == "a":
            line(cr, 1.5 + 2 * i, 2, 1.5 + 2 * i, 5)
        else:
            cr.arc(1.5 + 2 * i, 13.5, 1, 0, 2 * math.pi)
            cr.fill()
    shaft_x = []
    for c in letters[first:last + 1]:
        if c in "lixy":
            top, bottom = (2.5, 15) if up else (2, 14.5)
            line(cr, x, top, x, bottom)
            if c == "x":
                line(cr, x - 1.5, MID - 1.5, x + 1.5, MID + 1.5)
                line(cr, x - 1.5, MID + 1.5, x + 1.5, MID - 1.5)
            elif c == "y":
                line(cr, x, MID, x - 1.5, MID - 2)
                line(cr, x, MID, x + 1.5, MID - 2)
            shaft_x.append(x)
            x += 2
        elif c in "zkcjs":
            flag(cr, c, x - 2, up, 1)
    for n, c in enumerate(reversed(before)):
        flag(cr, c, shaft_x[0] - 3 * n, up, -1)
    for n, c in enumerate(after):
        flag(cr, c, shaft_x[-1] + 3 * n, up, 1)


def png(path, w, paint):
    """The glyph at its size, and at twice it as "name@2x.png" for screens of scale 2 (the same
    strokes on a grid of twice the pixels, never the small one enlarged)."""
    for scale in (1, 2):
        target = path if scale == 1 else path.with_name(path.stem + "@2x.png")
        png_at(target, w, paint, scale)


def png_at(path, w, paint, scale):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, w * scale, HEIGHT * scale)
    cr = cairo.Context(surface)
    cr.scale(scale, scale)
    cr.set_source_rgba(0, 0, 0, 1)
    cr.set_line_width(LINE)
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    paint(cr)
    surface.write_to_png(str(path))


def write_all(out):
    names = set()
    for stem, advance, kind in CONVENTIONAL:
        png(out / (stem + ".png"), advance, lambda cr, k=kind, w=advance: draw_conventional(cr, k, w))
        names.update((stem + ".png", stem + "@2x.png"))
    for row in (ROOT / "tools" / "glyph_tokens.txt").read_bytes().split(b"\n"):
        if not row:
            continue
        name = row.split(b"\t")[1].decode("ascii")
        if name in names:
            continue
        letters = name[2:-4]
        w = sagittal_width(letters)
        png(out / name, w, lambda cr, l=letters, w=w: draw_sagittal(cr, l, w))
        names.update((name, name[:-4] + "@2x.png"))
    return names


def main():
    shipped = ROOT / "data" / "html"
    if sys.argv[1:2] == ["--check"]:
        # The shipped glyphs are what this script draws now, byte for byte.
        with tempfile.TemporaryDirectory() as scratch:
            names = write_all(Path(scratch))
            differ = [n for n in sorted(names)
                      if not (shipped / n).exists() or (shipped / n).read_bytes() != (Path(scratch) / n).read_bytes()]
        if differ:
            print("glyphs differ from tools/make_glyphs.py:", " ".join(differ))
            return 1
        return 0
    shipped.mkdir(parents=True, exist_ok=True)
    print(len(write_all(shipped)), "glyphs")
    return 0


if __name__ == "__main__":
    sys.exit(main())
