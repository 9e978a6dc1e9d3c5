"""The lord's curves, and the game's single values."""
from itertools import accumulate

LEVEL_CAP = 100
# The level at which each further place in the formation opens, after the first three.
SLOT_LEVELS = (3, 6, 12, 20, 30)
MOST_FRIENDS = 80


def slots(level):
    return 3 + sum(level >= opening for opening in SLOT_LEVELS)


def levels():
    steps = [20 + 20 * level + 2 * level**2 for level in range(1, LEVEL_CAP + 1)]
    totals = [0, *accumulate(steps)]
    return [
        {
            "id": level,
            "level": level,
            "exp": steps[level - 1],
            "totalexp": totals[level - 1],
            "leadship": 8 * slots(level) + level + 8,
            "unit_slot_unlock": slots(level),
            "gate_hp": 500 + 90 * level + 2 * level**2,
            "gate2_hp": 800 + 140 * level + 3 * level**2,
        }
        for level in range(1, LEVEL_CAP + 1)
    ]


def single_values():
    return {
        4: 120,  # Most stamina.
        5: 360,  # Seconds for a point of stamina.
        11: 150,  # Most cells in the item bag.
        15: 10,  # Most tokens.
        16: 1800,  # Seconds for a token.
        23: 48 * 60,  # Minutes between free item draws.
        24: 1,  # The language; the packer writes 2 for traditional Chinese.
        25: 100000001,  # The drops of the three starter generals.
        26: 100000002,
        27: 100000003,
        31: 4 * 60,  # Minutes between free loyalty draws.
        34: 24 * 60,  # Minutes between free limited-time draws.
    }


def tables():
    return {
        "charlevel": levels(),
        "char_friend_count": [
            {"id": level, "friend_max_count": 10 + 2 * (level // 5)} for level in range(1, LEVEL_CAP + 1)
        ],
        "friend_leadership": [
            {"id": friends, "leadership_add": (friends + 1) // 2} for friends in range(1, MOST_FRIENDS + 1)
        ],
        "characterinitdata": [{"id": row, "data": data} for row, data in single_values().items()],
    }
