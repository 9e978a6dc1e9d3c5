"""The game's colours. Wherever a recipe takes a colour, it takes one of these names or #rrggbb."""
import functools
import re

from ..problems import Fault
from .svg import linear

INK, WOOD, LACQUER, GOLD, PARCHMENT, JADE = "#1d1410", "#4a2c1a", "#c4382a", "#e0b354", "#f6e9c6", "#43a07e"
CREAM, BROWN = "#fff5d0", "#451401"
COLORS = {
    "ink": INK,
    "wood": WOOD,
    "red": LACQUER,
    "gold": GOLD,
    "paper": PARCHMENT,
    "jade": JADE,
    "cream": CREAM,
    "brown": "#7a4a26",
    "grey": "#9a9486",
    "green": "#4c9a5a",
    "blue": "#3f7fc4",
    "purple": "#8d52b8",
    "orange": "#e08a2c",
    "white": "#f4efe4",
    "black": "#2a2628",
    "silver": "#c3ccd6",
    "bronze": "#b4783c",
    "iron": "#69727e",
    "yellow": "#efc53a",
    "pink": "#ec8fa6",
    "teal": "#2a8a8c",
    "navy": "#2b437c",
    "crimson": "#92202c",
    "sky": "#58b7e8",
    "lime": "#7fd858",
}
GRADES = ("grey", "green", "blue", "purple", "orange", "red")


def choose(table, name, what):
    if name not in table:
        raise Fault(f"there is no {what} {name}; there are: {' '.join(map(str, table))}")
    return table[name]


@functools.cache
def color_of(name):
    """A digit from 1 is the colour of that grade."""
    name = str(name)
    if re.fullmatch(r"#([0-9a-fA-F]{3,4}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})", name):
        return name if len(name) > 5 else "#" + "".join(2 * digit for digit in name[1:])
    if name.isdigit() and 1 <= int(name) <= len(GRADES):
        name = GRADES[int(name) - 1]
    return choose(COLORS, name, "colour")


def _channels(color):
    return bytes.fromhex(color_of(color)[1:7])


@functools.cache
def mix(a, b, part):
    return "#" + bytes(round(x + (y - x) * part) for x, y in zip(_channels(a), _channels(b))).hex()


def lighter(color, part=0.3):
    return mix(color, "#fffbe8", part)


def darker(color, part=0.3):
    return mix(color, "#140a10", part)


def clear(color, opacity=0.0):
    return f"{color_of(color)[:7]}{round(255 * min(max(opacity, 0), 1)):02x}"


def is_dark(color):
    red, green, blue = _channels(color)
    return 0.3 * red + 0.6 * green + 0.1 * blue < 70


@functools.cache
def metal(color="gold"):
    return linear(lighter(color, 0.72), (0.42, color_of(color)), (0.8, darker(color, 0.32)), darker(color, 0.12))


def enamel(color):
    return linear(lighter(color, 0.14), (0.4, color_of(color)), darker(color, 0.45))
