"""The rows of the story. Each easy stage introduces the first kind of troop in it that is still unknown."""
from _script import BATTLE_LINES, ENEMIES, FIRST_CHAPTER_PICTURE, FIRST_SCENE_PICTURE, PROLOGUES, SCENES

BEFORE_BATTLE, IN_BATTLE = 1, 2
NORMAL_STAGE, EASY = 1, 1
FIRST_LINE_ID = 500001
ON_THE_RIGHT = 2


def scenes():
    for picture, scene in enumerate(SCENES, FIRST_SCENE_PICTURE):
        yield {"id": scene.stage, "stage_id": scene.stage, "type": BEFORE_BATTLE, "desc": scene.text, "portrait_pic": picture}


def battle_lines(rows):
    units = {unit["unit_name"]: unit for unit in rows("unit")}
    for order, (stage, moment, speaker, line) in enumerate(BATTLE_LINES):
        yield {
            "id": FIRST_LINE_ID + order,
            "stage_id": stage,
            "type": IN_BATTLE,
            "time": moment,
            "side": ENEMIES,
            "card_id": units[speaker]["unit_root"],
            "order": order,
            "name": speaker,
            "desc": line,
            "portrait_pic": units[speaker]["battle_pic"],
            "direction": ON_THE_RIGHT,
        }


def new_cards(rows):
    troop_of = {monster["id"]: monster["unit_type"] for monster in rows("monster")}
    groups = {group["id"]: group["monster_group"] for group in rows("monstergroup")}
    known = set()
    for stage in rows("stage"):
        if (stage.get("stage_type"), stage.get("difficulty_type")) != (NORMAL_STAGE, EASY):
            continue
        for cell, monster in (entry["array"] for entry in groups[stage["monster_group"]]):
            if troop_of[monster] not in known:
                known.add(troop_of[monster])
                yield {"id": stage["id"], "path": f"img/story/troop_{troop_of[monster]}.png", "pos": cell}
                break


def tables(rows):
    return {
        "worldview": [
            {"id": chapter, "desc": prologue.text, "illustration_pic": FIRST_CHAPTER_PICTURE + chapter - 1}
            for chapter, prologue in PROLOGUES.items()
        ],
        "dialogue": [*scenes(), *battle_lines(rows)],
        "newcard": list(new_cards(rows)),
    }
