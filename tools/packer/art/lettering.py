"""Words and icons as parts of a picture."""
import functools
import json
import struct
from xml.sax.saxutils import escape

from ..problems import Fault
from ..project import TYPEFACE
from .palette import BROWN, CREAM, INK, color_of, darker, lighter, metal
from .svg import at, el, linear

BASELINE = 0.36  # below the middle of a character, in ems
ICON_GRID = 512


class Icons:
    """The icon package, read when the first icon is asked for."""

    path = None

    @classmethod
    def body(cls, name):
        icons = cls._read(cls.path)
        if name not in icons:
            near = [other for other in icons if any(word in other.split("-") for word in name.split("-"))]
            raise Fault(f"there is no icon {name}; near it: {' '.join(near[:12]) or 'nothing'}")
        return icons[name]["body"]

    @staticmethod
    @functools.cache
    def _read(path):
        return json.loads(path.read_bytes())["icons"]


def icon(name, x, y, size, fill=None, outline=INK):
    """Centred on x, y."""
    shape = Icons.body(name)
    edge = (
        el(
            "g",
            shape.replace("currentColor", outline),
            stroke=outline,
            stroke_width=min(44, 1500 / size),
            stroke_linejoin="round",
        )
        if outline
        else ""
    )
    body = at(0, 10, edge) + edge + shape.replace("currentColor", fill or metal())
    return at(x - size / 2, y - size / 2, body, size / ICON_GRID)


@functools.cache
def _latin_advances():
    """Widths in ems of the typeface's first characters, from its own tables."""
    data = TYPEFACE.read_bytes()

    def short(offset):
        return struct.unpack_from(">H", data, offset)[0]

    tables = dict(struct.unpack_from(">4s4xI", data, 12 + 16 * i) for i in range(short(4)))
    maps = [
        tables[b"cmap"] + struct.unpack_from(">I", data, tables[b"cmap"] + 8 + 8 * i)[0]
        for i in range(short(tables[b"cmap"] + 2))
    ]
    groups = next(offset for offset in maps if short(offset) == 12)
    advances = {}
    for first, last, glyph in struct.iter_unpack(">III", data[groups + 16 : groups + 16 + 12 * 64]):
        for code in range(first, min(last + 1, 0x250)):
            advances[chr(code)] = short(tables[b"hmtx"] + 4 * (glyph + code - first)) / short(tables[b"head"] + 18)
    return advances


def ems(words):
    return sum(_latin_advances().get(character, 1.0) for character in words)


def fitting(words, w, h):
    """The largest size at which the words fit."""
    return min(h, w / max(ems(words), 0.1))


def inks(color):
    """(fill, outline) of lettering in that colour."""
    if color in ("brown", "ink"):
        return (BROWN if color == "brown" else INK), None
    if color in ("cream", "white"):
        return (CREAM if color == "cream" else "#ffffff"), INK
    return linear(lighter(color, 0.85), (0.5, lighter(color, 0.25)), color_of(color)), darker(color, 0.82)


def text(words, x, y, size, color="cream", anchor="middle", weight=1.0, raw=False):
    """One line whose middle is at y. `raw` words are already escaped."""
    if not words:
        return ""
    fill, outline = inks(color)
    words = words if raw else escape(words)
    common = {
        "x": x,
        "font_family": "LXGW WenKai",
        "font_weight": "bold",
        "font_size": size,
        "text_anchor": anchor,
        "stroke_linejoin": "round",
    }
    y += size * BASELINE
    edge = (1.6 + size * 0.11) * weight
    under = (
        "".join(
            el("text", words, y=y + drop, fill=outline, stroke=outline, stroke_width=edge, **common)
            for drop in (size * 0.035, 0)
        )
        if outline
        else ""
    )
    return under + el("text", words, y=y, fill=fill, stroke=fill, stroke_width=size * 0.022 * weight, **common)


def column(words, x, y, size, color="cream"):
    """Characters from top to bottom, centred on x, y."""
    return "".join(
        text(character, x, y + (i - (len(words) - 1) / 2) * size, size, color) for i, character in enumerate(words)
    )
