"""Where the sources are and how they are to be packed."""
import importlib.util
import sys
from dataclasses import dataclass
from pathlib import Path

from .problems import Place

TYPEFACE = Path("/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf")


@dataclass(frozen=True)
class Project:
    root: Path
    icons: Path
    language: str = "zhcn"
    dense: bool = False

    @property
    def proto(self):
        return self.root / "proto"

    def sources(self, pattern):
        """The files that match in every feature's folder, in a fixed order."""
        return sorted(path for path in self.root.glob(f"content/*/{pattern}") if path.is_file())

    def tree(self, folder):
        """(path, name within the folder) of all files below that folder of every feature."""
        for path in self.sources(f"{folder}/**/*"):
            yield path, "/".join(path.relative_to(self.root).parts[3:])


def lines_of(path):
    """(place, text) of each line that is neither empty nor a comment."""
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        line = line.strip()
        if line and not line.startswith("#"):
            yield Place(path, number), line


def load_script(path):
    """Runs a feature's Python file, which may import its neighbours, and gives the module."""
    spec = importlib.util.spec_from_file_location(path.stem, path)
    module = importlib.util.module_from_spec(spec)
    sys.path.insert(0, str(path.parent))
    try:
        spec.loader.exec_module(module)
    finally:
        sys.path.remove(str(path.parent))
        for neighbour in path.parent.glob("*.py"):
            # Another feature may have a module of the same name.
            if getattr(sys.modules.get(neighbour.stem), "__file__", None) == str(neighbour):
                del sys.modules[neighbour.stem]
    return module
