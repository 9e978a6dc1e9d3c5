"""Checks that what the attributes of the layouts name exists."""
import re
from xml.parsers import expat

from .problems import Fault, Place

SEARCH_PATHS = ("", "img/", "ccbi/", "ccbi/skills/", "fonts/")
FILE_NAME = re.compile(r"[\w./-]+\.(png|fnt|plist|ccbi)")


def check_layouts(project, output, texts, frames, problems):
    for path, _ in project.tree("layouts"):
        with problems.at(Place(path, 1)):
            for place, value in _attribute_values(path):
                if missing := _what_is_missing(value, output.files, texts, frames):
                    problems.dangling(place, missing)


def _attribute_values(path):
    values = []
    parser = expat.ParserCreate()
    parser.StartElementHandler = lambda _, attributes: values.extend(
        (Place(path, parser.CurrentLineNumber), value) for value in attributes.values()
    )
    try:
        parser.Parse(path.read_bytes(), True)
    except expat.ExpatError as failure:
        raise Fault(expat.ErrorString(failure.code), Place(path, failure.lineno)) from None
    return values


def _what_is_missing(value, files, texts, frames):
    if "{i" in value:  # differs with each turn of a repeat
        return None
    if value.startswith("@") and value[1:2] not in ("", "@") and value[1:] not in texts:
        return f'no text for "{value[1:]}"'
    if value.startswith("#") and FILE_NAME.fullmatch(value[1:]) and value[1:] not in frames:
        return f"no sheet has the frame {value[1:]}"
    if FILE_NAME.fullmatch(value) and not any(folder + value in files for folder in SEARCH_PATHS):
        return f"there is no file {value}"
    return None
