"""Each resource and item on a tile of its grade."""
import runpy
from pathlib import Path


def art(rows):
    goods = runpy.run_path(Path(__file__).parent / "tables/goods.py")
    grades = {item["item_resource"]: item["rare"] for item in rows("item")}
    yield "[sheet items/icons.plist]"
    for picture, icon in enumerate(goods["ICONS"], goods["FIRST_PICTURE"]):
        yield f"item_{picture}.png tile 90 {icon} {grades[picture]} rim=0 id={picture}"
