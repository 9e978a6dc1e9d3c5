"""Effects that loop for as long as a state lasts."""
import math

from ..moments import WHITE_HOT, bubbling, drifting, effect, flame_tongue, light_column, shining
from ..ornament import faceted_star, halo, sunburst, twinkle
from ..palette import clear, color_of, darker, lighter, metal
from ..studio import recipe
from ..svg import at, blurred, brush, clipped, disc, inset, oval, path, polar, radial, symmetric, through


@effect("#f4581e")
def blaze(t, color, chance):
    tongues = "".join(
        at(
            x,
            84,
            flame_tongue(color),
            (size * (-1) ** i, size * (1.1 + 0.18 * math.sin((t + i * 0.37) * math.tau))),
            6 * math.sin((t + i * 0.2) * math.tau),
        )
        for i, (x, size) in enumerate(((-44, 0.9), (44, 0.95), (0, 1.4)))
    )
    return halo(0, 20, 80, color, 0.6) + tongues + drifting(t, chance, 7, lambda: disc(0, 0, 4, lighter(color, 0.6)))


@effect("#7cc030")
def bubbles(t, color, chance):
    return bubbling(t, color, chance)


def _chevrons(t, color, chance):
    return drifting(
        t, chance, 5, lambda: path(symmetric("M0-24L20 0L8 0L8 22L0 22"), metal(color), darker(color, 0.6), 2), 54
    )


@effect("#ffb52e")
def boost(t, color, chance):
    return light_column(t, color) + _chevrons(t, color, chance)


@effect("#a060d8")
def weaken(t, color, chance):
    return halo(0, 0, 90, darker(color, 0.4), 0.6) + at(0, 0, _chevrons(t, color, chance), (1, -1))


@effect("#ffd660")
def shield(t, color, chance):
    cells = "".join(
        path(
            through([polar(19, a, x * 33 + y % 2 * 16.5, y * 28.5) for a in range(0, 360, 60)], True),
            None,
            clear(lighter(color, 0.5), 0.3 + 0.28 * math.sin(t * math.tau + y)),
            1.6,
        )
        for x in range(-3, 3)
        for y in range(-3, 4)
    )
    dome = disc(0, 0, 84, radial(clear(color, 0.05), (0.7, clear(color, 0.2)), clear(color, 0.75))) + clipped(
        cells, disc(0, 0, 84, "#000")
    )
    return (
        dome
        + shining("M0-84A84 84 0 1 1 0 84A84 84 0 1 1 0-84", color, 1.6)
        + path(brush((-64, -22, -58, -50, -40, -62, -16, -68), 9), "#ffffffb0")
        + twinkle(*polar(84, t * 360), 14)
    )


@effect("#bfe8d4")
def whirl(t, color, chance):
    def ring(i):
        r = 18 + i * 10
        return oval(
            8 * math.sin(t * math.tau + i),
            72 - i * 23,
            r,
            r * 0.26,
            clear(color, 0.16),
            lighter(color, i % 2 * 0.6),
            5,
            stroke_dasharray=f"{r * 1.5} {r * 0.64}",
            stroke_dashoffset=(t + i * 0.3) * r * 4.28,
        )

    return "".join(map(ring, range(7)))


@effect("#f7bf2a")
def stun(t, color, chance):
    angles = [(t + i) * math.tau / 3 for i in range(3)]
    return oval(0, 0, 68, 24, None, clear(color, 0.6), 4) + "".join(
        faceted_star(68 * math.cos(a), 24 * math.sin(a), 19 + 5 * math.sin(a), color) for a in angles
    )


@effect("#ffb52e")
def aura(t, color, chance):
    """For behind a figure."""
    beams = at(0, 0, sunburst(0, 0, 99, color, 16, 0.8), 1, t * 45)
    return (
        halo(0, 0, 90 + 8 * math.sin(t * math.tau), color, 0.85)
        + beams
        + drifting(t, chance, 10, lambda: twinkle(0, 0, 5), 80)
    )


@recipe
def orbit(w, h, color="yellow", round=10.0, t=0.0):
    """Two lights that run round the edge of a tile."""
    r = min(round, w / 2 - 8, h / 2 - 8)
    half = w + h - 32 - (4 - math.pi) * r

    def streak(paint, width, length):
        return inset(
            w,
            h,
            8,
            None,
            r,
            paint,
            width,
            stroke_dasharray=f"{half * length} {half * (1 - length)}",
            stroke_dashoffset=half * (1 + length - t),
        )

    return (
        blurred(streak(color_of(color), 8, 0.5), 2.6)
        + streak(lighter(color, 0.4), 3, 0.4)
        + streak(WHITE_HOT, 4.4, 0.12)
    )
