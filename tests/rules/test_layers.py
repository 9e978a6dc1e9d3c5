"""Every include in src/ points down the layers, as the libraries of src/CMakeLists.txt link them."""
import re
import sys
import unittest
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parents[2]
SOURCES = REPOSITORY / "src"
sys.dont_write_bytecode = True

# Bottom first; each layer may include itself and the layers it names. The libraries and their links are
# those of src/CMakeLists.txt, and docs/architecture.md draws the same order.
LAYERS = {
    "base": (),
    "schema": ("base",),
    "engine_core": ("base",),
    "engine": ("base", "engine_core"),
    "shell": ("base",),
    "client_core": ("base", "schema", "engine_core", "shell"),
    "client_model": ("base", "schema", "engine_core", "shell", "client_core"),
    "client_view": ("base", "schema", "engine_core", "engine", "shell", "client_core", "client_model"),
    "client_app": ("base", "schema", "engine_core", "engine", "shell", "client_core", "client_model",
                   "client_view"),
    "standin": ("base", "schema"),
}

# The first pattern that matches a path under src/ names its layer. Models write markup and run coroutines
# without a window, so those two engine files belong to the engine's core.
FOLDERS = [
    (r"base/", "base"),
    (r"schema/", "schema"),
    (r"(protocol|config)/[^/]*\.pb\.h$", "schema"),
    (r"engine/(core/|text/Markup\.(h|cpp)$|action/Task\.(h|cpp)$)", "engine_core"),
    (r"engine/", "engine"),
    (r"shell/", "shell"),
    (r"client/(common|config|framework)/", "client_core"),
    (r"client/model/", "client_model"),
    (r"client/(helper|manager|view|controller)/", "client_view"),
    (r"client/app/", "client_app"),
    (r"standin/", "standin"),
    (r"programs/trelvonic\.cpp$", "client_app"),
    (r"programs/trelvonic-(standin|showpiece)\.cpp$", "standin"),
    (r"programs/trelvonic-pixels\.cpp$", "engine"),
]

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".inc"}


def layer_of(path):
    """The layer of a path relative to src/ (or of a generated header), or None for a file of no layer."""
    for pattern, layer in FOLDERS:
        if re.match(pattern, path):
            return layer
    return None


def resolve(include, including, root):
    """What a quoted include names, relative to src/: next to the file, else from src/, else generated."""
    beside = including.parent / include
    if beside.is_file():
        return beside.resolve().relative_to(root.resolve()).as_posix()
    return include


def breaches(root):
    """Every include under root that points up or sideways, as 'file:line: rule' lines."""
    found = []
    for path in sorted(root.rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        relative = path.relative_to(root).as_posix()
        layer = layer_of(relative)
        if layer is None:
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = layer_of(resolve(match.group(1), path, root))
            if target is None or target == layer or target in LAYERS[layer]:
                continue
            allowed = ", ".join((*LAYERS[layer], layer))
            found.append(f"src/{relative}:{number}: includes \"{match.group(1)}\" of {target}, "
                         f"but {layer} may include only {allowed}")
    return found


class Layers(unittest.TestCase):
    def test_includes_point_down_the_layers(self):
        found = breaches(SOURCES)
        if found:
            self.fail("\n" + "\n".join(found))

    def test_every_folder_belongs_to_a_layer(self):
        loose = sorted({path.relative_to(SOURCES).parent.as_posix() for path in SOURCES.rglob("*")
                        if path.suffix in SOURCE_SUFFIXES and layer_of(path.relative_to(SOURCES).as_posix())
                        is None})
        self.assertFalse(loose, f"folders of no layer: {', '.join(loose)}")


if __name__ == "__main__":
    unittest.main()
