"""Panels, plates and bars. All but the backdrop and the plates stretch well as nine-slices."""
from ..lettering import column, fitting, text
from ..ornament import cloud, fret, mount
from ..palette import GOLD, INK, choose, clear, color_of, darker, enamel, lighter, metal, mix
from ..studio import recipe
from ..svg import (
    across,
    at,
    clipped,
    corners,
    disc,
    faded,
    grain,
    inset,
    line,
    linear,
    mirrored,
    path,
    pattern,
    radial,
    rect,
    shadowed,
    through,
)

PAPER = linear("#faf0d4", (0.3, "#f6e9c6"), (0.7, "#f1e0b6"), "#e6cf9c")
TIMBER = linear("#54321d", (0.3, "#3f2516"), (0.7, "#331d11"), "#24140b")


def waves(color, size=28):
    """A paint of overlapping scallops."""
    arcs = "".join(
        line(f"M{x - r} {y}A{r} {r} 0 0 1 {x + r} {y}", color, 1)
        for x, y in ((size / 2, size / 2), (0, size), (size, size))
        for r in (size / 2, size / 3, size / 6)
    )
    return pattern(size, size, arcs)


def _framed(w, h, color):
    corner = min(44, w / 3, h / 3)
    edge = corner / 4
    body = inset(w, h, 1, linear(color_of(color), darker(color, 0.2), darker(color, 0.5)), 9, INK, 2) + inset(
        w, h, 3, None, 7, clear(GOLD, 0.75), 1.2
    )
    body += (
        inset(w, h, edge, PAPER, 4, darker(color, 0.7), 1.5)
        + inset(w, h, edge + 2.5, None, 3, "#8a5a1c30", 4)
        + inset(w, h, edge + 7, None, 2, "#b98a3c90", 1)
    )
    return body + corners(w, h, mount(corner - 2))


def _paper(w, h, color):
    corner = min(20, w / 3 - 7, h / 3 - 7)
    return (
        inset(w, h, 1.5, PAPER, 8, "#6b421c", 2.5)
        + inset(w, h, 4.5, None, 6, "#fffaf0a0", 1.5)
        + corners(w, h, fret(8, 8, corner, "#b98a3c") if corner > 6 else "")
    )


def _rimmed(w, h, paint):
    corner = min(20, w / 3 - 8, h / 3 - 8)
    body = (
        inset(w, h, 1, paint, 9, INK, 2) + inset(w, h, 3.2, None, 7, metal(), 2) + inset(w, h, 5.5, None, 5, "#0005", 2)
    )
    return body + corners(w, h, fret(9, 9, corner, clear(GOLD, 0.7)) if corner > 6 else "")


def _scroll(w, h, color):
    rod = min(22, h / 5)
    roller = (
        rect(1, rod * 0.2, w - 2, rod * 0.6, metal(), rod, INK, 1.2)
        + rect(12, 1, w - 24, rod - 2, enamel(color), 4, INK, 1.2)
        + rect(14, 4, w - 28, 2, "#fff4")
    )
    sheet = rect(16, rod / 2, w - 32, h - rod, PAPER, 0, "#6b421c", 1.5) + mirrored(
        rect(17, rod / 2, 8, h - rod, "#c9a45e80"), w / 2
    )
    return sheet + roller + at(0, h - rod, roller)


PANELS = {
    "framed": _framed,
    "paper": _paper,
    "scroll": _scroll,
    "wood": lambda w, h, color: _rimmed(w, h, TIMBER),
    "lacquer": lambda w, h, color: _rimmed(w, h, linear(color_of(color), darker(color, 0.25), darker(color, 0.55))),
    "dark": lambda w, h, color: inset(w, h, 1, "#170e0ae0", 9, "#a07a38", 1.5),
    "shade": lambda w, h, color: inset(w, h, 0, "#0e0806a0", 9),
    "inset": lambda w, h, color: inset(w, h, 1, "#8a5a1c2a", 8, "#8a5a1c50", 1.2),
    "well": lambda w, h, color: inset(w, h, 1, linear("#120a06", (0.3, "#24160e"), "#2c1b11"), 8, "#7b5a26", 1.5),
}


@recipe
def panel(w, h, style="framed", color="#8f2a1c"):
    return choose(PANELS, style, "panel style")(w, h, color)


@recipe
def fill(w, h, color="ink", to="", round=0.0, stroke="", width=2.0):
    """A plain rectangle, shading downwards when `to` is given."""
    paint = None if color == "none" else linear(color_of(color), color_of(to)) if to else color_of(color)
    return inset(w, h, width / 2 if stroke else 0, paint, round, stroke and color_of(stroke), width)


@recipe
def backdrop(w, h, color="#3a2316"):
    """The wall behind a screen's panels."""
    body = rect(0, 0, w, h, radial(lighter(color, 0.08), darker(color, 0.5), center=(0.5, 0.4), r=0.8)) + rect(
        0, 0, w, h, waves(clear(GOLD, 0.07), 48)
    )
    spots = ((0.12, 0.17, 1.5), (0.88, 0.36, 1.8), (0.1, 0.62, 1.7), (0.84, 0.84, 1.4))
    return body + faded(
        "".join(cloud(w * x, h * y, size, lighter(color, 0.1), GOLD, x > 0.5) for x, y, size in spots), 0.2
    )


@recipe
def parchment(w, h):
    """A whole sheet of old paper; not for stretching."""
    return (
        rect(0, 0, w, h, PAPER)
        + grain(w, h, 0.06, "0.018")
        + rect(0, 0, w, h, radial("#8a5a1c00", (0.7, "#8a5a1c08"), "#8a5a1c50", r=0.75))
    )


@recipe
def beam(w, h, edge="bottom"):
    """The timber of the top and bottom bars, with a gilt edge at its top, its bottom or both."""
    body = rect(0, 0, w, h, TIMBER) + grain(w, h, 0.5, "0.004 0.25") + rect(0, 0, w, h, waves(clear(GOLD, 0.06)))
    trim = rect(0, 0, w, 10, "#7c1d14") + rect(
        0, 0, w, 10, pattern(14, 10, line("M0 7.5H10V3H4V5.2H7", clear(GOLD, 0.6), 0.9))
    )
    trim += rect(0, 0, w, 2.5, metal()) + rect(0, 10, w, 1.2, "#b98a3c") + rect(0, 11.2, w, 4, linear("#0007", "#0000"))
    return body + (trim if edge != "bottom" else "") + (at(0, h, trim, (1, -1)) if edge != "top" else "")


def _title(w, h, color):
    k = h / 60
    wing = cloud(30 * k, h * 0.58, 0.42 * k, metal(), "#5a350e", True)
    x, notch = 32 * k, 13 * k
    outline = (
        f"M{x + notch} 4H{w - x - notch}Q{w - x - notch} {4 + notch} {w - x} {4 + notch}V{h - 6 - notch}Q{w - x - notch} {h - 6 - notch} {w - x - notch} {h - 6}"
        f"H{x + notch}Q{x + notch} {h - 6 - notch} {x} {h - 6 - notch}V{4 + notch}Q{x + notch} {4 + notch} {x + notch} 4Z"
    )
    board = (
        path(outline, None, INK, 6)
        + path(outline, enamel(color), metal(), 3)
        + clipped(rect(0, 6, w, h * 0.36, "#ffffff1c"), path(outline, "#000"))
    )
    return shadowed(mirrored(wing, w / 2) + board, radius=1.2, down=1.5)


def _ribbon(w, h, color):
    tail = path(
        through([(h * 0.8, h * 0.24), (2, h * 0.24), (h * 0.3, h * 0.6), (2, h - 2), (h * 0.8, h - 2)], True),
        darker(color, 0.35),
        INK,
        1.5,
    )
    band = rect(h * 0.5, 2, w - h, h * 0.78, enamel(color), 2, INK, 1.5) + "".join(
        rect(h * 0.5 + 1, y, w - h - 2, 1.6, GOLD) for y in (5, h * 0.78 - 2.6)
    )
    return mirrored(tail, w / 2) + band


def _name(w, h, color):
    cut = h * 0.28
    outline = through(
        [
            (1 + cut, 1.5),
            (w - 1 - cut, 1.5),
            (w - 1.5, h / 2),
            (w - 1 - cut, h - 1.5),
            (1 + cut, h - 1.5),
            (1.5, h / 2),
        ],
        True,
    )
    return path(outline, None, INK, 3.4) + path(outline, TIMBER, metal(), 1.6)


def _strip(w, h, color):
    def fading(paint):
        return across(clear(paint), (0.22, clear(paint, 0.88)), (0.78, clear(paint, 0.88)), clear(paint))

    return (
        rect(0, 0, w, h, fading(darker(color, 0.3)))
        + rect(0, 0, w, 1.5, fading(GOLD))
        + rect(0, h - 1.5, w, 1.5, fading(GOLD))
    )


def _flag(w, h, color):
    cloth = through([(5, 6), (w - 5, 6), (w - 5, h - w * 0.35), (w / 2, h - 3), (5, h - w * 0.35)], True)
    return path(cloth, None, INK, 5) + path(cloth, enamel(color), GOLD, 2) + rect(1, 1, w - 2, 7, metal(), 4, INK, 1.2)


def _tag(w, h, color):
    return path(
        through([(1.5, 1.5), (w - 2, 1.5), (w - h * 0.35, h / 2), (w - 2, h - 1.5), (1.5, h - 1.5)], True),
        enamel(color),
        GOLD,
        1.8,
    )


# style: (drawing, the margin of its words in heights, their height in heights)
PLATES = {
    "title": (_title, 0.9, 0.52),
    "ribbon": (_ribbon, 0.7, 0.5),
    "name": (_name, 0.35, 0.64),
    "strip": (_strip, 0.6, 0.66),
    "tag": (_tag, 0.3, 0.66),
    "flag": (_flag, 0, 0),
    "pill": (lambda w, h, color: inset(w, h, 1, linear("#0c0705d8", "#24160ed8"), h, "#8d6a2e", 1.5), 0.4, 0.64),
}


@recipe
def plate(w, h, style="title", words="", color="#b32d21", ink="cream"):
    draw, margin, height = choose(PLATES, style, "plate style")
    if style == "flag":
        return draw(w, h, color) + column(words, w / 2, h * 0.46, min(w * 0.6, h * 0.7 / max(len(words), 1)), ink)
    return draw(w, h, color) + text(
        words, w / 2, h * (0.41 if style == "ribbon" else 0.48), fitting(words, w - 2 * margin * h, height * h), ink
    )


@recipe
def field(w, h):
    """The background of an input box, for light text."""
    return inset(w, h, 1, linear("#120a06", (0.3, "#2a1a10"), "#352115"), 8, INK, 2) + inset(
        w, h, 2.4, None, 7, "#b98a3c", 1.4
    )


@recipe
def track(w, h):
    return inset(w, h, 0.8, linear("#0c0705", "#2c1b11"), h, "#9a7434", 1.5)


@recipe
def bar(w, h, color="sky"):
    paint = linear(lighter(color, 0.4), (0.45, color_of(color)), darker(color, 0.3))
    return rect(0, 0, w, h, paint, h) + rect(h * 0.3, h * 0.14, w - h * 0.6, h * 0.2, "#ffffff60", h)


@recipe
def divider(w, h, color="#b98a3c"):
    rule = rect(
        0, h / 2 - 0.8, w, 1.6, across(clear(color), (0.2, color_of(color)), (0.8, color_of(color)), clear(color))
    )
    r = min(h / 2, 6)
    knot = path(
        through([(w / 2 - r * 1.6, h / 2), (w / 2, h / 2 - r), (w / 2 + r * 1.6, h / 2), (w / 2, h / 2 + r)], True),
        mix(color, GOLD, 0.4),
    )
    return rule + (knot + mirrored(disc(w / 2 - r * 2.6, h / 2, r / 2.4, color_of(color)), w / 2) if h > 5 else "")
