"""The cells of the battlefield, what moves over them, and the two drawn pages of the art of war."""
import math
import random
import runpy
from pathlib import Path

from packer.art.lettering import icon, text
from packer.art.palette import INK, clear, color_of, enamel, metal
from packer.art.recipes.scenery import building, hill, tree
from packer.art.recipes.things import badge, chest
from packer.art.studio import recipe
from packer.art.svg import (across, at, blurred, corners, disc, faded, inset, line, linear, oval, path, polar, radial,
                            rect, through)

RINGS = runpy.run_path(Path(__file__).parent / "tables/uniteffect.py")["RINGS"]
# By troop type, from 1: name, colour and icon of its sign.
TROOPS = [("步兵", "navy", "swordman"), ("骑兵", "red", "cavalry"), ("弓兵", "green", "bowman"),
          ("武斗", "crimson", "fist"), ("弓骑", "teal", "horse-head"), ("策士", "blue", "feather"),
          ("道士", "purple", "yin-yang"), ("风水师", "jade", "compass"), ("舞娘", "pink", "handheld-fan"),
          ("投石车", "wood", "catapult")]
CRIMSON = "#b3150f"


@recipe
def verges(w, h, season, plants, seed=1):
    """Plants on both sides of the grid, near enough for the narrowest screen."""
    chance, body = random.Random(seed), ""
    for y in (y for y in range(130, int(h) - 200, 66) if not -110 < y - h / 2 < 10):
        for side in (-1, 1):
            kind = chance.choice(plants.split(","))
            size = chance.uniform(30, 44) if kind == "stone" else chance.uniform(62, 86)
            x = w / 2 + side * chance.uniform(292, 322) - size / 2
            body += at(x, y + chance.uniform(-14, 14), tree(size, size * 1.2, kind, season, chance.randrange(99)))
    return body


@recipe
def battle_cell(w, h, color="#2a1c0c"):
    brackets = corners(w, h, line("M4 24V12Q4 4 12 4H24", "#fff3cf", 3.2))
    return inset(w, h, 3, clear(color, 0.42), 10, "#fff3cfa0", 1.4) + brackets


@recipe
def terrain_tag(w, h, word):
    return disc(w - 18, h - 18, 13, enamel("wood"), metal(), 1.8) + text(word, w - 18, h - 18, 18)


@recipe
def grove(w, h, season="summer"):
    trees = ((24, -2, "pine", 60), (-4, 22, "oak", 66), (44, 28, "pine", 64))
    return "".join(at(x, y, tree(size, size * 1.15, kind, season, x)) for x, y, kind, size in trees)


@recipe
def mist(w, h, strength=0.14):
    veil = radial(clear("#f4f6f0", strength), (0.55, clear("#f4f6f0", strength * 0.7)), clear("#f4f6f0"))
    puffs = ((0.5, 0.5, 0.5, 0.5), (0.28, 0.6, 0.27, 0.32), (0.72, 0.4, 0.27, 0.32))
    return "".join(oval(w * x, h * y, w * a, h * b, veil) for x, y, a, b in puffs)


@recipe
def butterflies(w, h, t=0.0):
    def one(phase, color):
        angle = (t + phase) * math.tau
        wing = path("M0 0C3-11 13-9 10-2C8 1 4 1 4 1C11 3 6 11 0 3Z", color, INK, 0.7)
        spread = 0.65 + 0.35 * math.cos(angle * 8)
        body = at(0, 0, wing, (spread, 1)) + at(0, 0, wing, (-spread, 1)) + line("M0-4V5", INK, 1.4)
        return at(w / 2 + 18 * math.sin(angle * 2), h / 2 + 38 * math.cos(angle), body, 0.9, 30 * math.cos(angle * 2))

    return one(0, "#fff0a0") + one(0.3, "#ffffff")


@recipe
def crosshair(w, h, t=0.0):
    beat = 0.5 + 0.5 * math.sin(t * math.tau)
    edge = 3 + 3 * beat
    brackets = corners(w, h, line(f"M{edge} {edge + 24}V{edge}H{edge + 24}", "#ffe070", 4.5))
    return (inset(w, h, 2, clear("#ff3820", 0.3 + 0.14 * beat), 12, "#ff5030", 3) + brackets
            + faded(icon("crossed-swords", w / 2, h / 2, 46, "#fff0d0", None), 0.85))


@recipe
def dust_ring(w, h, t=0.0):
    radius = w * (0.24 + 0.17 * (1 - (1 - t) ** 2))
    puffs = "".join(disc(*polar(radius, i * 24, w / 2, h / 2), 10 + 5 * (i % 3), "#efe0bc") for i in range(15))
    return faded(blurred(puffs, 3) + disc(w / 2, h / 2, radius, None, "#fff8d8", 5 * (1 - t)), 0.85 * (1 - t))


@recipe
def falling_chest(w, h, t=0.0):
    landed = min(t / 0.6, 1)
    height = 86 * abs(math.cos(landed * 1.5 * math.pi)) * (1 - landed) ** 1.5
    light = disc(w / 2, h - 62, 62, radial(clear("#ffe070", 0.9 * landed), clear("#ffe070")))
    return faded(light + at(w / 2 - 42, h - 108 - height, chest(84, 84, open=t > 0.6)), min(1, 0.3 + t * 6, (1 - t) * 7))


@recipe
def talk_band(w, h):
    rules = rect(0, 0, w, 3, metal()) + rect(0, h - 3, w, 3, metal())
    return rect(0, 0, w, h, linear("#6a1c12", "#2c0e08")) + rules


@recipe
def talk_bubble(w, h):
    """Its tail, at the top right, stays in the corner when it is stretched."""
    outline = f"M14 1H{w - 1}L{w - 16} 20V{h - 14}q0 13-13 13H14Q1 {h - 1} 1 {h - 14}V14Q1 1 14 1Z"
    return path(outline, linear("#fbf1d4", "#ecd9a6"), "#7b4a18", 2)


@recipe
def page_dot(w, h, color, radius=6.0):
    return disc(w / 2, h / 2, radius, color_of(color), metal(), 2)


def _troop(troop, x, y):
    name, color, sign = TROOPS[troop - 1]
    return at(x - 38, y - 38, badge(76, 76, color=color, icon=sign)) + text(name, x, y + 54, 22, "brown")


def _strip(w, y, h):
    return rect(40, y, w - 80, h, "#8a5a2020", 12)


def _beats(x, y):
    arrow = path(through([(-34, -6), (14, -6), (14, -14), (36, 0), (14, 14), (14, 6), (-34, 6)], True),
                 across("#e0b354", CRIMSON))
    return at(x, y, arrow)


@recipe
def troop_rules(w, h):
    page = text("兵种相克：攻击被克制的兵种，伤害更高", w / 2, 122, 24, "brown")
    for row, ring in enumerate(RINGS):
        y = 214 + row * 160
        page += _strip(w, y - 58, 144)
        page += "".join(_troop(troop, 96 + place * 144, y) for place, troop in enumerate([*ring, ring[0]]))
        page += "".join(_beats(168 + place * 144, y) for place in range(len(ring)))
    return (page + _strip(w, 636, 144) + _troop(len(TROOPS), 96, 694)
            + text("射程最远，巨石波及四周，", 164, 690, 24, "brown", "start")
            + text("不克制别人，也不受克制。", 164, 726, 24, "brown", "start"))


@recipe
def field_rules(w, h):
    terrain = at(0, 4, hill(62, 62)) + at(44, 0, tree(56, 64)) + at(20, 40, building(60, 64, "tower"))
    rules = [
        (at(0, 0, crosshair(100, 100)), "射程", "按住武将，红格标出其射程。", "近战在前，远程在后。"),
        (terrain, "地形", "山地利于据守，树林利于闪避；", "远程登山上塔，攻击更强。"),
        (at(10, 10, badge(80, 80, "帅", "blue", "shield")), "主将", "主将阵亡，全军怒气大减；", "怒气蓄满，武将便会施展主动技。"),
        (at(0, 0, building(100, 100, "gate")), "胜负", "三十回合之内，攻破城墙", "或全歼敌军，即可获胜。"),
    ]
    page = ""
    for row, (picture, title, first, second) in enumerate(rules):
        y = 112 + row * 170
        page += _strip(w, y, 154) + at(58, y + 27, picture) + text(title, 182, y + 36, 30, "gold", "start")
        page += text(first, 182, y + 82, 23, "brown", "start") + text(second, 182, y + 116, 23, "brown", "start")
    return page
