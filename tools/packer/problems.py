"""What is wrong with the sources, and where."""
import traceback
from collections import namedtuple
from contextlib import contextmanager


class Place(namedtuple("Place", "file line")):
    """A line of a source file."""

    def __str__(self):
        return f"{self.file}:{self.line}"


class Fault(Exception):
    """A mistake in the sources. Without a place it takes that of the work in hand."""

    def __init__(self, message, place=None):
        super().__init__(message)
        self.place = place


class Problems:
    """Collects faults, so that one run reports them all."""

    def __init__(self, lenient=False):
        self.errors = []
        self.warnings = []
        self._lenient = lenient

    def error(self, place, message):
        self.errors.append(f"{place}: error: {message}")

    def dangling(self, place, message):
        """A reference to something that does not exist."""
        if self._lenient:
            self.warnings.append(f"{place}: warning: {message}")
        else:
            self.error(place, message)

    @contextmanager
    def at(self, place):
        """Records a failure of the block, which may run a feature's own script, and goes on."""
        try:
            yield
        except Fault as fault:
            self.error(fault.place or place, fault)
        except Exception as failure:
            frame = traceback.extract_tb(failure.__traceback__)[-1]
            self.error(place, f"{type(failure).__name__}: {failure} ({frame.filename}:{frame.lineno})")
