"""Resources and the items of the bag. Chips are with their generals and their equipment."""

COIN, GOLD, ITEM, STAMINA, TOKEN, TALENT_POINT = 4, 5, 6, 9, 10, 21
SKILL_BOOK = 10

# The reward kind, its name, grade, icon and description.
RESOURCES = [
    (1, "主公经验", 2, "laurels", "积累经验，提升主公等级。"),
    (2, "武将经验", 2, "upgrade", "积累经验，提升武将等级。"),
    (3, "技能经验", 2, "book-aura", "积累经验，提升技能等级。"),
    (COIN, "铜钱", 2, "two-coins", "通行天下的五铢钱，养兵强将处处要用。"),
    (GOLD, "元宝", 5, "gold-bar", "贵重的货币，可点将、购物、补充体力。"),
    (STAMINA, "体力", 2, "hot-meal", "出征战役需要体力，会随时间恢复。"),
    (TOKEN, "令牌", 3, "wax-seal", "征讨其他主公需要令牌，会随时间恢复。"),
    (12, "民心", 3, "three-friends", "得民心者得贤才，可在点将台招募武将。"),
    (20, "将魂", 4, "spark-spirit", "炼化武将所得，可在将魂商店换取良将。"),
    (TALENT_POINT, "计略点", 3, "scroll-quill", "在军政府研习计略所需。"),
    (25, "竞技声望", 4, "laurels-trophy", "在竞技场赢得，可在竞技商店使用。"),
    (26, "公会贡献", 3, "shaking-hands", "为公会出力所得，可在公会商店使用。"),
    (27, "通天币", 4, "crown-coin", "攀登通天塔所得，可在通天商店使用。"),
    (28, "民心", 3, "crowned-heart", "得民心者得贤才，可在点将台招募武将。"),
]

# Id, name, type, grade, icon, description, and what using one gives.
GOODS = [
    (22401001, "浊酒", 24, 1, "beer-stein", "犒赏武将，增加100点经验。", [2, 0, 100]),
    (22401004, "清酒", 24, 2, "sake-bottle", "犒赏武将，增加500点经验。", [2, 0, 500]),
    (22401008, "杜康", 24, 3, "amphora", "何以解忧，唯有杜康。增加武将2000点经验。", [2, 0, 2000]),
    (22401009, "九酝春酒", 24, 4, "jeweled-chalice", "曹操进献天子的佳酿。增加武将10000点经验。", [2, 0, 10000]),
    (20801002, "肉包子", 8, 3, "dumpling-bao", "热气腾腾，吃下恢复30点体力。", [STAMINA, 0, 30]),
    (20901001, "征讨令", 9, 3, "tied-scroll", "使用后获得5枚令牌。", [TOKEN, 0, 5]),
    (21701001, "扫荡券", 17, 2, "ticket", "可扫荡已通过的关卡一次，直接取得战利品。", []),
    (22401010, "破军战鼓", 26, 4, "drum", "一鼓作气，下一场征讨中全军士气大振。", []),
    (22401013, "还魂丹", 30, 4, "pill", "在通天塔中使阵亡的武将重返战场。", []),
    (21801001, "免战牌", 18, 3, "wooden-sign", "高挂免战牌，4小时内不会被征讨。", [0, 0, 4]),
    (21201001, "银票", 12, 3, "banknote", "使用后兑得10000铜钱。", [COIN, 0, 10000]),
    (22101001, "计略残卷", 21, 3, "papyrus", "使用后获得50点计略点。", [TALENT_POINT, 0, 50]),
    (20101001, "突破石", 1, 3, "crystal-growth", "武将突破星级所需的灵石。", []),
    (22001001, "玄铁", 20, 2, "ore", "装备进阶所需的精铁。", []),
    (22301001, "乌金", 23, 4, "metal-bar", "洗练装备、重定属性所需。", []),
    (21001001, "兵法残页", SKILL_BOOK, 1, "folded-paper", "研读后增加20点技能经验。", [3, 0, 20]),
    (21001002, "尉缭子", SKILL_BOOK, 2, "notebook", "研读后增加60点技能经验。", [3, 0, 60]),
    (21001003, "司马法", SKILL_BOOK, 3, "white-book", "研读后增加180点技能经验。", [3, 0, 180]),
    (21001004, "三略", SKILL_BOOK, 4, "book-cover", "研读后增加540点技能经验。", [3, 0, 540]),
    (21001005, "六韬", SKILL_BOOK, 5, "book-pile", "研读后增加1620点技能经验。", [3, 0, 1620]),
    (20601001, "铜钥匙", 6, 2, "key", "打开铜锁宝箱的钥匙。", []),
    (20701001, "铜锁宝箱", 7, 3, "locked-chest", "需用铜钥匙打开，内有铜钱、美酒和兵书。", []),
    (21301001, "贵宾月卡", 13, 4, "star-medal", "使用后成为贵宾，为期30天；已是贵宾则顺延。", [0, 0, 30]),
    (22501001, "十级礼盒", 25, 3, "box-unpacking", "主公达到10级即可开启，内有8000铜钱。", [COIN, 0, 8000]),
]
BOOKS_PER_BETTER_BOOK = 3
# Every entry's picture, in the order of both lists.
FIRST_PICTURE = 3121001
ICONS = [entry[3] for entry in RESOURCES] + [entry[4] for entry in GOODS]


def item(item_id, name, grade, icon, text):
    place = ICONS.index(icon)
    return {"id": item_id, "item_name": name, "item_desc": text, "tips_desc": text, "rare": grade,
            "item_resource": FIRST_PICTURE + place, "item_seqence": place, "card_drop": [[0]] * 14}


def good(item_id, name, kind, grade, icon, text, bonus):
    return item(item_id, name, grade, icon, text) | {
        "item_type": kind, "bonus": bonus, "sell_state": 1, "sell_price": 25 * grade * grade,
        "skill_cost": 5 * bonus[2] if kind == SKILL_BOOK else 0}


# What a locked box holds, by box.
BOX_DROPS = {20701001: (104010001, [[COIN, 0, 2000], [ITEM, 22401004, 2], [ITEM, 21001002, 1]])}


# The level a gift box opens at, by box; the bag makes such a box glow once the player has reached it.
LEVEL_GIFTS = {22501001: 10}


def boxed(row):
    drop = BOX_DROPS.get(row["id"])
    if row["id"] in LEVEL_GIFTS:
        row = row | {"required_level": LEVEL_GIFTS[row["id"]]}
    return row | {"item_use": 20601001, "item_drop": drop[0]} if drop else row


def tables():
    books = [entry[0] for entry in GOODS if entry[2] == SKILL_BOOK]
    return {
        "item": [item(*entry) for entry in RESOURCES] + [boxed(good(*entry)) for entry in GOODS],
        "drop": [{"id": drop, "min_level": 1, "max_level": 100, "drop_data": rewards} for drop, rewards in BOX_DROPS.values()],
        "combinesummary": [{"id": book, "consume": [[ITEM, book, BOOKS_PER_BETTER_BOOK]], "target_type": ITEM,
                            "target_item": better, "count": 1} for book, better in zip(books, books[1:])],
    }
