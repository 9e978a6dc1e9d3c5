"""The day's activity items, its six boxes and the weekly bands."""

EXPERIENCE, COIN, GOLD, ITEM = 1, 4, 5, 6
WINES = (22401001, 22401004, 22401008)
BUN, TOKEN, SWEEP_TICKET, DRAW_BAG, STONE, IRON = 20801002, 20901001, 21701001, 21101001, 20101001, 22001001
FIRST_DROP = 105000001
WEEK_MOST = 7 * 300  # Every point of every day.

# In the order of their types: deed, description, steps, and the points for each step. They add up to 300.
ITEMS = [
    ("SEND_MINER", "派武将到好友的矿场采矿", 2, 5),
    ("FINISH_DAILY_TASK", "完成每日任务", 5, 6),
    ("DRAW_WITH_LOYALTY", "以民心招募武将", 3, 5),
    ("DRAW_WITH_ITEM", "以锦囊招募武将", 1, 15),
    ("TAKE_OFFICIAL_GIFT", "领取官职俸禄", 1, 10),
    ("WIN_ELITE_STAGE", "在精英关卡获胜", 5, 5),
    ("FIGHT_RAID", "征讨其他主公", 5, 5),
    ("TAKE_LUNCH", "享用午间的军粮", 1, 10),
    ("TAKE_DINNER", "享用晚间的军粮", 1, 10),
    ("SIGN_IN", "每日签到", 1, 10),
    ("FIGHT_BOSS", "挑战世界首领", 3, 5),
    ("KILL_BOSS", "给世界首领最后一击", 1, 10),
    ("TAKE_VIP_GIFT", "领取VIP每日礼包", 1, 10),
    ("SHAKE_MONEY_TREE", "摇动摇钱树", 2, 5),  # The shakes of a day without VIP.
    ("BUY_IN_MARKET", "在集市购买货物", 2, 5),
    ("LEVEL_UP_CARD", "为武将增加经验", 3, 5),
    ("LEVEL_UP_SKILL", "研读兵书、提升技能", 1, 10),
    ("BUY_IN_DISCOUNT_STORE", "在特惠商店购物", 1, 10),
    ("BUY_IN_TREASURE_STORE", "在典藏商店购物", 1, 10),
    ("REFRESH_DAILY_BOARD", "刷新每日任务", 1, 10),
    ("WIN_NORMAL_STAGE", "在普通关卡获胜", 10, 3),
]
BOX_POINTS = (50, 100, 150, 200, 250, 300)
LEVEL_BANDS = ((1, 24), (25, 49), (50, 100))
WEEK_BANDS = ((300, 699), (700, 1199), (1200, 1699), (1700, WEEK_MOST))


def steps():
    rows = []
    for kind, (deed, text, count, points) in enumerate(ITEMS):
        for step in range(1, count + 1):
            row_id = len(rows) + 1
            rows.append({"id": row_id, "type": kind, "count": step, "value": points, "desciption": text, "deed": deed,
                         "next_liveness": row_id + 1 if step < count else -1})
    return rows


def box_rewards(band):
    wine = WINES[band - 1]
    return (
        [[COIN, 0, 3000 * band], [ITEM, wine, 2]],
        [[EXPERIENCE, 0, 200 * band**2], [ITEM, BUN, 1]],
        [[GOLD, 0, 20], [ITEM, SWEEP_TICKET, 5]],
        [[COIN, 0, 10000 * band], [ITEM, IRON, 2 * band], [ITEM, TOKEN, 1]],
        [[GOLD, 0, 30], [ITEM, STONE, 2 * band], [ITEM, wine, 5]],
        [[GOLD, 0, 50], [ITEM, DRAW_BAG, 1]],
    )


def tables():
    boxes = [{"id": box, "liveness_value": points, "bonus": []} for box, points in enumerate(BOX_POINTS, 1)]
    drops = []
    for band, (lowest, highest) in enumerate(LEVEL_BANDS, 1):
        for box, rewards in zip(boxes, box_rewards(band)):
            drops.append({"id": FIRST_DROP + len(drops), "min_level": lowest, "max_level": highest, "drop_data": rewards})
            box["bonus"].append(drops[-1]["id"])
    return {
        "liveness": steps(),
        "livenessbonus": boxes,
        "drop": drops,
        "weekliveness": [
            {"id": band, "min_liveness": lowest, "max_liveness": highest,
             "bonus": [[COIN, 0, 20000 * band], [GOLD, 0, 50 * band], [ITEM, DRAW_BAG, band] if band > 2 else [ITEM, BUN, 2 * band]]}
            for band, (lowest, highest) in enumerate(WEEK_BANDS, 1)
        ],
    }
