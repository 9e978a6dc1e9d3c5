"""The frames and plates of cards. Each grade keeps the ornament of the one below and adds its own."""
import math
import random
from typing import NamedTuple

from packer.art.ornament import cloud, faceted_star, gem, halo, mount, sunburst, twinkle
from packer.art.palette import INK, clear, color_of, darker, enamel, lighter, metal
from packer.art.recipes.surfaces import waves
from packer.art.studio import recipe
from packer.art.svg import (at, blurred, clipped, corners, curve, disc, faded, inset, line, linear, mirrored, path, polar,
                            radial, rect, shadowed, symmetric)


class Grade(NamedTuple):
    color: str
    trim: str
    deep: str  # The darkest tone of its sky.
    jewel: str


GRADES = {
    1: Grade("#8f8c84", "iron", "#2b2a2c", "grey"),
    2: Grade("#3f9459", "bronze", "#0f2c20", "lime"),
    3: Grade("#2f76c8", "silver", "#0b1a42", "sky"),
    4: Grade("#8a45c4", "gold", "#1e0a3a", "#e06bff"),
    5: Grade("#ee8a1e", "#f6c94a", "#6a0d10", "#f0281e"),
}
# Everything is drawn this wide, and scaled to the picture.
WIDTH, HEIGHT, RIM = 480, 660, 22


def at_full_size(w, h, draw):
    return at(0, 0, draw(WIDTH, h * WIDTH / w), w / WIDTH)


def gilt(trim):
    """Metal that catches the light several times along a long edge."""
    bright, plain, dull = lighter(trim, 0.75), color_of(trim), darker(trim, 0.4)
    return linear(bright, plain, dull, plain, bright, plain, dull, plain, to=(1, 1))


def ridge(w, h, top, color, chance):
    peaks = [(x, top + (70 if i % 2 else 0) + chance.uniform(-34, 34)) for i, x in enumerate(range(-30, w + 80, 52))]
    return path(curve(peaks) + f"V{h}H-30Z", linear(color, clear(color, 0.25)))


def sky(w, h, grade):
    look, chance, (x, y) = GRADES[grade], random.Random(grade), (w / 2, h * 0.39)
    light = lighter(look.color, 0.6)
    body = rect(0, 0, w, h, radial(light, (0.42, look.color), look.deep, center=(0.5, 0.39), r=0.72))
    if grade >= 3:
        body += rect(0, 0, w, h, waves("#ffffff1a", 44))
    if grade >= 4:
        body += sunburst(x, y, 430, light, 12 * (grade - 2), 0.75)
    if grade >= 2:
        body += halo(x, y, 190, light, 0.5) + disc(x, y, 158, clear(light, 0.25), clear(light, 0.8), 2.5)
    if grade >= 4:
        body += disc(x, y, 172, None, clear("#ffe9a0", 0.8), 7, stroke_dasharray="0.1 15") + disc(x, y, 184, None, "#ffe9a0a0", 2)
    body += ridge(w, h, h * 0.46, darker(look.color, 0.35), chance) + ridge(w, h, h * 0.6, look.deep, chance)
    if grade >= 3:
        fill, edge = ("#ffedb8", "#c9761c") if grade == 5 else (lighter(look.color, 0.75), look.color)
        clouds = cloud(62, h * 0.53, 0.9, fill, edge) + (cloud(78, 128, 0.7, fill, edge) if grade >= 4 else "")
        body += faded(mirrored(clouds, w / 2), 0.55 + 0.15 * (grade - 2))
    return body + "".join(twinkle(chance.uniform(36, w - 36), chance.uniform(60, h * 0.62), chance.uniform(4, 11))
                          for _ in range(12 * max(grade - 3, 0)))


def fittings(w, h, grade):
    look = GRADES[grade]
    if grade >= 4:
        return corners(w, h, shadowed(mount(22 * grade - 22)) + gem(18, 18, 2 * grade, look.jewel))
    cap = path("M3 52V24Q3 3 24 3H52L40 25H25V40Z", metal(look.trim), INK, 2) + gem(17, 17, 2 + 1.5 * grade, look.jewel)
    return corners(w, h, cap) if grade >= 2 else ""


def rim(w, h, grade, inside):
    look = GRADES[grade]
    band = "#a3161a" if grade == 5 else darker(look.color, 0.4)
    body = inset(w, h, 2, gilt(look.trim), 24, INK, 4) + inset(w, h, 8, band, 18, darker(look.trim, 0.6), 1.5)
    if grade >= 3:
        body += inset(w, h, 13, None, 14, lighter(look.trim, 0.4), grade, stroke_dasharray=f"0.1 {26 - 3 * grade}")
    window = inset(w, h, RIM, "#000", 8)
    body += clipped(inside + blurred(inset(w, h, RIM, None, 8, "#000a", 12), 7), window)
    body += inset(w, h, RIM - 1, None, 9, INK, 7) + inset(w, h, RIM - 1, None, 9, gilt(look.trim), 4)
    body += fittings(w, h, grade)
    if grade >= 4:
        clasp = path("M13-44L25-14V14L13 44L2 14V-14Z", metal(look.trim), INK, 2) + gem(13.5, 0, 7, look.jewel)
        body += "".join(mirrored(at(0, h * (i + 1) / (grade - 2), clasp), w / 2) for i in range(grade - 3))
    return body


def crest(w, grade):
    """The plaque that holds the stars."""
    look = GRADES[grade]
    plaque = symmetric("M0 12L108 12Q112 26 128 38Q112 50 106 64L0 64")
    wing = "M100 16C130 2 160 8 182 20C166 20 160 26 168 36C152 32 144 38 148 50C134 46 122 54 108 60Z"
    body = mirrored(path(wing, metal(look.trim), INK, 2) + line("M126 24Q146 16 164 20M130 36Q142 30 154 30", darker(look.trim, 0.5))) if grade >= 4 else ""
    body += path(plaque, linear(look.deep, darker(look.deep, 0.6)), INK, 7) + path(plaque, None, metal(look.trim), 3.5)
    if grade == 5:
        body += path(symmetric("M0 1L12 7L30 3L40 13L0 17"), metal(look.trim), INK, 1.5) + gem(0, 11, 5.5, look.jewel)
    return at(w / 2, 0, shadowed(body))


@recipe
def card_front(w, h, grade=1, stars=1):
    return at_full_size(w, h, lambda w, h: rim(w, h, grade, sky(w, h, grade)) + (crest(w, grade) if stars else ""))


@recipe
def card_back(w, h, grade=1):
    look = GRADES[grade]
    ground = rect(0, 0, w, h, linear(darker(look.color, 0.5), (0.25, darker(look.deep, 0.25)), darker(look.deep, 0.6)))
    return rim(w, h, grade, ground + rect(0, 0, w, h, waves("#ffffff0c", 44)))


@recipe
def name_plate(w, h, grade=1):
    """Closes the window of a card from below, over the general's waist."""
    look = GRADES[grade]
    top = f"M0 46Q{w * 0.2} 46 {w * 0.3} 34Q{w * 0.44} 34 {w / 2} 20Q{w * 0.56} 34 {w * 0.7} 34Q{w * 0.8} 46 {w} 46"
    ground = top + f"V{h}H0Z"
    body = path(ground, linear(darker(look.color, 0.3) if grade < 5 else "#b01c1c", darker(look.deep, 0.45)))
    body += path(ground, waves("#ffffff0e", 44)) + line(top, INK, 9) + line(top, gilt(look.trim), 5.5)
    body += line(f"M96 {h - 12}H{w - 96}", linear(clear(look.trim), color_of(look.trim), clear(look.trim), span=(96, 0, w - 96, 0)), 2)
    if grade >= 4:
        body += mirrored(cloud(w / 2 - 50, 28, 0.5, metal(look.trim), darker(look.trim, 0.7)), w / 2)
    if grade == 5:
        body += mirrored(cloud(w / 2 - 108, 38, 0.38, metal(look.trim), darker(look.trim, 0.7)), w / 2)
    # The frame's lower fittings reach over the plate.
    margin = (WIDTH - w) / 2
    body += at(-margin, h + margin - HEIGHT, fittings(WIDTH, HEIGHT, grade))
    return body + (gem(w / 2, 24, 3 + 1.6 * grade, look.jewel) if grade >= 2 else "")


@recipe
def troop_plate(w, h, grade=1):
    """A medallion behind a troop's sign."""
    look, r = GRADES[grade], w / 2 - 1
    petals = "".join(disc(*polar(r * 0.8, 360 * i / (4 * grade - 4), w / 2, h / 2), r * 0.19, metal(look.trim), INK, w / 70)
                     for i in range(4 * grade - 4)) if grade >= 3 else ""
    return (petals + disc(w / 2, h / 2, r * 0.87, metal(look.trim), INK, w / 45)
            + disc(w / 2, h / 2, r * 0.74, enamel(darker(look.color, 0.3)), darker(look.trim, 0.7), w / 60))


@recipe
def star_socket(w, h, grade=1):
    return faceted_star(w / 2, h * 0.54, w * 0.43, darker(GRADES[grade].color, 0.5))


@recipe
def radiance(w, h, color="yellow", t=0.0):
    """Turning light with rising sparks, for behind a general."""
    chance, r = random.Random(3), w / 2
    body = halo(0, 0, r * (0.9 + 0.08 * math.sin(2 * math.pi * t)), color, 0.9) + at(0, 0, sunburst(0, 0, r, color, 16), 1, 45 * t)
    for index in range(14):
        life, side = (t + index / 14) % 1, chance.choice((-1, 1))
        body += twinkle(side * r * chance.uniform(0.5, 0.9), r * (chance.uniform(-0.4, 0.4) - 0.4 * life), r / 16 * math.sin(math.pi * life))
    return at(r, h / 2, body)


@recipe
def bubble_arrow(w, h):
    """Points left; its base lies over the bubble's edge."""
    sides = f"M{w - 2} 1.5L2 {h / 2}L{w - 2} {h - 1.5}"
    return path(sides + f"H{w}V1.5Z", "#24160f") + line(sides, "#e0b354", 2)


@recipe
def bubble(w, h):
    return inset(w, h, 1, "#24160f", 9, "#e0b354", 2)
