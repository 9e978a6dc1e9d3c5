"""Effects of weapons, and what flies between two units."""
import math

from ..moments import WHITE_HOT, eased, effect, flame_tongue, passing, phase, shining, sparks
from ..ornament import halo, twinkle
from ..palette import INK, choose, color_of, enamel, lighter
from ..studio import recipe
from ..svg import at, brush, disc, faded, line, oval, path, polar, symmetric, through


def _cut(t, color):
    head, tail = eased(phase(t, -0.05, 0.4)), phase(t, 0.35, 1.1)
    steps = [i / 16 for i in range(17)]
    angles = [-58 + 116 * (tail + (head - tail) * part) for part in steps]
    outer = [polar(104, angle, 0, 84) for angle in angles]
    inner = [
        polar(104 - 26 * (1 - tail) * math.sin(part**1.5 * math.pi), angle, 0, 84)
        for part, angle in zip(steps, angles)
    ]
    return shining(through(outer + inner[::-1], True), color) if t > 0 and head > tail else ""


@effect("#ffb52e")
def slash(t, color, chance):
    return passing(
        halo(0, 0, 70 * math.sin(t * math.pi), color, 0.7)
        + at(0, 0, _cut(t, color), 0.88, 40)
        + sparks(phase(t, 0.2, 1), color, chance),
        t,
    )


@effect("#ff5a3c")
def cleave(t, color, chance):
    return passing(
        at(0, 0, _cut(t * 1.15, color), 0.86, 42)
        + at(0, 0, _cut(t * 1.3 - 0.3, color), (-0.86, 0.86), -42)
        + sparks(phase(t, 0.35, 1), color, chance, 16),
        t,
        fall=0.75,
    )


@effect("sky")
def thrust(t, color, chance):
    """Upwards."""
    tip, hit = 70 - 160 * eased(phase(t, 0, 0.45)), phase(t, 0.2, 1)
    rings = "".join(
        oval(
            0,
            -20 + i * 26,
            (62 - i * 16) * eased(hit),
            (15 - i * 3) * eased(hit),
            None,
            lighter(color, 0.5),
            5 * (1 - hit),
        )
        for i in range(3)
    )
    lance = shining(brush((0, tip, 0, 96 - 130 * phase(t, 0.5, 1)), 22 * (1.1 - t), 0.22), color)
    return passing(rings + lance + at(0, -24, sparks(hit, color, chance, 9, 70)), t)


def _arrow(color):
    feathers = path(symmetric("M0 46L8 56L8 74L0 64"), color, INK, 1)
    return (
        line("M0 0V66", INK, 4.6)
        + line("M0 0V66", "#dcb878", 2.4)
        + feathers
        + path(symmetric("M0-16L7 6L0 2"), "#eef2f6", INK, 1.2)
    )


@effect("red")
def arrows(t, color, chance):
    body = ""
    for index in range(7):
        x, y, flight = (
            chance.uniform(-58, 48),
            chance.uniform(0, 66),
            phase(t, index * 0.07 - 0.05, index * 0.07 + 0.25),
        )
        hit = phase(t, index * 0.07 + 0.22, index * 0.07 + 0.5)
        streak = path(brush((0, 20, 0, 110), 7), "#ffffff70") if flight < 1 else ""
        body += at(
            x,
            y,
            twinkle(0, 0, 26 * math.sin(hit * math.pi), "#ffe9a0")
            + at(0, 0, at(0, 90 * (1 - flight), faded(streak + _arrow(color), flight * 2)), 0.9, 196),
        )
    return passing(body, t, fall=0.8)


@effect("#ffc83c")
def impact(t, color, chance):
    r = 30 + 60 * eased(t)
    spikes = [polar(r * (0.34 if i % 2 else chance.uniform(0.65, 1)), i * 18) for i in range(20)]
    flash = faded(shining(through(spikes, True), color), 1 - phase(t, 0.3, 0.75))
    return passing(
        halo(0, 0, r, color)
        + disc(0, 0, r * 0.95, None, lighter(color, 0.5), 8 * (1 - t))
        + flash
        + sparks(t, color, chance, 14),
        t,
        0.01,
    )


@recipe
def missile(w, h, kind="arrow", color="orange", t=0.0):
    """Flying upwards: an arrow, a stone, or an orb with a tail."""
    tail = at(
        0,
        -40,
        flame_tongue(color_of(color)),
        (0.75 * (1 if t % 0.5 < 0.25 else -1), -0.9 - 0.08 * math.sin(t * math.tau)),
    )
    stone = at(
        0,
        -22,
        path(through([polar(17 + i % 2 * 3, i * 45) for i in range(8)], True), enamel("#8c8478"), INK, 1.6),
        1,
        t * 360,
    )
    kinds = {
        "arrow": at(0, -32, _arrow(color_of(color))),
        "stone": tail + stone,
        "orb": tail + halo(0, -24, 26, color) + disc(0, -24, 12, WHITE_HOT),
    }
    return at(w / 2, h / 2, choose(kinds, kind, "missile"), h / 100)
