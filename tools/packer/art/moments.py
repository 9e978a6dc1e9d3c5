"""What effects are made of. An effect draws the moment t, from 0 to 1, within 100 points of the origin."""
import math
import random

from .palette import clear, color_of, darker, lighter
from .studio import recipe
from .svg import at, blurred, brush, disc, faded, line, linear, oval, path, polar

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


def phase(t, start, end):
    return min(1.0, max(0.0, (t - start) / (end - start)))


def eased(t):
    return 1 - (1 - t) ** 2.4


def passing(body, t, rise=0.15, fall=0.65):
    return faded(body, min(0.3 + phase(t, 0, rise), 1 - phase(t, fall, 1.04)))


def shining(d, color, width=0):
    """A shape, or with `width` a line, that is white inside a coloured glow."""
    if width:
        return blurred(line(d, color, width * 3.4), 3.5) + line(d, color, width * 1.9) + line(d, WHITE_HOT, width)
    return blurred(path(d, color, color, 9), 4) + path(d, WHITE_HOT, color, 2.4)


def sparks(t, color, chance, count=12, reach=92):
    rays = [(chance.uniform(0, 360), reach * chance.uniform(0.55, 1) * eased(t)) for _ in range(count)]
    return (
        "".join(
            path(
                brush((*polar(far * (0.45 + 0.5 * t), angle), *polar(far, angle)), 6 * (1 - t) + 1, 0.75, 4),
                lighter(color, 0.55),
            )
            for angle, far in rays
        )
        if t > 0
        else ""
    )


def drifting(t, chance, count, draw, spread=62):
    """Things that rise, swell and vanish, and are where they began when t is 1."""
    body = ""
    for index in range(count):
        part, x, size = (t + index / count) % 1, chance.uniform(-spread, spread), chance.uniform(0.65, 1.15)
        body += at(x + 5 * math.sin(part * 7 + index), 66 - part * 150, draw(), size * math.sin(part * math.pi) ** 0.6)
    return body


def flame_tongue(color):
    return (
        path(FLAME, linear(darker(color, 0.08), color, lighter(color, 0.15)))
        + at(0, -2, path(FLAME, linear(lighter(color, 0.2), "#ffe27a")), (-0.68, 0.7))
        + at(0, -3, path(FLAME, WHITE_HOT), 0.34)
    )


def bubbling(t, color, chance):
    return drifting(
        t, chance, 9, lambda: disc(0, 0, 11, clear(color, 0.6), lighter(color, 0.5), 2) + disc(-4, -4, 2.6, "#fff")
    )


def light_column(t, color):
    beam = path("M-62 66L-54-92H54L62 66A62 16 0 0 1-62 66Z", linear(clear(color), clear(color, 0.55)))
    return blurred(beam, 3) + "".join(
        oval(0, 66 - (t + i / 2) % 1 * 110, 64, 16, None, clear(lighter(color, 0.6), 1 - (t + i / 2) % 1), 3.5)
        for i in range(2)
    )
