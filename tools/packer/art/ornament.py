"""Motifs that many recipes share."""
from .palette import GOLD, INK, clear, color_of, darker, lighter, metal
from .svg import at, disc, line, mirrored, path, polar, radial, rect, star_points, through

CLOUD = "M-46 12C-58 12-58-4-45-4C-46-18-28-22-21-12C-18-32 14-32 16-12C26-20 42-12 38 0C50-2 58 6 74 4C62 16 44 12 36 14C20 22 8 12 0 16C-14 22-30 12-46 12Z"
CLOUD_CURLS = "M-21-12C-14-4-20 6-29 4C-35 2-33-5-28-4M16-12C16 2 2 8-5 1C-10-5-3-13 3-9M38 0C34 7 24 7 23 1"


def cloud(x, y, scale=1, fill="#fffaf0", stroke="#d9b877", flip=False):
    """A lucky cloud about 130 points wide."""
    body = path(CLOUD, fill, stroke, 1.6) + (line(CLOUD_CURLS, stroke, 1.6) if stroke else "")
    return at(x, y, body, (-scale if flip else scale, scale))


def fret(x, y, size, color=GOLD):
    """A key-pattern corner, opening to the lower right."""
    return at(
        x, y, line("M0 30V12H12V0H30M0 7V0H7V18H4.5M7 7H18V4.5M0 7H7", color, 1.7, stroke_linecap="square"), size / 30
    )


def mount(size):
    """A gilt fitting on a top left corner."""
    body = path(
        "M0 7Q0 0 7 0H40Q39 8 31 7Q33 15 24 15Q20 15 19 12Q22 22 12 19Q15 20 15 24Q15 33 7 31Q8 39 0 40Z",
        metal(),
        "#4d2c0c",
        1.4,
    )
    return at(1, 1, body + disc(8.5, 8.5, 3.2, "#b3261e", "#4d2c0c", 1), size / 40)


def gem(x, y, r, color):
    stone = radial(lighter(color, 0.6), (0.45, color_of(color)), darker(color, 0.5), center=(0.38, 0.32), r=0.7)
    return disc(x, y, r * 1.3, metal(), INK, min(1.2, r / 4)) + disc(
        x, y, r, stone, darker(color, 0.7), min(0.8, r / 5)
    )


def twinkle(x, y, r, color="#fffbe8"):
    return at(x, y, path("M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z", color), r / 10)


def halo(x, y, r, color, strength=1.0):
    return disc(
        x, y, r, radial(clear(lighter(color, 0.5), strength), (0.4, clear(color, 0.55 * strength)), clear(color))
    )


def sunburst(x, y, r, color, count=14, strength=1.0):
    beams = "".join(
        through(
            [
                (0, 0),
                polar(r, 360 * (i - 0.2 + i % 2 * 0.07) / count),
                polar(r, 360 * (i + 0.2 - i % 2 * 0.07) / count),
            ],
            True,
        )
        for i in range(count)
    )
    return at(
        x,
        y,
        path(beams, radial(clear(lighter(color, 0.7), strength), (0.45, clear(color, 0.55 * strength)), clear(color))),
    )


def faceted_star(x, y, r, color):
    points = star_points(x, y, r, r * 0.5)
    facets = "".join(through([(x, y), points[i], points[i + 1]], True) for i in range(0, 10, 2))
    outline = through(points, True)
    return (
        path(outline, None, darker(color, 0.75), r * 0.2)
        + path(outline, lighter(color, 0.35))
        + path(facets, darker(color, 0.12))
    )


def lantern(x, y, size, lit=True):
    body = line("M0-16V14", "#7b4a18", 1.2) + path(
        "M-5-8C-14-7-14 7-5 8H5C14 7 14-7 5-8Z", radial("#ffcf70", (0.5, "#f0552d"), "#b3261e"), "#6f140f", 0.8
    )
    body += (
        mirrored(line("M2-8Q8 0 2 8", "#a3201866", 0.7))
        + rect(-5, -10, 10, 2.6, GOLD)
        + rect(-5, 7.5, 10, 2.6, GOLD)
        + path("M-1.5 11H1.5L3 20H-3Z", "#e5b53c")
    )
    return at(x, y, (halo(0, 0, 26, "orange", 0.55) if lit else "") + body, size / 22)
