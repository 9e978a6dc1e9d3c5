"""The goods of the market, which shows a few of them at a time, and of the discount store."""

MARKET, DISCOUNT = 1, 2
COIN, GOLD = 1, 2
ITEM = 6
MARKET_CELL, MARKET_DROP = 1001, 100910001
DISCOUNT_CELL, DISCOUNT_DROP = 2001, 100920001

# The item, the batch, the currency, the price, and the list price of a discounted cell.
MARKET_GOODS = [
    (22401001, 5, COIN, 2000, None),
    (22401004, 2, COIN, 4500, None),
    (22401008, 1, GOLD, 40, 60),
    (21001001, 5, COIN, 3000, None),
    (21001002, 2, COIN, 5000, None),
    (21001003, 1, GOLD, 30, None),
    (20101001, 1, GOLD, 50, 80),
    (22001001, 3, COIN, 6000, None),
    (20601001, 1, COIN, 8000, None),
    (21801001, 1, GOLD, 25, None),
]
# The item, the batch, the price in gold, its list price and the batches a day.
DISCOUNT_GOODS = [
    (22401009, 1, 120, 200, 2),
    (21001004, 1, 150, 240, 2),
    (22301001, 2, 60, 100, 3),
    (20701001, 1, 45, 90, 5),
    (22101001, 1, 30, 50, 5),
]


def cell(cell_id, store, drop, currency, price, full_price=None, limit=-1):
    row = {"id": cell_id, "store_type": store, "item_drop": drop, "currency_type": currency, "price": price,
           "buy_daily_limit": limit}
    if full_price:
        row["full_price"] = full_price
    return row


def drop(drop_id, item, batch):
    return {"id": drop_id, "min_level": 1, "max_level": 100, "drop_data": [[ITEM, item, batch]]}


def tables():
    market = list(enumerate(MARKET_GOODS))
    discount = list(enumerate(DISCOUNT_GOODS))
    return {
        "store_item": [cell(MARKET_CELL + n, MARKET, MARKET_DROP + n, currency, price, full)
                       for n, (_, _, currency, price, full) in market]
        + [cell(DISCOUNT_CELL + n, DISCOUNT, DISCOUNT_DROP + n, GOLD, price, full, limit)
           for n, (_, _, price, full, limit) in discount],
        "drop": [drop(MARKET_DROP + n, item, batch) for n, (item, batch, _, _, _) in market]
        + [drop(DISCOUNT_DROP + n, item, batch) for n, (item, batch, _, _, _) in discount],
    }
