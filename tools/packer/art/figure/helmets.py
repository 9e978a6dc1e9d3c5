"""Headdresses of war."""

from ..ornament import gem
from ..palette import clear, darker
from ..svg import at, bezier, brush, clipped, disc, line, mirrored, path, polar, symmetric, through
from .hair import CREASE, PEARL, combed, diadem, mane, tassel
from .look import OUTLINE, ball, gilt, lock, solid, stroke


def _crest(look):
    """A spike with a plume of horsehair."""
    plume = "".join(
        lock(look.trim, 17, 0, -146, x * 0.5, -178, x, -172 + abs(x) * 0.2, x * 1.15, -112 - abs(x) * 0.1)
        for x in (-44, 44, -28, 28, -12, 12)
    )
    return plume + gilt(symmetric("M0-196L7-168L3-158L4-132L14-118L0-116"), look.metal) + ball(0, -156, 7, look.metal)


def _flaps(look):
    rows = "".join(line(f"M50 {y}Q76 {y + 4} 104 {y - 8}", clear(OUTLINE, 0.5), 1.4) for y in range(-10, 100, 15))
    return mirrored(
        solid(
            "M50-60L72-50C84-10 86 40 102 84Q74 106 40 100Z",
            look.hat_color,
            rows,
            line("M72-50C84-10 86 40 102 84Q74 106 40 100", look.metal, 9),
        )
    )


def _dome(look):
    ribs = mirrored(line("M0-124Q28-104 30-56M0-124Q56-108 56-52", CREASE, 1.5)) + stroke(
        "#ffffff70", 9, -14, -114, -34, -106, -46, -90, -48, -70
    )
    dome = solid(symmetric("M0-124C44-122 70-92 70-40L0-50"), look.metal, ribs)
    cheeks = mirrored(
        gilt("M56-44L72-46C76-16 72 14 60 40Q52 30 55 10Q60-14 56-44Z", look.metal) + disc(65, -8, 3, OUTLINE)
    )
    brim = gilt(symmetric("M0-76Q16-62 36-68Q60-66 74-52L72-32Q54-50 32-49Q12-50 0-40"), look.metal)
    return cheeks + dome + brim + mirrored(line("M12-56Q36-62 66-44", look.hat_color, 4))


def helmet(look):
    wings = mirrored(
        "".join(
            at(68, -40, gilt(brush((0, 0, 14, -8, 24, -26, 22, -length), 19, 0.45), look.metal), turn=turn)
            for turn, length in ((48, 44), (24, 58), (0, 70))
        )
        + gem(68, -40, 7, look.trim)
    )
    return _flaps(look), _crest(look) + _dome(look) + wings + gilt(
        symmetric("M0-112L8-92L20-96L16-72L0-54"), look.metal
    ) + gem(0, -76, 8, look.trim)


def horned(look):
    horns = mirrored(
        solid(
            "M50-96C84-100 102-122 98-170C130-128 118-72 64-60Z",
            "#eadfc4",
            line("M78-104L90-76M94-118L110-100", CREASE, 1.5),
        )
    )
    return _flaps(look), horns + _dome(look) + gilt(symmetric("M0-158L12-116L9-84L0-70"), look.metal) + gem(
        0, -70, 9, look.trim
    )


def lion(look):
    mane = "".join(
        lock(
            look.hat_color,
            42,
            *polar(40, a, 0, -40),
            *polar(96, a - 12, 0, -40),
            *polar(118, a, 0, -40),
            *polar(132 + a * 0.16, a + 14, 0, -40),
            peak=0.5,
        )
        for a in range(140, -10, -18)
    )
    beast = gilt(symmetric("M0-122Q16-124 24-116Q40-130 44-110Q52-84 34-62Q16-68 0-62"), look.metal)
    beast += mirrored(
        path("M8-96L30-106Q30-90 8-92Z", look.trim, OUTLINE, 1.4)
        + path("M16-66L22-44L28-64Z", PEARL, OUTLINE, 1.3)
        + line("M0-78Q10-68 24-76", OUTLINE, 1.6)
    )
    return mirrored(mane), _dome(look) + beast + path("M-9-88H9L0-78Z", OUTLINE)


def pompoms(look):
    shell = solid(
        symmetric("M0-132C50-130 84-96 82-36L0-50"),
        look.hat_color,
        mirrored("".join(line(through([(0, -40), polar(100, a, 0, -40)]), look.metal, 3) for a in range(11, 90, 22))),
    )
    pearls = "".join(
        line(through([polar(84, a, 0, -44), polar(116, a, 0, -44)]), look.metal, 1.6)
        + ball(*polar(118, a, 0, -44), 5, PEARL)
        for a in range(11, 90, 22)
    )
    balls = "".join(ball(*polar(92, a, 0, -44), 13, look.trim) for a in (88, 66, 44, 22))
    ears = gilt("M62-44Q92-50 94-22Q90 2 66 4Q58-20 62-44Z", look.metal) + gem(77, -22, 6, look.hat_color)
    return _flaps(look), mirrored(tassel(86, -4, 110, look.trim) + pearls) + shell + mirrored(ears + balls) + ball(
        0, -140, 18, look.trim
    ) + diadem(look)


def _pheasant_feather():
    controls = (16, -104, 50, -222, 196, -196, 184, -30)
    shape = brush(controls, 15, 0.3, 40)
    bands = "".join(disc(*bezier(controls, i / 22), 7, None, "#3a2012", 2.6) for i in range(2, 22))
    return path(shape, "#e2b06a") + clipped(bands, path(shape, "#000")) + path(shape, None, OUTLINE, 1.4)


def _coronet(look):
    prongs = gilt(symmetric("M0-152L12-128L26-142L28-120L40-124L30-90L0-86"), look.metal)
    return prongs + gem(0, -112, 7, look.trim)


def plumes(look):
    front = (
        combed(look)
        + _coronet(look)
        + diadem(look)
        + mirrored(ball(46, -88, 10, look.trim) + ball(68, -66, 9, look.trim) + tassel(72, -30, 120, look.trim))
    )
    return mirrored(_pheasant_feather()) + mane(look, 130), front


def iron_cap(look):
    dome = solid(
        symmetric("M0-122C36-120 60-96 64-56L0-60"), look.metal, mirrored(line("M0-122Q28-100 30-60", CREASE, 1.5))
    )
    brim = solid(
        symmetric("M0-72Q50-74 84-48L78-38Q44-54 0-52"),
        darker(look.metal, 0.12),
        mirrored("".join(disc(x, -63 + x * x / 330, 2.4, PEARL) for x in (10, 30, 50, 68))),
    )
    tuft = "".join(lock(look.trim, 13, 0, -126, x * 0.4, -150, x, -146, x * 1.2, -108) for x in (-26, 26, -10, 10))
    return _flaps(look), combed(look) + dome + brim + tuft + ball(0, -134, 6, look.metal)
