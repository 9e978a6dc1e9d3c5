"""Turns the entries of every art.txt into files under img/ and rows of the resource tables."""
import json
import posixpath
from dataclasses import replace

from ..problems import Fault, Place
from ..project import lines_of, load_script
from ..tables.database import resource_table
from . import fonts, motion
from .lettering import Icons
from .lines import Layer, Reader
from .render import Atlas, Picture, png_job
from .studio import Studio
from .svg import el

FIRST_UNNAMED_SHEET_ID = 2_400_001
# The side of a close-up tile, in points: the few under a close-up are read, not the whole picture at its
# zoom.
CLOSE_UP_TILE = 128
# A token stands in a 100-point frame, and keeps its detail when the battle closes in on it.
PORTRAIT_VIEWS = {"card": (480, 600), "head": (120, 120), "token": (300, 300)}


def pack_art(project, database, texts, output, problems):
    Icons.path = project.icons
    reader = Reader(problems)
    studio = Studio(reader.looks)
    for path in project.sources("art.txt"):
        reader.read(lines_of(path))
    for path in project.sources("recipes.py"):
        with problems.at(Place(path, 1)):
            script = load_script(path)
            studio.learn(script)
            if hasattr(script, "art"):
                reader.read((Place(path, f"1 ({line[:60]})"), line) for line in script.art(database.rows))
    gallery = Gallery(
        project, studio, database, texts, output, reader.sheet_ids, reader.sheet_close_ups, reader.picture_close_ups
    )
    for entry in reader.entries:
        with problems.at(entry.place):
            gallery.add(entry)
    gallery.finish(problems)
    return gallery


class Gallery:
    """Everything drawn so far."""

    def __init__(
        self, project, studio, database, texts, output, sheet_ids, close_ups=None, picture_close_ups=None
    ):
        self.frames = {}
        self.exhibits = []  # (place, name, picture), for contact sheets
        self._project, self._studio, self._database, self._texts, self._output = (
            project,
            studio,
            database,
            texts,
            output,
        )
        self._sheet_ids = dict(sheet_ids)
        # Sheets that the camera closes in on get twins drawn at that zoom, by their marks: the game always
        # prefers `@zoom`, and takes `@zoomed` only while the camera is closed in.
        self._close_ups = dict(close_ups or {})
        # Loose pictures that it closes in on are drawn again at that zoom, cut in tiles or whole.
        self._picture_close_ups = dict(picture_close_ups or {})
        self._sheets = {}
        self._drawn = {}
        self._zooms = {"": 1, "@2x": 2} if project.dense else {"": 1}

    def add(self, entry):
        kinds = {
            ".png": self._sequence if "%" in entry.name else self._picture,
            ".fnt": self._font,
            ".plist": self._particles,
            ".xml": self._armature,
            ".ccbi": self._layout,
        }
        suffix = posixpath.splitext(entry.name)[1]
        if entry.layers[0].recipe == "general":
            self._general(entry)
        elif suffix not in kinds:
            raise Fault(f"a name ends in one of {' '.join(kinds)}")
        elif not entry.size[0] and suffix not in (".ccbi", ".plist"):
            raise Fault("a picture needs a size")
        else:
            kinds[suffix](entry)

    def finish(self, problems):
        for sheet, (place, frames) in self._sheets.items():
            with problems.at(place):
                self._write_sheet(sheet, frames, place)
        self._output.add("img/frames.json", json.dumps(self.frames, indent=0, sort_keys=True))

    def _general(self, entry):
        if len(entry.ids) not in (0, len(PORTRAIT_VIEWS)):
            raise Fault(f"a general has an id for each of: {' '.join(PORTRAIT_VIEWS)}")
        for index, (view, size) in enumerate(PORTRAIT_VIEWS.items()):
            layers = [Layer("portrait", [view], entry.layers[0].options)]
            ids = [number for number in entry.ids[index : index + 1] if number]
            self._picture(replace(entry, name=f"{entry.name}_{view}.png", size=size, layers=layers, ids=ids))

    def _picture(self, entry):
        """An id of the other kind than the section's gets a file, or a sheet, of its own."""
        picture = self._draw(entry, entry.name, entry.layers)
        path = _path(entry)
        tables = {resource_table(number) for number in entry.ids}
        sheet = entry.sheet or path.removesuffix(".png") + "_sheet.plist"
        if entry.sheet or "frames" in tables:
            self._add_frame(sheet, entry.name, picture, entry.place)
        if "sprite" in tables or not (entry.sheet or "frames" in tables):
            self._write_picture(path, picture, entry.place)
        for number in entry.ids:
            if resource_table(number) == "frames":
                self._row(entry.place, "frames", [number], plist=self._sheet_id(sheet), playstates=entry.name)
            else:
                self._row(entry.place, "sprite", [number], path=path)

    def _sequence(self, entry):
        count, first = entry.take("frames", 8), entry.take("from", 1)
        row = {
            "duration": entry.take("ms", 60),
            "isloop": entry.take("loop", 0),
            "scale": round(entry.take("scale", 0.0) * 10000),
        }
        row |= _placement(entry) | {"from": first, "to": first + count - 1, "is_flip_y": entry.take("flip_y", 0)}
        sheet = entry.sheet or _path(entry).partition("%")[0].rstrip("_-") + ".plist"
        for index in range(count):
            name = entry.name % (first + index)
            t = (index if row["isloop"] else index + 0.5) / count
            self._add_frame(sheet, name, self._draw(entry, name, entry.layers, t), entry.place)
        self._row(entry.place, "sequenceanims", entry.ids, plists=[self._sheet_id(sheet)], pattern=entry.name, **row)

    def _font(self, entry):
        alphabet = fonts.characters(
            entry.take("of", ""), entry.take("chars", ""), self._database, self._texts, self._project.language
        )
        stem = _path(entry).removesuffix(".fnt")
        color = entry.take("color", next(iter(entry.layers[0].words), "white"))
        description, picture = fonts.bitmap_font(stem, entry.size[1], color, alphabet)
        self.exhibits.append((entry.place, entry.name, picture))
        self._output.add(f"img/{stem}.fnt", description, entry.place)
        self._write_picture(f"{stem}.png", picture, entry.place)

    def _particles(self, entry):
        folder, name = posixpath.split(_path(entry))
        image = name.removesuffix(".plist") + ".png"
        attributes, shape = motion.particle_system(image, entry.size, entry.layers[0])
        picture = self._draw(replace(entry, size=(48, 48)), name, [Layer("mote", [shape])])
        self._write_picture(posixpath.join(folder, image), picture, entry.place)
        self._output.add(f"img/{_path(entry)}", el("particles", **attributes), entry.place)
        seconds = float(attributes["duration"])
        self._row(
            entry.place,
            "partucleanims",
            entry.ids,
            folder=folder or ".",
            name=name,
            isloop=int(seconds < 0),
            duration=round(abs(seconds) * 1000),
        )

    def _armature(self, entry):
        folder, name = posixpath.split(_path(entry).removesuffix(".xml"))
        milliseconds, loop, placement = entry.take("ms", 1200), entry.take("loop", 1), _placement(entry)
        stem, bones = posixpath.join(folder, name, name), []
        for index, layer in enumerate(entry.layers):
            frame = f"{name}_bone{index}.png"
            bones.append((frame, layer.options.pop("motion", "still"), layer.options.pop("blend", "normal")))
            self._add_frame(f"{stem}0.plist", frame, self._draw(entry, frame, [layer]), entry.place)
        self._output.add(
            f"img/{stem}.xml", motion.armature(name, bones, entry.size[1], milliseconds / 1000, loop), entry.place
        )
        self._row(
            entry.place,
            "skeletonanims",
            entry.ids,
            folder=folder or ".",
            name=name,
            size=1,
            armature=name,
            duration=milliseconds,
            **placement,
        )

    def _layout(self, entry):
        folder, name = posixpath.split(f"ccbi/{entry.name}")
        if f"ccbi/{entry.name}" not in self._output.files:
            raise Fault(f"there is no layout {entry.name}")
        self._row(
            entry.place,
            "ccbianims",
            entry.ids,
            folder=folder,
            ccbi_name=name.removesuffix(".ccbi"),
            is_flip_y=entry.take("flip_y", 0),
            **_placement(entry),
        )

    def _draw(self, entry, name, layers, t=None):
        picture = Picture(*entry.size, self._studio.draw(entry.size, layers, t))
        self.exhibits.append((entry.place, name, picture))
        return picture

    def _add_frame(self, sheet, name, picture, place):
        # The game finds a frame by its name alone, whichever sheet it came from.
        first, first_place = self._drawn.setdefault(name, (picture, place))
        if first != picture:
            raise Fault(f"another frame is called {name} at {first_place}")
        self.frames.setdefault(name, sheet)
        self._sheets.setdefault(sheet, (place, {}))[1][name] = picture

    def _sheet_id(self, sheet):
        return self._sheet_ids.setdefault(sheet, FIRST_UNNAMED_SHEET_ID + len(self._sheet_ids))

    def _row(self, place, table, ids, **fields):
        for number in ids:
            if resource_table(number) != table:
                raise Fault(f"{number} is an id of {resource_table(number) or 'no table'}, not of {table}")
            self._database.add(table, {"id": number, **fields}, place)

    def _write_picture(self, path, picture, place):
        twins = self._picture_close_ups.get(path, {})
        zooms = self._zooms | ({"@zoomed": twins["@zoomed"]} if "@zoomed" in twins else {})
        for mark, zoom in zooms.items():
            self._output.add(
                f"img/{path.removesuffix('.png')}{mark}.png", png_job(picture, zoom, self._project.language), place
            )
        if zoom := twins.get("@zoom"):
            self._write_tiles(path, picture, zoom, place)

    def _write_tiles(self, path, picture, zoom, place):
        """`hall.png` at 3 gives `hall@zoom/tiles.txt` and `hall@zoom/{column}_{row}.png`, each a square of the
        picture (smaller at its right and bottom edges) drawn at the zoom."""
        folder, side = f"img/{path.removesuffix('.png')}@zoom", CLOSE_UP_TILE
        columns, rows = -(-picture.w // side), -(-picture.h // side)
        self._output.add(
            f"{folder}/tiles.txt", f"zoom={zoom} side={side} columns={columns} rows={rows}\n", place
        )
        for column in range(columns):
            for row in range(rows):
                x, y = column * side, row * side
                whole = el("svg", picture.body, x=-x, y=-y, width=picture.w, height=picture.h)
                tile = Picture(min(side, picture.w - x), min(side, picture.h - y), whole)
                self._output.add(f"{folder}/{column}_{row}.png", png_job(tile, zoom, self._project.language), place)

    def _write_sheet(self, sheet, frames, place):
        atlas, stem = Atlas(frames.values()), sheet.removesuffix(".plist")
        zooms = dict(self._zooms) | self._close_ups.get(sheet, {})
        for mark, zoom in zooms.items():
            self._output.add(f"img/{stem}{mark}.png", atlas.job(zoom, self._project.language), place)
        lines = "".join(
            "  "
            + el("frame", name=name, x=atlas.spots[picture][0], y=atlas.spots[picture][1], w=picture.w, h=picture.h)
            + "\n"
            for name, picture in frames.items()
        )
        self._output.add(
            f"img/{sheet}",
            el("sheet", "\n" + lines, image=posixpath.basename(stem) + ".png", width=atlas.w, height=atlas.h),
            place,
        )
        self._row(place, "plist", [self._sheet_id(sheet)], path=sheet)


def _path(entry):
    return posixpath.join(entry.folder, entry.name)


def _placement(entry):
    return {"offsetx": entry.take("offsetx", 0), "offsety": entry.take("offsety", 0)}
