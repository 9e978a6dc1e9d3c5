"""The story's pictures: one for each chapter, scene and kind of troop."""
import runpy
from pathlib import Path

from packer.art.studio import recipe
from packer.art.svg import linear, rect

NUMERALS = "一二三四五六七八九十"


@recipe
def story_bar(w, h, solid=118.0):
    """Ink under a gold rule, and above it a shadow that melts into the picture."""
    edge = h - solid
    return (
        rect(0, 0, w, edge, linear((0, "#1d141000"), (1, "#1d1410b0")))
        + rect(0, edge, w, solid, linear((0, "#3a2114"), (1, "#140c08")))
        + rect(0, edge - 2, w, 4, "#e0b354")
    )


def chapter_picture(number, name, prologue):
    left, middle, right = prologue.looks.split()
    return (
        f"landscape 430x270 {prologue.scenery} seed={number}"
        f" + portrait card like={left} box=0,65,164,205 + portrait card like={right} box=266,65,164,205"
        f" + portrait card like={middle} box=107,0,216,270"
        f' + plate strip "第{NUMERALS[number - 1]}章 {name}" color=ink box=35,228,360,38'
    )


def troop_picture(troop, names, advantages, look, sign, manner):
    beats = [names[row["target_unit"]] for row in advantages if row["attack_unit"] == troop]
    fears = [names[row["attack_unit"]] for row in advantages if row["target_unit"] == troop]
    standing = (
        f"plate ribbon 克制{'、'.join(beats)} color=jade box=36,566,236,50"
        f" + plate ribbon 惧怕{'、'.join(fears)} box=268,566,236,50"
        if beats
        else "plate ribbon 不受兵种克制 color=jade box=120,566,300,50"
    )
    return (
        "fill 540x660 #00000000 + panel framed box=0,26,540,634 + rays gold opacity=0.7 box=90,60,360,360"
        f" + portrait card like={look} box=130,66,280,350 + plate title 新的兵种 box=100,0,340,64"
        f" + plate title {names[troop]} color=brown box=130,400,280,62 + troop_sign {sign} box=152,409,44,44"
        f' + words "{manner}" brown box=60,476,420,76 + {standing}'
    )


def art(rows):
    script = runpy.run_path(Path(__file__).parent / "tables/_script.py")
    chapters = {chapter["id"]: chapter["chapter_name"] for chapter in rows("chapter")}
    names = {troop["id"]: troop["name"] for troop in rows("unittype")}
    yield "[folder story]"
    for number, prologue in script["PROLOGUES"].items():
        picture = script["FIRST_CHAPTER_PICTURE"] + number - 1
        yield f"chapter_{number}.png {chapter_picture(number, chapters[number], prologue)} id={picture}"
    for picture, scene in enumerate(script["SCENES"], script["FIRST_SCENE_PICTURE"]):
        yield (
            f"scene_{scene.stage}.png landscape 720x920 {scene.scenery} seed={picture % 100}"
            f" + portrait card like={scene.look} box=80,220,560,700 id={picture}"
        )
    for troop, description in script["TROOPS"].items():
        yield f"troop_{troop}.png {troop_picture(troop, names, rows('uniteffect'), *description)}"
