"""Women's hair and its jewels."""

from ..ornament import gem
from ..palette import lighter
from ..svg import at, disc, line, mirrored, oval, polar, symmetric
from .hair import PEARL, diadem, mane, parted
from .look import OUTLINE, ball, gilt, lock, sheen, solid


def _peony(x, y, r, color):
    rings = "".join(
        ball(*polar(r * reach, a + turn, x, y), r * size, lighter(color, light))
        for reach, size, turn, light in ((0.62, 0.44, 0, 0.05), (0.3, 0.34, 30, 0.3))
        for a in range(0, 360, 60)
    )
    return rings + disc(x, y, r * 0.2, "#f3cf6a")


def _hairpin(look, x, y):
    drops = "".join(
        line(f"M{x + d} {y}v{length}", look.metal, 1.3) + ball(x + d, y + length, 3.6, PEARL)
        for d, length in ((-7, 34), (0, 50), (7, 38))
    )
    return (
        line(f"M{x * 0.4} {y + 16}L{x} {y}", OUTLINE, 5)
        + line(f"M{x * 0.4} {y + 16}L{x} {y}", look.metal, 3)
        + drops
        + gem(x, y, 5, look.trim)
    )


def loops(look):
    loop = "M8-96C0-170 70-196 76-150C80-120 44-100 24-92"
    loops = mirrored(
        line(loop, OUTLINE, 24)
        + line(loop, look.hair, 20)
        + line(loop, sheen(look.hair), 1.6)
        + _hairpin(look, 96, -92)
    )
    comb = gilt(symmetric("M0-130Q8-110 20-114Q22-100 38-98Q22-82 0-84"), look.metal) + gem(0, -100, 6, look.trim)
    return mane(look, 230), loops + parted(look) + comb + mirrored(_peony(56, -76, 15, look.hat_color))


def bun(look):
    bun = solid(
        "M-44-84C-70-140-10-170 30-152C68-136 62-96 44-80Z",
        look.hair,
        line("M-34-100C-44-140 10-156 36-132M-16-100C-20-128 14-136 34-112", sheen(look.hair), 2),
    )
    return mane(look, 230), _hairpin(look, 92, -112) + bun + parted(look) + _peony(
        -50, -84, 29, look.hat_color
    ) + _peony(-70, -52, 14, PEARL) + "".join(ball(x, -92 + x * x / 200, 3.6, PEARL) for x in range(-14, 50, 9))


def phoenix(look):
    fan = "".join(
        at(
            0,
            -70,
            gilt(symmetric("M0-84Q18-66 6-10L0-10"), look.metal)
            + oval(0, -60, 5, 9, look.hat_color, OUTLINE, 1)
            + ball(0, -88, 4.5, PEARL),
            1,
            turn,
        )
        for turn in (80, 60, 40, 20, 0)
    )
    return mane(look, 210), mirrored(_hairpin(look, 94, -66) + fan) + parted(look) + at(
        0, -22, diadem(look), (0.9, 0.85)
    ) + ball(0, -52, 4, look.trim)


def ponytail(look):
    tail = "".join(
        lock(look.hair, 44, 4, -116, 70 + d, -200, 130 + d, -80, 96 + d * 2, 110 - d * 2, peak=0.4) for d in (16, 0)
    )
    ribbon = mirrored(lock(look.hat_color, 18, 0, -110, 16, -126, 34, -134, 50, -116, peak=0.6))
    return tail + mane(look, 90), ribbon + parted(look) + gilt("M-15-98L-12-124H16L18-98Z", look.metal) + line(
        "M-46-40Q0-62 46-40", look.metal, 3.5
    ) + gem(0, -50, 5, look.trim)
