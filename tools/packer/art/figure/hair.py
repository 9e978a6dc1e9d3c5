"""Hair, and the ornaments that several headdresses share."""

from ..ornament import gem
from ..palette import clear, darker
from ..svg import at, line, mirrored, symmetric
from .look import OUTLINE, ball, gilt, lock, sheen, solid, stroke

PEARL = "#f6f0e4"
CREASE = clear(OUTLINE, 0.4)


def combed(look):
    """Combed back from the brow."""
    strands = "".join(
        stroke(sheen(look.hair), 2, x, -56 + x * 0.1, x * 1.2, -74, x * 0.8, -90, x * 0.2, -98) for x in (8, 22, 36, 50)
    )
    return solid(
        symmetric("M0-100C44-100 68-72 65-22L59 14L53-18Q50-40 42-54Q20-62 0-55"), look.hair, mirrored(strands)
    )


def parted(look):
    """A woman's hair, falling to both sides."""
    strands = "".join(
        stroke(sheen(look.hair), 2.2, 3, -68 - d, 30, -70 - d, 52 + d * 0.4, -52 - d, 58 + d * 0.4, -14)
        for d in (0, 11, 22)
    )
    cap = solid(symmetric("M0-102C50-102 74-68 70-18C69 2 64 16 56 26C56-14 40-52 0-62"), look.hair, mirrored(strands))
    earrings = mirrored(line("M62 28V46", look.metal, 1.6) + ball(62, 50, 4.5, look.trim))
    return earrings + cap + mirrored(lock(look.hair, 8, 50, -30, 60, 20, 44, 60, 54, 112))


def mane(look, length=190):
    return solid(
        symmetric(f"M0-96C60-96 80-50 78 10C78 70 104 {length - 70} 92 {length}L0 {length}"), darker(look.hair, 0.15)
    )


def tassel(x, y, length, color):
    return line(f"M{x} {y}v{length * 0.4}", "#e0b354", 2) + at(
        x, y + length * 0.4, solid(f"M-3 0H3L7 {length * 0.6}H-7Z", color, width=1.2) + ball(0, 0, 5, "gold")
    )


def diadem(look):
    band = gilt(symmetric("M0-92Q14-72 34-78Q58-74 72-52L68-26Q56-50 32-52Q12-54 0-46"), look.metal)
    return (
        band
        + mirrored("".join(ball(x, y, 3.4, PEARL) for x, y in ((16, -60), (27, -62), (38, -61), (49, -57), (58, -50))))
        + gem(0, -68, 8, look.trim)
    )
