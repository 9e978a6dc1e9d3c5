"""One packing, from the sources to the list of files."""
from .art.packing import pack_art
from .cache import Job, digest
from .layouts import check_layouts
from .output import Output
from .problems import Place
from .project import TYPEFACE
from .sounds import pack_sounds
from .tables.database import Database
from .tables.packing import pack_protocol, pack_tables
from .tables.schema import Schema
from .texts import pack_texts

COPIED_FOLDERS = {"files": "", "layouts": "ccbi/"}


def build(project, problems):
    """Gives the output and the gallery of its pictures."""
    output = Output()
    schema = Schema(project.proto)
    database = Database(project, schema, problems)
    texts = pack_texts(project, output, problems)
    _copy_files(project, output, problems)
    gallery = pack_art(project, database, texts, output, problems)
    pack_sounds(project, database, output, problems)
    check_layouts(project, output, texts, gallery.frames, problems)
    database.check_references()
    pack_tables(project, database, output)
    pack_protocol(project, schema, output, problems)
    return output, gallery


def _copy_files(project, output, problems):
    output.add("fonts/main.ttf", Job(digest(TYPEFACE, TYPEFACE.stat().st_size), TYPEFACE.read_bytes))
    for folder, destination in COPIED_FOLDERS.items():
        for path, name in project.tree(folder):
            with problems.at(Place(path, 1)):
                output.add(destination + name, path.read_bytes(), Place(path, 1))
