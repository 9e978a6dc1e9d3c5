from packer.art.lettering import text
from packer.art.recipes.scenery import landscape
from packer.art.studio import recipe
from packer.art.svg import at, blurred, brush, clipped, inset, linear, oval, path, rect


@recipe
def haze(w, h, color="#1d0d0a"):
    """Darkness that rises from the bottom edge and thins out at the top."""
    return rect(0, 0, w, h, linear((0, color + "00"), (0.16, color + "a0"), (0.3, color), (1, color)))


@recipe
def wordmark(w, h, words=""):
    """Spaced capitals between two tapering rules, on a soft shadow."""
    step = h * 0.72
    start = w / 2 - step * (len(words) - 1) / 2
    letters = "".join(text(one, start + i * step, h / 2, h * 0.68, "cream") for i, one in enumerate(words))
    rule = path(brush((0, 0, start - step, 0), 4, 0.85), "#f2c95c")
    shadow = blurred(oval(w / 2, h / 2, w * 0.42, h * 0.26, "#2a0d08a0"), h * 0.1)
    return shadow + at(0, h / 2, rule) + at(w, h / 2, rule, (-1, 1)) + letters


@recipe
def vista(w, h, season="dawn", seed=1):
    """A landscape in a gilt frame."""
    view = clipped(landscape(w, h, season, features="clouds,pine", horizon=0.7, seed=seed), inset(w, h, 7, "#000", 10))
    return view + inset(w, h, 7, None, 10, "#4a2c1a", 7) + inset(w, h, 7, None, 10, "#e0b354", 2.5)
