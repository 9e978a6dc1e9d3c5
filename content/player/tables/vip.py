"""The VIP levels: their privileges, gift packs and sign-in."""

EXPERIENCE = (0, 60, 300, 500, 1000, 2000, 5000, 10000, 20000, 30000, 50000, 80000, 120000)
LEVELS = range(len(EXPERIENCE))
HIGHLIGHT = 0xB3261E
FIRST_PACK_DROP = 100010000

COIN, GOLD, ITEM, CARD = 4, 5, 6, 8
STAMINA, TOKEN, SWEEP_TICKET, DRAW_BAG = 20801002, 20901001, 21701001, 21101001
SKILL_BOOKS = range(21001001, 21001006)
# The general in the pack of these levels: 甘宁, 典韦, 黄忠, 周瑜, 赵云, 吕布.
PACK_GENERALS = {2: 13040101, 4: 11040101, 6: 12050601, 8: 13050201, 10: 12050801, 12: 14050101}

# Column, its amount at a level, and its line in the level's description.
AMOUNTS = (
    ("vip_max_energy", lambda level: 10 * level, "体力上限增加{}点"),
    ("quick_stage", lambda level: 5 + 5 * level, "每日免费扫荡{}次"),
    ("Moneytree", lambda level: 2 + 4 * level, "每日可摇钱{}次"),
    ("vip_bable_reset", lambda level: 1 + level // 4, "每日可重置通天塔{}次"),
    ("Arena_activity_count_charge", lambda level: level, "比武场匹配增加{}次"),
    ("friend_add_count", lambda level: 2 * level, "好友上限增加{}人"),
)
# Column, the level that grants it, and its line.
RIGHTS = (
    ("pvp_skip_free", 1, "可立即跳过征战"),
    ("vip_cultivate", 2, "可购买成长基金"),
    ("pve_skip_free", 3, "可立即跳过关卡战斗"),
    ("pve_activity_skip_free", 4, "可立即跳过活动副本和公会副本"),
    ("Boss_skip_free", 5, "可立即跳过首领战"),
)
# Daily allowances that stages name in vip_buy_count.
PRIVILEGES = {
    1: lambda level: 1 + level,  # Tries at a campaign stage.
    2: lambda level: 1 + level // 2,  # Tries at an elite stage.
    3: lambda level: 1 + level // 3,  # Tries at an activity stage.
}
SIGN_IN = (
    [(COIN, 0, 10000), (ITEM, STAMINA, 1)],
    [(GOLD, 0, 20), (ITEM, SWEEP_TICKET, 5)],
    [(COIN, 0, 20000), (ITEM, TOKEN, 1)],
    [(GOLD, 0, 30), (ITEM, SKILL_BOOKS[1], 3)],
    [(COIN, 0, 30000), (ITEM, STAMINA, 2)],
    [(GOLD, 0, 50), (ITEM, SKILL_BOOKS[2], 2)],
    [(GOLD, 0, 100), (ITEM, DRAW_BAG, 1)],
)


def highlighted(value):
    return f"{{{value},{HIGHLIGHT}}}"


def directions(level):
    lines = [f"累计充值{highlighted(EXPERIENCE[level])}元宝即可享有："] if level else []
    lines += [line.format(highlighted(amount(level))) for _, amount, line in AMOUNTS if amount(level)]
    lines += [line for _, least, line in RIGHTS if level >= least]
    return "\n".join(lines)


def pack(level):
    rewards = [(COIN, 0, 20000 * level), (ITEM, STAMINA, level), (ITEM, SKILL_BOOKS[level // 3], 5)]
    rewards.append((CARD, PACK_GENERALS[level], 1) if level in PACK_GENERALS else (ITEM, DRAW_BAG, level))
    return {"id": FIRST_PACK_DROP + level, "min_level": 1, "max_level": 100, "drop_data": lists(rewards)}


def lists(triples):
    return [list(triple) for triple in triples]


def vip_level(level):
    price = 20 * level**2 + 18 if level else 0
    return {
        "id": level + 1,
        "vip_level": level,
        "vip_exp": EXPERIENCE[level],
        "directions": directions(level),
        "vip_gift": FIRST_PACK_DROP + level if level else 0,
        "vip_gift_original": 5 * price,
        "vip_gift_price": price,
        **{column: amount(level) for column, amount, _ in AMOUNTS},
        **{column: int(level >= least) for column, least, _ in RIGHTS},
    }


def tables():
    return {
        "vipinitdata": [vip_level(level) for level in LEVELS],
        "drop": [pack(level) for level in LEVELS[1:]],
        "vip_privilege": [
            {"id": row, "privilege": [amount(level) for level in LEVELS]} for row, amount in PRIVILEGES.items()
        ],
        "vipsignup": [{"id": day, "bonus": lists(bonus)} for day, bonus in enumerate(SIGN_IN, 1)],
    }
