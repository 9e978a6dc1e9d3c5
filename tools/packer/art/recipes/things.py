"""Icons, graded tiles and borders, words, seals and chests."""
from .. import lettering
from ..lettering import column, fitting, text
from ..moments import FLAME
from ..ornament import fret, gem, halo, mount, sunburst, twinkle
from ..palette import GOLD, INK, choose, clear, color_of, darker, enamel, lighter, metal
from ..studio import recipe
from ..svg import (
    at,
    blurred,
    clipped,
    corners,
    disc,
    faded,
    fitted,
    inset,
    line,
    linear,
    mirrored,
    oval,
    path,
    polar,
    radial,
    rect,
    star_points,
    symmetric,
    through,
)
from .surfaces import waves


@recipe
def icon(w, h, name="", color="gold", outline=1):
    paint = metal(color) if outline else color_of(color)
    return lettering.icon(name, w / 2, h * 0.49, min(w, h) * 0.88, paint, darker(color, 0.85) if outline else None)


@recipe
def words(w, h, words="", color="gold", align="middle"):
    """Lettering as large as fits; | starts a new line, and a tall picture is written downwards."""
    if h > 1.5 * w and "|" not in words:
        return column(words, w / 2, h / 2, min(w * 0.82, (h - 6) / len(words)), color)
    lines = words.split("|")
    size = min(fitting(one, w - 4 - h / len(lines) * 0.14, h / len(lines) * 0.82) for one in lines)
    x = choose({"start": 3, "middle": w / 2, "end": w - 3}, align, "alignment")
    return "".join(
        text(one, x, h * 0.49 + (i - (len(lines) - 1) / 2) * size * 1.18, size, color, align)
        for i, one in enumerate(lines)
    )


@recipe
def headline(w, h, words="", color="gold", splash="red"):
    """Great words on a stroke of the brush."""
    stroke = "M4 58C40 22 120 30 200 20C280 12 340 22 398 10L372 28L396 30L366 44L392 50L360 62L380 72C300 84 220 74 140 86C90 92 50 84 14 92L34 76L2 76L26 64Z"
    ground = (
        at(0, 0, path(stroke, linear(color_of(splash), darker(splash, 0.55))), (w / 400, h / 100))
        if splash != "none"
        else ""
    )
    size = fitting(words, w * 0.8, h * 0.76)
    return (
        ground
        + text(words, w / 2, h * 0.49, size, color, weight=1.3)
        + twinkle(w / 2 + lettering.ems(words) * size * 0.45, h * 0.2, h * 0.12)
    )


@recipe
def border(w, h, color="1", pips=0, open=0):
    """The rim of a tile or a head, set with `pips`. An open one has no top, so that a headdress can rise above it."""
    thick = max(3.0, min(w, h) / 22)
    body = inset(w, h, thick / 2 + 1, None, 8, INK, thick + 2) + inset(
        w, h, thick / 2 + 1, None, 8, linear(lighter(color, 0.55), color_of(color), darker(color, 0.2)), thick
    )
    bracket = f"M{thick / 2 + 1} {thick * 4}V9Q{thick / 2 + 1} {thick / 2 + 1} 9 {thick / 2 + 1}H{thick * 4}"
    trim = metal("silver" if color in ("1", "grey") else "gold")
    body += corners(w, h, line(bracket, INK, thick + 2) + line(bracket, trim, thick))
    if open:
        body = clipped(
            body, rect(0, h / 2, w, h, "#000") + rect(0, 0, w / 7, h, "#000") + rect(w * 6 / 7, 0, w, h, "#000")
        )
    y = h - thick * 1.15 if open else thick * 1.15
    return body + "".join(gem(w / 2 + (i - (pips - 1) / 2) * thick * 2.7, y, thick * 0.8, color) for i in range(pips))


@recipe
def tile(w, h, icon="", color="1", tint="cream", words="", rim=1):
    """An icon on the colour of its grade."""
    side = min(w, h)
    ground = inset(
        w,
        h,
        2,
        radial(lighter(color, 0.22), (0.55, darker(color, 0.18)), darker(color, 0.68), center=(0.5, 0.42), r=0.72),
        8,
    )
    ground += clipped(sunburst(w / 2, h / 2, side * 0.7, lighter(color, 0.4), 12, 0.35), inset(w, h, 2, "#000", 8))
    paint = linear("#fffdf2", "#f0d9a0") if tint == "cream" else metal(tint)
    picture = lettering.icon(icon, w / 2, h * 0.49, side * 0.7, paint, darker(color, 0.82)) if icon else ""
    caption = text(words, w / 2, h * (0.79 if icon else 0.5), fitting(words, w * 0.76, h * (0.22 if icon else 0.56)))
    return ground + picture + (border(w, h, color) if rim else "") + caption


@recipe
def slot(w, h, icon=""):
    """An empty place, with the ghost of what belongs in it."""
    ghost = lettering.icon(icon, w / 2, h / 2, min(w, h) * 0.6, "#8d6a3a70", None) if icon else ""
    return (
        inset(w, h, 2, radial("#3a2416", "#170e0a", r=0.7), 8, INK, 3)
        + inset(w, h, 3.5, None, 7, "#8d6a3a", 1.6)
        + ghost
    )


@recipe
def highlight(w, h, color="yellow", round=10.0):
    """A shining outline around what is chosen."""
    return blurred(inset(w, h, 7, None, round, color_of(color), 7), 2.6) + inset(
        w, h, 7, None, round, lighter(color, 0.7), 2.6
    )


@recipe
def card(w, h, color="5", side="front"):
    """What a general stands in front of; `back` is plain parchment and `cover` a card face down."""
    edge = min(w, h) / 30 + 2
    window = inset(w, h, edge, "#000", 6)
    body = inset(w, h, 1.5, linear(lighter(color, 0.3), color_of(color), darker(color, 0.4)), edge + 4, INK, 3) + inset(
        w, h, edge * 0.5, None, edge, clear(GOLD, 0.8), 1.4
    )
    scene = rect(
        0,
        0,
        w,
        h,
        radial(lighter(color, 0.55), (0.5, darker(color, 0.1)), darker(color, 0.75), center=(0.5, 0.36), r=0.75),
    ) + rect(0, 0, w, h, waves("#ffffff14", w / 10))
    faces = {
        "front": scene
        + sunburst(w / 2, h * 0.36, w * 0.8, lighter(color, 0.5), 20, 0.5)
        + disc(w / 2, h * 0.36, w * 0.37, None, "#fff3", w / 90),
        "back": rect(0, 0, w, h, linear("#faf0d4", "#e6cf9c"))
        + corners(w, h, fret(edge * 2.4, edge * 2.4, w / 12, "#b98a3c")),
        "cover": scene + at(w * 0.2, h / 2 - w * 0.3, badge(w * 0.6, w * 0.6, "将", color, "sun")),
    }
    body += (
        clipped(choose(faces, side, "side"), window)
        + inset(w, h, edge, None, 6, INK, 3.5)
        + inset(w, h, edge, None, 6, metal(), 1.8)
    )
    return body + corners(w, h, mount(edge * 3.6))


BADGES = {
    "round": "M0-46A46 46 0 1 1 0 46A46 46 0 1 1 0-46Z",
    "shield": symmetric("M0-47Q20-36 41-37C44 6 32 32 0 47"),
    "diamond": through([polar(47, a) for a in range(0, 360, 90)], True),
    "hexagon": through([polar(47, a) for a in range(0, 360, 60)], True),
    "sun": through(star_points(0, 0, 47, 40, 16), True),
}


@recipe
def badge(w, h, words="", color="red", shape="round", icon="", trim="gold"):
    outline = choose(BADGES, shape, "badge shape")
    body = path(outline, metal(trim), INK, 3) + at(0, 0, path(outline, enamel(color), darker(color, 0.7), 2), 0.84)
    body += lettering.icon(icon, 0, -1, 56, linear("#fffdf2", "#f0d9a0")) if icon else ""
    return at(w / 2, h / 2, body + text(words, 0, -2, fitting(words, 64, 50), weight=1.2), min(w, h) / 100)


@recipe
def seal(w, h, words="", color="#c0221a", tilt=-12.0):
    """A stamp, as on what is claimed or sold out."""
    a, b = w * 0.84, min(h * 0.62, w * 0.5)
    size = fitting(words, a * 0.84, b * 0.68)
    body = rect(-a / 2, -b / 2, a, b, "#fff3dcd0", 6, color_of(color), 3.4) + rect(
        4 - a / 2, 4 - b / 2, a - 8, b - 8, None, 3, color_of(color), 1
    )
    return at(
        w / 2,
        h / 2,
        body + text(words, 0, -1, size, "brown", weight=1.8).replace(lettering.BROWN, color_of(color)),
        turn=tilt,
    )


@recipe
def chest(w, h, color="red", open=0, trim="gold"):
    gilt = metal(trim)
    box = (
        rect(-42, 0, 84, 38, enamel(color), 4, INK, 2.4)
        + mirrored(rect(22, 0, 9, 38, gilt, 0, INK, 1.2) + path("M42 26V38H30Z", gilt, INK, 1.2))
        + rect(-44, -3, 88, 8, gilt, 2, INK, 1.6)
    )
    if open:
        lid = path("M-40-2L-45-34Q0-46 45-34L40-2Z", darker(color, 0.55), INK, 2.4) + line(
            "M-45-34Q0-46 45-34", gilt, 5
        )
        hoard = "".join(
            oval(x, -4 - y, 9, 6, metal(), "#7b4a18", 1)
            for x, y in ((0, 12), (-12, 7), (13, 7), (-28, 1), (28, 1), (-8, 0), (10, 0))
        )
        lid += halo(0, -10, 44, "yellow") + hoard + twinkle(-20, -24, 8) + twinkle(22, -28, 6)
    else:
        lid = path("M-42 0V-10Q-42-32-22-32H22Q42-32 42-10V0Z", enamel(lighter(color, 0.1)), INK, 2.4) + mirrored(
            path("M22-32Q31-28 31-10V0H22V-10Q22-26 15-32Z", gilt, INK, 1.2)
        )
        lid += faded(line("M-12-25H12", "#fff", 3), 0.35)
    clasp = (
        path(symmetric("M0-8Q12-8 12 3Q11 14 0 19"), gilt, INK, 1.6) + disc(0, 3, 3, INK) + rect(-1.2, 3, 2.4, 8, INK)
    )
    return fitted(w, h, (-50, -50, 100, 96), oval(0, 38, 48, 6, "#0005") + lid + box + clasp)


@recipe
def glow(w, h, color="yellow"):
    return at(w / 2, h / 2, halo(0, 0, 50, color), (w / 100, h / 100))


@recipe
def rays(w, h, color="yellow", count=16):
    return at(w / 2, h / 2, sunburst(0, 0, 50, color, count) + halo(0, 0, 28, color), (w / 100, h / 100))


@recipe
def mote(w, h, shape="dot"):
    """One particle; white, so that its system can colour it."""
    shapes = {
        "flame": at(0, 23, path(FLAME, linear("#d8d8d8", "#fff")), 0.5),
        "dot": disc(0, 0, 24, radial("#fff", (0.35, "#ffffffa0"), "#ffffff00")),
        "twinkle": disc(0, 0, 16, radial("#ffffffc0", "#ffffff00")) + twinkle(0, 0, 23, "#fff"),
        "petal": path("M0 20C-20 4-14-16-4-20L0-14L4-20C14-16 20 4 0 20Z", "#fff"),
        "coin": disc(0, 0, 21, metal(), "#7b4a18", 2.5)
        + disc(0, 0, 16, None, "#a8741f", 1.2)
        + rect(-6, -6, 12, 12, "#5a350e", 1, "#fff0b0", 1.2),
    }
    return at(w / 2, h / 2, choose(shapes, shape, "particle shape"), min(w, h) / 48)
