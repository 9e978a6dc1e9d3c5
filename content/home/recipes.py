"""The home city: its ground and sky, its people and birds, and the signs that hang over it.

Places are the city's own, as in HomeView.ccbi: x from the avenue, y upwards.
"""
import math
import random

from packer.art import lettering, ornament
from packer.art.land import nature
from packer.art.land.buildings import BUILDINGS, standing
from packer.art.land.carpentry import EDGE, PILLAR, TIMBER, battlements, fire, masonry, pennant, shaded
from packer.art.land.seasons import SEASONS
from packer.art.palette import GOLD, INK, clear, color_of, darker, enamel, lighter, metal, mix
from packer.art.studio import recipe
from packer.art.svg import (
    at, curve, disc, faded, line, linear, mirrored, oval, path, pattern, radial, rect, through,
)

SPRING = SEASONS["spring"]
HALF_WIDTH, GROUND_TOP = 800, 700
WALL_FOOT = 572
NAME_ROOM = 34  # A building's picture reaches this far below its foot, so that its name plate takes taps too.
PAVING = "#e9dcba"

# The foot of each building, and half its width.
SITES = (
    (-690, 500, 62), (-490, 548, 66), (-245, 510, 78), (0, 455, 146), (240, 530, 56), (600, 552, 98),
    (-400, 405, 90), (370, 400, 90), (595, 385, 100), (-670, 300, 104), (-172, 296, 96), (160, 296, 86),
    (-445, 245, 84), (430, 245, 98),
)
RING_ROAD = ((-310, 350), (-160, 385), (0, 392), (150, 380), (285, 345))
QUAY_ROAD = ((-310, 350), (-312, 226), (0, 208), (288, 222), (285, 345))
LANES = (
    ((-310, 350), (-430, 358), (-540, 345), (-560, 280), (-670, 262)),
    ((-540, 345), (-555, 420), (-620, 458), (-690, 468)),
    ((-555, 420), (-530, 480), (-490, 520)),
    ((-160, 385), (-225, 430), (-245, 490)),
    ((150, 380), (215, 440), (240, 505)),
    ((285, 345), (390, 355), (490, 350), (595, 350), (700, 360)),
    ((490, 350), (478, 440), (540, 500), (600, 530)),
    ((-312, 226), (-380, 208), (-445, 212)),
    ((288, 222), (360, 208), (430, 212)),
)
POND = (690, 258, 128, 46)
RIVER_Y = 152
# Small houses that lead nowhere, paler than those that do.
DWELLINGS = (
    ("tower", -775, 570, 0.5), ("hall", -590, 552, 0.36), ("cottage", -368, 538, 0.42), ("hall", -362, 500, 0.38),
    ("cottage", -770, 425, 0.5), ("hall", 335, 552, 0.36), ("cottage", 745, 480, 0.5), ("tower", 765, 570, 0.5),
    ("forge", 760, 405, 0.45), ("tower", -150, 570, 0.42), ("tower", 150, 570, 0.42),
)


def _placed(points):
    return [(x + HALF_WIDTH, GROUND_TOP - y) for x, y in points]


def _put(x, y, body, scale=1):
    return at(x + HALF_WIDTH, GROUND_TOP - y, body, scale)


def _meadow(chance, w, h):
    hills = "".join(
        nature.slope(chance, w, GROUND_TOP - y, h, swell, mix(SPRING.rock, SPRING.haze, haze), SPRING.grass)
        for y, swell, haze in ((628, 14, 0.42), (606, 10, 0.2))
    )
    woods = "".join(
        _put(x, chance.uniform(590, 604), nature.planted(chance, SPRING, kind, 0, 0, chance.uniform(0.3, 0.44)))
        for x in range(-HALF_WIDTH, HALF_WIDTH, 21)
        for kind in [chance.choice(("pine", "pine", "oak", "oak", "blossom"))]
        if math.sin(x / 95) > -0.45
    )
    top = GROUND_TOP - WALL_FOOT
    lawn = rect(0, top, w, h - top, linear(mix(SPRING.grass, SPRING.haze, 0.3), (0.4, SPRING.grass), darker(SPRING.grass, 0.16)))
    patches = "".join(
        oval(chance.uniform(0, w), chance.uniform(top + 40, h), chance.uniform(70, 160), chance.uniform(18, 40),
             radial(clear(color, 0.5), clear(color)))
        for color in (darker(SPRING.grass, 0.22), lighter(SPRING.grass, 0.28)) * 22
    )
    return hills + faded(woods, 0.82) + lawn + patches + nature.tufts(chance, w, top + 14, h, SPRING, 330)


def _wall(w):
    foot, color = GROUND_TOP - WALL_FOOT, "#b9b2a0"
    flags = "".join(at(x, foot - 30, pennant(0, 0, 56, PILLAR), 0.45) for x in range(95, int(w), 158))
    return (
        rect(0, foot, w, 14, linear("#0003", "#0000"))
        + flags
        + at(0, foot, masonry(f"M-4 -42H{w / 0.7 + 4}V0H-4Z", color) + battlements(0, w / 0.7, -42, color), 0.7)
        + rect(0, foot - 36, w, 36, clear(SPRING.haze, 0.16))
    )


def _streets():
    courses = [(curve(_placed(RING_ROAD)), 26), (through(_placed(QUAY_ROAD)), 26)]
    courses += [(curve(_placed(lane)), 17) for lane in LANES]
    kerb = darker(SPRING.earth, 0.28)
    yards = [(x + HALF_WIDTH, GROUND_TOP - y + 2, half + 16, half * 0.2 + 10) for x, y, half in SITES]
    body = "".join(line(d, kerb, width + 3) for d, width in courses)
    body += "".join(oval(x, y, rx + 1.5, ry + 1.5, kerb) for x, y, rx, ry in yards)
    body += "".join(line(d, SPRING.earth, width) for d, width in courses)
    body += "".join(oval(*yard, SPRING.earth) for yard in yards)
    body += "".join(line(d, clear(lighter(SPRING.earth, 0.4), 0.7), width * 0.4) for d, width in courses)
    avenue = through(_placed(((-26, 450), (26, 450), (58, 30), (-58, 30))), True)
    slabs = pattern(26, 24, line("M0 .5H26M0 12.5H26M6 0V12M19 12V24", "#8a744a44", 1))
    square = _put(0, 372, oval(0, 0, 86, 30, PAVING, kerb, 2) + oval(0, 0, 66, 22, None, "#b98a3c99", 2) + oval(0, 0, 26, 9, "#b02c2055", GOLD, 1.5))
    return body + path(avenue, PAVING, kerb, 2) + path(avenue, slabs) + square


def _fields():
    plot = "M-52 0L-44-24H44L52 0Z"
    rows = pattern(200, 6, line("M0 3H200", "#4c7a38", 2.4, stroke_dasharray="3 3"))
    return "".join(
        _put(x, y, path(plot, color, darker(SPRING.earth, 0.3), 2) + path(plot, rows))
        for x, y, color in ((-745, 208, "#d8c468"), (-632, 208, "#a9c86a"), (-665, 412, "#d8c468"))
    )


def _water(chance, w):
    x, y, rx, ry = POND
    lotus = "".join(
        oval(dx, dy, 9, 4, "#4c9a58", "#2f6a3c", 0.8) + (disc(dx + 3, dy - 4, 3.4, SPRING.bloom, "#c86a84", 0.7) if i % 2 else "")
        for i in range(16)
        for dx, dy in [(chance.uniform(-0.75, 0.75) * rx, chance.uniform(-0.55, 0.55) * ry)]
    )
    pond = oval(0, 0, rx + 7, ry + 6, SPRING.earth) + oval(0, 0, rx, ry, linear(darker(SPRING.water, 0.15), lighter(SPRING.water, 0.2)), darker(SPRING.water, 0.35), 2)
    rail = line("M50-34Q58-4 54 34", EDGE, 7) + line("M50-34Q58-4 54 34", PILLAR, 4.5)
    posts = "".join(rect(px - 3.5, py - 13, 7, 15, PILLAR, 1, EDGE, 1) + disc(px, py - 14, 3.4, GOLD, EDGE, 0.8) for px, py in ((50, -34), (55, 0), (54, 34)))
    deck = "M-48-34H48Q56-4 52 36H-52Q-56-4-48-34Z"
    bridge = path(deck, shaded("#c8985a"), EDGE, 1.4) + path(deck, pattern(200, 7, line("M0 1H200", "#5a3a1e77", 1.2))) + mirrored(rail + posts)
    return (
        _put(x, y, pond + lotus)
        + nature.stream(chance, w, GROUND_TOP - RIVER_Y, 50, SPRING)
        + _put(0, RIVER_Y, bridge)
        + _put(-560, RIVER_Y + 8, standing("ship", 0, 0, 0.36))
    )


def _street_lamp():
    return oval(0, 0, 7, 2.5, "#0004") + line("M0 0V-38H9", EDGE, 3.6) + line("M0 0V-38H9", TIMBER, 2) + ornament.lantern(10, -27, 9)


def _is_free(x, y, planted):
    """Whether a tree may stand here: off the streets and the water, and never before a building or its name."""
    roads = [
        (a[0] + (b[0] - a[0]) * part / 8, a[1] + (b[1] - a[1]) * part / 8)
        for road in (RING_ROAD, QUAY_ROAD, *LANES)
        for a, b in zip(road, road[1:])
        for part in range(9)
    ]
    return (
        abs(x) > 84
        and all(abs(x - rx) > 30 or not -46 < y - ry < 20 for rx, ry in roads)
        and all(abs(x - sx) > half + 16 or not -74 < y - sy < 26 for sx, sy, half in SITES)
        and all(abs(x - dx) > 52 or not -36 < y - dy < 10 for _, dx, dy, _ in DWELLINGS)
        and (abs(x - POND[0]) > POND[2] + 8 or abs(y - POND[1]) > POND[3] + 10)
        and not (x < -570 and (y < 240 or 380 < y < 442 and x > -730))
        and all(math.dist((x, y * 1.3), (px, py * 1.3)) > 40 for px, py in planted)
    )


def _things(chance):
    spots = []
    for _ in range(900):
        x, y = chance.uniform(-HALF_WIDTH, HALF_WIDTH), chance.uniform(190, WALL_FOOT - 12)
        if _is_free(x, y, spots):
            spots.append((x, y))
    spots += [(x + chance.uniform(-20, 20), chance.uniform(36, 70)) for x in range(-780, 800, 65) if abs(x) > 90]
    things = []
    for x, y in spots:
        kinds = ("willow", "willow", "stone", "blossom") if y < 250 else ("blossom", "blossom", "pine", "oak", "bamboo")
        scale = (0.8 - y / 1700) * chance.uniform(0.88, 1.1)
        things.append((y, _put(x, y, nature.planted(chance, SPRING, chance.choice(kinds), 0, 0, scale))))
    things += [(y, _put(x, y, faded(standing(kind, 0, 0, scale, "#7c8a90"), 0.92))) for kind, x, y, scale in DWELLINGS]
    things += [(y, _put(side * x, y, _street_lamp(), (-side * size, size))) for x, y, size in ((44, 325, 0.85), (52, 238, 1)) for side in (-1, 1)]
    return "".join(body for _, body in sorted(things, key=lambda thing: -thing[0]))


@recipe
def city_ground(w, h):
    chance = random.Random(5)
    return _meadow(chance, w, h) + _wall(w) + _fields() + _streets() + _water(chance, w) + _things(chance)


@recipe
def city_sky(w, h):
    chance = random.Random(12)
    sun_x, sun_y = w / 2 + 150, h - 172
    sky = rect(0, 0, w, h, linear("#5ba3cf", (0.45, "#a9d3dc"), (0.8, SPRING.haze), SPRING.haze))
    sun = ornament.halo(sun_x, sun_y, 190, "#fff3c8", 0.85) + disc(sun_x, sun_y, 40, linear("#fffbe8", "#ffe9a8"))
    ranges = "".join(at(x, 0, nature.mountains(chance, w / 3, h - 22, 165, SPRING)) for x in (0, w * 2 / 3, w / 3))
    clouds = "".join(
        faded(ornament.cloud(x, y, scale, "#fffaf0", "#d9c9a0", x % 3 == 0), 0.7)
        for x, y, scale in ((130, 90, 0.8), (390, 170, 0.6), (610, 70, 0.7), (1060, 80, 0.9), (1260, 160, 0.6), (1480, 100, 0.8))
    )
    return sky + sun + clouds + ranges


@recipe
def city_building(w, h, kind="hall", roof=""):
    shape = BUILDINGS[kind]
    return standing(kind, w / 2, h - NAME_ROOM, min(w / shape.w, (h - NAME_ROOM) / shape.h), roof and color_of(roof))


@recipe
def sky_island(w, h):
    """A shop on a rock that floats on clouds."""
    rock = path("M-74 0Q-62 22-38 26L-22 44L-6 36L8 54L26 32Q60 26 74 0Z", shaded("#8c7c78"), EDGE, 1.4)
    turf = oval(0, 0, 76, 11, shaded(SPRING.grass), darker(SPRING.grass, 0.5), 1.3)
    clouds = mirrored(ornament.cloud(50, 22, 0.42))
    return at(w / 2, h - 56, rock + turf + standing("shop", -4, 2, 0.62, "#7a4aa8") + clouds)


@recipe
def ground_shadow(w, h):
    return oval(w / 2, h / 2, w / 2, h / 2, radial("#14201066", (0.6, "#14201040"), "#14201000"))


def _wave(t, offset=0.0):
    return math.sin((t + offset) * math.tau)


@recipe
def banners(w, h, t=0.0):
    """Two tall flags in the wind."""

    def banner(x, color, offset):
        a, b = 5 * _wave(t, offset), 6 * _wave(t, offset - 0.25)
        cloth = path(f"M0 12Q12 {12 + a} 30 {20 + b}Q16 {32 + a} 0 46Z", shaded(color), GOLD, 1.4)
        return at(x, 0, cloth + line(f"M0 7V{h}", EDGE, 2.6) + disc(0, 6, 3, GOLD, EDGE, 0.8))

    return banner(8, "#2b437c", 0) + banner(w - 34, "#d9962a", 0.4)


@recipe
def braziers(w, h, t=0.0):
    def brazier(x, offset):
        stand = line("M-6 0L0-14L6 0", EDGE, 2.4) + path("M-9-20H9Q8-12 0-12Q-8-12-9-20Z", metal("bronze"), EDGE, 1)
        return at(x, h - 2, at(0, -19, fire(0, 0, 0.55), (1, 1 + 0.2 * _wave(t, offset)), 6 * _wave(t, offset + 0.3)) + stand)

    return brazier(18, 0) + brazier(w - 18, 0.45)


@recipe
def glints(w, h, color="#fffbe8", count=5, seed=1, t=0.0):
    chance = random.Random(seed)
    return "".join(
        ornament.twinkle(chance.uniform(10, w - 10), chance.uniform(10, h - 10), 10 * max(0.01, _wave(t, i / count)), color_of(color))
        for i in range(count)
    )


@recipe
def rising_coins(w, h, t=0.0):
    def coin(x, age):
        face = disc(0, 0, 6, metal(), EDGE, 0.9) + rect(-1.8, -1.8, 3.6, 3.6, "#6b421c")
        return faded(at(x, h - 8 - age * (h - 16), face, (0.25 + 0.75 * abs(_wave(age)), 1)), math.sin(age * math.pi) * 1.6)

    return "".join(coin(w * share, (t + i * 0.37) % 1) for i, share in enumerate((0.07, 0.92, 0.18, 0.82)))


@recipe
def townsman(w, h, robe="blue", load="baskets", t=0.0):
    """Walks to the right, under a carrying pole or a parasol."""
    stride, color = 5 * _wave(t), color_of(robe)
    legs = line(f"M0-10L{stride} 0h2M0-10L{-stride} 0h2", EDGE, 2.8)
    hem = -3 if load == "parasol" else -8
    figure = path(f"M-4-27H4L7 {hem}Q0 {hem + 2}-7 {hem}Z", shaded(color), EDGE, 1) + line("M-5-18H5", GOLD, 1.8)
    figure += disc(0.5, -32, 5, "#f3cfa6", EDGE, 0.9) + disc(3, -32, 0.7, EDGE)
    if load == "parasol":
        figure += path("M-5-30Q-6-39 4-36Q-2-35-2-29Z", INK) + disc(-4, -37, 2.8, INK) + line("M6-20L0-46", TIMBER, 1.3)
        figure += at(0, -43, path("M-16 2Q0-13 16 2Z", shaded("#e8604a"), EDGE, 1), 1, -12)
    else:
        basket = line("M15-26L11-15M15-26L19-15", EDGE, 0.7) + disc(15, -15, 3.6, "#e08a2c") + path("M9-15H21L19-8H11Z", "#c8985a", EDGE, 0.9)
        figure += path("M-9-34L0.5-42L10-34Z", shaded("#d8b868"), EDGE, 0.9) + line("M-17-26H17", TIMBER, 1.8) + mirrored(basket)
    return at(w / 2, h - 4, oval(0, 0, 10, 2.6, "#0003") + legs + at(0, -abs(stride) * 0.25, figure))


@recipe
def crane(w, h, t=0.0):
    """Flies to the upper left."""
    beat = _wave(t)

    def wing(lift, color):
        return path(f"M-6 0Q-4 {lift * 0.8:.1f} 10 {lift:.1f}Q8 {lift * 0.4:.1f} 8 1Z", color, "#4a4a52", 0.7) + line(f"M6 {lift * 0.92:.1f}L10 {lift:.1f}L9 {lift * 0.6:.1f}", INK, 1.8)

    body = line("M9 1L23 4", INK, 1) + oval(1, 1, 10, 3.6, "#fffaf0", "#4a4a52", 0.7) + line("M-8 0L-18-2", INK, 2)
    body += disc(-19, -2.4, 2, "#d8342a") + line("M-20-2L-26-1", GOLD, 1.2)
    return at(w / 2, h / 2, at(-3, -1, wing(-6 - 13 * beat, "#dcdcd8")) + body + wing(-4 - 17 * beat, "#fffaf0"), 1, 24)


@recipe
def hammering(w, h, t=0.0):
    swing = -50 * abs(_wave(t / 2))
    hammer = rect(-2, -30, 4, 30, TIMBER, 1, EDGE, 1) + rect(-11, -38, 22, 12, metal("silver"), 2, EDGE, 1.2)
    return ornament.halo(w / 2, h / 2, w / 2, "yellow", 0.6) + at(w * 0.36, h * 0.8, hammer, 1, 55 + swing)


@recipe
def head_ring(w, h):
    return disc(w / 2, h / 2, w / 2 - 1, metal(), INK, 2) + disc(w / 2, h / 2, w / 2 - 6, "#24140c", darker(GOLD, 0.5), 1.5)


@recipe
def orb(w, h, color="sky"):
    return disc(w / 2, h / 2, w / 2, enamel(color))


@recipe
def round_sign(w, h, color="jade"):
    """A round sign with a tail that points down to the left."""
    r = w / 2 - 5
    tail = path(f"M{w * 0.2} {r * 1.6}L{w * 0.14} {h - 2}L{w * 0.52} {r * 2}Z", metal(), INK, 1.5)
    return tail + disc(w / 2, r + 3, r, metal(), INK, 1.5) + disc(w / 2, r + 3, r - 4, enamel(color))


@recipe
def event_button(w, h, icon, words, color="red", lit=0):
    """A lozenge of the activity list, with its caption across the foot."""
    side, y = h * 0.6, h * 0.45
    paint = lighter(color, 0.3) if lit else color_of(color)
    lozenge = rect(-side / 2, -side / 2, side, side, metal(), 10, INK, 1.5)
    lozenge += rect(3.5 - side / 2, 3.5 - side / 2, side - 7, side - 7, enamel(paint), 7)
    return (
        (ornament.halo(w / 2, y, w / 2, "yellow", 0.8) if lit else "")
        + at(w / 2, y, lozenge, 1, 45)
        + lettering.icon(icon, w / 2, y - 3, side * 0.78, outline=darker(color, 0.75))
        + lettering.text(words, w / 2, h - 14, lettering.fitting(words, w - 6, 20), weight=1.25)
    )
