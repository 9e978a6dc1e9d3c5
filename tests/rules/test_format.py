"""Every tracked C++ file is laid out as the repository's .clang-format says."""
import re
import shutil
import subprocess
import sys
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parents[2]
sys.dont_write_bytecode = True
PATTERNS = ["*.cpp", "*.h", "*.hpp", "*.cc", "*.inc"]
# clang-format's own line for a file it would change: "path:line:column: error: code should be ...".
VIOLATION = re.compile(r"^(.+?):(\d+):\d+: (?:error|warning): code should be clang-formatted")


def tracked_sources():
    listed = subprocess.run(["git", "ls-files", "-z", "--", *PATTERNS], cwd=REPOSITORY, capture_output=True)
    if listed.returncode == 0 and listed.stdout:
        return sorted(name for name in listed.stdout.decode().split("\0") if name)
    # Outside a checkout: what the checkout would track.
    return sorted(path.relative_to(REPOSITORY).as_posix() for pattern in PATTERNS
                  for folder in ("src", "tests") for path in (REPOSITORY / folder).rglob(pattern))


def unformatted(clang_format, names):
    """The first line clang-format would change in each file, as 'file:line' per file."""
    checked = subprocess.run([clang_format, "--dry-run", "--Werror", "--ferror-limit=1", *names],
                             cwd=REPOSITORY, capture_output=True, text=True)
    first = {}
    for line in checked.stderr.splitlines():
        match = VIOLATION.match(line)
        if match:
            first.setdefault(match.group(1), match.group(2))
    if checked.returncode != 0 and not first:
        raise RuntimeError(f"clang-format failed: {checked.stderr.strip()}")
    return [f"{name}:{number}: not as .clang-format lays it out; clang-format -i {name}"
            for name, number in first.items()]


class Format(unittest.TestCase):
    def test_every_source_file_is_formatted(self):
        clang_format = shutil.which("clang-format")
        self.assertIsNotNone(clang_format, "clang-format is not on PATH; tools/setup test installs it")
        names = tracked_sources()
        self.assertTrue(names, "no C++ source found")
        batches = [names[start:start + 100] for start in range(0, len(names), 100)]
        with ThreadPoolExecutor(max_workers=3) as pool:
            found = sorted(line for lines in pool.map(lambda batch: unformatted(clang_format, batch), batches)
                           for line in lines)
        if found:
            self.fail("\n" + "\n".join(found))


if __name__ == "__main__":
    unittest.main()
