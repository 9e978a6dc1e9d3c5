"""The pieces that buildings are put together from."""

from ..lettering import text
from ..ornament import halo
from ..palette import GOLD, clear, darker, lighter, metal
from ..svg import at, clipped, disc, line, linear, mirrored, path, pattern, rect, symmetric

EDGE, PILLAR, PLASTER, STONE, TIMBER = "#2c1c14", "#b02c20", "#f0e0b8", "#b4ab9a", "#7a4c2a"


def shaded(color):
    return linear(lighter(color, 0.18), darker(color, 0.22))


def masonry(d, color=STONE):
    bricks = pattern(22, 18, line("M0 .5H22M0 9.5H22M5 0V9M16 9V18", clear(darker(color, 0.6), 0.35), 0.9))
    return path(d, shaded(color)) + path(d, bricks, EDGE, 1.4)


def roof(y, half, rise, color, ridge=0.55):
    """Tiles with swept eaves, over walls `half` wide to each side."""
    eave, top = half + 12 + rise * 0.4, half * ridge
    outline = symmetric(
        f"M0 {y - rise}L{top} {y - rise}Q{(top + half) / 2 + 4} {y - 9} {eave} {y - 13}Q{eave - 6} {y + 1} {half - 4} {y + 1}L0 {y + 1}"
    )
    count = max(3, int(half / 6))
    tiles = mirrored(
        "".join(
            line(
                f"M{top * i / count:.1f} {y - rise}Q{(top + 4) * i / count:.1f} {y - rise * 0.4} {(eave - 6) * i / count:.1f} {y}",
                clear(darker(color, 0.6), 0.55),
                1.2,
            )
            for i in range(count + 1)
        )
    )
    body = (
        path(outline, linear(lighter(color, 0.32), color, darker(color, 0.25)))
        + clipped(tiles, path(outline, "#000"))
        + path(outline, None, EDGE, 1.4)
    )
    body += mirrored(
        line(f"M0 {y - 1}H{half - 4}Q{eave - 7} {y - 1} {eave - 1} {y - 12}", lighter(color, 0.5), 1.8)
        + disc(eave, y - 14, 2.2, GOLD, EDGE, 0.8)
    )
    if top < 4:
        return body + path(
            symmetric(f"M0 {y - rise - 22}L2 {y - rise - 10}Q9 {y - rise - 5} 3 {y - rise + 2}L0 {y - rise + 2}"),
            metal(),
            EDGE,
            1,
        )
    finial = at(top, y - rise, path("M-5 2V-4Q1-5-1-12Q9-8 4 2Z", metal(), EDGE, 1))
    return body + rect(-top, y - rise - 3, 2 * top, 5, darker(color, 0.3), 2, EDGE, 1) + mirrored(finial)


def storey(y, half, h, bays=3, walls=True):
    body = rect(-half, y - h, 2 * half, h, shaded(PLASTER), 0, EDGE, 1.2) if walls else ""
    step = (2 * half - 6) / bays
    lattice = pattern(4, 4, rect(0, 0, 4, 4, "#ffd98a") + line("M0 .5H4M.5 0V4", "#7a2c18", 1))
    for bay in range(bays if walls else 0):
        x = -half + 3 + bay * step
        door = bay == bays // 2
        body += rect(
            x + 5,
            y - h + 9,
            step - 10,
            h - 9 if door else (h - 9) * 0.55,
            "#48200f" if door else lattice,
            1,
            "#6a2412",
            1.2,
        )
    body += "".join(rect(-half + i * step, y - h, 6, h, PILLAR, 0, EDGE, 0.9) for i in range(bays + 1))
    return (
        body
        + rect(-half - 2, y - h, 2 * half + 4, 7, "#2c7470", 0, EDGE, 0.9)
        + line(f"M{-half} {y - h + 4.5}H{half}", GOLD, 1.6, stroke_dasharray="3 5")
        + rect(-half, y - h, 2 * half, 13, linear("#0007", "#0000"))
    )


def terrace(y, half, h, stairs=18):
    steps = "".join(line(f"M{-stairs} {y - i}H{stairs}", "#0004", 1) for i in range(3, int(h), 4))
    return (
        masonry(f"M{-half - 3} {y}L{-half} {y - h}H{half}L{half + 3} {y}Z")
        + rect(-half - 2, y - h - 2, 2 * half + 4, 4, "#e4dccb", 1, EDGE, 1)
        + (
            path(f"M{-stairs - 4} {y + 2}L{-stairs} {y - h}H{stairs}L{stairs + 4} {y + 2}Z", "#ddd4c0", EDGE, 1.2)
            + steps
            if stairs
            else ""
        )
    )


def railing(y, half, color=PILLAR):
    return line(f"M{-half} {y - 9}H{half}M{-half} {y - 4}H{half}", color, 1.8) + "".join(
        rect(-half - 1.5 + i * half / 4, y - 12, 3, 12, color, 1, EDGE, 0.6) for i in range(9)
    )


def pennant(x, y, h, color, word=""):
    cloth = path(
        f"M0 {-h}Q14 {-h - 4} 30 {2 - h}Q24 {14 - h} 31 {28 - h}Q14 {23 - h} 0 {28 - h}Z", shaded(color), GOLD, 1.4
    )
    return at(
        x,
        y,
        cloth
        + text(word, 14, 13 - h, 16, weight=0.5)
        + line(f"M0 0V{-h - 6}", EDGE, 2.6)
        + disc(0, -h - 7, 2.6, GOLD, EDGE, 0.8),
    )


def fire(x, y, scale=1):
    flame = "M0 0C-14-2-12-14-6-20C-5-14-2-15-2-19C-2-25 1-29 3-33C4-23 14-18 11-7C9-2 5 0 0 0Z"
    return at(
        x,
        y,
        halo(0, -12, 30, "orange", 0.7)
        + path(flame, linear("#f0552d", "#ffb030"))
        + at(0, 0, path(flame, "#fff0a0"), 0.5),
        scale,
    )


def drum(x, y, r):
    return (
        line(f"M{x - r} {y}L{x} {y - r * 1.6}L{x + r} {y}", TIMBER, 3.5)
        + disc(x, y - r * 1.7, r, PILLAR, EDGE, 1.2)
        + disc(x, y - r * 1.7, r * 0.74, "#f2e2b4", GOLD, 1.4)
        + disc(x, y - r * 1.7, r * 0.24, PILLAR)
    )


def battlements(left, right, y, color=STONE):
    count = max(2, round((right - left + 8) / 20))
    step = (right - left + 8) / count
    return "".join(rect(left + i * step, y - 9, step - 8, 10, lighter(color, 0.12), 0, EDGE, 1.1) for i in range(count))


def archway(half, h):
    leaf = f"M{-half} 0V{half - h}A{half} {half} 0 0 1 {half} {half - h}V0Z"
    return (
        path(leaf, None, "#ddd4c0", 8)
        + path(leaf, shaded("#8c2418"), EDGE, 1.4)
        + path(leaf, pattern(7, 8, disc(3.5, 4, 1.1, GOLD)))
        + line(f"M0 0V{-h}", EDGE, 1.4)
    )
