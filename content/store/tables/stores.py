"""The goods of the VIP, soul, arena, guild and tower stores. Those that refresh show a few at a time."""

ITEM = 6
COIN, GOLD, SOUL, RANK_POINT, GUILD_POINT, TOWER_POINT = 1, 2, 5, 6, 7, 8
VIP, SOUL_STORE, ARENA, GUILD, TOWER = 4, 5, 6, 7, 8

# The item, the batch, the currency, the price, and the batches a day (-1: no limit).
GOODS = {
    VIP: [
        (22401009, 2, GOLD, 180, 1),
        (21001005, 1, GOLD, 300, 1),
        (22301001, 5, GOLD, 150, 1),
        (20101001, 3, GOLD, 120, 1),
        (21301001, 1, GOLD, 200, 1),
        (22401013, 2, COIN, 60000, 1),
        (21001004, 2, COIN, 50000, 1),
    ],
    SOUL_STORE: [
        (20301501, 5, SOUL, 400, 1),   # Cao Cao's chips.
        (20302502, 5, SOUL, 400, 1),   # Guan Yu's.
        (20302508, 5, SOUL, 380, 1),   # Zhao Yun's.
        (20301402, 5, SOUL, 300, 1),   # Xu Chu's.
        (21001004, 1, SOUL, 250, 1),
        (22401009, 1, SOUL, 200, 1),
        (20101001, 2, SOUL, 150, 1),
        (22301001, 2, SOUL, 120, 1),
        (21001003, 3, COIN, 20000, 1),
        (21001002, 2, SOUL, 100, 1),
        (22401008, 2, SOUL, 180, 1),
        (21701001, 3, SOUL, 90, 1),
    ],
    ARENA: [
        (22401009, 1, RANK_POINT, 300, 1),
        (21001004, 1, RANK_POINT, 400, 1),
        (20101001, 2, RANK_POINT, 240, 1),
        (22301001, 3, RANK_POINT, 200, 1),
        (22401013, 1, RANK_POINT, 150, 1),
        (21201001, 2, RANK_POINT, 100, 1),
        (20302505, 5, RANK_POINT, 500, 1),  # Ma Chao's chips.
        (21001003, 2, RANK_POINT, 260, 1),
        (21701001, 3, RANK_POINT, 120, 1),
        (20801002, 2, RANK_POINT, 90, 1),
        (22101001, 2, RANK_POINT, 110, 1),
    ],
    GUILD: [
        (22401008, 2, GUILD_POINT, 160, 1),
        (21001003, 2, GUILD_POINT, 180, 1),
        (22001001, 5, GUILD_POINT, 120, 1),
        (20601001, 2, GUILD_POINT, 100, 1),
        (20701001, 1, GUILD_POINT, 150, 1),
        (22101001, 2, GUILD_POINT, 90, 1),
        (20301505, 5, GUILD_POINT, 450, 1),  # Guo Jia's chips.
        (22401004, 3, GUILD_POINT, 80, 1),
        (21701001, 2, GUILD_POINT, 70, 1),
        (21201001, 1, GUILD_POINT, 60, 1),
        (21001002, 2, GUILD_POINT, 110, 1),
    ],
    TOWER: [
        (22401013, 1, TOWER_POINT, 30, -1),
        (22401010, 1, TOWER_POINT, 40, -1),
        (20101001, 1, TOWER_POINT, 60, -1),
        (21001002, 2, TOWER_POINT, 25, -1),
        (22001001, 3, TOWER_POINT, 35, -1),
        (20801002, 1, TOWER_POINT, 45, -1),
        (21701001, 1, TOWER_POINT, 20, -1),
        (22101001, 1, TOWER_POINT, 50, -1),
        (22301001, 1, TOWER_POINT, 70, -1),
    ],
}
FIRST_CELL = {store: store * 1000 + 1 for store in GOODS}
FIRST_DROP = {store: 100900001 + store * 10000 for store in GOODS}


def tables():
    cells, drops = [], []
    for store, goods in GOODS.items():
        for place, (item, batch, currency, price, limit) in enumerate(goods):
            drop = FIRST_DROP[store] + place
            cells.append({"id": FIRST_CELL[store] + place, "store_type": store, "item_drop": drop,
                          "currency_type": currency, "price": price, "buy_daily_limit": limit})
            drops.append({"id": drop, "min_level": 1, "max_level": 100, "drop_data": [[ITEM, item, batch]]})
    return {"store_item": cells, "drop": drops}
