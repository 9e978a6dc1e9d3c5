"""The hall that the game's screens stand in: its beams, roof and pillars, and the signs on them."""
import math

from packer.art import lettering
from packer.art.lettering import fitting
from packer.art.ornament import halo, twinkle
from packer.art.palette import GOLD, INK, clear, darker, enamel, lighter, metal
from packer.art.recipes.controls import medal
from packer.art.recipes.surfaces import TIMBER, beam, waves
from packer.art.studio import recipe
from packer.art.svg import (
    across, at, disc, faded, grain, inset, line, linear, mirrored, path, pattern, polar, rect, shadowed,
)

SHADOW = 8  # What a beam's picture has beyond the beam, for the shadow that it casts.
FLAT_PAPER = "#f9efd2"
RIM = "#8a5a22"
TILE = "#2b7466"


def shadow(w, y, depth=SHADOW):
    return rect(0, y, w, depth, linear("#00000080", "#0000"))


@recipe
def top_beam(w, h):
    return beam(w, h - SHADOW) + shadow(w, h - SHADOW)


@recipe
def bottom_beam(w, h):
    """The bottom bar, with a lacquered bay for the home button."""
    edge = (w - 640) / 2 + 126
    outline = f"M-4 11H{edge - 12}Q{edge - 12} 27 {edge} 30V{h}H-4Z"
    bay = path(outline, linear("#7c1d14", "#3c0c08"), INK, 5) + path(outline, waves(clear(GOLD, 0.12)), metal(), 2)
    return at(0, SHADOW, shadow(w, 0), (1, -1)) + at(0, SHADOW, beam(w, h - SHADOW, "top") + bay)


@recipe
def menu_entry(w, h, icon, words, color="red", lit=0, foot=0):
    """A medal of the bottom menu. `foot` is the part of the picture that lies below the screen."""
    h -= foot
    face = medal(w, h - 4, icon, words, lighter(color, 0.25) if lit else color)
    if not lit:
        return at(0, 3, face)
    # The entry of the screen that is shown: brighter, in a ring of light.
    r = min(w, h - 4 - fitting(words, w - 6, min(24, (h - 4) * 0.25)) * 0.62) * 0.47
    ring = disc(w / 2, 3 + r * 1.03, r + 1.5, None, "#ffe9a0", 3.2, opacity=0.95)
    return halo(w / 2, h * 0.45, w / 2, "yellow", 1.0) + at(0, 3, face) + shadowed(ring, "#ffc83c", 3, 0)


@recipe
def beacon(w, h, t=0.0):
    """A ring of light that circles a medal."""
    x, y, r = w / 2, h / 2, w * 0.37
    ring = disc(x, y, r, None, "#ffe9a0", 3, opacity=0.55 + 0.35 * math.sin(t * math.tau))
    sparks = "".join(
        twinkle(*polar(r, side + t * 180 - 11 * i, x, y), 13 - 2.4 * i) for side in (0, 180) for i in range(5)
    )
    return shadowed(ring + sparks, "#ffc83c", 4, 0)


@recipe
def ticker(w, h):
    """A scroll, opened sideways."""
    silk = rect(20, 4, w - 40, h - 8, linear("#f3dc9c", (0.4, "#fdf1c8"), "#e9c97c"), 0, "#7c1d14", 2)
    rod = rect(13, 0.8, 7, h - 1.6, metal(), 3, INK, 1) + rect(9, 4, 15, h - 8, enamel("red"), 4, INK, 1.2)
    return shadowed(silk + mirrored(rod, w / 2), radius=1.2, down=1)


@recipe
def chevron(w, h, way="right"):
    mark = path(f"M3 3L{w - 3} {h / 2}L3 {h - 3}L{w * 0.36} {h / 2}Z", metal(), INK, 1.5)
    return mark if way == "right" else at(w, 0, mark, (-1, 1))


@recipe
def eave_roof(w, h):
    """Glazed tiles over a painted beam. The top bar covers all but the last rows."""
    foot, pitch = h - SHADOW, 24
    lip = foot - 27
    rib = across(darker(TILE, 0.45), (0.4, lighter(TILE, 0.3)), darker(TILE, 0.5))
    course = rect(0, 0, pitch, 13, darker(TILE, 0.5)) + line("M-6 8Q0 14 6 8M18 8Q24 14 30 8", darker(TILE, 0.15), 1.6)
    course += rect(5, 0, 14, 13, rib) + line("M5 12Q12 9 19 12", "#0006", 1)
    drips = caps = rafters = ""
    for x in range(0, int(w) + pitch, pitch):
        drips += path(f"M{x - 9} {lip - 3}Q{x} {lip + 1} {x + 9} {lip - 3}Q{x + 7} {lip + 7} {x} {lip + 10}"
                      f"Q{x - 7} {lip + 7} {x - 9} {lip - 3}Z", enamel(TILE), INK, 1)
        caps += disc(x + 12, lip, 7.5, metal(), INK, 1) + disc(x + 12, lip, 4.4, darker(TILE, 0.2), "#6b421c", 0.8)
        rafters += rect(x + 8, foot - 14, 8, 7, metal(), 1, "#3c0c08", 1)
    painted = rect(0, lip, w, foot - lip, linear("#2a0805", (0.45, "#8f2418"), "#6e170f")) + rafters
    painted += rect(0, foot - 3, w, 3, metal())
    tiles = rect(0, 0, w, lip, pattern(pitch, 13, course)) + rect(0, lip - 56, w, 56, linear("#0000", "#ffffff14"))
    return shadow(w, foot) + painted + tiles + drips + caps


@recipe
def tab_beam(w, h):
    foot = h - 6
    wood = rect(0, 0, w, foot, TIMBER) + grain(w, foot, 0.5, "0.004 0.25") + rect(0, 0, w, foot, "#0004")
    return wood + rect(0, foot - 4, w, 4, metal()) + shadow(w, foot, 6)


@recipe
def eave_hall(w, h):
    """Parchment between two pillars; a nine-slice."""
    pillar = rect(0, 0, 12, h, across("#5a120c", (0.45, "#b32d21"), "#6e170f")) + rect(12, 0, 2.5, h, "#d9ab4e")
    pillar += rect(14.5, 0, 40, h, across("#6a3a1050", (0.25, "#8a5a1c1c"), "#8a5a1c00"))
    return rect(0, 0, w, h, linear("#f6e9c6", (0.66, "#efdcae"), "#e2c992")) + mirrored(pillar, w / 2)


@recipe
def help_bubble(w, h, band=0):
    """Flat, so that a tail joins it without a seam. A `band` of lacquer carries a title."""
    body = inset(w, h, 2.5, FLAT_PAPER, 12, RIM, 3)
    if not band:
        return body
    top = path(f"M4 {band + 4}V15Q4 4 15 4H{w - 15}Q{w - 4} 4 {w - 4} 15V{band + 4}Z", linear("#b32d21", "#7c1d14"))
    return body + top + rect(4, band + 3, w - 8, 2, GOLD) + inset(w, h, 2.5, None, 12, metal(), 3)


@recipe
def help_bubble_tail(w, h):
    """Points up and to the right. Its last 11 points lie inside the bubble."""
    root = h - 11
    sides = f"M2 {root}Q{w * 0.6} {root * 0.7} {w * 0.84} 2Q{w} {root * 0.55} {w - 4} {root}"
    return path(f"{sides}V{root + 5}H2Z", FLAT_PAPER) + line(sides, RIM, 3)


@recipe
def gallop(w, h, t=0.0):
    """A rider bound to the left, with the road flying by."""
    swing = math.sin(t * math.tau)
    road = "".join(
        faded(line(f"M{(w - 22) * (t + k) / 4:.1f} {h - 8}h22", GOLD, 2.5), math.sin((t + k) / 4 * math.pi))
        for k in range(4)
    )
    return road + at(w / 2, h * 0.47 - 5 * swing, lettering.icon("cavalry", 0, 0, h * 0.8), (-1, 1), 5 * swing)
