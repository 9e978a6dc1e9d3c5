"""The festive grounds of the home screen's promotions."""
import math
import random

from packer.art.ornament import cloud, halo, lantern, mount, sunburst, twinkle
from packer.art.palette import GOLD, INK, choose, clear, color_of, darker, lighter, metal
from packer.art.recipes.surfaces import waves
from packer.art.studio import recipe
from packer.art.svg import at, clipped, corners, disc, faded, inset, line, oval, polar, radial, rect, through

FESTIVE = ("#ffd75e", "#ff8a6a", "#8fe3c0", "#ffb3d1", "#9fd4ff")


def _firework(x, y, dice):
    color, radius = dice.choice(FESTIVE), dice.uniform(20, 44)
    body = halo(x, y, radius * 1.2, color, 0.35)
    for spoke in range(16):
        reach = radius * (1 if spoke % 2 else 0.72)
        body += line(through([polar(reach * 0.35, spoke * 22.5, x, y), polar(reach * 0.86, spoke * 22.5, x, y)]), color)
        body += disc(*polar(reach, spoke * 22.5, x, y), 1.8, lighter(color, 0.6))
    return body


def _coin(x, y, dice):
    face = disc(0, 0, 10, metal(), "#7b4a18", 1.2) + rect(-3, -3, 6, 6, "#6a3410", 0, "#fff0b0", 0.7)
    size = dice.uniform(0.7, 1.3)
    return at(x, y, face, (size, size * dice.uniform(0.5, 1)), dice.uniform(0, 180))


def _blossom(x, y, dice):
    petals = "".join(at(0, 0, oval(0, -6, 4.2, 5.6, "#ffd3dd", "#e2708f", 0.6), 1, 72 * n) for n in range(5))
    return at(x, y, petals + disc(0, 0, 2.4, "#f5b82e"), dice.uniform(0.6, 1.3), dice.uniform(0, 72))


def _confetti(x, y, dice):
    return at(x, y, rect(-6, -2.5, 12, 5, dice.choice(FESTIVE), 1), dice.uniform(0.7, 1.2), dice.uniform(0, 180))


def _star(x, y, dice):
    return twinkle(x, y, dice.uniform(3, 10))


# Each with the area that one of them takes.
MOTIFS = {
    "fireworks": (_firework, 16000), "coins": (_coin, 5200), "blossoms": (_blossom, 4600),
    "confetti": (_confetti, 2200), "stars": (_star, 3600),
}


@recipe
def shower(w, h, motif="confetti", seed=1):
    """Small things strewn evenly."""
    draw, area = choose(MOTIFS, motif, "motif")
    dice, step = random.Random(seed), math.sqrt(area)
    columns, rows = max(1, round(w / step)), max(1, round(h / step))
    return "".join(
        draw((column + dice.uniform(0.15, 0.85)) * w / columns, (row + dice.uniform(0.15, 0.85)) * h / rows, dice)
        for column in range(columns) for row in range(rows)
    )


@recipe
def gala_frame(w, h):
    rim = inset(w, h, 4, None, 12, INK, 8) + inset(w, h, 4, None, 12, metal(), 5)
    return rim + inset(w, h, 11, None, 7, clear(GOLD, 0.6), 1) + corners(w, h, mount(min(42, h / 4)))


@recipe
def gala(w, h, color="crimson", motif="confetti", focus=0.5, depth=0.5, seed=1):
    """Framed lacquer that shines from (`focus`, `depth`), with clouds at its foot and a shower of the motif."""
    x, y = w * focus, h * depth
    ground = radial(lighter(color, 0.2), (0.45, color_of(color)), darker(color, 0.55), center=(focus, depth), r=0.85)
    body = rect(0, 0, w, h, ground) + rect(0, 0, w, h, waves(clear(GOLD, 0.1), 36))
    body += sunburst(x, y, w * 0.62, "#ffdf8a", 20, 0.4) + faded(shower(w, min(h, 2 * y), motif, seed), 0.8)
    size = min(1.1, h / 210)
    for share, lift, flip in ((0.2, 6, False), (0.8, 6, True), (0.04, 22, False), (0.96, 22, True)):
        body += cloud(w * share, h - lift * size - 8, size, lighter(color, 0.22), GOLD, flip)
    return clipped(body, inset(w, h, 4, "#000", 12)) + gala_frame(w, h)


@recipe
def lantern_string(w, h, count=2):
    """Lanterns that hang one below the other."""
    step = h / (count + 0.25)
    cord = line(f"M{w / 2} 0V{step * count}", GOLD, 1.6)
    return cord + "".join(lantern(w / 2, step * (n + 0.55), step * 0.8) for n in range(count))


@recipe
def full_moon(w, h):
    r = min(w, h) * 0.34
    seas = "".join(oval(w / 2 + x * r, h / 2 + y * r, size * r, size * r * 0.8, "#e2b45a40")
                   for x, y, size in ((-0.4, -0.35, 0.24), (0.45, 0.1, 0.17), (-0.1, 0.55, 0.13)))
    return halo(w / 2, h / 2, r * 1.47, "#ffe9a8") + disc(w / 2, h / 2, r, radial("#fffdf0", "#ffdf8e")) + seas
