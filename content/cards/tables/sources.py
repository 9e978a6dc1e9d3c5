"""Where cards, items and equipment are to be had, read back from what the stages and chests drop."""
from collections import defaultdict

ITEM = 6
# The values of SourceType.
CARD_STAGE, ITEM_STAGE, LOTTERY, CHEST, SOUL_SHOP, GUILD, RANK_STORE, TOWER, BATTLE, REFINING = 1, 2, 3, 4, 6, 8, 9, 10, 13, 14
SOURCE_COUNT = 14
NAMES = {CARD_STAGE: "战役", ITEM_STAGE: "碎片掉落", LOTTERY: "点将台", CHEST: "章节宝箱", SOUL_SHOP: "将魂商店",
         GUILD: "公会", TOWER: "通天塔"}
# By stage type.
CAMPAIGN_STAGES, OTHER_STAGES = (1, 2, 4), {7: GUILD, 8: TOWER}
# What no drop tells, by resource.
RESOURCE_SOURCES = {1: BATTLE, 2: BATTLE, 4: BATTLE, 20: REFINING, 25: RANK_STORE, 26: GUILD, 27: TOWER}
MOST_NAMES = 3


def finds(rows):
    """Yields (config id, source type, value) for everything that drops; a flag counts once, at its easiest."""
    drops = {drop["id"]: [reward["array"] for reward in drop.get("drop_data", [])] for drop in rows("drop")}

    def rewards(drop_ids):
        return [(kind, thing) for drop in drop_ids for kind, thing, *_ in drops.get(drop, []) if thing]

    last_stages = {}
    for stage in rows("stage"):
        kind = stage.get("stage_type")
        if kind == CAMPAIGN_STAGES[0] and stage["difficulty_type"] == 1:
            last_stages[stage["chapter_id"]] = stage["id"]
        for reward, thing in rewards(stage.get("first_drop", []) + stage.get("drop", [])):
            if kind in OTHER_STAGES:
                yield thing, OTHER_STAGES[kind], 1
            elif kind in CAMPAIGN_STAGES and stage["difficulty_type"] == 1:
                yield thing, ITEM_STAGE if reward == ITEM else CARD_STAGE, stage["id"]
    for chest in rows("chapter_award"):
        if chest["chapter"] in last_stages:
            for _, thing in rewards(chest["drop"]):
                yield thing, CHEST, last_stages[chest["chapter"]]


def merged(listed, found):
    """The lists of all source types: what the row names itself, and what was found."""
    known = {(source, value) for source, entry in enumerate(listed, 1) for value in entry.get("array", []) if value}
    return [sorted(value for kind, value in known | found if kind == source) or [0] for source in range(1, SOURCE_COUNT + 1)]


def in_words(lists):
    names = [name for source, name in NAMES.items() if lists[source - 1] != [0]]
    return "、".join(names[:MOST_NAMES]) or "暂无固定出处"


def columns(rows):
    found = defaultdict(set, {resource: {(source, 1)} for resource, source in RESOURCE_SOURCES.items()})
    for thing, source, value in finds(rows):
        found[thing].add((source, value))
    # A design's grades and the chips that make it share their sources.
    by_root = defaultdict(set)
    made_from = {recipe["id"]: recipe["target_item"] for recipe in rows("combinesummary") if recipe["target_type"] != ITEM}
    for thing, sources in found.items():
        by_root[made_from.get(thing, thing) // 100] |= sources

    cards = {unit["id"]: merged(unit.get("card_droup", []), by_root[unit["unit_root"]]) for unit in rows("unit")}
    return dict(
        unit={card: {"card_droup": lists, "card_pathway": in_words(lists)} for card, lists in cards.items()},
        item={item["id"]: {"card_drop": merged(item.get("card_drop", []), found[item["id"]])} for item in rows("item")},
        equipment={piece["id"]: {"ralate_stage": in_words(merged([], by_root[piece["equip_root"]]))} for piece in rows("equipment")},
    )
