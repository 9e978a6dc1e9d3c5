"""Particle systems and armatures."""
import math

from .palette import choose, clear, lighter
from .svg import el

PARTICLE_DEFAULTS = {
    "blend": "add",
    "duration": "-1",
    "burst": "0",
    "rate": "0",
    "life": "1 0.3",
    "angle": "90 180",
    "speed": "0 0",
    "gravity": "0 0",
    "rotation": "0 0",
    "spin": "0 0",
    "startSize": "24 8",
    "endSize": "4 0",
}
_DRIFTING = {"blend": "normal", "rate": "5", "life": "7 2", "rotation": "0 180", "spin": "0 120"}
# name: (shape of one particle, colour, what differs from the defaults)
PARTICLES = {
    "sparkle": ("twinkle", "yellow", {"rate": "14", "speed": "12 8", "spin": "0 90", "startSize": "32 12"}),
    "burst": (
        "twinkle",
        "yellow",
        {
            "duration": "0.15",
            "burst": "40",
            "life": "0.8 0.25",
            "speed": "240 130",
            "gravity": "0 -220",
            "startSize": "38 14",
        },
    ),
    "rise": ("twinkle", "lime", {"rate": "22", "angle": "90 6", "speed": "110 50", "startSize": "28 10"}),
    "embers": (
        "dot",
        "orange",
        {"rate": "16", "life": "3.5 1.2", "angle": "80 25", "speed": "90 45", "gravity": "8 12", "startSize": "13 6"},
    ),
    "flames": (
        "dot",
        "orange",
        {
            "rate": "55",
            "life": "0.7 0.2",
            "angle": "90 12",
            "speed": "80 30",
            "gravity": "0 90",
            "startSize": "50 14",
            "endSize": "12 4",
        },
    ),
    "aura": (
        "dot",
        "sky",
        {"rate": "16", "life": "1.2 0.4", "speed": "36 20", "startSize": "56 18", "endSize": "16 6"},
    ),
    "smoke": (
        "dot",
        "grey",
        {
            "blend": "normal",
            "rate": "8",
            "life": "2.2 0.5",
            "angle": "85 12",
            "speed": "40 12",
            "startSize": "28 8",
            "endSize": "90 20",
        },
    ),
    "coins": (
        "coin",
        "gold",
        {
            "blend": "normal",
            "duration": "0.6",
            "burst": "10",
            "rate": "40",
            "life": "1.2 0.2",
            "angle": "90 35",
            "speed": "360 110",
            "gravity": "0 -900",
            "spin": "0 300",
            "startSize": "34 6",
            "endSize": "30 4",
        },
    ),
    "petals": (
        "petal",
        "pink",
        _DRIFTING | {"angle": "245 20", "speed": "65 25", "startSize": "20 6", "endSize": "16 4"},
    ),
    "snow": (
        "dot",
        "white",
        _DRIFTING | {"rate": "18", "angle": "262 12", "speed": "75 30", "startSize": "12 5", "endSize": "10 4"},
    ),
}

# name: the pose at t, which runs from 0 to 1
MOTIONS = {
    "still": lambda t, h: {},
    "spin": lambda t, h: {"rotation": 360 * t},
    "unspin": lambda t, h: {"rotation": -360 * t},
    "pulse": lambda t, h: dict.fromkeys(("scaleX", "scaleY"), 1 + 0.1 * math.sin(t * math.tau)),
    "blink": lambda t, h: {"opacity": 0.65 + 0.35 * math.cos(t * math.tau)},
    "bob": lambda t, h: {"y": h * 0.06 * math.sin(t * math.tau)},
    "sway": lambda t, h: {"rotation": 9 * math.sin(t * math.tau)},
    "spread": lambda t, h: {"scaleX": 0.3 + t**0.5, "scaleY": 0.3 + t**0.5, "opacity": 1 - t * t},
    "rise": lambda t, h: {"y": h * 0.5 * t, "opacity": math.sin(t * math.pi)},
}
REST = {"x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1, "opacity": 1}
KEYS = 12
PLAYBACK_SPEED = 0.5  # at which the game runs every armature


def particle_system(image, size, layer):
    """Gives the attributes of the description and the shape of its particle. `size` is the emitter's area."""
    shape, color, preset = choose(PARTICLES, layer.recipe, "particle system")
    options = dict(layer.options)
    color, shape = options.pop("color", color), options.pop("shape", shape)
    start, end = ("#ffffffff", "#ffffff80") if shape == "coin" else (clear(lighter(color, 0.3), 1), clear(color))
    attributes = {
        "image": image,
        **PARTICLE_DEFAULTS,
        "x": f"0 {size[0] / 2:g}",
        "y": f"0 {size[1] / 2:g}",
        "startColor": start,
        "endColor": end,
    } | preset
    for name, value in options.items():
        choose(attributes, name, "particle attribute")
        attributes[name] = value.replace(",", " ")
    return attributes, shape


def armature(name, bones, height, seconds, loop):
    """`bones` are (frame, motion, blend)."""
    duration = seconds * PLAYBACK_SPEED
    skeleton = tracks = ""
    for index, (frame, motion, blend) in enumerate(bones):
        pose = choose(MOTIONS, motion, "motion")
        keys = (el("key", time=duration * k / KEYS, **REST | pose(k / KEYS, height)) for k in range(KEYS + 1))
        skeleton += el("bone", name=f"bone{index}", frame=frame, blend=blend)
        tracks += el("track", "".join(keys), bone=f"bone{index}")
    movement = el("movement", tracks, name="default", duration=duration, loop=loop)
    return el("armatures", el("armature", skeleton + movement, name=name))
