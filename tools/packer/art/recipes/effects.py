"""Blows, spells and states, as frames of a sequence. Each draws the moment t, from 0 to 1, within 100 of the origin."""
import math
import random

from ..ornament import faceted_star, halo, sunburst, twinkle
from ..palette import INK, choose, clear, color_of, darker, enamel, lighter, metal
from ..studio import recipe
from ..svg import (at, blurred, brush, clipped, disc, faded, inset, line, linear, mirrored, oval, path, polar, radial, star_points,
                   symmetric, through)

WHITE_HOT = "#fffdf0"
FLAME = "M0 0C-26 0-30-26-18-44C-16-34-10-32-8-38C-12-58 2-68 2-92C18-70 14-56 18-48C22-50 23-54 22-60C36-36 30 0 0 0Z"


def effect(default_color):
    """Makes a recipe of `draw(t, color, chance)`. The chance is the same in every frame."""

    def decorate(draw):
        def stretched(w, h, color=default_color, seed=1, t=0.45):
            return at(w / 2, h / 2, draw(t, color_of(color), random.Random(seed)), (w / 200, h / 200))

        stretched.__name__, stretched.__doc__ = draw.__name__, draw.__doc__
        return recipe(stretched)

    return decorate


def _phase(t, start, end):
    return min(1.0, max(0.0, (t - start) / (end - start)))


def _out(t):
    return 1 - (1 - t) ** 2.4


def _passing(body, t, rise=0.15, fall=0.65):
    return faded(body, min(0.3 + _phase(t, 0, rise), 1 - _phase(t, fall, 1.04)))


def _shining(d, color, width=0):
    """A shape, or with `width` a line, that is white inside a coloured glow."""
    if width:
        return blurred(line(d, color, width * 3.4), 3.5) + line(d, color, width * 1.9) + line(d, WHITE_HOT, width)
    return blurred(path(d, color, color, 9), 4) + path(d, WHITE_HOT, color, 2.4)


def _sparks(t, color, chance, count=12, reach=92):
    rays = [(chance.uniform(0, 360), reach * chance.uniform(0.55, 1) * _out(t)) for _ in range(count)]
    return "".join(path(brush((*polar(far * (0.45 + 0.5 * t), angle), *polar(far, angle)), 6 * (1 - t) + 1, 0.75, 4), lighter(color, 0.55)) for angle, far in rays) if t > 0 else ""


def _drifting(t, chance, count, draw, spread=62):
    """Things that rise, swell and vanish, and are where they began when t is 1."""
    body = ""
    for index in range(count):
        part, x, size = (t + index / count) % 1, chance.uniform(-spread, spread), chance.uniform(0.65, 1.15)
        body += at(x + 5 * math.sin(part * 7 + index), 66 - part * 150, draw(), size * math.sin(part * math.pi) ** 0.6)
    return body


def _flame(color):
    return path(FLAME, linear(darker(color, 0.08), color, lighter(color, 0.15))) + at(0, -2, path(FLAME, linear(lighter(color, 0.2), "#ffe27a")), (-0.68, 0.7)) + at(0, -3, path(FLAME, WHITE_HOT), 0.34)


def _cut(t, color):
    head, tail = _out(_phase(t, -0.05, 0.4)), _phase(t, 0.35, 1.1)
    steps = [i / 16 for i in range(17)]
    angles = [-58 + 116 * (tail + (head - tail) * part) for part in steps]
    outer = [polar(104, angle, 0, 84) for angle in angles]
    inner = [polar(104 - 26 * (1 - tail) * math.sin(part**1.5 * math.pi), angle, 0, 84) for part, angle in zip(steps, angles)]
    return _shining(through(outer + inner[::-1], True), color) if t > 0 and head > tail else ""


@effect("#ffb52e")
def slash(t, color, chance):
    return _passing(halo(0, 0, 70 * math.sin(t * math.pi), color, 0.7) + at(0, 0, _cut(t, color), 0.88, 40) + _sparks(_phase(t, 0.2, 1), color, chance), t)


@effect("#ff5a3c")
def cleave(t, color, chance):
    return _passing(at(0, 0, _cut(t * 1.15, color), 0.86, 42) + at(0, 0, _cut(t * 1.3 - 0.3, color), (-0.86, 0.86), -42) + _sparks(_phase(t, 0.35, 1), color, chance, 16), t, fall=0.75)


@effect("sky")
def thrust(t, color, chance):
    """Upwards."""
    tip, hit = 70 - 160 * _out(_phase(t, 0, 0.45)), _phase(t, 0.2, 1)
    rings = "".join(oval(0, -20 + i * 26, (62 - i * 16) * _out(hit), (15 - i * 3) * _out(hit), None, lighter(color, 0.5), 5 * (1 - hit)) for i in range(3))
    lance = _shining(brush((0, tip, 0, 96 - 130 * _phase(t, 0.5, 1)), 22 * (1.1 - t), 0.22), color)
    return _passing(rings + lance + at(0, -24, _sparks(hit, color, chance, 9, 70)), t)


def _arrow(color):
    feathers = path(symmetric("M0 46L8 56L8 74L0 64"), color, INK, 1)
    return line("M0 0V66", INK, 4.6) + line("M0 0V66", "#dcb878", 2.4) + feathers + path(symmetric("M0-16L7 6L0 2"), "#eef2f6", INK, 1.2)


@effect("red")
def arrows(t, color, chance):
    body = ""
    for index in range(7):
        x, y, flight = chance.uniform(-58, 48), chance.uniform(0, 66), _phase(t, index * 0.07 - 0.05, index * 0.07 + 0.25)
        hit = _phase(t, index * 0.07 + 0.22, index * 0.07 + 0.5)
        streak = path(brush((0, 20, 0, 110), 7), "#ffffff70") if flight < 1 else ""
        body += at(x, y, twinkle(0, 0, 26 * math.sin(hit * math.pi), "#ffe9a0") + at(0, 0, at(0, 90 * (1 - flight), faded(streak + _arrow(color), flight * 2)), 0.9, 196))
    return _passing(body, t, fall=0.8)


@effect("#ffc83c")
def impact(t, color, chance):
    r = 30 + 60 * _out(t)
    spikes = [polar(r * (0.34 if i % 2 else chance.uniform(0.65, 1)), i * 18) for i in range(20)]
    flash = faded(_shining(through(spikes, True), color), 1 - _phase(t, 0.3, 0.75))
    return _passing(halo(0, 0, r, color) + disc(0, 0, r * 0.95, None, lighter(color, 0.5), 8 * (1 - t)) + flash + _sparks(t, color, chance, 14), t, 0.01)


@effect("#f4581e")
def fire(t, color, chance):
    size = math.sin(min(1, t * 1.08) ** 0.7 * math.pi) ** 0.7
    tongues = "".join(
        at(x, 74 - t * t * 46 - abs(x) * 0.16, _flame(color), (size * (1.35 - abs(x) / 80) * (-1) ** i, size * (1.55 - abs(x) / 70) * (1 + 0.14 * math.sin(t * 22 + i * 2))), x * 0.2)
        for i, x in enumerate((-52, 52, -28, 28, 0))
    )
    return _passing(halo(0, 14, 86, color, 0.8) + tongues + _drifting(t, chance, 12, lambda: disc(0, 0, 3.4, "#ffd660"), 76), t, fall=0.75)


@effect("#f4581e")
def blaze(t, color, chance):
    """Loops."""
    tongues = "".join(at(x, 84, _flame(color), (size * (-1) ** i, size * (1.1 + 0.18 * math.sin((t + i * 0.37) * math.tau))), 6 * math.sin((t + i * 0.2) * math.tau)) for i, (x, size) in enumerate(((-44, 0.9), (44, 0.95), (0, 1.4))))
    return halo(0, 20, 80, color, 0.6) + tongues + _drifting(t, chance, 7, lambda: disc(0, 0, 4, lighter(color, 0.6)))


@effect("#38a0e8")
def water(t, color, chance):
    rise = math.sin(min(1, t * 1.05) ** 0.75 * math.pi)
    rings = "".join(oval(0, 62, r * _out(t), r * 0.26 * _out(t), clear(color, 0.3), "#dff4ff", 3) for r in (94, 62))
    jets = "".join(
        path(brush((x * 0.2, 68, x * 0.35, 60 - tall * rise, x * 0.9, 50 - tall * rise * 1.2, x * (0.6 + t * 0.6), 74 - tall * rise), 30 * rise + 2, 0.55), linear("#f2fbff", lighter(color, 0.2), darker(color, 0.15)), darker(color, 0.35), 1.2)
        for x, tall in ((-78, 66), (78, 70), (-46, 108), (48, 114), (-8, 142))
    )
    drops = "".join(disc(chance.uniform(-92, 92) * t, 56 - chance.uniform(300, 540) * t * (1.05 - t), chance.uniform(2.5, 6), "#dff4ff", color, 1.2) for _ in range(18))
    return _passing(rings + jets + drops, t, fall=0.75)


@effect("#8c8cff")
def lightning(t, color, chance):
    jolt = random.Random(int(t * 40) + chance.randrange(100))
    joints = [((-1) ** i * jolt.uniform(4, 24) * (i < 7), -94 + i * 22) for i in range(8)]
    forks = "".join(through([(x, y), (x * 2.2, y + 12), (x * 1.8, y + 24), (x * 3.3, y + 40)]) for x, y in joints[1:6:2] + joints[4:5])
    strike = _shining(forks, color, 1.8) + _shining(through(joints[: 3 + int(t * 30)]), color, 7 * (1.1 - t))
    return _passing(halo(0, 40, 58, color) + oval(0, 62, 84 * _out(t), 20 * _out(t), None, lighter(color, 0.5), 5 * (1 - t)) + strike + at(0, 56, _sparks(t, color, chance, 10, 44)), t, 0.01)


def _puffs(t, color, chance, count=9):
    puffs = [(*polar(chance.uniform(24, 54) * _out(t), i * 360 / count + chance.uniform(-16, 16), 0, 14 - 22 * t), chance.uniform(22, 34) * (0.4 + 0.7 * _out(t))) for i in range(count)]
    paint = radial(lighter(color, 0.35), (0.7, color), darker(color, 0.22), center=(0.4, 0.3), r=0.75)
    return "".join(disc(x, y, r, paint) for x, y, r in [*sorted(puffs, key=lambda puff: puff[1]), (0, 14 - 22 * t, 34 * (1 - t * t))])


@effect("#b8b0a4")
def smoke(t, color, chance):
    return _passing(blurred(_puffs(t, color, chance), 0.6 + 4 * t * t), t, fall=0.35)


@effect("#7cc030")
def poison(t, color, chance):
    skull = path(symmetric("M0-26C30-26 30 6 14 12L13 24L0 24"), "#f0f6d8", "#28380c", 2) + mirrored(oval(10, -3, 6.5, 7.5, "#28380c") + line("M4.5 16V24", "#28380c", 1.6)) + path("M0 5L4 12H-4Z", "#28380c")
    fumes = faded(blurred(at(0, 4, _puffs(t, "#7a3c9c", chance), 1.1) + at(0, 6, _puffs(t, color, chance, 7), 0.8), 2), 0.85)
    return _passing(fumes + at(0, 8 - 34 * t, skull, 0.5 + 0.7 * _out(t)) + _bubbling(t, color, chance), t)


def _bubbling(t, color, chance):
    return _drifting(t, chance, 9, lambda: disc(0, 0, 11, clear(color, 0.6), lighter(color, 0.5), 2) + disc(-4, -4, 2.6, "#fff"))


@effect("#7cc030")
def bubbles(t, color, chance):
    """Loops."""
    return _bubbling(t, color, chance)


def _column(t, color):
    beam = path("M-62 66L-54-92H54L62 66A62 16 0 0 1-62 66Z", linear(clear(color), clear(color, 0.55)))
    return blurred(beam, 3) + "".join(oval(0, 66 - (t + i / 2) % 1 * 110, 64, 16, None, clear(lighter(color, 0.6), 1 - (t + i / 2) % 1), 3.5) for i in range(2))


@effect("#5fe070")
def heal(t, color, chance):
    cross = "M-11 0H11M0-11V11"
    return _passing(_column(t, color) + _drifting(t, chance, 7, lambda: line(cross, darker(color, 0.3), 10) + line(cross, "#f0ffe8", 6), 50) + _drifting(t, chance, 9, lambda: twinkle(0, 0, 8)), t, 0.25, 0.7)


def _chevrons(t, color, chance):
    return _drifting(t, chance, 5, lambda: path(symmetric("M0-24L20 0L8 0L8 22L0 22"), metal(color), darker(color, 0.6), 2), 54)


@effect("#ffb52e")
def boost(t, color, chance):
    """Loops."""
    return _column(t, color) + _chevrons(t, color, chance)


@effect("#a060d8")
def weaken(t, color, chance):
    """Loops."""
    return halo(0, 0, 90, darker(color, 0.4), 0.6) + at(0, 0, _chevrons(t, color, chance), (1, -1))


@effect("#ffd660")
def shield(t, color, chance):
    """Loops."""
    cells = "".join(path(through([polar(19, a, x * 33 + y % 2 * 16.5, y * 28.5) for a in range(0, 360, 60)], True), None, clear(lighter(color, 0.5), 0.3 + 0.28 * math.sin(t * math.tau + y)), 1.6) for x in range(-3, 3) for y in range(-3, 4))
    dome = disc(0, 0, 84, radial(clear(color, 0.05), (0.7, clear(color, 0.2)), clear(color, 0.75))) + clipped(cells, disc(0, 0, 84, "#000"))
    return dome + _shining("M0-84A84 84 0 1 1 0 84A84 84 0 1 1 0-84", color, 1.6) + path(brush((-64, -22, -58, -50, -40, -62, -16, -68), 9), "#ffffffb0") + twinkle(*polar(84, t * 360), 14)


@effect("#9fb4d0")
def chains(t, color, chance):
    def chain(part):
        links = "".join(oval(x, 0, 13, 7.5 if i % 2 else 2, None, paint, width) for i, x in enumerate(range(-90, int(-90 + 190 * part), 18)) for paint, width in ((INK, 7), (lighter(color, 0.3), 3.8)))
        return links + twinkle(-90 + 180 * part, 0, 20 * (part < 1))

    return _passing(halo(0, 0, 80, color, 0.6) + at(0, 0, chain(_phase(t, -0.1, 0.35)), 1, 36) + at(0, 0, chain(_phase(t, 0.1, 0.55)), 1, 144) + _sparks(_phase(t, 0.5, 1), "yellow", chance), t, fall=0.8)


@effect("#9fdcf8")
def ice(t, color, chance):
    shard = path(symmetric("M0-130L17-84L10 0L0 0"), linear("#ffffff", clear(color, 0.85)), darker(color, 0.4), 1.6) + path("M0-130L17-84L10 0H0Z", clear(darker(color, 0.3), 0.4))
    shards = "".join(at(turn * 0.6, 74, shard, _out(_phase(t, abs(turn) / 300 - 0.05, 0.45)) * (1.15 - abs(turn) / 85), turn) for turn in (-46, 46, -22, 24, 0))
    return _passing(halo(0, 20, 80, color, 0.7) + shards + _drifting(t, chance, 8, lambda: twinkle(0, 0, 10)), t, fall=0.75)


@effect("#bfe8d4")
def whirl(t, color, chance):
    """Loops."""
    def ring(i):
        r = 18 + i * 10
        return oval(8 * math.sin(t * math.tau + i), 72 - i * 23, r, r * 0.26, clear(color, 0.16), lighter(color, i % 2 * 0.6), 5, stroke_dasharray=f"{r * 1.5} {r * 0.64}", stroke_dashoffset=(t + i * 0.3) * r * 4.28)

    return "".join(map(ring, range(7)))


@effect("#ffd660")
def sigil(t, color, chance):
    """The circle of a spell being cast."""
    trigrams = "".join(at(*polar(68, i * 45), line("".join(f"M-11 {y}H11" if i >> bit & 1 else f"M-11 {y}H-3M3 {y}H11" for bit, y in enumerate((-6, 0, 6))), WHITE_HOT, 2.8), turn=i * 45) for i in range(8))
    rings = "".join(f"M0 {-r}A{r} {r} 0 1 1 0 {r}A{r} {r} 0 1 1 0 {-r}" for r in (84, 52)) + through(star_points(0, 0, 52, 38, 8), True)
    return _passing(halo(0, 0, 98, color, 0.6) + at(0, 0, _shining(rings, color, 1.4) + trigrams, 0.4 + 0.64 * _out(_phase(t, 0, 0.5)), t * 90), t)


@effect("#f7bf2a")
def stun(t, color, chance):
    """Loops."""
    angles = [(t + i) * math.tau / 3 for i in range(3)]
    return oval(0, 0, 68, 24, None, clear(color, 0.6), 4) + "".join(faceted_star(68 * math.cos(a), 24 * math.sin(a), 19 + 5 * math.sin(a), color) for a in angles)


@effect("#ffb52e")
def aura(t, color, chance):
    """Loops, behind a figure."""
    beams = at(0, 0, sunburst(0, 0, 99, color, 16, 0.8), 1, t * 45)
    return halo(0, 0, 90 + 8 * math.sin(t * math.tau), color, 0.85) + beams + _drifting(t, chance, 10, lambda: twinkle(0, 0, 5), 80)


@effect("pink")
def petals(t, color, chance):
    def petal(index):
        shape = path("M0 12C-12 2-8-10-2-12L0-8L2-12C8-10 12 2 0 12Z", lighter(color, chance.random() * 0.5), darker(color, 0.25), 0.8)
        return at(*polar(chance.uniform(30, 86) * _out(t), index * 47 + t * 200), shape, chance.uniform(0.7, 1.2), index * 60 + t * 400)

    return _passing(halo(0, 0, 80, color, 0.6) + "".join(map(petal, range(20))), t)


@recipe
def orbit(w, h, color="yellow", round=10.0, t=0.0):
    """Two lights that run round the edge of a tile. Loops."""
    r = min(round, w / 2 - 8, h / 2 - 8)
    half = w + h - 32 - (4 - math.pi) * r

    def streak(paint, width, length):
        return inset(w, h, 8, None, r, paint, width, stroke_dasharray=f"{half * length} {half * (1 - length)}", stroke_dashoffset=half * (1 + length - t))

    return blurred(streak(color_of(color), 8, 0.5), 2.6) + streak(lighter(color, 0.4), 3, 0.4) + streak(WHITE_HOT, 4.4, 0.12)


@recipe
def missile(w, h, kind="arrow", color="orange", t=0.0):
    """Flying upwards: an arrow, a stone, or an orb with a tail."""
    tail = at(0, -40, _flame(color_of(color)), (0.75 * (1 if t % 0.5 < 0.25 else -1), -0.9 - 0.08 * math.sin(t * math.tau)))
    stone = at(0, -22, path(through([polar(17 + i % 2 * 3, i * 45) for i in range(8)], True), enamel("#8c8478"), INK, 1.6), 1, t * 360)
    kinds = {"arrow": at(0, -32, _arrow(color_of(color))), "stone": tail + stone, "orb": tail + halo(0, -24, 26, color) + disc(0, -24, 12, WHITE_HOT)}
    return at(w / 2, h / 2, choose(kinds, kind, "missile"), h / 100)
