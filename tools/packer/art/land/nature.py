"""Mountains, water, trees and stones."""
import math

from ..ornament import cloud, halo, twinkle
from ..palette import clear, darker, lighter, mix
from ..svg import at, bezier, brush, clipped, curve, disc, faded, line, linear, oval, path, polar, rect, through

BARK = "#4a3024"


def peak(chance, w, h, color, mist):
    """A crag that loses itself in mist at its foot."""
    lean = chance.uniform(-0.1, 0.1)
    profile = (
        (-0.56, 0),
        (-0.42, 0.2),
        (-0.35, 0.46),
        (-0.25, 0.56),
        (-0.19, 0.82),
        (-0.07, 0.98),
        (0.05, 0.97),
        (0.15, 0.8),
        (0.2, 0.66),
        (0.3, 0.6),
        (0.38, 0.28),
        (0.56, 0),
    )
    side = chance.choice((-1, 1))
    points = [
        (side * w * (x + lean * y + chance.uniform(-0.02, 0.02)), -h * y * chance.uniform(0.93, 1.05))
        for x, y in profile
    ]
    outline = curve(points) + f"v{h * 0.1:.0f}H{points[0][0]:.0f}Z"

    def fading(paint, opacity, until=0.0):
        return linear(clear(paint, opacity), clear(paint), span=(0, -h, 0, -h * until))

    folds = ""
    for x, y in points[2:10]:
        controls = (
            x,
            y,
            x * 0.7 + chance.uniform(-0.08, 0.08) * w,
            y * 0.8,
            x * 1.1 + chance.uniform(-0.08, 0.08) * w,
            y * 0.55,
            x * 0.8,
            y * 0.15,
        )
        folds += path(
            brush(controls, w * chance.uniform(0.04, 0.11), 0.4, 8),
            fading(darker(color, 0.4) if x > 0 else lighter(color, 0.45), 0.42),
        )
    moss = "".join(
        oval(
            x + chance.uniform(-6, 6),
            y + chance.uniform(0, 7),
            w / 85 + 1,
            w / 170 + 0.6,
            clear(darker(color, 0.3), 0.55),
        )
        for x, y in points[3:9] * 2
    )
    paint = linear(color, (0.5, mix(color, mist, 0.35)), (0.86, mix(color, mist, 0.92)), clear(mist))
    return (
        path(outline, paint)
        + clipped(folds, path(outline, "#000"))
        + line(curve(points), fading(darker(color, 0.5), 0.7, 0.2), 1.3)
        + moss
    )


def mountains(chance, w, base, height, season):
    """Three ranges, each darker and lower than the one behind it."""
    body = ""
    for depth, color in enumerate(
        (mix(season.peak, season.haze, 0.62), mix(season.peak, season.haze, 0.22), mix(season.rock, season.peak, 0.3))
    ):
        tall, x, crags = height * (1 - depth * 0.27), -chance.uniform(0, 60), []
        while x < w + 60:
            # The middle stays low, so that the view opens.
            h = tall * chance.uniform(0.45, 1.1) * (0.55 + min(0.5, abs(x / w - 0.5) * (1 + depth * 0.3)))
            crags.append((h, x))
            x += max(height, 150) * chance.uniform(0.22, 0.46)
        y = base - height * 0.07 * (2 - depth)
        body += "".join(
            at(x, y, peak(chance, h * chance.uniform(0.8, 1.3) + 50, h, color, season.haze))
            for h, x in sorted(crags, reverse=True)
        )
    return body


def sky(chance, w, horizon, season, features):
    body = rect(0, 0, w, horizon + 40, linear(season.sky, (0.72, season.haze), season.haze))
    if "stars" in features:
        body += "".join(
            faded(
                twinkle(chance.uniform(0, w), chance.uniform(0, horizon * 0.6), chance.uniform(1.5, 5)),
                chance.uniform(0.4, 1),
            )
            for _ in range(60)
        )
    if "sun" in features:
        x, r = w * chance.uniform(0.42, 0.66), min(w, horizon) * 0.12
        body += halo(x, horizon * 0.42, r * 3.6, mix(season.sun, season.haze, 0.6), 0.7) + disc(
            x, horizon * 0.42, r, linear(season.sun, mix(season.sun, season.haze, 0.45))
        )
    return body


def clouds(chance, w, horizon, season):
    fill, scale = linear(lighter(season.haze, 0.55), season.haze), min(1.25, horizon / 380)
    spots = ((0.14, 0.22), (0.84, 0.3), (0.36, 0.5), (0.95, 0.66), (0.05, 0.72))
    return "".join(
        faded(
            cloud(
                w * x + chance.uniform(-30, 30),
                horizon * y,
                scale * chance.uniform(0.7, 1.2),
                fill,
                darker(season.haze, 0.18),
                x > 0.5,
            ),
            0.88,
        )
        for x, y in spots
    )


def birds(chance, w, horizon, season):
    wings = path("M0 0Q-6-9-16-6Q-6-5 0 3Q5-7 15-10Q5-11 0 0Z", darker(season.peak, 0.4))
    return "".join(
        at(
            w * 0.24 + i * 26,
            horizon * 0.36 - i * 9 + chance.uniform(-12, 12),
            wings,
            0.9 - i * 0.09,
            chance.uniform(-15, 15),
        )
        for i in range(5)
    )


def slope(chance, w, y, bottom, swell, top, low):
    points = [(x, y + chance.uniform(-swell, swell)) for x in range(-80, int(w) + 240, 160)]
    return path(curve(points) + f"V{bottom}H-80Z", linear(top, low, span=(0, y - swell, 0, y + 190))) + line(
        curve(points), clear(darker(low, 0.3), 0.3), 1.2
    )


def ripples(chance, w, top, bottom, color, count):
    marks = ""
    for _ in range(count):
        x, y, length = chance.uniform(-20, w), chance.uniform(top, bottom), chance.uniform(16, 60)
        marks += path(
            brush((x, y, x + length / 3, y - 3, x + length * 2 / 3, y + 3, x + length, y), 2.2, 0.5, 8),
            clear(color, chance.uniform(0.3, 0.7)),
        )
    return marks


def stream(chance, w, y, width, season):
    """A river from side to side, between sandy banks."""
    phase = chance.uniform(0, 6)
    course = curve([(x, y + math.sin(x / 110 + phase) * width * 0.12) for x in range(-60, int(w) + 120, 60)])
    body = (
        line(course, clear(season.earth, 0.9), width + 16)
        + line(course, darker(season.water, 0.3), width + 3)
        + line(course, season.water, width - 3)
        + line(course, lighter(season.water, 0.16), width * 0.5)
    )
    return body + ripples(chance, w, y - width * 0.3, y + width * 0.3, "white", int(w / 26))


def pine(chance, season):
    bend = chance.uniform(-22, 22)
    body = path(brush((0, 14, bend, -30, -bend, -60, bend * 0.4, -104), 13, 0.1, 10), BARK)
    for x, y, r in ((-24, -48, 25), (24, -62, 25), (-15, -80, 23), (5, -100, 22)):
        x += chance.uniform(-5, 5)
        pad = f"M{x - r} {y}q{r * 0.1} {-r * 0.5} {r * 0.55} {-r * 0.45}q{r * 0.45} {-r * 0.5} {r * 0.9} 0q{r * 0.45} {-r * 0.05} {r * 0.55} {r * 0.45}q{-r} {r * 0.3} {-2 * r} 0Z"
        body += line(f"M0 {y + 14}L{x} {y}", BARK, 3) + path(
            pad, linear(lighter(season.leaf, 0.18), darker(season.leaf, 0.35)), darker(season.leaf, 0.6), 1
        )
    return body


def _crown(chance, color):
    blobs = [
        (x + chance.uniform(-4, 4), y + chance.uniform(-4, 4), r)
        for x, y, r in (
            (0, -78, 21),
            (-21, -64, 18),
            (22, -65, 18),
            (-31, -47, 14),
            (32, -48, 14),
            (-9, -49, 17),
            (12, -50, 16),
        )
    ]
    body = path("M-6 2Q-1-20-6-44H6Q2-20 7 2Z", BARK) + "".join(
        disc(x, y, r + 1.2, darker(color, 0.5)) for x, y, r in blobs
    )
    body += "".join(disc(x, y, r, linear(lighter(color, 0.2), darker(color, 0.18))) for x, y, r in blobs)
    return body + "".join(
        disc(chance.uniform(-30, 30), chance.uniform(-84, -46), chance.uniform(1.4, 3), lighter(color, 0.45))
        for _ in range(16)
    )


def willow(chance, season):
    strands = "".join(
        path(
            brush((0, -70, x * 0.7, -112 + abs(x) * 0.4, x * 1.1, -70, x, -chance.uniform(8, 34)), 8, 0.55, 10),
            mix(season.leaf, season.grass, chance.random() * 0.7),
            darker(season.leaf, 0.4),
            0.6,
        )
        for x in (-44, 44, -34, 34, -23, 23, -11, 11)
    )
    return path(brush((0, 10, -8, -24, 8, -50, 0, -84), 12, 0.1, 8), BARK) + strands


def bamboo(chance, season):
    body = ""
    for x in (-16, -4, 8, 18):
        h, lean = chance.uniform(80, 116), x * 0.5
        leaves = "".join(
            at(
                lean * part,
                -h * part,
                path("M0 0Q10-5 25 0Q10 4 0 0Z", mix(season.leaf, season.grass, chance.random() * 0.5)),
                1,
                turn + chance.uniform(-15, 15),
            )
            for part in (0.6, 0.8, 1)
            for turn in (-20, 30, 160, 205)
        )
        body += at(
            x,
            0,
            line(f"M0 0L{lean} {-h}", darker(season.leaf, 0.25), 3.4, stroke_dasharray="17 1.5", stroke_linecap="butt")
            + leaves,
        )
    return body


def stone(chance, season):
    color = mix(season.rock, "#8c8880", 0.65)
    top = chance.uniform(-8, 6)
    body = path(
        through([(-28, 0), (-22, -18), (top - 6, -32), (top + 12, -27), (26, -10), (30, 0)], True),
        linear(lighter(color, 0.25), color),
        darker(color, 0.55),
        1.3,
    )
    return body + path(
        through([(top + 12, -27), (26, -10), (30, 0), (4, 0), (top + 3, -14)], True), clear(darker(color, 0.5), 0.4)
    )


PLANTS = {
    "pine": pine,
    "willow": willow,
    "bamboo": bamboo,
    "stone": stone,
    "oak": lambda chance, season: _crown(chance, season.leaf),
    "blossom": lambda chance, season: _crown(chance, season.bloom),
}


def planted(chance, season, kind, x, y, scale):
    return at(x, y, oval(4, 1, 32, 6, "#00000028") + PLANTS[kind](chance, season), scale)


def tufts(chance, w, top, bottom, season, count):
    body = ""
    for index in range(count):
        x, y = chance.uniform(0, w), chance.uniform(top, bottom)
        flower = disc(2, -8, 2, lighter(season.bloom, 0.3)) if index % 5 == 0 else ""
        body += at(
            x,
            y,
            path("M-5 0L-7-6L-2-2L0-9L2-2L7-7L5 0Z", clear(darker(season.grass, 0.35), 0.45)) + flower,
            0.6 + 0.6 * (y - top) / (bottom - top),
        )
    return body


def bough(chance, season):
    """A flowering branch that reaches in from the top left corner."""
    limbs = (
        ((-30, 40, 60, 30, 120, 130, 300, 96), 20),
        ((60, 56, 90, 110, 70, 150, 130, 206), 9),
        ((130, 86, 160, 40, 200, 50, 236, 20), 8),
        ((190, 100, 220, 130, 240, 130, 262, 164), 6),
    )
    body = "".join(path(brush(controls, width, 0.08), "#33201c") for controls, width in limbs)
    for controls, _ in limbs:
        for step in range(2, 11):
            x, y = (value + chance.uniform(-13, 13) for value in bezier(controls, step / 10))
            r, color = chance.uniform(3, 6.5), lighter(season.bloom, chance.uniform(0, 0.55))
            body += "".join(
                disc(*polar(r, a + step * 9, x, y), r * 0.72, color, darker(season.bloom, 0.2), 0.5)
                for a in range(0, 360, 72)
            ) + disc(x, y, r * 0.4, "#d8404c")
    return body
