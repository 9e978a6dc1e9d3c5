"""The command line. A run with nothing to do ends before the heavy modules are even loaded."""
import argparse
import json
import os
import sys
from pathlib import Path

from .cache import cache_home, digest, write_atomically
from .output import MANIFEST, read_manifest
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
    parser.add_argument(
        "--only",
        choices=("content", "code"),
        help="only pack the folder, or only check that the code asks for texts that the packed folder holds",
    )
    parser.add_argument("--stamp", type=Path, help="touched after a run that succeeded")
    parser.add_argument("--depfile", type=Path, help="where to list, for the build, the files that the run read")
    parser.add_argument(
        "--byproduct", type=Path, action="append", default=[], help="a file that the build knows that it writes"
    )
    return parser.parse_args(arguments)


def main(arguments=None):
    options = parse_arguments(arguments)
    project = Project(options.root.resolve(), options.icons, options.language, options.dense)
    problems = Problems(options.lenient)
    read = []
    with problems.at("pack"):
        if options.show:
            show(project, options.show, options.out, problems)
        else:
            if options.only != "code":
                read += pack(project, options.out, problems, _stamp(project, options.lenient)) + [options.icons]
            if options.only != "content" and not problems.errors:
                texts = options.out / "localization/zhcn"
                read += check_code(project, json.loads(texts.read_bytes()), problems) + [texts]
    if not problems.errors and options.stamp:
        _note_run(options.stamp, options.depfile, [path for path in read if path not in options.byproduct])
    _report(problems, project.root)
    return 1 if problems.errors else 0


def pack(project, folder, problems, stamp):
    """Gives what a change to should have it run again: its sources and what it wrote."""
    manifest = read_manifest(folder)
    if manifest["stamp"] == stamp and all(os.path.exists(f"{folder}/{name}") for name in manifest["files"]):
        problems.warnings += manifest["warnings"]
    else:
        from .build import build

        output, _ = build(project, problems)
        if not problems.errors:
            output.write(folder, stamp, problems)
    written = [folder / MANIFEST] + [folder / name for name in read_manifest(folder)["files"]]
    return list(_sources(project)) + written


def show(project, what, path, problems):
    from .art.contact import contact_sheet
    from .build import build

    _, gallery = build(project, problems)
    path.write_bytes(contact_sheet(project, gallery.exhibits, what))


def _sources(project):
    """Every folder and file of the sources and of the packer itself: a folder changes as files come and go."""
    for top in (project.root / "content", project.proto, Path(__file__).parent):
        for folder, folders, names in os.walk(top):
            folders[:] = [name for name in folders if name != "__pycache__"]
            yield Path(folder)
            for name in names:
                yield Path(folder) / name


def _stamp(project, lenient):
    """Changes whenever a source, an option or the packer itself does."""
    facts = []
    for path in _sources(project):
        if not path.is_dir():
            status = path.stat()
            facts.append((str(path.parent), path.name, status.st_mtime_ns, status.st_size))
    return digest(project, lenient, sorted(facts))


def _note_run(stamp, depfile, read):
    """Lists what the run read in Make's form, and then touches the stamp, which the list is for, so that the
    build runs the packer again only once one of those files changes, comes or goes."""
    if depfile:
        lines = [f"{stamp}:"] + [_escaped(path) for path in dict.fromkeys(read)]
        write_atomically(depfile, (" \\\n  ".join(lines) + "\n").encode())
    stamp.parent.mkdir(parents=True, exist_ok=True)
    stamp.touch()


def _escaped(path):
    return str(path).replace("$", "$$").replace(" ", "\\ ").replace("#", "\\#")


def _report(problems, root):
    lines = problems.errors or problems.warnings[:MAX_WARNINGS_SHOWN]
    if not problems.errors and len(problems.warnings) > len(lines):
        lines.append(f"... and {len(problems.warnings) - len(lines)} more; without --lenient all are listed")
    for line in dict.fromkeys(lines):
        print(line.replace(f"{root}/", ""), file=sys.stderr)
