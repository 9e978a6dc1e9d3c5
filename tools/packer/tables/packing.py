"""Writes the data and mapping messages and every descriptor file."""
import io
import zipfile

from ..cache import digest
from ..chinese import traditional_all
from ..problems import Fault
from ..project import lines_of
from . import wire
from .database import PACKAGE
from .rows import encode
from .schema import compile_protos, descriptor_set

GROUPS = range(1, 13)
PROTOCOL_PACKAGE = "Trelvonic.Protocol"
COMMON_DEFINITIONS = "config/array.proto"
LANGUAGE_ROW, TRADITIONAL = 24, 2


def pack_tables(project, database, output):
    groups = {n: [table for table in database.tables.values() if table.group == n] for n in GROUPS}
    translations = _make_traditional(database) if project.language == "zhtw" else {}
    data = mapping = b""
    for n, tables in groups.items():
        rows, entries = [], []
        for number, table in enumerate(tables, 1):
            for index, (row_id, row) in enumerate(sorted(table.rows.items()), 1):
                rows.append(wire.blob(number, encode(database.schema, table.message, row, translations)))
                entries.append(wire.blob(number, wire.number(1, row_id) + wire.number(2, index)))
        data += wire.blob(n + 1, b"".join(rows))
        mapping += wire.blob(n, b"".join(entries))
    _add_data(output, "all_config_data", wire.blob(1, digest(data)[:8].encode()) + data)
    _add_data(output, "mapping_id_data", mapping)
    _add_descriptors(database, groups, output)


def pack_protocol(project, schema, output, problems):
    for place, line in lines_of(project.proto / "protocol/messages.txt"):
        with problems.at(place):
            name = line.split()[1]
            message = schema.messages.get(f"{PROTOCOL_PACKAGE}.{name}")
            if not message:
                raise Fault(f"there is no message {name}")
            output.add(f"pbs/{name}.pb", descriptor_set(schema.files[message.file]))


def _make_traditional(database):
    """Sets the build's language and gives the traditional form of each string."""
    constants = database.table("characterinitdata")
    constants.rows.setdefault(LANGUAGE_ROW, {constants.id_field: LANGUAGE_ROW})["data"] = TRADITIONAL
    constants.places.setdefault(LANGUAGE_ROW, None)
    strings = sorted({value for _, _, value in database.values() if isinstance(value, str)})
    return dict(zip(strings, traditional_all(strings)))


def _add_data(output, name, data):
    archive = io.BytesIO()
    with zipfile.ZipFile(archive, "w") as file:
        file.writestr(zipfile.ZipInfo(f"{name}.data"), data, zipfile.ZIP_DEFLATED)
    output.add(f"config/datas/{name}.data", data)
    output.add(f"config/datas/{name}.zip", archive.getvalue())


def _add_descriptors(database, groups, output):
    schema = database.schema
    generated = {f"config/{name}.proto": text for name, text in _container_protos(groups)}
    files = compile_protos(
        {name: text for name, text in schema.sources.items() if name.startswith("config/")} | generated
    )
    named = {name.removeprefix("config/").removesuffix(".proto"): name for name in generated}
    named |= {f"{table.name}Config": table.message.file for table in database.tables.values()}
    named["CommonDefineConfig"] = COMMON_DEFINITIONS
    for name, file in named.items():
        output.add(f"config/pbs/{name}.pb", descriptor_set(files[file]))


def _container_protos(groups):
    """Yields (name, text) of the messages that hold the tables."""
    mapping = [_message("IdMappingEntry", ["optional int64 id", "optional int32 index"])]
    for n, tables in groups.items():
        name = f"GameFiledIndex_{n}Config"
        fields = [f"repeated {table.name}Config {table.name.lower()}" for table in tables]
        yield name, _file({table.message.file for table in tables}, [_message(name, fields)])
        mapping.append(
            _message(f"MapFiledIndex_{n}Config", [f"repeated IdMappingEntry {t.name.lower()}" for t in tables])
        )
    imports = {f"config/GameFiledIndex_{n}Config.proto" for n in groups}
    yield "GameConfig", _file(imports, [_message("GameConfig", ["optional string version", *_group_fields("Game")])])
    yield "IdMappingConfig", _file([], [*mapping, _message("IdMappingConfig", _group_fields("Map"))])


def _group_fields(word):
    return [f"optional {word}FiledIndex_{n}Config {word.lower()}filedindex_{n}config" for n in GROUPS]


def _message(name, fields):
    return f"message {name} {{\n" + "".join(f"  {field} = {n};\n" for n, field in enumerate(fields, 1)) + "}\n"


def _file(imports, messages):
    head = f'syntax = "proto2";\npackage {PACKAGE};\n'
    return head + "".join(f'import "{name}";\n' for name in sorted(imports)) + "".join(messages)
