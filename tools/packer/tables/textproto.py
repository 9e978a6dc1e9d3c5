"""Reads a table's text file into dicts, remembering the line of each row."""
import re

from ..problems import Fault, Place

TOKEN = re.compile(r"""\s+|#.*|("(?:[^"\\\n]|\\.)*"|'(?:[^'\\\n]|\\.)*'|[\w.+-]+|\S)""")
ESCAPES = {"n": "\n", "t": "\t"}
WORDS = {"true": True, "false": False}


class Parser:
    """One pass over one file."""

    def __init__(self, path):
        self._path = path
        self._tokens = [
            (token, number)
            for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1)
            for token in TOKEN.findall(line)
            if token
        ]
        self._at = 0

    def rows(self):
        """Yields (place, row)."""
        while self._peek():
            self._expect("row")
            place = self._place()
            self._accept(":")
            self._expect("{")
            yield place, self._message()

    def _message(self):
        message = {}
        while not self._accept("}"):
            name = self._next()
            if not name.isidentifier():
                raise Fault(f"expected a field name, found {name}", self._place())
            if not self._accept(":") and self._peek() not in ("{", "["):
                raise Fault(f"expected : after {name}", self._place())
            value = self._value()
            if name in message:
                value = _as_list(message[name]) + _as_list(value)
            message[name] = value
            self._accept(",")
            self._accept(";")
        return message

    def _value(self):
        token = self._next()
        if token == "{":
            return self._message()
        if token == "[":
            values = []
            while not self._accept("]"):
                values.append(self._value())
                self._accept(",")
            return values
        if _is_string(token):
            return self._string(token)
        if not re.fullmatch(r"[\w.+-]+", token):
            raise Fault(f"expected a value, found {token}", self._place())
        return _scalar(token)

    def _string(self, token):
        text = re.sub(r"\\(.)", lambda match: ESCAPES.get(match[1], match[1]), token[1:-1])
        return text + self._string(self._next()) if _is_string(self._peek()) else text

    def _peek(self):
        return self._tokens[self._at][0] if self._at < len(self._tokens) else ""

    def _next(self):
        token = self._peek()
        if not token:
            raise Fault("the file ends inside a row", self._place())
        self._at += 1
        return token

    def _accept(self, token):
        return self._peek() == token and self._next()

    def _expect(self, token):
        if (found := self._next()) != token:
            raise Fault(f"expected {token}, found {found}", self._place())

    def _place(self):
        return Place(self._path, self._tokens[self._at - 1][1])


def _is_string(token):
    return len(token) > 1 and token[0] in "\"'"


def _as_list(value):
    return value if isinstance(value, list) else [value]


def _scalar(token):
    for convert in (int, lambda text: int(text, 0), float):
        try:
            return convert(token)
        except ValueError:
            pass
    return WORDS.get(token, token)
