"""The language tables, and the check that the code asks only for keys that they hold."""
import json
import re

from .chinese import traditional_all
from .problems import Fault, Place
from .project import lines_of

TRANSLATED_KEY = re.compile(r'\b_tr\(\s*"((?:[^"\\\n]|\\.)+)"\s*[,)]')


def read_texts(paths, problems):
    texts, places = {}, {}
    for path in paths:
        for place, line in lines_of(path):
            with problems.at(place):
                key, text = _parse(line)
                if texts.setdefault(key, text) != text:
                    raise Fault(f'"{key}" has another text at {places[key]}')
                places.setdefault(key, place)
    return texts


def _parse(line):
    key, found, text = (line + " ").partition(" = ")
    if not found:
        raise Fault("expected: key = text")
    return _unquote(key), _unquote(text)


def _unquote(text):
    text = text.strip()
    if len(text) > 1 and text[0] == text[-1] == '"':
        text = text[1:-1]
    return text.replace("\\n", "\n")


def pack_texts(project, output, problems):
    """Gives the simplified table."""
    texts = read_texts(project.sources("texts.txt"), problems)
    tables = {
        "zhcn": texts,
        "zhtw": dict(zip(texts, traditional_all(list(texts.values())))),
        "en": read_texts(project.sources("texts.en.txt"), problems),
    }
    for name, table in tables.items():
        output.add(f"localization/{name}", json.dumps(table, ensure_ascii=False, indent=0, sort_keys=True))
    return texts


def check_code(project, texts, problems):
    """Gives what it read: the code's folders, whose files may come and go, and its files."""
    read = [project.root / "src"]
    for path in sorted((project.root / "src").rglob("*")):
        if path.is_dir():
            read.append(path)
        if path.suffix not in (".cpp", ".h"):
            continue
        read.append(path)
        code = path.read_text(encoding="utf-8")
        for match in TRANSLATED_KEY.finditer(code):
            key = match[1].replace('\\"', '"').replace("\\n", "\n")
            before = code[code.rfind("\n", 0, match.start()) + 1 : match.start()]
            if key not in texts and not before.lstrip().startswith("//"):
                problems.dangling(Place(path, code.count("\n", 0, match.start()) + 1), f'no text for "{key}"')
    return read
