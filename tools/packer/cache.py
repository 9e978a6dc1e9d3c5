"""Keeps the results of slow tools by the hash of their input, for all checkouts."""
import hashlib
import os
import subprocess
import tempfile
import threading
from collections import namedtuple
from pathlib import Path

from .problems import Fault

_cores = threading.Semaphore(os.cpu_count())


def cache_home():
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "trelvonic"


def digest(*parts):
    hasher = hashlib.sha256()
    for part in parts:
        data = part if isinstance(part, bytes) else str(part).encode()
        hasher.update(b"%d:" % len(data) + data)
    return hasher.hexdigest()[:32]


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(dir=path.parent, prefix=".", delete=False) as file:
        file.write(data)
    os.chmod(file.name, 0o644)
    os.replace(file.name, path)


def run_tool(command, data=b"", cwd=None):
    """Gives what the tool prints; its complaint becomes a fault."""
    try:
        with _cores:
            result = subprocess.run(command, input=data, capture_output=True, cwd=cwd, check=False)
    except FileNotFoundError:
        raise Fault(f"{command[0]} is not installed; run tools/setup") from None
    if result.returncode != 0:
        raise Fault(f"{command[0]}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


class Job(namedtuple("Job", "key make")):
    """Bytes that are slow to make. Equal keys promise equal bytes."""

    def result(self):
        path = cache_home() / "packed" / self.key[:2] / self.key
        if path.exists():
            return path.read_bytes()
        data = self.make()
        write_atomically(path, data)
        return data


def tool_job(command, data):
    return Job(digest(*command, data), lambda: run_tool(command, data))
