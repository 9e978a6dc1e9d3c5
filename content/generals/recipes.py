"""The generals' portraits, their skills' reach, and the icons of properties and troops."""
import runpy
from pathlib import Path

from packer.art import lettering
from packer.art.palette import color_of
from packer.art.studio import recipe
from packer.art.svg import disc, rect

TABLES = Path(__file__).parent / "tables"

# From the far row to the near one: x a struck enemy, + a healed ally, o the caster.
REACH_MAPS = {
    "single": "... ... .x. .o.", "column": ".x. .x. .x. .o.", "row": "... ... xxx .o.", "cross": ".x. xxx .x. .o.",
    "weakest": "..x ... ... .o.", "random": "x.. ..x x.. .o.", "enemies": "xxx xxx xxx .o.",
    "ally": "... ... +.. .o.", "allies": "... ... +++ +o+",
}
CELL_COLOURS = {".": "#1d141066", "x": "#e5503a", "+": "#5fd06a", "o": "#e0b354"}


@recipe
def reach(w, h, name):
    rows = REACH_MAPS[name].split()
    side = min(w / len(rows[0]), h / len(rows))
    return "".join(rect(column * side + 1.5, line * side + 1.5, side - 3, side - 3, CELL_COLOURS[cell], 3)
                   for line, cells in enumerate(rows) for column, cell in enumerate(cells))


@recipe
def troop_sign(w, h, icon, color):
    """All glyph and no rim, because a token shows it 18 points wide."""
    return disc(w / 2, h / 2, w / 2, color_of(color)) + lettering.icon(icon, w / 2, h / 2, w * 0.88, "#fff")


def art(rows):
    yield "[folder generals]"
    for general in runpy.run_path(TABLES / "_roster.py")["GENERALS"]:
        yield (f"{general.face} general - like={general.face} "
               f"id={general.card_picture},{general.head_picture},{general.token_picture}")
    yield "[sheet generals/signs.plist]"
    for number, name in enumerate(REACH_MAPS, 1):
        yield f"reach_{name}.png reach 60x80 {name} id={3112000 + number}"
    for number, (_, icon) in enumerate(runpy.run_path(TABLES / "properties.py")["TYPES"], 1):
        yield f"property_{number}.png icon 32 {icon} id={3113000 + number}"
