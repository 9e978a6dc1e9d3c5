"""The command line. A run with nothing to do ends before the heavy modules are even loaded."""
import argparse
import json
import os
import sys
from pathlib import Path

from .cache import cache_home, digest
from .output import read_manifest
from .problems import Problems
from .project import Project
from .texts import check_code

MAX_WARNINGS_SHOWN = 12


def parse_arguments(arguments):
    parser = argparse.ArgumentParser(prog="pack", description="Turns content/ into the game's files.")
    parser.add_argument("--out", type=Path, required=True, help="the folder to bring up to date, or the contact sheet")
    parser.add_argument(
        "--show", metavar="WHAT", help="draw a contact sheet of a feature, or of the names that match a pattern"
    )
    parser.add_argument("--root", type=Path, default=Path(__file__).parents[2], help="the checkout to read")
    parser.add_argument("--icons", type=Path, default=cache_home() / "icons.json", help="the icon package")
    parser.add_argument("--language", choices=("zhcn", "zhtw"), default="zhcn")
    parser.add_argument("--dense", action="store_true", help="also draw pictures at two pixels to the point")
    parser.add_argument(
        "--lenient",
        action="store_true",
        default=os.environ.get("PACK_LENIENT") == "1",
        help="only warn of dangling ids, pictures and text keys",
    )
    return parser.parse_args(arguments)


def main(arguments=None):
    options = parse_arguments(arguments)
    project = Project(options.root.resolve(), options.icons, options.language, options.dense)
    problems = Problems(options.lenient)
    with problems.at("pack"):
        if options.show:
            show(project, options.show, options.out, problems)
        else:
            pack(project, options.out, problems, _stamp(project, options.lenient))
    _report(problems, project.root)
    return 1 if problems.errors else 0


def pack(project, folder, problems, stamp):
    manifest = read_manifest(folder)
    if manifest["stamp"] == stamp and all(os.path.exists(f"{folder}/{name}") for name in manifest["files"]):
        problems.warnings += manifest["warnings"]
    else:
        from .build import build

        output, _ = build(project, problems)
        if not problems.errors:
            output.write(folder, stamp, problems)
    if not problems.errors:
        check_code(project, json.loads((folder / "localization/zhcn").read_bytes()), problems)


def show(project, what, path, problems):
    from .art.contact import contact_sheet
    from .build import build

    _, gallery = build(project, problems)
    path.write_bytes(contact_sheet(project, gallery.exhibits, what))


def _stamp(project, lenient):
    """Changes whenever a source, an option or the packer itself does."""
    facts = []
    for top in (project.root / "content", project.proto, Path(__file__).parent):
        for folder, _, names in os.walk(top):
            for name in names:
                status = os.stat(f"{folder}/{name}")
                facts.append((folder, name, status.st_mtime_ns, status.st_size))
    return digest(project, lenient, sorted(facts))


def _report(problems, root):
    lines = problems.errors or problems.warnings[:MAX_WARNINGS_SHOWN]
    if not problems.errors and len(problems.warnings) > len(lines):
        lines.append(f"... and {len(problems.warnings) - len(lines)} more; without --lenient all are listed")
    for line in dict.fromkeys(lines):
        print(line.replace(f"{root}/", ""), file=sys.stderr)
