"""The files of one packing, and the bringing of a folder up to date with them."""
import json
import os
import sys
from concurrent.futures import ThreadPoolExecutor, as_completed

from .cache import Job, digest, write_atomically
from .problems import Fault

MANIFEST = ".packed.json"
PROGRESS_STEP = 200


def read_manifest(folder):
    try:
        return json.loads((folder / MANIFEST).read_text())
    except (OSError, ValueError):
        return {"stamp": None, "files": {}, "warnings": []}


class Output:
    """Maps each packed path to its bytes, or to the job that makes them."""

    def __init__(self):
        self.files = {}
        self._places = {}

    def add(self, name, content, place=None):
        if isinstance(content, str):
            content = content.encode()
        if name in self.files and _key(self.files[name]) != _key(content):
            raise Fault(f"{name} is already made by {self._places[name] or 'the packer'}", place)
        self.files[name] = content
        self._places[name] = place

    def write(self, folder, stamp, problems):
        """Writes what changed and removes what an earlier run wrote but this one does not."""
        old = read_manifest(folder)["files"]
        keys = {name: _key(content) for name, content in self.files.items()}
        changed = [name for name in keys if old.get(name) != keys[name] or not (folder / name).exists()]
        # Should this run be cut short, the next must not trust the files it was replacing.
        _write_manifest(folder, None, old | dict.fromkeys(changed), [])
        for name in old.keys() - keys.keys():
            (folder / name).unlink(missing_ok=True)
        self._write_files(folder, changed, problems)
        if not problems.errors:
            _write_manifest(folder, stamp, keys, problems.warnings)

    def _write_files(self, folder, names, problems):
        def write(name):
            content = self.files[name]
            write_atomically(folder / name, content.result() if isinstance(content, Job) else content)

        with ThreadPoolExecutor(os.cpu_count()) as pool:
            pending = {pool.submit(write, name): name for name in names}
            for done, future in enumerate(as_completed(pending), 1):
                with problems.at(self._places[pending[future]] or pending[future]):
                    future.result()
                if done % PROGRESS_STEP == 0 and sys.stdout.isatty():
                    print(f"Packing content: {done} of {len(names)}", end="\r", flush=True)


def _key(content):
    return content.key if isinstance(content, Job) else digest(content)


def _write_manifest(folder, stamp, files, warnings):
    manifest = {"stamp": stamp, "files": files, "warnings": warnings}
    write_atomically(folder / MANIFEST, json.dumps(manifest).encode())
