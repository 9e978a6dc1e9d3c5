"""Buildings, each with an outline of its own, within about 240 points."""
from collections import namedtuple

from ..lettering import text
from ..ornament import cloud, lantern
from ..palette import GOLD, INK, clear, darker, metal
from ..svg import at, disc, line, linear, mirrored, oval, path, pattern, polar, rect, symmetric, through
from .carpentry import (
    EDGE,
    PILLAR,
    PLASTER,
    STONE,
    TIMBER,
    archway,
    battlements,
    drum,
    fire,
    masonry,
    pennant,
    railing,
    roof,
    shaded,
    storey,
    terrace,
)

Building = namedtuple("Building", "draw w h roof")


def _hall(color):
    return terrace(0, 84, 14) + storey(-16, 68, 44, 5) + roof(-60, 68, 40, color) + mirrored(lantern(76, -44, 15))


def _palace(color):
    wing = at(82, -26, storey(0, 28, 30, 1) + roof(-30, 28, 20, color))
    body = (
        terrace(0, 116, 13, 26)
        + terrace(-14, 108, 12, 22)
        + mirrored(wing)
        + storey(-28, 62, 46, 5)
        + roof(-74, 62, 22, color, 0.8)
        + storey(-96, 46, 26)
        + roof(-122, 48, 38, color)
    )
    plaque = rect(-16, -119, 32, 17, "#23406c", 2, GOLD, 1.6) + text("天下", 0, -111, 13, "gold", weight=0.4)
    return body + plaque + mirrored(lantern(38, -56, 14))


def _pagoda(color):
    body, y = terrace(0, 52, 12, 12), -13
    for floor in range(5):
        half = 38 - floor * 5
        body += storey(y, half, 28, 3 if floor < 3 else 1) + roof(
            y - 28, half, 26 if floor == 4 else 14, color, 0 if floor == 4 else 0.8
        )
        y -= 41
    return body + mirrored(lantern(52, -28, 11))


def _pavilion(color):
    return (
        terrace(0, 54, 12, 14)
        + oval(0, -30, 14, 4, STONE, EDGE, 1)
        + rect(-4, -28, 8, 14, STONE)
        + storey(-14, 42, 52, 3, False)
        + railing(-14, 42)
        + roof(-66, 42, 18, color, 0.6)
        + storey(-84, 22, 14, 1)
        + roof(-97, 24, 30, color, 0)
    )


def _gate(color):
    wall = masonry("M-116 0L-108-66H108L116 0Z", "#9c968a") + archway(22, 50)
    return (
        storey(-66, 56, 40, 5)
        + roof(-106, 56, 16, color, 0.8)
        + storey(-122, 40, 20)
        + roof(-142, 42, 28, color)
        + pennant(-100, -66, 62, PILLAR)
        + pennant(88, -66, 62, PILLAR)
        + wall
        + battlements(-108, 108, -66, "#9c968a")
    )


def _tower(color):
    legs = "M-30 0L-20-110M30 0L20-110M-28-12L24-56L-21-100M28-12L-24-56L21-100M-25-56H25"
    return (
        line(legs, EDGE, 7)
        + line(legs, TIMBER, 4.6)
        + storey(-110, 26, 40, 1, False)
        + rect(-32, -126, 64, 20, shaded(TIMBER), 2, EDGE, 1.3)
        + roof(-150, 26, 26, color, 0)
        + lantern(0, -136, 11)
    )


def _tent(color):
    canvas = path("M-72 0L-66-46H66L72 0Z", shaded(PLASTER), EDGE, 1.4) + path(
        "M-22 0Q-6-20 0-46Q6-20 22 0Z", "#3c1c10", color, 3
    )
    top = symmetric("M0-104Q26-66 78-48L0-44")
    scallops = "".join(path(f"M{x}-48h19.5q-1 13-9.7 13t-9.8-13Z", color, EDGE, 1) for x in range(-78, 78, 19))
    return (
        pennant(0, -100, 32, color, "帅")
        + canvas
        + scallops
        + path(top, shaded("#f6ecd0"), EDGE, 1.4)
        + mirrored(line("M0-102Q12-70 28-46M0-102Q20-68 54-48", color, 2.4) + line("M74-46L96 0", TIMBER, 1.4))
    )


def _shop(color):
    stripes = "".join(
        path(f"M{x * 0.86:.0f}-58h14L{x + 17}-38q-8 9-17 0Z", PLASTER if i % 2 else PILLAR, EDGE, 0.9)
        for i, x in enumerate(range(-68, 68, 17))
    )
    wares = "".join(
        disc(x, -22, 6, paint, EDGE, 1)
        for x, paint in ((-44, GOLD), (-30, "#43a07e"), (-16, "#e08a2c"), (18, "#3f7fc4"), (32, PLASTER), (46, GOLD))
    )
    body = (
        storey(0, 60, 62)
        + storey(-62, 50, 32)
        + railing(-62, 56)
        + roof(-94, 50, 30, color)
        + wares
        + rect(-58, -18, 116, 18, shaded(TIMBER), 1, EDGE, 1.2)
        + stripes
    )
    return body + pennant(74, 0, 100, "#d9962a", "市") + lantern(-72, -76, 15)


def _tavern(color):
    jars = "".join(
        at(
            x,
            0,
            path(symmetric("M0-26L6-26L6-22Q18-14 8 0L0 0"), shaded("#7a4426"), EDGE, 1.1)
            + path("M0-17L5-12L0-7L-5-12Z", PILLAR),
            size,
        )
        for x, size in ((-70, 1.15), (-50, 0.85))
    )
    annex = at(48, 0, storey(0, 32, 34, 1) + roof(-34, 30, 20, color))
    return (
        annex
        + at(
            -20,
            0,
            storey(0, 46, 44)
            + roof(-44, 46, 12, color, 0.9)
            + storey(-56, 42, 36)
            + railing(-56, 48)
            + roof(-92, 42, 32, color)
            + mirrored(lantern(54, -76, 13)),
        )
        + pennant(70, -50, 66, "#2b437c", "酒")
        + jars
    )


def _forge(color):
    smoke = cloud(56, -146, 0.34, "#d8d4cc", "#9c968a") + cloud(70, -166, 0.26, "#e8e4dc", "#9c968a")
    furnace = (
        masonry("M18 0L26-66L38-84V-132H62V-84L76-66L84 0Z", "#a8705a")
        + path("M36 0V-22A15 15 0 0 1 66-22V0Z", "#2c120a", EDGE, 1.3)
        + fire(51, -1, 0.95)
    )
    anvil = path("M-62-26H-20Q-22-18-34-16V-8L-26 0H-56L-48-8V-16Q-58-18-62-26Z", shaded("#69727e"), EDGE, 1.3)
    shed = at(
        -28,
        0,
        rect(-48, -54, 96, 54, "#4a2c1a")
        + line("M-30-14V-42M-18-14V-44M22-14V-42", "#c3ccd6", 3)
        + storey(0, 50, 56, 1, False)
        + roof(-56, 48, 30, color),
    )
    return smoke + shed + furnace + anvil


def _mine(color):
    rock = (
        path("M-104 0L-84-50L-56-72L-34-122L4-136L30-102L58-94L84-44L104 0Z", shaded("#928878"), EDGE, 1.5)
        + path("M4-136L30-102L58-94L84-44L104 0H52L40-62L14-86Z", "#0003")
        + line("M-34-122L-24-88L-46-62M-84-50L-62-34", "#0004", 1.5)
    )
    shaft = (
        rect(-28, -56, 56, 56, linear("#0c0705", "#33200f"))
        + mirrored(rect(24, -58, 9, 58, TIMBER, 0, EDGE, 1.2))
        + roof(-58, 30, 14, color, 0.8)
        + line("M-8-14L-18 3M8-14L18 3M-11-8H11M-15-2H15", "#a89c86", 2)
    )
    ore = "".join(
        path(through([polar(r, a, x, y) for a in range(10, 360, 72)], True), metal(), EDGE, 1)
        for x, y, r in (
            (56, -30, 9),
            (72, -31, 9),
            (64, -38, 8),
            (-66, -8, 9),
            (-54, -5, 6),
            (-50, -84, 5),
            (48, -76, 5),
        )
    )
    return (
        rock
        + shaft
        + ore
        + path("M42-28H86L80-7H48Z", shaded(TIMBER), EDGE, 1.3)
        + disc(54, -5, 6, "#4a4650", EDGE, 1.3)
        + disc(74, -5, 6, "#4a4650", EDGE, 1.3)
        + lantern(-40, -40, 12)
    )


def _arena(color):
    screen = (
        rect(-52, -96, 104, 62, shaded("#8c2418"), 0, EDGE, 1.2)
        + disc(0, -62, 21, PLASTER, GOLD, 2.4)
        + text("武", 0, -63, 30, "ink")
        + storey(-32, 58, 68, 1, False)
        + roof(-100, 56, 24, color, 0.7)
    )
    return (
        pennant(-98, -30, 96, "#2b437c")
        + pennant(84, -30, 96, PILLAR)
        + screen
        + terrace(0, 102, 30, 20)
        + rect(-20, -32, 40, 34, clear(PILLAR, 0.75))
        + mirrored(drum(78, -32, 14) + at(62, 0, railing(-32, 38)))
    )


def _altar(color):
    cauldron = (
        mirrored(line("M12-62L17-48M18-84V-94H10V-84", darker(color, 0.3), 4.5))
        + path("M-24-86H24Q26-58 0-58Q-26-58-24-86Z", metal(color), EDGE, 1.4)
        + line("M-18-76H18", GOLD, 2.4, stroke_dasharray="3 4")
    )
    pillars = mirrored(
        rect(72, -104, 9, 88, shaded("#e4dccb"), 2, EDGE, 1.2)
        + cloud(77, -94, 0.26, "#f4efe4", EDGE)
        + fire(76.5, -104, 0.55)
    )
    return (
        terrace(0, 100, 15, 24)
        + terrace(-16, 66, 15, 19)
        + terrace(-32, 40, 14, 14)
        + pillars
        + fire(0, -84, 1.5)
        + cauldron
    )


def _granary(color):
    def bin_of(word):
        thatch = symmetric("M0-104Q14-76 46-58Q24-50 0-50")
        return (
            rect(-34, -58, 68, 58, shaded("#dcc08a"), 6, EDGE, 1.3)
            + line("M-34-12H34M-34-44H34", TIMBER, 2)
            + path("M0-44L16-28L0-12L-16-28Z", PILLAR, EDGE, 1)
            + text(word, 0, -29, 16, weight=0.4)
            + path(thatch, shaded(color), EDGE, 1.4)
            + mirrored(line("M0-102L12-52M0-102Q12-72 28-55", "#0004", 1.2))
        )

    sacks = "".join(oval(x, y, 13, 8, shaded(PLASTER), EDGE, 1.1) for x, y in ((56, -7), (78, -7), (67, -19)))
    return at(-52, -4, bin_of("粮"), 0.82) + at(14, 0, bin_of("丰"), 1.15) + sacks


def _temple(color):
    return (
        terrace(0, 76, 12)
        + storey(-13, 52, 38, 5)
        + roof(-51, 52, 18, color, 0.7)
        + storey(-69, 37, 16, 1)
        + roof(-85, 38, 16, color, 0.62)
        + storey(-101, 23, 15, 1)
        + roof(-116, 25, 32, color, 0)
        + railing(-13, 72, "#f0eadc")
    )


def _arch(color):
    side = at(52, 0, storey(0, 26, 66, 1, False) + roof(-66, 22, 16, color) + rect(16, -14, 14, 14, STONE, 2, EDGE, 1))
    return (
        mirrored(side)
        + storey(0, 32, 100, 1, False)
        + rect(-26, -90, 52, 20, "#23406c", 2, GOLD, 1.8)
        + text("忠义", 0, -81, 15, "gold", weight=0.4)
        + roof(-100, 32, 24, color)
        + mirrored(rect(22, -16, 14, 16, STONE, 2, EDGE, 1) + lantern(52, -46, 13))
    )


def _cottage(color):
    thatch = "M-66-36L-42-76H42L66-36Q0-28-66-36Z"
    fence = "".join(line(f"M{x} 2V-16", TIMBER, 2.6) for x in range(40, 86, 8)) + line("M36-9H86", TIMBER, 2)
    return (
        rect(-50, -40, 100, 40, shaded(PLASTER), 0, EDGE, 1.3)
        + rect(-10, -28, 20, 28, "#48200f")
        + disc(-30, -20, 8, "#ffd98a", TIMBER, 2)
        + path(thatch, shaded(color))
        + path(thatch, pattern(6, 14, line("M3 0V9", "#0003", 1)), EDGE, 1.4)
        + fence
    )


def _ship(color):
    def sail(x, w, h):
        cloth = f"M{x - w * 0.3} -44V{-h + 12}L{x + w * 0.5} {-h}Q{x + w * 0.9} {-h / 2 - 20} {x + w * 0.7} -46Z"
        return (
            line(f"M{x} -26V{-h - 8}", EDGE, 3.4)
            + path(cloth, shaded(color))
            + path(cloth, pattern(200, 15, line("M0 1H200", "#0006", 1.4), -6), EDGE, 1.3)
        )

    hull = path("M-106-46Q-70-26 0-28Q70-26 104-52Q96-6 66 0H-66Q-96-8-106-46Z", shaded(TIMBER), EDGE, 1.5) + line(
        "M-98-36Q-66-18 0-20Q68-18 98-40", PILLAR, 5
    )
    return (
        sail(-58, 40, 116)
        + sail(0, 58, 164)
        + at(70, -30, storey(0, 20, 22, 1) + roof(-22, 18, 14, "#35605a"))
        + hull
        + "".join(disc(x, -14, 5, GOLD, EDGE, 1) for x in range(-54, 56, 18))
    )


BUILDINGS = {
    "hall": Building(_hall, 204, 118, "#3f5f80"),
    "palace": Building(_palace, 264, 178, "#dca02c"),
    "pagoda": Building(_pagoda, 130, 258, "#2f7068"),
    "pavilion": Building(_pavilion, 134, 154, "#3c8a66"),
    "gate": Building(_gate, 244, 188, "#4c5868"),
    "tower": Building(_tower, 108, 202, "#6c5040"),
    "tent": Building(_tent, 200, 146, "#b8342a"),
    "shop": Building(_shop, 216, 142, "#3c6c8c"),
    "tavern": Building(_tavern, 210, 142, "#80503a"),
    "forge": Building(_forge, 208, 180, "#54565e"),
    "mine": Building(_mine, 216, 142, "#8a6238"),
    "arena": Building(_arena, 236, 142, "#a83a2c"),
    "altar": Building(_altar, 214, 156, "#4c8c7c"),
    "granary": Building(_granary, 190, 126, "#c89c48"),
    "temple": Building(_temple, 166, 174, "#34549c"),
    "arch": Building(_arch, 194, 142, "#2f7068"),
    "cottage": Building(_cottage, 178, 84, "#c09a50"),
    "ship": Building(_ship, 220, 178, "#c8563a"),
}


def standing(kind, x, y, scale, color=None):
    building = BUILDINGS[kind]
    shadow = oval(0, 0, building.w * 0.48, 8, clear(INK, 0.22))
    return at(x, y, shadow + building.draw(color or building.roof), scale)
