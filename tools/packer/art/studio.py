"""Knows the recipes and draws entries with them."""
import functools
import importlib
import inspect
import pkgutil

from ..problems import Fault
from . import recipes as built_in
from .palette import choose, color_of
from .svg import at, faded, shadowed, toned

FACES = {
    "normal": lambda body, w, h: body,
    "pressed": lambda body, w, h: at(w * 0.02, h * 0.035, toned(body, 1.05, 0.78), 0.96),
    "disabled": lambda body, w, h: toned(body, 0.0, 0.95),
}


def recipe(function):
    """Marks `function(w, h, ...)`, which gives the SVG of a picture, as usable from art.txt."""
    function.is_recipe = True
    return function


class Studio:
    """The built-in recipes and those that features bring."""

    def __init__(self, looks):
        self.recipes = {}
        self._looks = looks
        for module in pkgutil.iter_modules(built_in.__path__):
            self.learn(importlib.import_module(f"{built_in.__name__}.{module.name}"))

    def learn(self, module):
        for name, function in vars(module).items():
            if getattr(function, "is_recipe", False) and self.recipes.setdefault(name, function) is not function:
                raise Fault(f"there is already a recipe {name}")

    def draw(self, size, layers, t=None):
        """The layers over one another. `t` runs from 0 towards 1 through a frame sequence."""
        face = next((layer.options["face"] for layer in layers if "face" in layer.options), "normal")
        return choose(FACES, face, "face")("".join(self._layer(*size, layer, t) for layer in layers), *size)

    def _layer(self, w, h, layer, t):
        options = self._with_look(layer.options)
        options.pop("face", None)
        x, y, w, h = map(float, options.pop("box").split(",")) if "box" in options else (0, 0, w, h)
        flip, turn = options.pop("flip", ""), float(options.pop("turn", 0))
        opacity, glow = float(options.pop("opacity", 1)), options.pop("glow", None)
        function = choose(self.recipes, layer.recipe, "recipe")
        body = function(w, h, **_arguments(function, layer.words, options, t))
        if glow:
            body = shadowed(body, color_of(glow), min(w, h) / 20, 0)
        if x or y or flip or turn:
            body = at(
                x + w / 2,
                y + h / 2,
                at(-w / 2, -h / 2, body),
                (-1 if "x" in flip else 1, -1 if "y" in flip else 1),
                turn,
            )
        return faded(body, opacity)

    def _with_look(self, options):
        options = dict(options)
        like = options.pop("like", None)
        return self._with_look(choose(self._looks, like, "look")) | options if like else options


@functools.cache
def parameters(function):
    return dict(list(inspect.signature(function).parameters.items())[2:])


def _arguments(function, words, options, t):
    """Words fill the parameters in order; each value takes the type of its parameter's default."""
    known = parameters(function)
    if len(words) > len(known):
        raise Fault(f"too many words for {function.__name__}; put a caption with blanks in quotes")
    arguments = {}
    for name, value in (dict(zip(known, words)) | options).items():
        # A recipe that takes **options checks their names itself.
        default = (
            known.get(name) or known.get("options") or choose(known, name, f"{function.__name__} option")
        ).default
        try:
            arguments[name] = type(default)(value) if isinstance(default, (int, float)) else value
        except ValueError:
            raise Fault(f"{name} must be a number, not {value}") from None
    if t is not None and "t" in known:
        arguments["t"] = t
    return arguments
