"""Sign-in, time online, level gifts, the growth fund, the day surprise and the first-recharge gift."""

from _rewards import Drops, book, chips, coins, experience, general, gold, pouches, stamina, tickets, tokens

SIGN_IN, ONLINE, LEVEL_GIFT = 2, 3, 5

# The general whose chips end each week of a month's calendar.
GENERAL_OF_MONTH = [120502, 110503, 130502, 120508, 110504, 130504, 120503, 110505, 130503, 120505, 140502, 120506]

ONLINE_GIFTS = [(300, coins(2000)), (900, stamina(1)), (1800, gold(20)), (3600, experience(2, 2))]

LEVEL_GIFTS = {
    5: [gold(50), coins(5000), experience(1, 5)],
    10: [gold(100), pouches(1), stamina(2)],
    15: [gold(100), general(130402), book(2, 3)],
    20: [gold(150), pouches(2), tickets(20)],
    25: [gold(150), coins(50000), experience(2, 10)],
    30: [gold(200), pouches(3), chips(120505, 15)],
    40: [gold(300), chips(120505, 15), book(3, 5)],
    50: [gold(400), pouches(5), experience(3, 10)],
    60: [gold(500), chips(120504, 20), book(4, 5)],
    80: [gold(800), pouches(9), experience(4, 10)],
}

GROWTH_FUND = {10: 300, 20: 500, 30: 700, 40: 900, 50: 1100, 60: 1500}

DAY_SURPRISES = [
    [gold(100), coins(10000)],
    [general(120402), experience(1, 10)],
    [pouches(2), stamina(2)],
    [gold(200), book(2, 5)],
    [tickets(30), experience(2, 10)],
    [pouches(3), coins(50000)],
    [general(120508), gold(300)],
]


def sign_in_reward(month, day):
    week, weekday = divmod(day - 1, 7)
    step = week + 1
    return [
        coins(10000 * step),
        gold(10 + 20 * step),
        experience(2, 2 * step),
        stamina(step),
        book(2, step),
        tokens(step) if week % 2 else tickets(10 * step),
        chips(GENERAL_OF_MONTH[month - 1], 2 + step),
    ][weekday]


def tables():
    drop = Drops(103010001)
    gifts = [{"type": ONLINE, "condition": seconds, "bonus": [drop(gift)]} for seconds, gift in ONLINE_GIFTS]
    gifts += [{"type": LEVEL_GIFT, "condition": level, "bonus": [drop(*gift)]} for level, gift in LEVEL_GIFTS.items()]
    gifts += [
        {"type": SIGN_IN, "month": month, "condition": day, "effect": int(day % 7 == 0),
         "bonus": [drop(sign_in_reward(month, day))]}
        for month in range(1, 13) for day in range(1, 31)
    ]
    surprises = [[day, drop(*gift)] for day, gift in enumerate(DAY_SURPRISES, 1)]
    first_recharge = Drops(103040100)
    first_recharge(general(120503), pouches(3), experience(3, 5), coins(100000))
    return {
        "signupbonus": [{"id": n, **gift} for n, gift in enumerate(gifts, 1)],
        "rebate": [
            {"id": n, "active_level": level, "gain_gold": amount, "icon_pic": 3140021 + (n - 1) // 2}
            for n, (level, amount) in enumerate(GROWTH_FUND.items(), 1)
        ],
        "activity_rebate": [{"id": 3001, "rebate_money": surprises}],
        "drop": drop.rows + first_recharge.rows,
    }
