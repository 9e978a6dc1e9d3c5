"""The money tree, quick money and the archery lottery."""

from _rewards import Drops, book, chips, coins, experience, gold, pouches, stamina, tickets, tokens

LORD_LEVELS = 100

# Gold paid, then the amounts that a use may pay back, from the least to the most.
QUICK_MONEY = [
    (20, [30, 40, 60, 100, 200]),
    (50, [60, 80, 120, 200, 500]),
    (100, [120, 160, 240, 400, 1000]),
    (200, [240, 320, 480, 800, 2000]),
    (500, [600, 800, 1200, 2000, 5000]),
    (1000, [1200, 1600, 2400, 4000, 10000]),
]

# Each row of the lottery fills cells in order: six and six.
ARCHERY_CELLS = [
    [pouches(1), stamina(2), book(2, 2), experience(2, 3), tickets(10), chips(120505, 5)],
    [tokens(2), book(3, 1), experience(3, 2), pouches(3), chips(140502, 5), stamina(5)],
]
SHOT_PRICE = 30

# Shots needed, then what the chest holds.
ARCHERY_CHESTS = [
    (10, [coins(50000), pouches(2)]),
    (30, [gold(100), book(3, 3), experience(3, 5)]),
    (60, [gold(300), chips(120505, 30), pouches(5)]),
]


def tables():
    drop = Drops(103050001)
    return {
        "moneytree": [
            {"id": level, "base_currency_count": 5000 + 500 * level, "base_chance": 1000, "add_chance": 250}
            for level in range(1, LORD_LEVELS + 1)
        ],
        "quickmoney": [
            {"id": n, "money_cost": cost, "drop": drop(*(gold(amount) for amount in amounts))}
            for n, (cost, amounts) in enumerate(QUICK_MONEY, 1)
        ],
        "bigwheel": [
            {"id": n, "first_drop": drop(*cells), **({"quick_money_cost": SHOT_PRICE} if n == 1 else {})}
            for n, cells in enumerate(ARCHERY_CELLS, 1)
        ],
        "bigwheel_award": [
            {"id": n, "count": count, "bonus": [drop(*rewards)]} for n, (count, rewards) in enumerate(ARCHERY_CHESTS, 1)
        ],
        "drop": drop.rows,
    }
