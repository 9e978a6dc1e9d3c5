"""Checks a row against its message type, and encodes it."""
from ..problems import Fault
from . import wire
from .schema import REPEATED, REQUIRED

FIXED_LAYOUTS = {"double": "<d", "float": "<f", "fixed32": "<I", "fixed64": "<Q", "sfixed32": "<i", "sfixed64": "<q"}


def checked(schema, message, row):
    """Gives the row with lists for repeated fields, dicts for messages and numbers for enums."""
    fields = message.fields
    if isinstance(row, (list, tuple)) and len(fields) == 1:
        row = dict.fromkeys(fields, row)
    if not isinstance(row, dict):
        raise Fault(f"{row!r} is no {message.name}")
    result = {}
    for name, value in row.items():
        if name not in fields:
            raise Fault(f"{message.name} has no field {name}")
        if value is None:
            continue
        field = fields[name]
        if field.label == REPEATED:
            values = value if isinstance(value, (list, tuple, range)) else [value]
            result[name] = [_checked_value(schema, field, item) for item in values]
        else:
            result[name] = _checked_value(schema, field, value)
    for field in fields.values():
        if field.label == REQUIRED and field.name not in result:
            raise Fault(f"{field.name} is required")
    return result


def _checked_value(schema, field, value):
    if field.type == "message":
        return checked(schema, schema.messages[field.type_name], value)
    if field.type == "enum":
        words = schema.enums[field.type_name]
        if isinstance(value, (str, int)) and words.get(value, value) in words.values():
            return words.get(value, value)
    elif field.type in ("string", "bytes"):
        if isinstance(value, str):
            return value
    elif isinstance(value, (int, float)):
        if field.type in ("float", "double"):
            return value
        if float(value).is_integer() and int(value) in _range_of(field.type):
            return int(value)
    raise Fault(f"{field.name} is one {field.type_name or field.type} and cannot be {value!r}")


def _range_of(kind):
    if kind == "bool":
        return range(2)
    size = 1 << int(kind[-2:])
    return range(size) if kind.startswith(("uint", "fixed")) else range(-size // 2, size // 2)


def values_of(schema, message, row):
    """Yields (field, value) for every plain value of a checked row, however deep."""
    for name, value in row.items():
        field = message.fields[name]
        for item in value if field.label == REPEATED else [value]:
            if field.type == "message":
                yield from values_of(schema, schema.messages[field.type_name], item)
            else:
                yield field, item


def encode(schema, message, row, translations):
    parts = []
    for name, value in row.items():
        field = message.fields[name]
        for item in value if field.label == REPEATED else [value]:
            if field.type == "message":
                parts.append(
                    wire.blob(field.number, encode(schema, schema.messages[field.type_name], item, translations))
                )
            elif isinstance(item, str):
                parts.append(wire.blob(field.number, translations.get(item, item).encode()))
            elif field.type in FIXED_LAYOUTS:
                parts.append(wire.fixed(field.number, FIXED_LAYOUTS[field.type], item))
            else:
                parts.append(
                    wire.number(field.number, item << 1 ^ item >> 63 if field.type.startswith("sint") else item)
                )
    return b"".join(parts)
