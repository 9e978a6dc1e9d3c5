"""The face: its outline, features and opera paint. Paired parts are drawn on the right and mirrored."""
from ..ornament import halo
from ..palette import choose, clear, darker, is_dark, lighter, mix
from ..svg import across, at, blurred, clipped, disc, line, linear, mirrored, oval, path, polar, radial, rect, symmetric
from .look import OUTLINE, SKINS, solid, stroke

BLACK, WHITE = "#1c1518", "#f8f2e6"
SHAPES = {
    "oval": "M0-80C38-80 58-58 58-16C58 14 55 38 44 57C33 74 16 86 0 86",
    "square": "M0-80C42-80 62-58 62-16C62 16 62 42 53 62C40 80 20 90 0 90",
    "round": "M0-80C44-80 62-56 63-14C70 18 72 46 57 68C43 86 20 93 0 93",
    "lean": "M0-80C36-80 56-58 56-16C58 12 49 34 41 57C31 78 14 91 0 91",
    "fine": "M0-80C36-80 56-58 56-16C56 12 53 33 40 52C29 67 12 79 0 79",
}
# name: (upper lid, lower lid, the iris as x, y, r)
EYES = {
    "calm": ("M12 3C18-7 34-9 45-2", "C38 6 22 8 12 3", (28, -1, 6.8)),
    "keen": ("M11 4C18-5 33-10 47-6", "C41 6 24 9 11 4", (28, -1.5, 7)),
    "phoenix": ("M11 4C20-3 36-7 50-9", "C42 2 24 7 11 4", (28, -1.5, 6)),
    "fierce": ("M11 5C19-2 32-9 47-10", "C46 4 28 11 11 5", (28, -0.5, 5.4)),
    "round": ("M12 4C15-10 38-16 46-5", "C47 12 18 15 12 4", (28, 0, 5.6)),
    "sly": ("M12 3C22-3 36-5 47-4", "C38 4 22 7 12 3", (32, -0.5, 5.6)),
    "lovely": ("M12 6C16-8 34-11 46-3", "C42 9 22 12 12 6", (28, 0.5, 8.4)),
}
BROWS = {
    "sword": "M8-12L12-21Q34-28 56-33Q38-19 8-12Z",
    "level": "M10-19Q30-28 52-19Q32-21 10-13Z",
    "silkworm": "M8-11C8-26 26-24 34-29C42-34 52-33 58-39C57-23 42-21 34-18C24-14 18-15 8-11Z",
    "bushy": "M6-9L9-24L15-21L20-32L26-26L35-38L39-31L52-42L51-33L63-37Q52-18 32-16Q18-15 6-9Z",
    "arched": "M9-13Q26-22 38-32Q48-28 55-17Q46-24 39-24Q26-16 9-10Z",
    "long": "M8-19C24-34 54-32 68 8C54-12 34-21 9-11Z",
    "willow": "M13-19Q32-30 52-21Q32-26 13-16.5Z",
    "none": "M0 0",
}


def _eye(look):
    if look.eyes == "closed":
        return stroke(OUTLINE, 4, 12, 2, 22, -7, 36, -7, 47, 1, peak=0.5) + line(
            "M47 3L53 6M48-1L54-1", clear(OUTLINE, 0.4), 1
        )
    upper, lower, (x, y, r) = choose(EYES, "fierce" if look.eyes == "patch" else look.eyes, "eyes")
    opening = path(upper + lower + "Z", "#fffaf2")
    iris = disc(x, y, r, linear("#1a0e0a", "#7a4520"), "#1a0e0a", 1) + disc(x, y, r * 0.48, "#0c0606")
    body = (
        opening
        + clipped(iris + at(0, 2, line(upper, "#3a1a1440", 4)), opening)
        + path(upper + lower + "Z", None, OUTLINE, 1)
        + line(upper, OUTLINE, 3)
    )
    if look.eyes == "lovely":
        body += stroke(OUTLINE, 4.4, 26, -8, 38, -8, 46, -1, 54, -9, peak=0.5)
    return body + at(1, -4.5, line(upper, clear(darker(look.skin, 0.6), 0.45), 1), 0.98)


def _eyes(look):
    body = mirrored(_eye(look))
    if look.eyes != "closed":
        x, y, r = EYES.get(look.eyes, EYES["fierce"])[2]
        body += "".join(disc(side * x - r * 0.36, y - r * 0.2, r * 0.26, "#fff") for side in (-1, 1))
    if look.eyes == "patch":
        body += line("M-52-50L64 16", BLACK, 5) + path(
            "M9-10Q30-18 50-8Q50 16 30 17Q10 14 9-10Z", "#2a2024", look.metal, 1.6
        )
    return body


def _nose(look, ink):
    shade = clear(darker(look.skin, 0.55), 0.3)
    if look.shape == "fine":
        return stroke(shade, 3.5, 5, 12, 4, 24, 9, 31, 3, 35, peak=0.7) + line("M-5 34Q0 38 5 34", clear(ink, 0.6), 1.5)
    wide = 1.2 if look.shape in ("round", "square") else 1
    body = path("M7-6Q5 16 13 33Q8 42-2 41Q8 36 5 26Q2 10 7-6Z", shade) + stroke(
        "#ffffff40", 4, -1, 0, -1, 14, -2, 24, -2, 33, peak=0.75
    )
    return at(0, 0, body + mirrored(line("M10 29Q15 35 10 38Q6 36 4 39Q2 41 0 41", ink, 1.6)), (wide, 1))


def mouth(look):
    lip, dark = mix(look.skin, "#b3352c", 0.55), "#4a1612"

    def closed(d):
        return (
            path("M-12 59Q0 70 12 59Z", lip)
            + path("M-13 58Q-5 52 0 55Q5 52 13 58Q0 61-13 58Z", darker(lip, 0.12))
            + line(d, dark, 2)
        )

    mouths = {
        "firm": closed("M-17 60Q-8 57 0 58.5Q8 57 17 60"),
        "smile": closed("M-18 55Q-8 60 0 59.5Q8 60 18 55"),
        "smirk": closed("M-15 60Q4 61 19 53"),
        "roar": path("M-20 60Q-18 51 0 53Q18 51 20 60Q19 76 0 76Q-19 76-20 60Z", dark, "#b3352c", 3)
        + path("M-16 55Q0 53 16 55L14 61H-14Z", WHITE)
        + oval(0, 71, 9, 4, "#c9504a"),
        "grin": path("M-22 54Q0 59 22 54Q16 71 0 71Q-16 71-22 54Z", WHITE, dark, 2.4)
        + line("M-17 61Q0 66 17 61", "#a8988a", 1),
        "lips": path(symmetric("M0 50Q5 46 13 52Q8 60 0 60"), linear("#b8202e", "#ec5560"))
        + line("M-13 51.5Q-5 54.5 0 53.5Q5 54.5 13 51.5", "#6f1018", 1.2)
        + oval(-2, 56.5, 3, 1, "#fff8"),
    }
    return choose(mouths, look.mouth, "mouth")


def _rouge(look):
    return oval(
        33,
        2,
        30,
        40,
        radial(clear(look.accent, 0.62), (0.5, clear(look.accent, 0.34)), clear(look.accent), center=(0.5, 0.42)),
    )


def _whole(look):
    lines = stroke(BLACK, 6, 8, 6, 24, 14, 44, 4, 60, -16, peak=0.6) + stroke(
        BLACK, 2.6, 4, -16, 3, -28, 8, -38, 18, -44
    )
    return (
        lines + stroke(BLACK, 2.2, 14, 30, 24, 34, 29, 44, 29, 54) + stroke(BLACK, 1.8, 40, 14, 46, 14, 52, 10, 58, 4)
    )


def _tile(look):
    brow = "M4-6C4-30 26-46 64-56V-18C44-20 22-14 4-6Z"
    socket = "M6 4C18-10 42-16 66-20V6C54 12 48 24 34 22C20 20 14 12 6 4Z"
    muzzle = "M0 44C10 42 14 32 22 36C34 44 42 58 44 84H0Z"
    patches = (
        "".join(path(d, None, WHITE, 6) for d in (socket, muzzle))
        + path(brow, WHITE)
        + path(socket, BLACK)
        + path(muzzle, BLACK)
    )
    return (
        patches
        + path("M10-14C16-30 36-42 64-48V-29C44-28 26-22 10-14Z", BLACK)
        + stroke(look.accent, 4.5, 18, -21, 30, -31, 44, -36, 62, -39)
    )


def _butterfly(look):
    wing = "M4 2C8-12 26-16 42-17C56-20 62-10 58 2C56 12 62 20 54 27C44 32 40 20 30 20C18 20 10 14 4 2Z"
    brow = "M5-12C4-34 16-52 34-50C42-49 42-42 50-44C58-46 62-36 56-29C48-20 26-28 5-12Z"
    body = path("M3-8C0-40 12-60 40-60H70V70H24C22 44 8 30 3-8Z", WHITE) + oval(
        42, 42, 17, 15, radial(clear(look.accent, 0.85), clear(look.accent))
    )
    return (
        body
        + path(wing, BLACK)
        + path(brow, BLACK)
        + line("M16-28C18-42 32-44 32-36C32-32 26-32 26-35", WHITE, 2.2)
        + disc(50, 19, 2.6, WHITE)
    )


def _elder(look):
    body = path("M7-8C5-30 8-60 12-82H70V-2C50-14 26-14 7-8Z", WHITE) + path(
        "M8 4C18-12 40-14 54-6C60 6 56 20 50 26C44 12 22 16 8 4Z", BLACK
    )
    return body + at(34, -30, oval(0, 0, 13, 7, BLACK) + oval(0, 0, 6, 2.5, look.accent), turn=-16)


def _flame(look):
    socket = "M5 5C14-12 36-14 48-22C52-26 58-32 64-44C68-24 62-14 58-8L66-6C56 16 24 26 5 5Z"
    tongues = "".join(
        stroke(WHITE, w + 5, *c) + stroke(look.accent, w, *c)
        for w, c in (
            (10, (6, -12, 10, -36, 36, -26, 44, -62)),
            (7, (3, -26, 4, -44, 20, -44, 18, -66)),
            (9, (16, 28, 34, 44, 44, 24, 62, 22)),
            (7, (26, 50, 40, 60, 48, 44, 62, 44)),
        )
    )
    return path(socket, BLACK, WHITE, 3) + tongues


def _tiger(look):
    stripes = "".join(
        stroke(look.accent, 8, 68, y, 54, y + 2, 44, y + 10, x, y + 6, peak=0.1)
        for x, y in ((26, 14), (30, 30), (34, 46))
    )
    return (
        stripes
        + stroke(look.accent, 5, -14, -44, 0, -47, 14, -47, 28, -43)
        + stroke(look.accent, 4.5, -8, -34, 0, -36, 10, -36, 18, -33)
    )


def _villain(look):
    wrinkles = "".join(
        stroke(BLACK, 1.8, 48, y, 52, y, 56, y + d / 2, 60, y + d) for y, d in ((-4, -6), (0, 2), (4, 9))
    )
    lines = (
        stroke(BLACK, 2.2, 14, 10, 24, 17, 36, 16, 44, 9)
        + stroke(BLACK, 2.2, 15, 28, 26, 32, 32, 42, 31, 54)
        + stroke(BLACK, 2, 3, -12, 2, -24, 6, -32, 14, -36)
    )
    return oval(30, -2, 25, 15, radial(clear(look.accent, 0.4), clear(look.accent))) + wrinkles + lines


# name: (right half, whether it has brows of its own)
PAINTS = {
    "none": (lambda look: "", False),
    "rouge": (_rouge, False),
    "whole": (_whole, False),
    "villain": (_villain, False),
    "tiger": (_tiger, False),
    "aged": (
        lambda look: line(
            "M16 12Q28 18 42 10M15 30Q26 38 27 52M0-36Q14-39 26-35M0-44Q16-47 30-43M49 2L56 5",
            clear(darker(look.skin, 0.6), 0.55),
            1.4,
        ),
        False,
    ),
    "clown": (
        lambda look: path("M0-16H22Q36-14 34 8Q30 28 0 30Z", WHITE) + disc(42, 32, 10, clear(look.accent, 0.55)),
        False,
    ),
    "tile": (_tile, True),
    "butterfly": (_butterfly, True),
    "elder": (_elder, True),
    "flame": (_flame, True),
}
MARKS = {
    "none": lambda look: "",
    "spear": lambda look: path(symmetric("M0-56Q9-40 0-16"), linear(clear(look.accent, 0.35), look.accent)),
    "flame": lambda look: path(
        "M0-20C-13-24-11-36-6-42C-5-36-2-36-2-40C-3-46 0-52 3-55C3-46 12-42 10-30C9-24 5-21 0-20Z",
        look.accent,
        WHITE,
        1.4,
    ),
    "sun": lambda look: disc(0, -37, 8, look.accent, "#f3cf6a", 2.4),
    "moon": lambda look: path("M4-48A11 11 0 1 0 4-26A15 15 0 0 1 4-48Z", WHITE),
    "flower": lambda look: "".join(disc(*polar(4, a, 0, -33), 2.5, "#d8303c") for a in range(0, 360, 72))
    + disc(0, -33, 1.6, "#f3cf6a"),
    "taiji": lambda look: taiji(0, -36, 10),
    "scar": lambda look: stroke("#8f3a30", 4, -40, -30, -36, -6, -34, 16, -26, 38, peak=0.5)
    + line("M-38 18L-27 15M-35 28L-25 24", "#8f3a30", 1.6),
}


def taiji(x, y, r):
    body = (
        disc(0, 0, 10, WHITE, BLACK, 0.8)
        + path("M0-10A10 10 0 0 1 0 10A5 5 0 0 1 0 0A5 5 0 0 0 0-10Z", BLACK)
        + disc(0, -5, 1.6, BLACK)
        + disc(0, 5, 1.6, WHITE)
    )
    return at(x, y, body, r / 10)


def neck(look):
    half = 20 if look.shape == "fine" else 32
    return solid(
        f"M{-half} 40V104L{-half - 22} 130L0 190L{half + 22} 130L{half} 104V40Z",
        look.flesh,
        oval(4, 74, 46, 34, clear("#a04a28", 0.32)),
    )


def face(look):
    outline = symmetric(choose(SHAPES, look.shape, "face shape"))
    draw_paint, has_brows = choose(PAINTS, look.paint, "paint")
    ink = "#a89c98" if is_dark(look.skin) else darker(look.skin, 0.68)
    shade = darker(mix(look.skin, "#a0402c", 0.4), 0.3)
    edge = 63 if look.shape in ("square", "round") else 57
    ears = mirrored(
        at(
            edge,
            8,
            solid("M-4-10C6-24 15-14 12 0C11 12 5 24-5 24Z", look.skin, line("M2-6Q9-12 7 2Q5 8 2 10", ink, 1.3)),
        )
    )
    cheeks = (
        mirrored(halo(37, 28, 22, "#e8584a", 0.4 if look.shape == "fine" else 0.18))
        if look.skin in SKINS.values()
        else ""
    )
    sockets = mirrored(oval(26, -5, 24, 13, radial(clear(shade, 0.36), clear(shade))))
    light = rect(
        -72, -82, 144, 180, across(clear(shade, 0.3), (0.16, clear(shade)), (0.66, clear(shade)), clear(shade, 0.5))
    )
    light += rect(-72, -66, 144, 40, linear(clear(shade, 0.6), clear(shade))) + blurred(
        oval(-34, 20, 10, 6, "#ffffff30"), 3
    )
    surface = cheeks + sockets + mirrored(draw_paint(look)) + choose(MARKS, look.mark, "mark")(look) + light
    body = (
        ears
        + path(outline, radial(lighter(look.skin, 0.12), look.skin, r=0.6))
        + clipped(surface, path(outline, "#000"))
        + path(outline, None, OUTLINE, 2.2)
    )
    brows = (
        "" if has_brows else mirrored(path(choose(BROWS, look.brows, "brows"), look.hair, darker(look.hair, 0.5), 0.8))
    )
    return body + _nose(look, ink) + _eyes(look) + brows
