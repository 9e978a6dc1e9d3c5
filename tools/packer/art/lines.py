"""Reads the lines of art.txt."""
import re
import shlex
from dataclasses import dataclass, field

from ..problems import Fault

SERIES = re.compile(r"\{(\d+\.\.\d+|[^{}]*,[^{}]*)\}")
OPTION = re.compile(r"([a-z][A-Za-z_]*)=(.*)", re.S)
FACES = {"": "normal", "_pressed": "pressed", "_disabled": "disabled"}


@dataclass
class Layer:
    """One call of a recipe."""

    recipe: str
    words: list = field(default_factory=list)
    options: dict = field(default_factory=dict)


@dataclass
class Entry:
    """One named thing to draw. It is a frame if it has a sheet, else a file in its folder."""

    place: object
    name: str
    size: tuple
    layers: list
    ids: list
    folder: str
    sheet: str

    def take(self, option, default):
        """Removes an option that is meant for the entry, not for a recipe."""
        for layer in self.layers:
            if option in layer.options:
                return type(default)(layer.options.pop(option))
        return default


def _twins(options):
    """The twins that a section's pictures get at a zoom, by their mark: `closeup` makes those that the game
    always takes (a sheet's) or reads in tiles under a close-up (a loose picture's), `zoomed` whole ones that
    it reads only while the camera is closed in."""
    marks = (("closeup", "@zoom"), ("zoomed", "@zoomed"))
    return {mark: int(options[option]) for option, mark in marks if option in options}


class Reader:
    """Turns lines into entries. Sections end with their file; sheet ids and looks hold everywhere."""

    def __init__(self, problems):
        self.entries = []
        self.sheet_ids = {}
        self.sheet_close_ups = {}
        # Loose pictures that the camera closes in on, by path, with their twins' marks and zooms: `@zoom` is
        # drawn in tiles, `@zoomed` whole.
        self.picture_close_ups = {}
        self.looks = {}
        self._problems = problems
        self._folder = self._sheet = ""
        self._close_up = {}

    def read(self, lines):
        self._folder = self._sheet = ""
        self._close_up = {}
        for place, line in lines:
            with self._problems.at(place):
                if section := re.fullmatch(r"\[(\w+) *(.*?)\](.*)", line):
                    self._section(section[1], section[2].strip(), _layer("", _split(section[3])).options)
                else:
                    for index, variant in enumerate(_series(line)):
                        self._entry(place, _split(variant), index if _counts_ids(line) else 0)

    def _section(self, kind, name, options):
        self._close_up = {}
        if kind == "folder":
            self._folder, self._sheet = name, ""
            self._close_up = _twins(options)
        elif kind == "sheet" and name.endswith(".plist"):
            self._folder, self._sheet = name.rpartition("/")[0], name
            if "id" in options:
                self.sheet_ids[name] = int(options["id"])
            if twins := _twins(options):
                self.sheet_close_ups.setdefault(name, {}).update(twins)
        elif kind == "look":
            if self.looks.setdefault(name, options) != options:
                raise Fault(f"there is already a look {name}")
        else:
            raise Fault("expected [folder path], [sheet path.plist] or [look name]")

    def _entry(self, place, words, id_step):
        if len(words) < 3 or not re.fullmatch(r"[1-9]\d*(x[1-9]\d*)?|-", words[2]):
            raise Fault("expected: name recipe WIDTHxHEIGHT [words] [option=value] [+ recipe ...]")
        name, recipe, size, *rest = words
        sides = [int(side) for side in size.split("x")] if size != "-" else [0]
        for suffix, face in FACES.items() if "*" in name else [("", None)]:
            entry = Entry(
                place,
                name.replace("*", suffix),
                (sides[0], sides[-1]),
                layers_of([recipe, *rest]),
                [],
                self._folder,
                self._sheet,
            )
            ids = [int(number) + id_step for number in entry.take("id", "").split(",") if number]
            entry.ids = [] if suffix else ids
            if face:
                entry.layers[0].options["face"] = face
            if self._close_up and name.endswith(".png") and "%" not in name:
                self.picture_close_ups[f"{self._folder}/{entry.name}".lstrip("/")] = self._close_up
            self.entries.append(entry)


def _split(text):
    if '"' not in text:
        return text.split()
    try:
        return shlex.split(text)
    except ValueError as failure:
        raise Fault(str(failure)) from None


def _counts_ids(line):
    """A plain id on a series is that of its first member."""
    return not re.search(r"\bid=\S*\{", line)


def _series(line):
    """The lines that `{a,b}` and `{1..3}` stand for. Several lists on a line run side by side."""
    parts = SERIES.split(line)
    lists = [_members(text) for text in parts[1::2]]
    if len({len(members) for members in lists}) > 1:
        raise Fault("the lists of a line must be equally long")
    for values in zip(*lists) if lists else [()]:
        parts[1::2] = values
        yield "".join(parts)


def _members(text):
    if "," in text:
        return text.split(",")
    first, last = text.split("..")
    return [str(n).zfill(len(first)) for n in range(int(first), int(last) + 1)]


def layers_of(words):
    groups = [[]]
    for index, word in enumerate(words):
        # A plus that ends the line, or stands before an option, is a caption.
        if word == "+" and index + 1 < len(words) and words[index + 1].isidentifier():
            groups.append([])
        else:
            groups[-1].append(word)
    return [_layer(group[0], group[1:]) for group in groups]


def _layer(recipe, words):
    layer = Layer(recipe)
    for word in words:
        if option := OPTION.fullmatch(word):
            layer.options[option[1]] = option[2]
        else:
            layer.words.append(word)
    return layer
