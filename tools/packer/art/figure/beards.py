"""Beards. Each draws the mouth too, since that lies between beard and moustache."""
from ..palette import clear
from ..svg import disc, line, mirrored, path, polar, symmetric, through
from .face import mouth
from .look import OUTLINE, lock, shading, sheen, solid, stroke

# From the mouth up the cheek to the ear, where each full beard begins.
CHEEK = "M0 50C14 46 26 52 36 46C48 40 54 26 58 4L65 4"


def _moustache(look, style):
    curves = {
        "droop": (11, 1, 47, 20, 42, 32, 54, 33, 96),
        "trim": (8, 1, 48, 12, 45, 22, 49, 30, 60),
        "curl": (13, 1, 48, 20, 40, 34, 66, 58, 38),
        "thin": (4.5, 3, 49, 18, 46, 27, 56, 27, 84),
    }
    width, *controls = curves[style]
    return mirrored(lock(look.hair, width, *controls) + stroke(sheen(look.hair), 1.4, *controls))


def _strands(look, length, spread):
    return mirrored(
        "".join(
            stroke(
                sheen(look.hair),
                2.2,
                x,
                84 - x * 0.55,
                x * 1.2,
                120,
                x * spread * 1.2,
                length * 0.7,
                x * spread * 0.4,
                length - x * 0.9,
            )
            for x in (4, 13, 23, 33, 43, 52)
        )
    )


def _long(look):
    outline = symmetric(CHEEK + "C72 50 70 96 58 140C52 170 44 196 34 220L30 204C26 230 20 246 12 262L9 246L0 280")
    return solid(outline, look.hair, _strands(look, 270, 0.8)) + mouth(look) + _moustache(look, "droop")


def _full(look):
    outline = symmetric(CHEEK + "C74 44 74 84 60 118L56 108C52 130 42 146 30 158L28 146C22 160 12 170 0 178")
    return solid(outline, look.hair, _strands(look, 176, 0.95)) + mouth(look) + _moustache(look, "droop")


def _short(look):
    outline = symmetric("M0 72C12 74 22 70 28 60C44 58 54 34 57 4L63 4C66 40 60 70 42 90C30 104 14 112 0 118")
    return solid(outline, look.hair, _strands(look, 124, 0.9), width=1.6) + mouth(look) + _moustache(look, "trim")


def _bristle(look):
    spikes = [polar(82 if i % 2 else 103 + i * 0.7, 76 + i * 6.5 - (0 if i % 2 else 3), 0, 30) for i in range(16)]
    outline = symmetric(CHEEK + "L" + through([*spikes, (0, 146)])[1:])
    hairs = "".join(
        line(through([polar(60, a, 0, 30), polar(88, a - 3, 0, 30)]), sheen(look.hair), 1.5) for a in range(92, 180, 11)
    )
    return solid(outline, look.hair, mirrored(hairs)) + mouth(look) + _moustache(look, "curl")


def _curly(look):
    spots = (
        (62, 22, 11),
        (62, 42, 14),
        (58, 66, 16),
        (46, 90, 18),
        (26, 110, 18),
        (0, 120, 19),
        (40, 64, 13),
        (22, 86, 15),
        (0, 94, 15),
    )
    curls = "".join(
        disc(x, y, r, shading(look.hair), OUTLINE, 1.5)
        + line(
            f"M{x - r * 0.55} {y}a{r * 0.55} {r * 0.55} 0 1 1 {r * 0.55} {r * 0.55}a{r * 0.3} {r * 0.3} 0 0 1 0 {-r * 0.6}",
            sheen(look.hair),
            1.5,
        )
        for x, y, r in spots
    )
    return mirrored(curls) + mouth(look) + _moustache(look, "curl")


def _chin(look, length, width):
    tuft = symmetric(
        f"M0 72Q{width * 0.5} 76 {width} 76C{width * 1.2} {length * 0.62} {width * 0.5} {length * 0.8} 0 {length}"
    )
    return solid(
        tuft,
        look.hair,
        mirrored(stroke(sheen(look.hair), 1.8, width * 0.4, 80, width * 0.6, length * 0.6, 3, length * 0.8, 1, length)),
        width=1.4,
    )


def _three(look):
    sides = mirrored(lock(look.hair, 11, 55, 14, 60, 70, 48, 110, 46, 176))
    return sides + _chin(look, 200, 17) + mouth(look) + _moustache(look, "thin") + _moustache(look, "trim")


def _veil(look):
    folds = line("M-44 44Q0 66 44 44M-34 70Q0 88 34 70", clear(OUTLINE, 0.4), 1.6)
    return solid(symmetric("M0 18Q30 28 64 18Q64 74 0 126"), look.hat_color, folds)


BEARDS = {
    "none": mouth,
    "stubble": lambda look: path(symmetric("M0 46C24 44 46 50 57 22Q52 80 0 88"), clear(look.hair, 0.22)) + mouth(look),
    "moustache": lambda look: mouth(look) + _moustache(look, "trim"),
    "whiskers": lambda look: _chin(look, 108, 6) + mouth(look) + _moustache(look, "thin"),
    "goatee": lambda look: _chin(look, 128, 15) + mouth(look) + _moustache(look, "trim"),
    "three": _three,
    "short": _short,
    "full": _full,
    "long": _long,
    "bristle": _bristle,
    "curly": _curly,
    "veil": _veil,
}
