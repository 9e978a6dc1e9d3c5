"""All tables with their rows, gathered from every feature."""
import copy
import inspect
import re

from ..problems import Fault, Place
from ..project import lines_of, load_script
from . import rows as row_types
from .textproto import Parser

PACKAGE = "Trelvonic.Config"
# The table of each kind of resource; an id's kind is its millions, rounded.
RESOURCE_TABLES = dict(
    enumerate(("sprite", "plist", "frames", "skeletonanims", "sequenceanims", "partucleanims", "ccbianims"), 1)
)


def resource_table(resource_id):
    return RESOURCE_TABLES.get((resource_id + 500_000) // 1_000_000)


class Table:
    """The rows of one message type, by id."""

    def __init__(self, name, group, message):
        self.name = name
        self.group = group
        self.message = message
        self.rows = {}
        self.places = {}
        self.id_field = next(field.name for field in message.fields.values() if field.number == 1)


class Database:
    """Tables by lower-case name."""

    def __init__(self, project, schema, problems):
        self.schema = schema
        self.tables = {}
        self._problems = problems
        for place, line in lines_of(project.proto / "config/tables.txt"):
            with problems.at(place):
                self._declare(*line.split()[:2])
        for path in project.sources("tables/*.textproto"):
            with problems.at(Place(path, 1)):
                self.table(path.stem)
                for place, row in Parser(path).rows():
                    self.add(path.stem, row, place)
        self._waiting = {path: path.read_text(encoding="utf-8") for path in project.sources("tables/[!_]*.py")}
        self._late = {}
        while self._waiting:
            self._run_script(next(iter(self._waiting)))
        for path, make in sorted(self._late.items()):
            with problems.at(Place(path, 1)):
                self._set_columns(make(self.rows))

    def table(self, name):
        if name not in self.tables:
            raise Fault(f"there is no table {name}")
        return self.tables[name]

    def rows(self, name):
        """Copies of a table's rows by ascending id, once the scripts that fill it have run."""
        for path, source in list(self._waiting.items()):
            if path in self._waiting and re.search(rf"""["']{name}["']\s*(:|\]\s*=)""", source):
                self._run_script(path)
        return [copy.deepcopy(row) for _, row in sorted(self.table(name).rows.items())]

    def add(self, name, row, place):
        with self._problems.at(place):
            table = self.table(name)
            row = row_types.checked(self.schema, table.message, row)
            if table.id_field not in row:
                raise Fault(f"a row of {name} needs its {table.id_field}")
            row_id = row[table.id_field]
            if row_id in table.rows:
                raise Fault(f"{name} {row_id} is already at {table.places[row_id]}")
            table.rows[row_id] = row
            table.places[row_id] = place

    def values(self):
        """Yields (place, field, value) for every plain value of every row."""
        for table in self.tables.values():
            for row_id, row in table.rows.items():
                for field, value in row_types.values_of(self.schema, table.message, row):
                    yield table.places[row_id], field, value

    def check_references(self):
        reported = set()
        for place, field, value in self.values():
            if not field.target or isinstance(value, str) or value <= 0:
                continue
            target = self.tables.get(resource_table(value) if field.target == "res" else field.target)
            if (not target or value not in target.rows) and (field, value) not in reported:
                reported.add((field, value))
                self._problems.dangling(place, f"{field.name}: there is no {field.target} {value}")

    def _declare(self, group, name):
        message = self.schema.messages.get(f"{PACKAGE}.{name}Config")
        if not message:
            raise Fault(f"there is no message {name}Config")
        self.tables[name.lower()] = Table(name, int(group), message)

    def _run_script(self, path):
        del self._waiting[path]
        place = Place(path, 1)
        with self._problems.at(place):
            script = load_script(path)
            if hasattr(script, "columns"):
                self._late[path] = script.columns
                return
            make = script.tables
            tables = make(self.rows) if inspect.signature(make).parameters else make()
            for name, rows in tables.items():
                for row in rows:
                    self.add(name, row, place)

    def _set_columns(self, changes):
        for name, rows in changes.items():
            table = self.table(name)
            for row_id, fields in rows.items():
                if row_id not in table.rows:
                    raise Fault(f"there is no {name} {row_id}")
                table.rows[row_id] |= row_types.checked(self.schema, table.message, fields)
