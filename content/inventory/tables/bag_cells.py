"""Coins for each cell bought for the item bag; every row of five costs more than the last."""


def tables(rows):
    return {"cost": [{"id": 1000 + n, "type": 1, "min_count": 5 * n - 4, "max_count": 5 * n, "cost": 1000 * n}
                     for n in range(1, 21)]}
