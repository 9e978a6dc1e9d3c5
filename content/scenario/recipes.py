"""The chapters' maps, their flags, and the weather over them; the story's pictures come from _story.py."""
import math
import random

import _story
from _props import crag, prop
from _story import story_bar  # noqa: F401, a recipe of art.txt
from packer.art import lettering
from packer.art.land import nature
from packer.art.land.carpentry import EDGE, STONE, shaded
from packer.art.land.seasons import SEASONS
from packer.art.ornament import halo, sunburst
from packer.art.palette import GOLD, INK, clear, color_of, darker, enamel, lighter, metal, mix
from packer.art.studio import recipe
from packer.art.svg import across, at, bezier, blurred, clipped, disc, grain, line, linear, mirrored, oval, path, radial, rect, shadowed, through
from tables._atlas import FIRST_MAP, FIRST_PATH, HEIGHT, LANDS, banner_id

HORIZON = 205  # From the top, as all that follows.
FAR_LANDMARKS, NEAR_LANDMARKS = 340, 618
# Flags stand in two rows, parted at this height from the bottom, both clear of the star box that lies in
# the lower left corner of the map window.
ROWS_PARTING = 500
BOSS_CLOTH, HIDDEN_CLOTH = "#a81c22", "#23806a"


def _foot(site):
    """Where the road passes under a flag's pole."""
    return site.x, HEIGHT - site.y + 12


def _landmark_foot(site):
    return site.x, FAR_LANDMARKS if site.y < ROWS_PARTING else NEAR_LANDMARKS


def _road(sites, start=()):
    """Points along easy bends from one flag to the next."""
    stops = [*start, *map(_foot, sites)]
    return [
        bezier((x1, y1, x1 + (x2 - x1) * 0.5, y1, x2 - (x2 - x1) * 0.5, y2, x2, y2), step / 24)
        for (x1, y1), (x2, y2) in zip(stops, stops[1:])
        for step in range(25)
    ]


def _river_course(x, width):
    """(x, y, half its width): it widens as it comes nearer."""
    for y in range(HORIZON - 10, HEIGHT + 60, 12):
        near = (y - HORIZON + 10) / (HEIGHT - HORIZON)
        yield x + 20 * math.sin((y - 450) / 62), y, width * (0.14 + 0.6 * near**0.7)


def _water(course, margin=0.0, share=1.0):
    left = [(x - half * share - margin, y) for x, y, half in course]
    right = [(x + half * share + margin, y) for x, y, half in course]
    return through(left + right[::-1], True)


def _river(chance, season, course):
    ripples = at(course[0][0] - 110, 0, nature.ripples(chance, 200, HORIZON, HEIGHT, "white", 150))
    return (
        path(_water(course, 7), clear(season.earth, 0.9))
        + path(_water(course), season.water, darker(season.water, 0.3), 2)
        + path(_water(course, share=0.55), lighter(season.water, 0.14))
        + clipped(ripples, path(_water(course), "#000"))
    )


def _bridge(road, course):
    def is_over_water(point):
        x, _, half = min(course, key=lambda spot: abs(spot[1] - point[1]))
        return abs(point[0] - x) < half + 14

    span = through([point for point in road if is_over_water(point)])
    layers = ((42, "#5a2418", None), (38, "#b02c20", None), (30, "#5a3a1e", None), (29, "#c8985a", "7 1.5"))
    return shadowed(
        "".join(
            line(span, color, width, stroke_linecap="butt", stroke_dasharray=dashes) for width, color, dashes in layers
        ),
        down=5
    )


def _plain(chance, w, season):
    depth = HEIGHT - HORIZON
    body = "".join(
        nature.slope(
            chance,
            w,
            HORIZON + depth * part,
            HEIGHT,
            10,
            mix(lighter(season.grass, 0.1), season.haze, haze),
            darker(season.grass, part * 0.18)
        )
        for part, haze in ((0, 0.55), (0.1, 0.26), (0.3, 0.1), (0.62, 0.04))
    )
    for color in (season.earth, darker(season.grass, 0.22), lighter(season.grass, 0.2)) * int(w / 120):
        x, y = chance.uniform(0, w), chance.uniform(HORIZON + 80, HEIGHT)
        body += oval(x, y, chance.uniform(60, 150), chance.uniform(24, 54), radial(clear(color, 0.45), clear(color)))
    return body + nature.tufts(chance, w, HORIZON + 60, HEIGHT, season, int(w / 6))


def _name_tablet(name):
    half = 10 * len(name) + 7
    board = rect(-14, -half, 28, 2 * half, "#f6e9c6", 4, "#6b421c", 1.5) + rect(
        -11, 3 - half, 22, 2 * half - 6, None, 2, "#b3150f", 0.8
    )
    return shadowed(board, "#0006") + lettering.column(name, 0, 0, 18, "brown")


def _landmark(chance, season, land, site):
    body = oval(0, -8, 112, 36, radial(clear(season.earth, 0.85), (0.6, clear(season.earth, 0.6)), clear(season.earth)))
    for part in site.landmark.split(", "):
        kind, dx, dy, scale, *detail = part.split()
        body += at(float(dx), -float(dy), prop(chance, season, land.cloth, kind, *detail), float(scale))
    return at(*_landmark_foot(site), body + at(-84, -104, _name_tablet(site.name)))


def _wilds(chance, season, land, busy):
    """(depth, drawing) of the woods and crags that fill whatever is not `busy`: circles of (x, y, radius)."""
    for _ in range(int(land.width / 5)):
        x, y = chance.uniform(0, land.width), chance.uniform(HORIZON + 20, HEIGHT + 40)
        scale = 0.3 + 0.42 * (y - HORIZON) / (HEIGHT - HORIZON)
        room = min(math.dist((x, y - 50 * scale), (a, b)) - radius for a, b, radius in busy)
        if room > 84 and y > 760 and chance.random() < 0.4:
            yield y, at(x, y, crag(chance, season, chance.uniform(120, 190), chance.uniform(80, 130)))
        elif room > 44 * scale and chance.random() < 0.62:
            yield y, nature.planted(chance, season, chance.choice(land.plants.split(",")), x, y, scale)


@recipe
def chapter_land(w, h, chapter=1):
    """A landscape scroll: mountains behind, and a road that winds between the chapter's landmarks."""
    land, chance = LANDS[chapter], random.Random(chapter)
    season = SEASONS[land.season]._replace(**land.sky)
    road = _road(land.flags, start=[(-40, 470)])
    rivers = [list(_river_course(*river)) for river in land.rivers]

    body = nature.sky(chance, w, HORIZON, season, ())
    body += nature.mountains(chance, w, HORIZON + 20, 185, season)
    body += _plain(chance, w, season) + "".join(_river(chance, season, course) for course in rivers)
    ruts = ((clear(darker(season.earth, 0.45), 0.5), 29), (season.earth, 25), (lighter(season.earth, 0.18), 12))
    body += "".join(line(through(road), *rut) for rut in ruts) + "".join(_bridge(road, course) for course in rivers)

    busy = [(x, y, 22) for x, y in road[::2]] + [(x, y, half + 6) for course in rivers for x, y, half in course[::2]]
    things = []
    for site in land.flags:
        (x, y), (_, far) = _foot(site), _landmark_foot(site)
        busy += [(x, y - 62, 62), (x, y + 20, 58), (x - 46, far - 46, 76), (x + 46, far - 40, 70)]
        body += oval(x, y + 2, 52, 22, season.earth, clear(darker(season.earth, 0.45), 0.35), 2)
        things.append((far, _landmark(chance, season, land, site)))
    for course in (course for course in rivers if course[-1][2] > 60):
        things += [
            (y, at(x, y, prop(chance, season, land.cloth, "ship", land.cloth), half / 150))
            for x, y, half in (course[11], course[37])
        ]
    things += _wilds(chance, season, land, busy)
    body += "".join(drawing for _, drawing in sorted(things, key=lambda thing: thing[0]))
    return body + grain(w, h, 0.04, "0.05")


@recipe
def chapter_path(w, h, chapter=1):
    """The army's march, dotted along the road as far as the last flag that is not hidden."""
    return line(through(_road(LANDS[chapter].sites)), "#a8321fb0", 5, stroke_dasharray="1 13")


@recipe
def map_banner(w, h, emblem="crossed-swords", color="red"):
    """A swallow-tailed standard on a stone foot, drawn for 110 x 124."""
    color = color_of(color)
    tassel = line("M39 22V36", "#7a1410", 1.6) + path(
        "M39 33l4.5 18h-9Z", shaded("#d8301f"), EDGE, 1
    ) + disc(39, 34, 2.8, GOLD, EDGE, 0.8)
    body = (
        oval(0, 116, 30, 6, "#00000048")
        + path("M-19 117L-14 106H14L19 117Z", shaded(STONE), EDGE, 1.4)
        + rect(-3, 12, 6, 96, across("#a8743c", "#5a3418"), 2, EDGE, 1.2)
        + path("M-31 22H31Q28 60 33 100L0 86L-33 100Q-28 60-31 22Z", enamel(color), INK, 2)
        + path("M-26 28H26Q23.5 60 27 92L0 80.5L-27 92Q-23.5 60-26 28Z", None, lighter(GOLD, 0.3), 1.6)
        + lettering.icon(emblem, 0, 54, 41, linear("#fffbe8", "#f6dc96"), darker(color, 0.75))
        + mirrored(tassel)
        + rect(-42, 18, 84, 6, metal(), 3, EDGE, 1.2)
        + path("M0 1L6.5 12L0 19L-6.5 12Z", metal(), EDGE, 1.2)
    )
    return at(w / 2, 0, body, h / 124)


@recipe
def elite_crest(w, h, word="精", horns=1):
    """Gilt horns and a seal, to lie over a banner."""
    horn = path("M6 24Q30 26 40 6Q44 24 30 32L6 31Z", metal(), EDGE, 1.3)
    crest = mirrored("".join(at(0, -7 * i, horn, (1 + 0.28 * i, 1)) for i in reversed(range(horns))))
    return at(w / 2, 8, crest + disc(0, 24, 14, enamel("#b3150f"), metal(), 2.6) + lettering.text(word, 0, 23.5, 18))


@recipe
def map_clash(w, h, color="gold", t=0.0):
    """Crossed swords that bob over the flag to be fought next."""
    y = h / 2 + 6 * math.sin(t * math.tau)
    pin = path(
        "M-9 20L0 34L9 20Z", metal(), INK, 1.4
    ) + disc(0, 0, 24, enamel(color), metal(), 3.4) + disc(0, 0, 26, None, INK, 1.2)
    return at(w / 2, y - 4, pin + lettering.icon("crossed-swords", 0, 0, 33, linear("#ffffff", "#f6dc96")))


@recipe
def map_beacon(w, h, color="gold", t=0.0):
    """Light that turns behind it."""
    rays = at(w / 2, h / 2, sunburst(0, 0, w / 2, color_of(color), 12), turn=30 * t)
    return halo(w / 2, h / 2, w * (0.44 + 0.04 * math.sin(t * math.tau)), color_of(color)) + rays


@recipe
def map_roller(w, h):
    """The rod at either end of the map, which only a wide screen shows."""
    rod = rect(0, 0, w, h, across("#2a160c", "#8a5428", "#b57a3c", "#5a3418", "#1d1410"))
    return rod + "".join(
        rect(0, y, w, 12, across("#7b4a18", "#f6dc96", "#e0b354", "#5a3418"), 0, INK, 1)
        for y in (30, 50, h - 62, h - 42)
    )


@recipe
def map_mist(w, h, color="#ffffff", seed=1):
    chance = random.Random(seed)
    puffs = ((chance.uniform(0.24, 0.76) * w, chance.uniform(0.42, 0.58) * h) for _ in range(9))
    return "".join(
        oval(x, y, w * 0.22, h * chance.uniform(0.22, 0.4), radial(clear(color, 0.5), clear(color))) for x, y in puffs
    )


@recipe
def map_bolt(w, h, seed=1):
    chance = random.Random(seed)
    trunk = [(w / 2 + chance.uniform(-0.2, 0.2) * w, h * 0.95 * step / 9) for step in range(10)]
    forks = "".join(
        through([(x, y), (x + side * w * 0.14, y + 16), (x + side * w * 0.12, y + 34), (x + side * w * 0.26, y + 58)])
        for (x, y), side in ((trunk[3], -1), (trunk[5], 1))
    )
    return (
        blurred(line(through(trunk) + forks, "#a8c4ff", 10), 5)
        + line(through(trunk), "#ffffff", 3.4)
        + line(forks, "#ffffff", 1.6)
    )


@recipe
def map_rainfall(w, h, seed=1):
    """Streaks that join up with those of a copy above."""
    chance = random.Random(seed)
    drops = [
        (chance.uniform(0, w), chance.uniform(0, h), chance.uniform(18, 40), chance.uniform(0.25, 0.6))
        for _ in range(70)
    ]
    return "".join(
        line(f"M{x:.0f} {y + shift:.0f}v{length:.0f}", clear("#e8f4ff", light), 1.5)
        for x, y, length, light in drops
        for shift in (0, -h)
    )


def art(rows):
    yield "[folder scenario/maps]"
    for number, land in LANDS.items():
        size = f"{land.width}x{HEIGHT}"
        yield f"chapter_{number}.png chapter_land {size} {number} id={FIRST_MAP + number - 1}"
        yield f"chapter_{number}_path.png chapter_path {size} {number} id={FIRST_PATH + number - 1}"
    yield "[sheet scenario/banners.plist]"
    for number, land in LANDS.items():
        for index, site in enumerate(land.flags, 1):
            cloth = HIDDEN_CLOTH if site is land.hidden else BOSS_CLOTH if site is land.sites[-1] else land.cloth
            yield f"map_banner_{number}_{index}.png map_banner 110x124 {site.emblem} {cloth} id={banner_id(number, index)}"
    yield from _story.art(rows)
