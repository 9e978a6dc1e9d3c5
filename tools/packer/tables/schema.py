"""The message types under proto/, as protoc describes them."""
import re
import tempfile
from collections import namedtuple
from pathlib import Path

from ..cache import Job, digest, run_tool
from . import wire

TYPE_NAMES = dict(
    enumerate(
        "double float int64 uint64 int32 fixed64 fixed32 bool string group message bytes uint32 enum "
        "sfixed32 sfixed64 sint32 sint64".split(),
        1,
    )
)
REQUIRED, REPEATED = 2, 3
# A message's opening, a brace, or a field with the table that its comment points to.
OUTLINE = re.compile(r"\bmessage\s+(\w+)\s*\{|(\w+)\s*=\s*\d+[^;{}\n]*;[ \t]*//.*->\s*(\w+)[ \t]*$|//.*|([{}])", re.M)

Field = namedtuple("Field", "name number type label type_name target")
Message = namedtuple("Message", "name file fields")


def compile_protos(sources):
    """Maps each file name to its FileDescriptorProto, given the text of every file."""

    def make():
        with tempfile.TemporaryDirectory() as folder:
            for name, text in sources.items():
                Path(folder, name).parent.mkdir(parents=True, exist_ok=True)
                Path(folder, name).write_text(text, encoding="utf-8")
            run_tool(["protoc", "-I.", "--descriptor_set_out=all.pb", *sources], cwd=folder)
            return Path(folder, "all.pb").read_bytes()

    files = wire.read(Job(digest("protoc", sorted(sources.items())), make).result()).get(1, [])
    return {_text(wire.read(file), 1): file for file in files}


def descriptor_set(file):
    return wire.blob(1, file)


class Schema:
    """Messages and enums by full name."""

    def __init__(self, folder):
        self.sources = {
            path.relative_to(folder).as_posix(): path.read_text(encoding="utf-8")
            for path in sorted(folder.rglob("*.proto"))
        }
        self.files = compile_protos(self.sources)
        self.messages = {}
        self.enums = {}
        for name, data in self.files.items():
            file = wire.read(data)
            package = _text(file, 2)
            self._add_scope(package, file.get(4, []), file.get(5, []), name, _targets(package, self.sources[name]))

    def _add_scope(self, scope, messages, enums, file, targets):
        for enum in map(wire.read, enums):
            values = map(wire.read, enum[2])
            self.enums[f"{scope}.{_text(enum, 1)}"] = {_text(value, 1): _signed(value[2][0]) for value in values}
        for message in map(wire.read, messages):
            name = f"{scope}.{_text(message, 1)}"
            fields = [_field(wire.read(data), name, targets) for data in message.get(2, [])]
            self.messages[name] = Message(name, file, {field.name: field for field in fields})
            self._add_scope(name, message.get(3, []), message.get(4, []), file, targets)


def _field(raw, owner, targets):
    name = _text(raw, 1)
    return Field(name, raw[3][0], TYPE_NAMES[raw[5][0]], raw[4][0], _text(raw, 6)[1:], targets.get((owner, name)))


def _targets(package, source):
    targets, scope = {}, [package]
    for message, field, target, brace in OUTLINE.findall(source):
        if message or brace == "{":
            scope.append(message)
        elif brace == "}":
            scope.pop()
        elif target:
            targets[".".join(filter(None, scope)), field] = target.lower()
    return targets


def _text(fields, number):
    return fields.get(number, [b""])[0].decode()


def _signed(value):
    return value - (1 << 64) if value >> 63 else value
