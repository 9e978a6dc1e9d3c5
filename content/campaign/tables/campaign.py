"""The campaign's chapters, with their normal, hidden and elite stages and their star chests."""
from itertools import cycle

from _chapters import CHAPTERS, ELITE_TRACK, NORMAL_TRACK, stage_id
from _stages import CERTAIN, COIN, ELITE, EQUIPMENT, GOLD, HIDDEN, ITEM, NORMAL, Stages, book, card, chips, experience

STAMINA, SWEEP_TICKET, DRAW_BAG = 20801002, 21701001, 21101001
SURMOUNT_STONE, BLACK_IRON, WASH_STONE = 20101001, 22001001, 22301001
EQUIPMENT_CHIP = 4  # An item type.
# By difficulty: levels added, strength, and tries a day.
DIFFICULTIES = {1: (0, 0.8, -1), 2: (4, 0.95, 10), 3: (9, 1.1, 10)}
# The first chapter's easy stages must fall to a starter general and those who join on the way.
FIRST_STEPS_STRENGTH = 0.55
# By check point: so few enemies would fall before there was anything to watch.
FIRST_STEPS_ENDURANCE = (3, 2.2, 1.9, 1.5, 1.3, 1.3, 1)
LEVELS_OF_GRACE = 4  # How far below the enemies' level a check point opens.


def common_columns(number, battle, level):
    return {
        "stage_name": battle.name,
        "stage_desc": battle.story,
        "chapter_id": number,
        "chapter_name": CHAPTERS[number].name,
        "ground": battle.ground,
        "level": level,
        "required_char_level": max(1, level - LEVELS_OF_GRACE),
    }


def add_check_point(stages, number, point, previous, piece):
    chapter = CHAPTERS[number]
    battle = chapter.battles[point - 1]
    ids = []
    for difficulty, (added_levels, strength, tries) in DIFFICULTIES.items():
        level = chapter.first_level + point - 1 + added_levels
        gift = card(battle.recruit) if battle.recruit else piece
        is_first_step = (number, difficulty) == (1, 1)
        previous = stages.add(
            stage_id(NORMAL_TRACK, number, point, difficulty),
            battle.enemies.split(),
            strength=FIRST_STEPS_STRENGTH if is_first_step else strength,
            endurance=FIRST_STEPS_ENDURANCE[point - 1] if is_first_step else 1,
            loot=[
                (experience(1 + level // 15, 2), CERTAIN),
                (piece, 500 * difficulty),
                ([ITEM, SURMOUNT_STONE if point % 2 else BLACK_IRON, number], 2500 * difficulty),
                (book(number, 1), 1500),
            ],
            first_win=[gift, experience(1, 2)] if difficulty == 1 else [[GOLD, 0, 10 * (difficulty - 1)]],
            stage_type=NORMAL,
            difficulty_type=difficulty,
            condition=difficulty,
            pre_stage=previous,
            cost=6,
            day_enter_limit=tries,
            permit_buy=int(tries > 0),
            vip_buy_count=1,
            **common_columns(number, battle, level),
        )
        ids.append(previous)
    return ids


def add_hidden(stages, number, previous):
    chapter = CHAPTERS[number]
    battle = chapter.hidden
    return stages.add(
        stage_id(NORMAL_TRACK, number, len(chapter.battles) + 1),
        battle.enemies.split(),
        strength=1.2,
        loot=[(chips(battle.recruit, 1), 5000), (experience(3, 1), CERTAIN)],
        first_win=[card(battle.recruit)],
        stage_type=HIDDEN,
        pre_stage=previous,
        cost=12,
        day_enter_limit=1,
        **common_columns(number, battle, chapter.first_level + 20),
    )


def add_elite(stages, number, point, previous, piece_chip):
    chapter = CHAPTERS[number]
    battle = chapter.battles[point - 1]
    escort = [name for name in battle.enemies.split() if name != battle.elite]
    return stages.add(
        stage_id(ELITE_TRACK, number, point),
        [battle.elite, *escort],
        strength=1.15,
        loot=[
            (chips(battle.elite, 1), 5000),
            ([ITEM, piece_chip, 1], 3000),
            (experience(2, 2), CERTAIN),
            ([ITEM, WASH_STONE, 1], 2000),
        ],
        first_win=[chips(battle.elite, 3), [GOLD, 0, 20]],
        stage_type=ELITE,
        pre_stage=previous,
        cost=12,
        day_enter_limit=3,
        permit_buy=1,
        vip_buy_count=2,
        **common_columns(number, battle, chapter.first_level + point + 10),
    )


def add_chests(stages, number, points):
    contents = (
        ([COIN, 0, 5000 * number], [ITEM, STAMINA, 1], experience(2, number)),
        ([GOLD, 0, 50 * number], [ITEM, SWEEP_TICKET, 10], book(number + 1, 2)),
        ([GOLD, 0, 100 * number], [ITEM, DRAW_BAG, 1], chips(CHAPTERS[number].battles[-1].elite, 10)),
    )
    for size, rewards in enumerate(contents, 1):
        chest = {"id": number * 10 + size, "chapter": number, "star": points * size, "type": size}
        stages.made["chapter_award"].append({**chest, "drop": [stages.drop(*rewards)]})


def plain_pieces(rows):
    """The lowest grade of each design, a weapon, an armour and an accessory in turn."""
    pieces = [piece for piece in rows("equipment") if not piece.get("equip_rank")]
    by_slot = ([piece["id"] for piece in pieces if piece["equip_type"] == slot] for slot in (1, 2, 3))
    return [[EQUIPMENT, piece, 1] for kit in zip(*by_slot) for piece in kit]


def link_next_stages(stages):
    by_id = {stage["id"]: stage for stage in stages}
    for stage in stages:
        previous = by_id.get(stage["pre_stage"])
        if previous and all(previous[key] == stage[key] for key in ("stage_type", "difficulty_type")):
            previous["next_stage"] = stage["id"]


def tables(rows):
    stages = Stages(rows, first_drop=101000001)
    pieces = plain_pieces(rows)
    piece_chips = cycle(item["id"] for item in rows("item") if item.get("item_type") == EQUIPMENT_CHIP)
    chapters = []
    previous = 0
    for number, chapter in CHAPTERS.items():
        points = range(1, len(chapter.battles) + 1)
        normal, elite = [], []
        for point in points:
            piece = pieces[(3 * (number - 1) + (point - 1) % 6) % len(pieces)]
            normal.append(add_check_point(stages, number, point, previous, piece))
            previous = normal[-1][0]
        if chapter.hidden:
            normal.append([add_hidden(stages, number, previous)])
        for point in points:
            elite.append([add_elite(stages, number, point, elite[-1][0] if elite else previous, next(piece_chips))])
        add_chests(stages, number, len(points))
        chapters.append(
            {
                "id": number,
                "chapter_name": chapter.name,
                "stage_effect": chapter.weather,
                "stage_type": 1,
                "stage_type1_order": normal,
                "stage_type2_order": elite,
            }
        )
    link_next_stages(stages.made["stage"])
    return {
        "chapter": chapters,
        "chapter_award": stages.made["chapter_award"],
        "stage": stages.made["stage"],
        "monster": stages.made["monster"],
        "monstergroup": stages.made["monstergroup"],
        "drop": stages.made["drop"],
    }
