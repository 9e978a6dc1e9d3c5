"""What makes one general differ from the next, and the way every part is inked."""
from dataclasses import dataclass

from ..palette import color_of, darker, lighter, metal
from ..svg import brush, clipped, disc, linear, path, radial

OUTLINE = "#20120e"
SKINS = {"fair": "#f8dfc6", "warm": "#eec49c", "tan": "#d6a070", "dark": "#a06c48"}


@dataclass
class Look:
    skin: str = "warm"
    shape: str = "oval"
    paint: str = "none"
    accent: str = "red"
    mark: str = "none"
    eyes: str = "calm"
    brows: str = "sword"
    mouth: str = "firm"
    beard: str = "none"
    hair: str = "#231c22"
    hat: str = "topknot"
    hat_color: str = ""
    dress: str = "armor"
    robe: str = "blue"
    trim: str = "red"
    metal: str = "gold"
    weapon: str = "none"
    back: str = "none"
    banner: str = ""
    tilt: float = 0.0
    ground: str = ""

    def __post_init__(self):
        self.tilt = float(self.tilt)
        self.skin = SKINS.get(self.skin, self.skin)
        # Painted faces have bare hands.
        self.flesh = self.skin if self.skin in SKINS.values() else SKINS["tan"]
        self.hat_color = self.hat_color or self.robe
        self.ground = self.ground or self.robe
        for name in ("skin", "accent", "hair", "hat_color", "robe", "trim", "metal", "ground"):
            setattr(self, name, color_of(getattr(self, name)))


def shading(color):
    return linear(lighter(color, 0.16), (0.45, color_of(color)), darker(color, 0.34), to=(0.55, 1))


def solid(d, color, *details, width=2.2):
    """An inked shape, lit from the upper left, with details that stay within it."""
    inside = clipped("".join(details), path(d, "#000")) if details else ""
    return path(d, shading(color)) + inside + path(d, None, OUTLINE, width)


def gilt(d, color, width=1.8):
    return path(d, metal(color), OUTLINE, width)


def stroke(color, width, *controls, peak=0.35):
    return path(brush(controls, width, peak), color)


def lock(color, width, *controls, peak=0.3):
    """An inked tuft of hair, or a ribbon."""
    return path(brush(controls, width, peak), shading(color), OUTLINE, 1.3)


def ball(x, y, r, color):
    return disc(
        x,
        y,
        r,
        radial(lighter(color, 0.5), (0.5, color_of(color)), darker(color, 0.45), center=(0.38, 0.3), r=0.75),
        OUTLINE,
        min(1.4, r / 4),
    )


def sheen(hair):
    """The colour of single strands on that hair."""
    return darker(hair, 0.28) if int(hair[3:5], 16) > 140 else lighter(hair, 0.2)
