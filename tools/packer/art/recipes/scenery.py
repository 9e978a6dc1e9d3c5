"""Landscapes, maps, battle grounds and the things that stand on them."""
import math
import random

from .. import ornament
from ..land import nature
from ..land.buildings import BUILDINGS, standing
from ..land.carpentry import archway, battlements, masonry, pennant
from ..land.seasons import SEASONS
from ..palette import choose, clear, color_of, darker, lighter, mix
from ..studio import recipe
from ..svg import at, blurred, curve, faded, fitted, grain, line, linear, oval, path, radial, rect, through

VIEW_FEATURES = ("sun", "stars", "clouds", "birds", "bough", "lake", "river", "road", "wall", "boat")


def _vignette(w, h, strength=0.3):
    return rect(0, 0, w, h, radial("#140a1000", (0.62, "#140a1000"), clear("#140a10", strength), r=0.76))


def _scattered(chance, season, kinds, spots):
    """Plants and buildings at (x, y, scale), the far ones first."""
    body = ""
    for x, y, scale in sorted(spots, key=lambda spot: spot[1]):
        kind = chance.choice(kinds)
        body += (
            standing(kind, x, y, scale * 0.55)
            if kind in BUILDINGS
            else nature.planted(chance, season, kind, x, y, scale)
        )
    return body


def _margins(chance, w, top, bottom, count, reach):
    """Spots along both sides, which leave the middle free."""
    for index in range(count):
        x = chance.uniform(-0.01, reach) * w
        yield (w - x if index % 2 else x), top + (bottom - top) * (index + chance.random()) / count


def _meadow(chance, w, h, y, season, features):
    depth = h - y
    body = "".join(
        nature.slope(
            chance,
            w,
            y + depth * part,
            h,
            6 + depth * 0.03,
            mix(lighter(season.grass, 0.1), season.haze, haze),
            darker(mix(season.grass, season.haze, haze * 0.4), part * 0.3 + 0.06),
        )
        for part, haze in ((0, 0.5), (0.14, 0.26), (0.4, 0.1), (0.72, 0))
    )
    body += nature.tufts(chance, w, y + depth * 0.15, h, season, int(w * depth / 4200))
    if "road" in features:
        middle = [
            (w / 2 + math.sin(i * 1.25) * w * 0.014 * (i + 1), y + 8 + depth * (i / 7) ** 1.35, 3 + w * 0.021 * i)
            for i in range(8)
        ]
        edges = (
            curve([(x - r, at_y) for x, at_y, r in middle])
            + "L"
            + curve([(x + r, at_y) for x, at_y, r in reversed(middle)])[1:]
            + "Z"
        )
        body += path(
            edges, linear(mix(season.earth, season.haze, 0.6), season.earth), clear(darker(season.earth, 0.35), 0.5), 2
        )
    return body + (nature.stream(chance, w, y + depth * 0.32, depth * 0.11, season) if "river" in features else "")


def _lake(chance, w, h, y, season, mountains):
    body = rect(
        0, y, w, h - y, linear(season.haze, (0.35, mix(season.water, season.haze, 0.35)), darker(season.water, 0.45))
    )
    body += faded(blurred(at(0, y * 1.55, mountains, (1, -0.55)), 2.5), 0.4)
    return body + nature.ripples(chance, w, y + 10, h, lighter(season.haze, 0.4), int((h - y) / 6))


def _islet(chance, season, kind, plants):
    mound = path(
        "M-150 8Q-110-26-50-30Q20-44 80-24Q130-16 156 8Q0 24-150 8Z",
        linear(season.grass, darker(season.rock, 0.35)),
        darker(season.rock, 0.6),
        1.5,
    )
    body = oval(0, 14, 180, 18, clear(darker(season.water, 0.5), 0.35)) + mound + standing(kind, 0, -22, 0.9)
    return (
        body
        + _scattered(chance, season, plants, [(-92, -10, 0.85), (88, -10, 0.7)])
        + _scattered(chance, season, ["stone"], [(-128, 12, 0.9), (-40, 16, 0.6), (120, 14, 0.8)])
    )


@recipe
def landscape(w, h, season="spring", features="sun,clouds,pine,blossom", horizon=0.45, seed=1):
    """A view to the mountains. The middle of the ground stays free for what a screen puts there."""
    colors, chance, features = choose(SEASONS, season, "season"), random.Random(seed), features.split(",")
    for name in features:
        choose(dict.fromkeys((*VIEW_FEATURES, *nature.PLANTS, *BUILDINGS)), name, "feature")
    plants, houses = ([name for name in features if name in kinds] for kinds in (nature.PLANTS, BUILDINGS))
    y, size = h * horizon, min(1, h / 700 + 0.15)
    mountains = nature.mountains(chance, w, y + 12, min(y * 0.8, 430), colors)
    body = nature.sky(chance, w, y, colors, features) + mountains
    body += "".join(
        draw(chance, w, y, colors)
        for name, draw in (("clouds", nature.clouds), ("birds", nature.birds))
        if name in features
    )
    if "lake" in features:
        body += _lake(chance, w, h, y, colors, mountains)
        body += "".join(
            at(
                w * (0.8, 0.14)[i % 2],
                y + (h - y) * (0.3, 0.12)[i % 2],
                _islet(chance, colors, kind, plants or ["pine"]),
                size * (1, 0.5)[i % 2],
            )
            for i, kind in reversed(list(enumerate(houses)))
        )
        body += standing("ship", w * 0.27, y + (h - y) * 0.5, size * 0.62) if "boat" in features else ""
    else:
        body += _meadow(chance, w, h, y, colors, features)
        if "wall" in features:
            body += at(0, y - 14 * size, wall(w / size, 56, gate=0), size) + standing(
                "gate", w / 2, y + 44 * size, size * 0.8
            )
        body += "".join(
            standing(kind, w * (0.5 + (i - (len(houses) - 1) / 2) * 0.27), y + (h - y) * 0.2 + 30 * size, size * 0.75)
            for i, kind in enumerate(houses)
        )
        spots = [
            (x, at_y, size * (0.4 + (at_y - y) / (h - y)))
            for x, at_y in _margins(chance, w, y + 50 * size, h + 20, 6 + int((h - y) / 40), 0.09)
        ]
        body += _scattered(chance, colors, plants, spots) if plants else ""
    return body + (at(0, h * 0.07, nature.bough(chance, colors), size) if "bough" in features else "") + _vignette(w, h)


def _ground(chance, w, h, season):
    patches = "".join(
        oval(
            chance.uniform(0, w),
            chance.uniform(0, h),
            chance.uniform(60, 150),
            chance.uniform(30, 70),
            radial(clear(color, 0.55), clear(color)),
        )
        for color in (season.earth, darker(season.grass, 0.22), lighter(season.grass, 0.2)) * int(w * h / 50000 + 1)
    )
    return (
        rect(0, 0, w, h, season.grass)
        + patches
        + grain(w, h, 0.06, "0.05")
        + nature.tufts(chance, w, 0, h, season, int(w * h / 5000))
    )


@recipe
def battlefield(w, h, season="spring", plants="pine,stone", river=0, seed=1):
    """Ground seen from above; `river` is the width of a stream across the middle."""
    colors, chance = choose(SEASONS, season, "season"), random.Random(seed)
    trodden = oval(
        w / 2,
        h / 2,
        w * 0.5,
        h * 0.48,
        radial(clear(colors.earth, 0.6), (0.6, clear(colors.earth, 0.4)), clear(colors.earth)),
    )
    spots = [
        (x, y, chance.uniform(0.55, 0.85))
        for x, y in _margins(chance, w, 20, h + 30, int(h / 36), 0.05)
        if not (river and -river < y - h / 2 < river + 30)
    ]
    water = nature.stream(chance, w, h / 2, river, colors) if river else ""
    return (
        _ground(chance, w, h, colors)
        + trodden
        + water
        + _scattered(chance, colors, plants.split(","), spots)
        + _vignette(w, h, 0.4)
    )


@recipe
def wall(w, h, color="#9c968a", gate=1, flags="", broken=0):
    """A city wall; `flags` is their colour."""
    color, top = color_of(color), h * 0.42 if flags else 12
    body = "".join(pennant(w * x, top, top - 12, color_of(flags)) for x in (0.08, 0.27, 0.69, 0.88)) if flags else ""
    body += (
        masonry(f"M-2 {top}H{w + 2}V{h}H-2Z", color)
        + battlements(4, w - 4, top, color)
        + rect(0, top + 5, w, 3, "#0003")
    )
    body += at(w / 2, h, archway((h - top) * 0.42, (h - top) * 0.8)) if gate else ""
    chance = random.Random(broken)
    for _ in range(broken * 4):
        x = chance.uniform(0, w)
        body += line(
            through([(x + chance.uniform(-12, 12), top + (h - top) * i / 5) for i in range(chance.randint(3, 6))]),
            "#241812",
            2.4,
        )
    return body


@recipe
def building(w, h, kind="hall", roof=""):
    shape = choose(BUILDINGS, kind, "building")
    return fitted(
        w, h, (-shape.w / 2, -shape.h, shape.w, shape.h + 10), standing(kind, 0, 0, 1, roof and color_of(roof))
    )


@recipe
def tree(w, h, kind="pine", season="spring", seed=1):
    choose(nature.PLANTS, kind, "plant")
    box = (-36, -38, 74, 48) if kind == "stone" else (-58, -126, 116, 140)
    return fitted(w, h, box, nature.planted(random.Random(seed), choose(SEASONS, season, "season"), kind, 0, 0, 1))


@recipe
def hill(w, h, season="spring", seed=1):
    colors, chance = choose(SEASONS, season, "season"), random.Random(seed)
    crags = ((0, -8, 84, 86, colors.peak), (-24, 0, 58, 52, colors.rock), (26, 0, 54, 44, colors.rock))
    return fitted(
        w,
        h,
        (-60, -100, 120, 108),
        "".join(at(x, y, nature.peak(chance, a, b, color, colors.grass)) for x, y, a, b, color in crags),
    )


@recipe
def cloud(w, h, color="#fffaf0", stroke="#d9b877"):
    return fitted(
        w,
        h,
        (-58, -30, 134, 52),
        ornament.cloud(0, 0, 1, linear(color_of(color), mix(color, stroke, 0.3)), color_of(stroke)),
    )


@recipe
def flag(w, h, word="", color="red"):
    return fitted(w, h, (-9, -62, 43, 66), oval(0, 0, 8, 2.5, "#0005") + pennant(0, 0, 50, color_of(color), word))


@recipe
def lantern(w, h):
    return ornament.lantern(w / 2, h * 0.46, min(w, h) * 0.44)
