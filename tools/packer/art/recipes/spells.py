"""Effects of skills, which play once."""
import math
import random

from ..moments import (
    WHITE_HOT,
    bubbling,
    drifting,
    eased,
    effect,
    flame_tongue,
    light_column,
    passing,
    phase,
    shining,
    sparks,
)
from ..ornament import halo, twinkle
from ..palette import INK, clear, darker, lighter
from ..svg import (
    at,
    blurred,
    brush,
    disc,
    faded,
    line,
    linear,
    mirrored,
    oval,
    path,
    polar,
    radial,
    star_points,
    symmetric,
    through,
)


@effect("#f4581e")
def fire(t, color, chance):
    size = math.sin(min(1, t * 1.08) ** 0.7 * math.pi) ** 0.7
    tongues = "".join(
        at(
            x,
            74 - t * t * 46 - abs(x) * 0.16,
            flame_tongue(color),
            (
                size * (1.35 - abs(x) / 80) * (-1) ** i,
                size * (1.55 - abs(x) / 70) * (1 + 0.14 * math.sin(t * 22 + i * 2)),
            ),
            x * 0.2,
        )
        for i, x in enumerate((-52, 52, -28, 28, 0))
    )
    return passing(
        halo(0, 14, 86, color, 0.8) + tongues + drifting(t, chance, 12, lambda: disc(0, 0, 3.4, "#ffd660"), 76),
        t,
        fall=0.75,
    )


@effect("#38a0e8")
def water(t, color, chance):
    rise = math.sin(min(1, t * 1.05) ** 0.75 * math.pi)
    rings = "".join(oval(0, 62, r * eased(t), r * 0.26 * eased(t), clear(color, 0.3), "#dff4ff", 3) for r in (94, 62))
    jets = "".join(
        path(
            brush(
                (
                    x * 0.2,
                    68,
                    x * 0.35,
                    60 - tall * rise,
                    x * 0.9,
                    50 - tall * rise * 1.2,
                    x * (0.6 + t * 0.6),
                    74 - tall * rise,
                ),
                30 * rise + 2,
                0.55,
            ),
            linear("#f2fbff", lighter(color, 0.2), darker(color, 0.15)),
            darker(color, 0.35),
            1.2,
        )
        for x, tall in ((-78, 66), (78, 70), (-46, 108), (48, 114), (-8, 142))
    )
    drops = "".join(
        disc(
            chance.uniform(-92, 92) * t,
            56 - chance.uniform(300, 540) * t * (1.05 - t),
            chance.uniform(2.5, 6),
            "#dff4ff",
            color,
            1.2,
        )
        for _ in range(18)
    )
    return passing(rings + jets + drops, t, fall=0.75)


@effect("#8c8cff")
def lightning(t, color, chance):
    jolt = random.Random(int(t * 40) + chance.randrange(100))
    joints = [((-1) ** i * jolt.uniform(4, 24) * (i < 7), -94 + i * 22) for i in range(8)]
    forks = "".join(
        through([(x, y), (x * 2.2, y + 12), (x * 1.8, y + 24), (x * 3.3, y + 40)])
        for x, y in joints[1:6:2] + joints[4:5]
    )
    strike = shining(forks, color, 1.8) + shining(through(joints[: 3 + int(t * 30)]), color, 7 * (1.1 - t))
    return passing(
        halo(0, 40, 58, color)
        + oval(0, 62, 84 * eased(t), 20 * eased(t), None, lighter(color, 0.5), 5 * (1 - t))
        + strike
        + at(0, 56, sparks(t, color, chance, 10, 44)),
        t,
        0.01,
    )


def _puffs(t, color, chance, count=9):
    puffs = [
        (
            *polar(chance.uniform(24, 54) * eased(t), i * 360 / count + chance.uniform(-16, 16), 0, 14 - 22 * t),
            chance.uniform(22, 34) * (0.4 + 0.7 * eased(t)),
        )
        for i in range(count)
    ]
    paint = radial(lighter(color, 0.35), (0.7, color), darker(color, 0.22), center=(0.4, 0.3), r=0.75)
    return "".join(
        disc(x, y, r, paint)
        for x, y, r in [*sorted(puffs, key=lambda puff: puff[1]), (0, 14 - 22 * t, 34 * (1 - t * t))]
    )


@effect("#b8b0a4")
def smoke(t, color, chance):
    return passing(blurred(_puffs(t, color, chance), 0.6 + 4 * t * t), t, fall=0.35)


@effect("#7cc030")
def poison(t, color, chance):
    skull = (
        path(symmetric("M0-26C30-26 30 6 14 12L13 24L0 24"), "#f0f6d8", "#28380c", 2)
        + mirrored(oval(10, -3, 6.5, 7.5, "#28380c") + line("M4.5 16V24", "#28380c", 1.6))
        + path("M0 5L4 12H-4Z", "#28380c")
    )
    fumes = faded(
        blurred(at(0, 4, _puffs(t, "#7a3c9c", chance), 1.1) + at(0, 6, _puffs(t, color, chance, 7), 0.8), 2), 0.85
    )
    return passing(fumes + at(0, 8 - 34 * t, skull, 0.5 + 0.7 * eased(t)) + bubbling(t, color, chance), t)


@effect("#5fe070")
def heal(t, color, chance):
    cross = "M-11 0H11M0-11V11"
    return passing(
        light_column(t, color)
        + drifting(t, chance, 7, lambda: line(cross, darker(color, 0.3), 10) + line(cross, "#f0ffe8", 6), 50)
        + drifting(t, chance, 9, lambda: twinkle(0, 0, 8)),
        t,
        0.25,
        0.7,
    )


@effect("#9fb4d0")
def chains(t, color, chance):
    def chain(part):
        links = "".join(
            oval(x, 0, 13, 7.5 if i % 2 else 2, None, paint, width)
            for i, x in enumerate(range(-90, int(-90 + 190 * part), 18))
            for paint, width in ((INK, 7), (lighter(color, 0.3), 3.8))
        )
        return links + twinkle(-90 + 180 * part, 0, 20 * (part < 1))

    return passing(
        halo(0, 0, 80, color, 0.6)
        + at(0, 0, chain(phase(t, -0.1, 0.35)), 1, 36)
        + at(0, 0, chain(phase(t, 0.1, 0.55)), 1, 144)
        + sparks(phase(t, 0.5, 1), "yellow", chance),
        t,
        fall=0.8,
    )


@effect("#ffd660")
def sigil(t, color, chance):
    """The circle of a spell being cast."""
    trigrams = "".join(
        at(
            *polar(68, i * 45),
            line(
                "".join(
                    f"M-11 {y}H11" if i >> bit & 1 else f"M-11 {y}H-3M3 {y}H11" for bit, y in enumerate((-6, 0, 6))
                ),
                WHITE_HOT,
                2.8,
            ),
            turn=i * 45,
        )
        for i in range(8)
    )
    rings = "".join(f"M0 {-r}A{r} {r} 0 1 1 0 {r}A{r} {r} 0 1 1 0 {-r}" for r in (84, 52)) + through(
        star_points(0, 0, 52, 38, 8), True
    )
    return passing(
        halo(0, 0, 98, color, 0.6)
        + at(0, 0, shining(rings, color, 1.4) + trigrams, 0.4 + 0.64 * eased(phase(t, 0, 0.5)), t * 90),
        t,
    )


@effect("pink")
def petals(t, color, chance):
    def petal(index):
        shape = path(
            "M0 12C-12 2-8-10-2-12L0-8L2-12C8-10 12 2 0 12Z",
            lighter(color, chance.random() * 0.5),
            darker(color, 0.25),
            0.8,
        )
        return at(
            *polar(chance.uniform(30, 86) * eased(t), index * 47 + t * 200),
            shape,
            chance.uniform(0.7, 1.2),
            index * 60 + t * 400,
        )

    return passing(halo(0, 0, 80, color, 0.6) + "".join(map(petal, range(20))), t)
