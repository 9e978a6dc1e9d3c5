"""Each design's icon, and its large picture for the card face."""
import runpy
from pathlib import Path

SLOT_COLOURS = {1: "#a8473a", 2: "#3f6488", 3: "#3f8670"}


def art(rows):
    designs = runpy.run_path(Path(__file__).parent / "tables/_designs.py")["DESIGNS"]
    yield "[sheet equipment/icons.plist]"
    for design in designs:
        yield f"equip_{design.number}.png tile 90 {design.icon} {SLOT_COLOURS[design.slot]} rim=0 id={design.small_picture}"
    yield "[folder equipment]"
    for design in designs:
        metal = "gold" if design.strength > 100 else "silver"
        yield f"large_{design.number}.png glow 320 + icon {design.icon} {metal} box=35,35,250,250 id={design.large_picture}"
