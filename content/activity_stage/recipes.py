"""The wheel of the activity stages."""
import math

from packer.art.ornament import twinkle
from packer.art.palette import metal
from packer.art.studio import recipe
from packer.art.svg import at, blurred, disc, line, polar, radial, through

INK, GOLD = "#1d1410", "#e0b354"


@recipe
def stage_wheel(w, h, band=140.0):
    """The top of a wheel as wide as the picture, with a lacquered band for the slots."""
    outer = w / 2 - 4
    inner = outer - band
    spokes = "".join(line(through([(0, 0), polar(inner, angle)]), "#e0b35440", 3) for angle in range(0, 360, 15))
    studs = "".join(disc(*polar(r, angle), 2.5, INK) for r in (inner, outer - 4) for angle in range(0, 360, 6))
    return at(
        w / 2,
        w / 2,
        disc(0, 0, outer, radial((0.55, "#2a0f0a"), (0.8, "#8a2419"), (1, "#4a120c")), INK, 6)
        + disc(0, 0, outer - 4, None, metal(GOLD), 8)
        + disc(0, 0, inner, "#33200f", INK, 12)
        + spokes
        + disc(0, 0, inner, None, metal(GOLD), 8)
        + studs,
    )


@recipe
def slot_socket(w, h):
    return disc(w / 2, h / 2, w / 2 - 2, radial((0.5, "#4a2c1a"), (1, INK)))


@recipe
def slot_rim(w, h):
    return disc(w / 2, h / 2, w / 2 - 4, None, INK, 7) + disc(w / 2, h / 2, w / 2 - 4, None, metal(GOLD), 4)


@recipe
def slot_glow(w, h, radius=63.0, t=0.0):
    """A breathing ring on which three sparks travel."""
    ring = blurred(disc(0, 0, radius, None, "#ffe27a", 10 + 3 * math.sin(t * math.tau)), 5)
    sparks = "".join(twinkle(*polar(radius, 120 * (t + spark)), 12) for spark in range(3))
    return at(w / 2, h / 2, ring + disc(0, 0, radius - 2, None, "#fff6c8", 3) + sparks)
