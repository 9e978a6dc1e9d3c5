"""The main chain, which follows the campaign, the side tasks and the daily board's pool."""

MAIN, SIDE, DAILY = 1, 2, 3
EXPERIENCE, COIN, GOLD, ITEM = 1, 4, 5, 6
WINE, CLEAR_WINE, FINE_WINE = 22401001, 22401004, 22401008
BUN, TOKEN, SWEEP_TICKET, DRAW_BAG, STONE, IRON, BOOK = 20801002, 20901001, 21701001, 21101001, 20101001, 22001001, 21001002
TO_STAGE, TO_EXPEDITION, TO_DRAW_HALL, TO_MINE, TO_MARKET, TO_MONEY_TREE = 1, 4, 5, 7, 8, 9
TO_FRIENDS, TO_LINE_UP, TO_BOSS, TO_LADDER = 12, 14, 16, 18
NEWEST_STAGE = -1
FINISH_NOW_COST_TYPE, MOST_DAILY_TASKS = 14, 10

# Deed, description, jump, the level from which it is offered, the item given, and each step's name and count.
SIDE_CHAINS = [
    ("PLAYER_LEVEL", "主公达到{}级", TO_STAGE, 1, BUN,
     {"初露锋芒": 5, "崭露头角": 10, "声名鹊起": 20, "威震一方": 30, "雄踞州郡": 45, "问鼎中原": 60}),
    ("GENERALS_COLLECTED", "麾下聚齐{}名不同的武将", TO_DRAW_HALL, 1, WINE,
     {"招贤纳士": 4, "求才若渴": 8, "人才济济": 14, "天下归心": 22}),
    ("BEST_CARD_LEVEL", "将一名武将升到{}级", TO_LINE_UP, 2, CLEAR_WINE,
     {"操练兵马": 5, "厉兵秣马": 15, "身经百战": 30, "万夫莫敌": 50}),
    ("BEST_EQUIPMENT_LEVEL", "将一件装备强化到{}级", TO_LINE_UP, 5, IRON,
     {"磨砺兵刃": 5, "坚甲利兵": 15, "百炼成钢": 30}),
    ("FRIENDS", "结交{}位好友", TO_FRIENDS, 6, BUN, {"义结金兰": 1, "高朋满座": 5}),
    ("SURMOUNT_CARD", "突破武将{}次", TO_LINE_UP, 7, STONE, {"更上层楼": 1, "脱胎换骨": 5}),
    ("LEVEL_UP_SKILL", "研读兵书、提升技能{}次", TO_LINE_UP, 10, BOOK, {"夜读春秋": 1, "熟谙韬略": 10}),
    ("ELITE_STAGES_PASSED", "通过{}个精英关卡", TO_STAGE, 12, SWEEP_TICKET, {"知难而进": 1, "攻坚克锐": 7, "所向披靡": 17}),
    ("WIN_RAID", "在征战中获胜{}次", TO_EXPEDITION, 14, TOKEN, {"初次征讨": 1, "开疆拓土": 10, "南征北战": 50}),
    ("SEND_MINER", "派武将到好友的矿场采矿{}次", TO_MINE, 18, FINE_WINE, {"开山取铜": 1, "富国强兵": 20}),
]

# Name, deed, count, description, jump, the level from which it is offered, and its weight, 1 to 3.
DAILY_TASKS = [
    ("清剿流寇", "WIN_NORMAL_STAGE", 3, "在普通关卡获胜{}次", TO_STAGE, 1, 1),
    ("平定郡县", "WIN_NORMAL_STAGE", 8, "在普通关卡获胜{}次", TO_STAGE, 1, 3),
    ("犒赏三军", "LEVEL_UP_CARD", 2, "为武将增加经验{}次", TO_LINE_UP, 1, 1),
    ("修缮甲兵", "STRENGTHEN_EQUIPMENT", 3, "强化装备{}次", TO_LINE_UP, 5, 1),
    ("张榜求贤", "DRAW_WITH_LOYALTY", 1, "以民心招募{}次", TO_DRAW_HALL, 1, 1),
    ("筹措军饷", "SHAKE_MONEY_TREE", 1, "摇动摇钱树{}次", TO_MONEY_TREE, 1, 2),
    ("采办军需", "BUY_IN_MARKET", 1, "在集市购买{}件货物", TO_MARKET, 9, 2),
    ("研习兵法", "LEVEL_UP_SKILL", 1, "研读兵书、提升技能{}次", TO_LINE_UP, 10, 2),
    ("斩将夺旗", "WIN_ELITE_STAGE", 2, "在精英关卡获胜{}次", TO_STAGE, 12, 3),
    ("兴师问罪", "WIN_RAID", 2, "在征战中获胜{}次", TO_EXPEDITION, 14, 3),
    ("以武会友", "FIGHT_RANK_MATCH", 2, "在竞技场挑战{}次", TO_LADDER, 16, 2),
    ("开采矿脉", "SEND_MINER", 1, "派武将采矿{}次", TO_MINE, 18, 1),
    ("共讨强敌", "FIGHT_BOSS", 1, "挑战世界首领{}次", TO_BOSS, 20, 3),
]
# The pool is repeated for each band of levels, with greater rewards.
DAILY_BANDS = ((1, 19), (20, 39), (40, 69), (70, 100))


def task(task_id, kind, name, text, jump, goal, bonus, **columns):
    return {"task_id": task_id, "task_type": kind, "name": name, "desciption": text, "jump_type": jump,
            "jump_value": NEWEST_STAGE if jump == TO_STAGE else 0, "goal": [goal], "bonus": bonus, **columns}


def main_tasks(rows):
    """Every battle of the first chapter, and every second one after it. The id is 1, chapter, check point."""
    stages = {stage["id"]: stage for stage in rows("stage")}
    previous = 0
    for chapter in (chapter for chapter in rows("chapter") if chapter["stage_type"] == 1):
        number = chapter["id"]
        track = [stages[point["array"][0]] for point in chapter["stage_type1_order"]]
        track = [stage for stage in track if stage["stage_type"] == 1]
        for point, stage in enumerate(track, 1):
            is_last = point == len(track)
            if number > 1 and point % 2 and not is_last:
                continue
            step = 10 * (number - 1) + point
            bonus = [[EXPERIENCE, 0, 10 * step], [COIN, 0, 500 + 300 * step], [GOLD, 0, 50 * number if is_last else 10],
                     [ITEM, DRAW_BAG, 1] if is_last else [ITEM, WINE if number == 1 else CLEAR_WINE, 2]]
            task_id = 10000 + 100 * number + point
            yield task(task_id, MAIN, stage["stage_name"], f"通过“{chapter['chapter_name']}”第{point}关", TO_STAGE,
                       dict(deed="STAGE_PASSED", count=1, stage=stage["id"]), bonus,
                       jump_value=stage["id"], last_task=previous)
            previous = task_id


def side_tasks():
    for chain, (deed, text, jump, level, item, steps) in enumerate(SIDE_CHAINS, 1):
        for step, (name, count) in enumerate(steps.items(), 1):
            task_id = 20000 + 100 * chain + step
            bonus = [[EXPERIENCE, 0, 10 * (level + step) * step], [COIN, 0, 1500 * step**2], [GOLD, 0, 10 * (step - 1)],
                     [ITEM, item, step]]
            yield task(task_id, SIDE, name, text.format(count), jump, dict(deed=deed, count=count),
                       [reward for reward in bonus if reward[2]], min_level=level,
                       last_task=task_id - 1 if step > 1 else 0)


def daily_tasks():
    for band, (lowest, highest) in enumerate(DAILY_BANDS, 1):
        for serial, (name, deed, count, text, jump, level, weight) in enumerate(DAILY_TASKS, 1):
            if level > highest:
                continue
            bonus = [[EXPERIENCE, 0, 40 * weight * band**2], [COIN, 0, 1000 * weight * band]]
            if weight == 3:
                bonus += [[GOLD, 0, 5], [ITEM, CLEAR_WINE, band]]
            yield task(30000 + 100 * band + serial, DAILY, name, text.format(count), jump, dict(deed=deed, count=count),
                       bonus, min_level=max(level, lowest), max_level=highest)


def tables(rows):
    return {
        "task": [*main_tasks(rows), *side_tasks(), *daily_tasks()],
        "cost": [
            {"id": 1000 * FINISH_NOW_COST_TYPE + n, "type": FINISH_NOW_COST_TYPE, "min_count": n, "max_count": n,
             "cost": 10 + 5 * n}
            for n in range(1, MOST_DAILY_TASKS + 1)
        ],
    }
