"""Each design's icon, and its large picture for the card face."""
import runpy
from pathlib import Path


def metal_of(design):
    return "#ffe08a" if design.strength > 100 else "#eef1f4"


def art(rows):
    designs = runpy.run_path(Path(__file__).parent / "tables/_designs.py")["DESIGNS"]
    yield "[sheet equipment/icons.plist]"
    for design in designs:
        yield f"equip_{design.number}.png icon 76 {design.icon} {metal_of(design)} id={design.small_picture}"
    yield "[folder equipment]"
    for design in designs:
        yield (f"large_{design.number}.png rays 420 white opacity=0.6"
               f" + icon {design.icon} {metal_of(design)} box=50,50,320,320 glow=#fff3cf id={design.large_picture}")
