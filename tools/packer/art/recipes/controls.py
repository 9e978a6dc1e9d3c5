"""What the player presses, and the small signs around it."""
from .. import lettering
from ..lettering import fitting, text
from ..ornament import faceted_star
from ..palette import CREAM, GOLD, INK, choose, clear, color_of, darker, enamel, lighter, metal
from ..studio import recipe
from ..svg import at, disc, inset, line, linear, mirrored, oval, path, polar, radial, rect, through

# Strokes within 100 points around the origin.
SIGNS = {
    "close": "M-30-30L30 30M30-30L-30 30",
    "plus": "M-36 0H36M0-36V36",
    "minus": "M-36 0H36",
    "tick": "M-36 2L-12 28L36-30",
    "back": "M-10-36L-36-12L-10 12M-32-12H12A23 23 0 0 1 12 34H-6",
    "left": "M14-34L-20 0L14 34",
    "right": "M-14-34L20 0L-14 34",
    "up": "M-34 14L0-20L34 14",
    "down": "M-34-14L0 20L34-14",
    "help": "M-20-18C-20-44 22-44 22-18C22-2 0-4 0 12M0 35V36",
    "alert": "M0-36V10M0 35V36",
    "forward": "M-32-28L-6 0L-32 28M6-28L32 0L6 28",
    "refresh": "M30 14A33 33 0 1 1 24-23M32-36V-14H10",
    "menu": "M-32-26H32M-32 0H32M-32 26H32",
}
TURNS = {"right": 0, "down": 90, "left": 180, "up": 270}


@recipe
def sign(w, h, name="plus", color="gold"):
    d = choose(SIGNS, name, "sign")
    paint = linear(lighter(color, 0.7), color_of(color), span=(0, -40, 0, 40))
    return at(w / 2, h / 2, line(d, darker(color, 0.8), 26) + line(d, paint, 16), min(w, h) / 100)


@recipe
def button(w, h, words="", color="red", icon="", ink="cream"):
    r, tall = min(12, h / 4), h - 4
    body = rect(2, 4, w - 4, tall - 1, "#00000055", r + 1) + rect(1.5, 1, w - 3, tall - 1, metal(), r, "#2a1608", 1.5)
    body += rect(5, 4.5, w - 10, tall - 8, enamel(color), r - 3, darker(color, 0.65), 1.2) + rect(
        7.5, 6.5, w - 15, tall * 0.4, linear("#ffffff50", "#ffffff0a"), r - 5
    )
    body += line(f"M{r + 3} {tall - 6}H{w - r - 3}", clear(lighter(color, 0.4), 0.45), 1.2)
    if w > 1.9 * h and h >= 44:
        body += mirrored(
            line(f"M17 {tall / 2 - 7}H11.5V{tall / 2 + 8}H17V{tall / 2 - 1}H14.5", clear(GOLD, 0.55), 1.2), w / 2
        )
    room = tall * 0.62 if icon else 0
    size = fitting(words, w - room - min(40, w * 0.22), tall * 0.5)
    start = (w - room - lettering.ems(words) * size) / 2
    picture = lettering.icon(icon, start + room / 2, tall / 2, room * 0.94) if icon else ""
    return body + picture + text(words, (w + room) / 2, tall / 2, size, ink)


def roundel(x, y, r, color):
    stone = radial(lighter(color, 0.18), (0.55, color_of(color)), darker(color, 0.55), center=(0.5, 0.3), r=0.75)
    body = (
        disc(x, y + r * 0.06, r, "#00000066")
        + disc(x, y, r, metal(), "#2a1608", 1.4)
        + disc(x, y, r * 0.86, stone, darker(color, 0.7), 1.2)
    )
    return body + oval(x, y - r * 0.42, r * 0.56, r * 0.34, linear("#ffffff48", "#ffffff00"))


@recipe
def knob(w, h, mark="close", color="red"):
    """A round button; its mark is a sign, an icon, or a word or two."""
    r = min(w, h) * 0.46
    x, y = w / 2, h / 2 - r * 0.03
    if mark in SIGNS:
        face = at(x - r * 0.55, y - r * 0.55, sign(r * 1.1, r * 1.1, mark, "#ffe9a8"))
    elif mark.isascii() and mark[:1].islower() and len(mark) > 2:
        face = lettering.icon(mark, x, y, r * 1.2)
    else:
        face = text(mark, x, y, fitting(mark, r * 1.4, r * 1.05))
    return roundel(x, y, r, color) + face


@recipe
def medal(w, h, icon="", words="", color="red"):
    """A round menu entry with its caption across the foot."""
    size = fitting(words, w - 6, min(24, h * 0.25))
    r = min(w, h - (size * 0.62 if words else 0)) * 0.47
    x, y = w / 2, r * 1.03 if words else h * 0.49
    studs = "".join(disc(*polar(r * 0.93, angle, x, y), r * 0.028, "#6b421c") for angle in range(0, 360, 20))
    picture = lettering.icon(icon, x, y - r * 0.04, r * 1.26, outline=darker(color, 0.75)) if icon else ""
    return roundel(x, y, r, color) + studs + picture + text(words, x, h - size * 0.66, size, weight=1.25)


@recipe
def tab(w, h, words="", on=0, color="red"):
    def outline(by, top):
        return f"M{by} {h + 4}V{top + 14}Q{by} {top} {by + 14} {top}H{w - by - 14}Q{w - by} {top} {w - by} {top + 14}V{h + 4}Z"

    top = 1.5 if on else h * 0.1
    body = path(outline(1.5, top), metal("gold" if on else "#8d6a3a"), INK, 1.5) + path(
        outline(4.5, top + 3), enamel(color if on else "#54321d"), "#0008", 1
    )
    body += rect(9, top + 5.5, w - 18, h * 0.3, linear("#ffffff40" if on else "#ffffff18", "#ffffff00"), 8)
    return body + text(words, w / 2, (h + top) / 2 + 1, fitting(words, w - 22, h * 0.46), "cream" if on else "#c9ab78")


@recipe
def checkbox(w, h, on=0):
    return inset(w, h, w * 0.1, linear("#120a06", "#3a2416"), 6, metal(), 2.4) + (
        sign(w, h * 0.92, "tick", "lime") if on else ""
    )


@recipe
def switch(w, h, words="", on=0):
    x = w - h / 2 if on else h / 2
    body = inset(w, h, 2, enamel("jade" if on else "#4a4038"), h, metal(), 2.4) + disc(
        x, h / 2, h / 2 - 2, metal(), INK, 1.4
    )
    return body + text(words, (w - h) / 2 + (4 if on else h - 4), h / 2, fitting(words, w - h - 12, h * 0.55))


@recipe
def arrow(w, h, way="right", color="gold"):
    shape = through([(-42, -18), (-2, -18), (-2, -42), (44, 0), (-2, 42), (-2, 18), (-42, 18)], True)
    return at(
        w / 2,
        h / 2,
        at(0, 0, path(shape, metal(color), darker(color, 0.8), 6), turn=choose(TURNS, way, "direction")),
        (w / 100, h / 100),
    )


@recipe
def dot(w, h, color="#f0281e", words=""):
    r = min(w, h) / 2 - 1.5
    body = disc(
        w / 2,
        h / 2,
        r,
        radial(lighter(color, 0.4), color_of(color), darker(color, 0.25), center=(0.4, 0.3), r=0.7),
        CREAM,
        max(1.4, r / 7),
    )
    return body + text(words, w / 2, h / 2, fitting(words, r * 1.5, r * 1.3), "white")


@recipe
def star(w, h, color="#f7bf2a"):
    return faceted_star(w / 2, h * 0.54, min(w, h) * 0.46, color)


@recipe
def lock(w, h):
    shackle = "M-20-6V-22A20 20 0 0 1 20-22V-6"
    body = line(shackle, INK, 14) + line(shackle, "#c3ccd6", 8) + rect(-35, -10, 70, 54, metal(), 9, INK, 4)
    return at(w / 2, h / 2, body + disc(0, 11, 7, INK) + rect(-3, 12, 6, 19, INK, 2), min(w, h) / 100)


@recipe
def spinner(w, h, color="gold"):
    """A ring of beads that the game turns."""
    r = min(w, h) / 2
    return "".join(
        disc(
            *polar(r * 0.76, i * 30, w / 2, h / 2), r * (0.07 + i * 0.009), clear(lighter(color, i / 20), 0.2 + i / 13)
        )
        for i in range(12)
    )
