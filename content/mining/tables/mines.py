"""Shifts, earnings, worker slots and the price of holes."""

HOUR = 3600
HOLE_COST_TYPE = 7
# Longer shifts pay less by the minute.
SHIFTS = ((HOUR // 2, 10000), (2 * HOUR, 9000), (4 * HOUR, 8000), (8 * HOUR, 7000))
WORKERS_BY_RANK = (2, 2, 3, 3, 4, 4, 5, 6, 7, 8)
HOLE_PRICES = (10, 20, 50, 100, 200, 300, 500, 800)


def tables(rows):
    return {
        "mineinitdata": [
            {"id": n, "time": time, "coin_rate": rate, "loyalty_rate": rate} for n, (time, rate) in enumerate(SHIFTS, 1)
        ],
        "minecoin": [
            {"id": level["id"], "miner_get": 5 + level["id"] // 2, "miner_loyalty": 0.5 + level["id"] // 25 / 4}
            for level in rows("charlevel")
        ],
        "minecardcount": [{"id": rank, "max_card_count": workers} for rank, workers in enumerate(WORKERS_BY_RANK, 1)],
        "cost": [
            {"id": 1000 * HOLE_COST_TYPE + hole, "type": HOLE_COST_TYPE, "min_count": hole, "max_count": hole, "cost": price}
            for hole, price in enumerate(HOLE_PRICES, 1)
        ],
    }
