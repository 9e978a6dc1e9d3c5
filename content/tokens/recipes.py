"""The battle's tokens, what strikes them, and the walls behind them."""
import math
import random

from packer.art import lettering
from packer.art.land.buildings import standing
from packer.art.land.carpentry import battlements, masonry, pennant
from packer.art.moments import WHITE_HOT, drifting, eased, effect, flame_tongue, passing, phase, shining, sparks
from packer.art.ornament import halo, sunburst, twinkle
from packer.art.palette import GOLD, INK, clear, color_of, darker, enamel, lighter, metal
from packer.art.recipes.things import headline
from packer.art.studio import recipe
from packer.art.svg import (
    across, at, blurred, brush, disc, faded, inset, line, linear, oval, path, polar, radial, rect, symmetric, through,
)

HEART = symmetric("M0-6C6-18 22-10 16 2C12 9 4 13 0 18")
TURRET_X = 198  # Where a wall's archers stand.


@recipe
def token_ground(w, h, color="1"):
    paint = radial(lighter(color, 0.4), (0.5, color_of(color)), darker(color, 0.6), center=(0.5, 0.35), r=0.75)
    return inset(w, h, 2, paint, 8, INK, 3) + inset(w, h, 3.4, None, 7, lighter(color, 0.35), 2.4)


@recipe
def rage_ring(w, h, share=0.25, color="yellow", t=0.0):
    """A gauge round the troop's badge; the full one is on fire."""
    r, pulse = 17, 0.5 + 0.5 * math.sin(t * math.tau)
    arc = through([polar(r, 180 + 360 * share * step / 32) for step in range(33)])
    flames = "".join(
        at(*polar(r - 2, angle), flame_tongue("#f4581e"), (0.2, 0.17 + 0.05 * math.sin(t * math.tau + angle)), angle / 3)
        for angle in range(-100, 101, 40) if share == 1
    )
    gauge = disc(0, 0, r, None, INK, 6.4) + faded(blurred(line(arc, color_of(color), 7), 2), share * pulse)
    gauge += line(arc, color_of(color), 4) + line(arc, clear(WHITE_HOT, 0.3 + 0.5 * pulse), 1.3)
    return at(w / 2, h / 2, flames + gauge)


@recipe
def property_mark(w, h, icon="broadsword", rising=1):
    color = "lime" if rising else "#ff5a48"
    tip = path(symmetric("M0-22L17 0L7 0L7 18L0 18"), metal(color), INK, 4)
    body = disc(-4, -2, 42, enamel("jade" if rising else "crimson"), INK, 6) + lettering.icon(icon, -6, -4, 62, "#fffdf2")
    return at(w / 2, h / 2, body + at(28, 24, tip, 1.1, 0 if rising else 180), w / 100)


@recipe
def proclamation(w, h, words="", color="gold", splash="red", t=0.5):
    """A headline that is stamped down, stays and fades."""
    body = at(-w / 2, -h / 2, headline(w, h, words, color, splash))
    landed = eased(phase(t, 0, 0.2))
    return at(w / 2, h / 2, passing(body, t, 0.1, 0.82), (0.5 + 0.5 * landed, 0.15 + 0.85 * landed))


@effect("#ffb52e")
def gathering(t, color, chance):
    """Strength drawn in from all sides, and let go."""
    pull, burst = phase(t, 0, 0.6), phase(t, 0.45, 1)
    streaks = "".join(
        shining(brush((*polar(far, angle), *polar(far * 0.62, angle)), 4, 0.7, 4), color)
        for angle, far in ((i * 26 + chance.uniform(-9, 9), chance.uniform(80, 96) * (1 - 0.5 * pull)) for i in range(14))
    )
    ring = disc(0, 0, 44 + 48 * eased(burst), None, lighter(color, 0.5), 9 * (1 - burst)) if burst else ""
    beams = faded(sunburst(0, 0, 98, color, 14, 0.7), math.sin(burst * math.pi))
    return passing(halo(0, 0, 80, color, 0.5) + faded(streaks, 1 - phase(t, 0.45, 0.7)) + beams + ring, t, fall=0.75)


@effect("#8c8478")
def rubble(t, color, chance):
    """Shards thrown out over a ring of dust."""
    def shard(index):
        x, y = polar(chance.uniform(45, 86) * eased(t), index * 33)
        corners = [polar(chance.uniform(6, 13), angle) for angle in range(0, 360, 72)]
        return at(x, y - 50 * t * (1 - t), path(through(corners, True), enamel(color), INK, 1.4), 1 - t / 3, t * 300)

    dust = blurred(disc(0, 0, 20 + 62 * eased(t), None, lighter(color, 0.55), 22 * (1.1 - t)), 4)
    return passing(faded(dust, 0.8) + "".join(map(shard, range(11))), t, 0.01)


@effect("#b88a4c")
def crags(t, color, chance):
    spike = path("M0-120L12-86L20-70L24 0H-24L-17-58L-9-80Z", linear(lighter(color, 0.5), color, darker(color, 0.4)), INK, 2.4)
    spike += path("M0-120L12-86L20-70L24 0H4L6-64Z", clear(darker(color, 0.6), 0.45))
    rise = lambda turn: eased(phase(t, abs(turn) / 260 - 0.05, 0.36)) * (1 - phase(t, 0.75, 1.2))
    spikes = "".join(at(turn * 1.2, 70, spike, (0.9, rise(turn) * (1.1 - abs(turn) / 95)), turn * 0.6) for turn in (-40, 42, -20, 22, 0))
    return passing(blurred(oval(0, 68, 86, 15, clear(darker(color, 0.5), 0.7)), 3) + spikes, t, fall=0.78)


@effect("pink")
def sash(t, color, chance):
    """Two lengths of silk that wind round what they strike."""
    def silk(start, tint):
        angles = [start + 520 * t - 170 * step / 14 for step in range(15)]
        edge = lambda side: [
            polar(70 + 7 * math.sin(step * 0.9 + t * 9) + side * 9 * math.sin(step / 14 * math.pi), angle)
            for step, angle in enumerate(angles)
        ]
        return path(through(edge(1) + edge(-1)[::-1], True), linear(lighter(tint, 0.6), tint), darker(tint, 0.4), 1.4)

    return passing(at(0, 0, silk(0, color) + silk(180, "#e8446c"), 1.1 - 0.35 * t), t)


@effect("#ff5c94")
def hearts(t, color, chance):
    return drifting(t, chance, 6, lambda: path(HEART, linear(lighter(color, 0.5), color), darker(color, 0.5), 1.6))


@effect("#9fb4d0")
def fetters(t, color, chance):
    links = "".join(
        oval(x, 0, 12, 7 if i % 2 else 1.6, None, paint, width)
        for i, x in enumerate(range(-85, 86, 17))
        for paint, width in ((INK, 8), (lighter(color, 0.3), 4.2))
    )
    sway = 1.5 * math.sin(t * math.tau)
    return at(0, 36, links, 1, 20 + sway) + at(0, 36, links, 1, -20 - sway) + twinkle(-80 + 160 * t, 7 + 58 * t, 14 * math.sin(t * math.pi))


@effect("#c8e4ff")
def departure(t, color, chance):
    """A fallen unit's spirit."""
    wisp = at(6 * math.sin(t * 9), 40 - 70 * t, flame_tongue(color), 0.7 * math.sin(min(1, t * 1.1) * math.pi) ** 0.5)
    return passing(wisp + sparks(t, color, chance, 10), t, fall=0.7)


@recipe
def imprint(w, h, icon="boot-prints", color="ink", pair=0, t=0.3):
    """A mark on the ground, which fades."""
    places = ((-0.17, 0.12), (0.17, -0.12)) if pair else ((0, 0),)
    size = w * (0.27 if pair else 0.46)
    marks = "".join(lettering.icon(icon, w * (0.5 + x), h * (0.5 + y), size, color_of(color), None) for x, y in places)
    return faded(marks, 0.85 * (1 - phase(t, 0.5, 1.05)))


@effect("#e0cca0")
def dust(t, color, chance):
    """Kicked up to both sides."""
    puffs = "".join(
        disc(side * (34 + chance.uniform(14, 38) * eased(t)), y + 16 * t, 9 + chance.uniform(8, 15) * eased(t), color)
        for side in (-1, 1)
        for y in (-20, 10, 40)
    )
    return passing(faded(blurred(puffs, 3), 0.8), t, fall=0.3)


@effect("#bfe8ff")
def slipstream(t, color, chance):
    starts = [(x, chance.uniform(-90, -30) + 50 * t) for x in (-84, -62, 62, 84)]
    return passing("".join(path(brush((x, y + 70, x, y), 7, 0.7, 4), color) for x, y in starts), t, fall=0.4)


@effect("#3a2a1c")
def ruts(t, color, chance):
    treads = "".join(rect(x - 10, y, 20, 13, color, 3) for x in (-52, 52) for y in range(-34, 34, 17))
    return faded(treads, 0.7 * (1 - phase(t, 0.5, 1.05)))


@recipe
def war_bow(w, h, t=0.0):
    """Aims upwards; it is drawn, and loosed at three quarters."""
    draw = eased(phase(t, 0, 0.65)) if t < 0.75 else 0.1 * math.sin(t * 60)
    x, y = 56 - 8 * draw, -6 + 8 * draw
    limbs = f"M{-x} {y}Q{-x + 10} -14 -30-26Q-14-35 0-29Q14-35 30-26Q{x - 10} -14 {x} {y}"
    body = line(f"M{-x} {y}L0 {y + 40 * draw}L{x} {y}", WHITE_HOT, 1.8) + blurred(line(limbs, GOLD, 11), 3)
    body += line(limbs, INK, 9) + line(limbs, metal("gold"), 5.4) + rect(-8, -35, 16, 10, enamel("red"), 3, INK)
    return at(w / 2, h / 2, body, w / 130)


@recipe
def boulder(w, h):
    chance = random.Random(3)
    outline = through([polar(chance.uniform(38, 46), angle) for angle in range(0, 360, 33)], True)
    paint = radial("#d8d0c0", (0.5, "#8c8478"), "#403a38", center=(0.35, 0.3), r=0.8)
    cracks = line("M-24-6L-6 2L2 22M-6 2L12-14L30-8M12-14L8-30", "#2a2420b0", 2.4)
    return at(w / 2, h / 2, path(outline, paint, INK, 3) + cracks, w / 100)


@recipe
def talisman(w, h):
    return inset(w, h, 1, linear("#ffe98a", "#e8b830"), 2, "#8a2010", 1.5) + lettering.column("敕令", w / 2, h / 2, w * 0.7, "brown")


@recipe
def speed_band(w, h, color="blue", seed=1):
    """The streaked band behind a commander or a combined skill."""
    chance = random.Random(seed)
    body = rect(0, 4, w, h - 8, linear(darker(color, 0.7), (0.5, lighter(color, 0.1)), darker(color, 0.7)))
    for _ in range(46):
        x, y = chance.uniform(-100, w), chance.uniform(14, h - 14)
        streak = brush((x, y, x + chance.uniform(120, 380), y), chance.uniform(1.5, 6), 0.7, 6)
        body += path(streak, clear(lighter(color, 0.8), chance.uniform(0.15, 0.6)))
    return body + "".join(rect(-2, y, w + 4, 7, metal("gold"), 0, INK, 1.5) for y in (1, h - 8))


@recipe
def rampart(w, h, color="#9c968a", flags=0):
    """Its foot is 40 points up, which leaves the heads of the last rank in view."""
    foot, top, color = h - 40, h - 92, color_of(color)
    body = rect(0, foot, w, 16, linear("#00000060", "#00000000"))
    body += "".join(pennant(w / 2 + x, top, 40, color_of("red")) for x in (-290, 270, -130, 112)[:flags])
    body += masonry(f"M-2 {top}H{w + 2}V{foot}H-2Z", color) + battlements(4, w - 4, top, color)
    return body + rect(0, top + 5, w, 3, "#0003") + rect(-2, foot - 7, w + 4, 7, darker(color, 0.35), 0, INK, 1.2)


@recipe
def gatehouse(w, h, roof="brown", size=0.5):
    turrets = "".join(standing("tower", w / 2 + x, h - 2, size * 0.9, color_of(roof)) for x in (-TURRET_X, TURRET_X))
    return turrets + standing("gate", w / 2, h - 2, size, color_of(roof))


@recipe
def stockade(w, h):
    chance, body = random.Random(2), rect(0, 50, w, h - 50, linear("#5c452cff", (0.3, "#6e583af0"), "#6e583ac0"))
    for x in range(0, int(w) + 16, 16):
        top = 8 + chance.uniform(0, 7)
        paint = across("#c89a5c", (0.4, "#9a6c38"), "#5a3a1c")
        body += path(f"M{x - 8} 66V{top + 13}L{x} {top}L{x + 8} {top + 13}V66Z", paint, INK, 1.4)
    body += "".join(rect(-2, y, w + 4, 6, linear("#8a5c2c", "#4a2c14"), 0, INK, 1.2) for y in (33, 53))
    body += "".join(standing("tower", w / 2 + x, 100, 0.46, color_of("navy")) for x in (-TURRET_X, TURRET_X))
    return body + "".join(pennant(w / 2 + x, 66, 50, color_of("blue")) for x in (-296, -118, 98, 272))


@recipe
def encampment(w, h, color="green", shift=0.0):
    """A row of tents; `shift` brings the largest to the middle of the screen."""
    places = ((-330, 0.5, 0), (330, 0.5, 0), (-235, 0.55, 22), (235, 0.55, 22), (-125, 0.6, 8), (125, 0.6, 8), (0, 0.85, 14))
    return "".join(standing("tent", w / 2 + shift + x, h - 30 + down, size, color_of(color)) for x, size, down in places)
