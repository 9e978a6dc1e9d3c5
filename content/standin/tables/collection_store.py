"""The goods of the collection store, where the quick-purchase dialogs buy too."""

STORE, GOLD, ITEM = 3, 2, 6
FIRST_CELL, FIRST_DROP = 3001, 100930001
# Stamina and tokens are priced by the cost rows of their own kinds, which the shop's price ranges read too.
STAMINA_COST, TOKEN_COST, DAILY_REFILLS = 3, 6, 91

# The item, its price in gold, and its further terms.
GOODS = [
    (20801002, 20, {"add_cost": STAMINA_COST, "buy_daily_limit": 5, "vip_limit_add": DAILY_REFILLS}),
    (20901001, 20, {"add_cost": TOKEN_COST, "buy_daily_limit": 5, "vip_limit_add": DAILY_REFILLS}),
    (22401010, 30, {}),
    (21701001, 2, {}),
    (21201001, 20, {"buy_daily_limit": 10}),
    (22401013, 50, {}),
    (21101001, 200, {}),  # The draw hall buys missing draw items here.
]
# From which purchase of the day to which, and the price.
REFILL_PRICES = [(1, 2, 20), (3, 5, 40), (6, 10, 60), (11, 99, 100)]


def tables():
    return {
        "store_item": [
            {"id": FIRST_CELL + place, "store_type": STORE, "item_drop": FIRST_DROP + place,
             "currency_type": GOLD, "price": price, **terms}
            for place, (_, price, terms) in enumerate(GOODS)
        ],
        "drop": [
            {"id": FIRST_DROP + place, "min_level": 1, "max_level": 100, "drop_data": [[ITEM, item, 1]]}
            for place, (item, _, _) in enumerate(GOODS)
        ],
        "cost": [
            {"id": kind * 1000 + step, "type": kind, "min_count": first, "max_count": last, "cost": price}
            for kind in (STAMINA_COST, TOKEN_COST)
            for step, (first, last, price) in enumerate(REFILL_PRICES, 1)
        ],
        "vip_privilege": [{"id": DAILY_REFILLS, "privilege": [2 * level for level in range(13)]}],
    }
