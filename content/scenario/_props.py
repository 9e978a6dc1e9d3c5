"""The things of which landmarks are put together. Each stands on the origin."""
from packer.art.land import nature
from packer.art.land.buildings import BUILDINGS, standing
from packer.art.land.carpentry import EDGE, STONE, TIMBER, battlements, fire, masonry, pennant, shaded
from packer.art.palette import clear, darker, lighter, mix
from packer.art.svg import at, disc, line, oval, path, radial, rect

OWN_WORDS = "义曹盟孙汉关"  # Pennants with these are the player's side's.
OWN_CLOTH = "#c4382a"


def _wheel(x, r):
    spokes = "".join(at(x, -r, line(f"M{-r} 0H{r}", EDGE, 1.2), turn=turn) for turn in (0, 60, 120))
    return disc(x, -r, r, "#c8985a", EDGE, 2.2) + spokes


def _cart():
    sacks = "".join(oval(x, y, 12, 9, shaded("#e2cb98"), EDGE, 1.2) for x, y in ((-11, -29), (11, -29), (0, -40)))
    return line("M24-18L50-8", EDGE, 3) + sacks + rect(-28, -25, 56, 11, shaded(TIMBER), 2, EDGE, 1.4) + _wheel(0, 12)


def _catapult():
    beams = "M-30-12L0-56L30-12M-40-12H40M-44-92L26-34"
    return (
        line(beams, EDGE, 8)
        + line(beams, "#b07c44", 5)
        + line("M26-34V-14M-44-92q-8 10-4 20", EDGE, 1.4)
        + disc(-48, -68, 7, shaded(STONE), EDGE, 1.2)
        + _wheel(-26, 10)
        + _wheel(26, 10)
    )


def _fence():
    stakes = "".join(
        path(f"M{x - 3} 0V-16L{x}-23L{x + 3}-16V0Z", shaded("#a87844"), EDGE, 1)
        for x in range(-72, 73, 9) if abs(x) > 12
    )
    return stakes + line("M-76-8H-14M14-8H76", EDGE, 2)


def _field():
    furrows = "".join(
        line(f"M{-68 + 4 * row} {10 - 7 * row}h124", "#5f8c3c", 3.4, stroke_dasharray="1 6") for row in range(4)
    )
    return path("M-78 15H58L76-17H-58Z", "#b9975c", "#86683a", 1.5) + furrows


def _smoke():
    puffs = ((0, 0, 24), (10, -26, 30), (28, -52, 34), (54, -72, 36))
    return "".join(disc(x, y, r, radial("#3a3236b0", (0.55, "#4a424680"), "#5a525600")) for x, y, r in puffs)


def _wall():
    return masonry("M-84-36H84L87 0H-87Z") + battlements(-82, 82, -36)


def _pond(chance, season):
    ripples = at(-44, 0, nature.ripples(chance, 56, -10, 14, "white", 7))
    return (
        oval(0, 0, 72, 25, clear(season.earth, 0.9))
        + oval(0, 0, 66, 20, lighter(season.water, 0.15), darker(season.water, 0.3), 2)
        + ripples
    )


def crag(chance, season, w, h):
    return nature.peak(chance, w, h, mix(season.peak, season.rock, chance.random() * 0.6), season.grass)


def prop(chance, season, cloth, kind, detail=None):
    """`detail` is a roof's colour, or the word on a pennant."""
    if kind in BUILDINGS:
        return standing(kind, 0, 0, 1, detail)
    if kind in nature.PLANTS:
        return nature.planted(chance, season, kind, 0, 0, 1)
    return {
        "camp": lambda: standing("tent", 0, 0, 1, cloth),
        "pennant": lambda: pennant(0, 0, 52, OWN_CLOTH if detail in OWN_WORDS else cloth, detail),
        "peak": lambda: crag(chance, season, 120, 112),
        "pond": lambda: _pond(chance, season),
        "fire": lambda: fire(0, 0),
        "cart": _cart,
        "catapult": _catapult,
        "fence": _fence,
        "field": _field,
        "smoke": _smoke,
        "wall": _wall,
    }[kind]()
