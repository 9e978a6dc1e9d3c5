"""What levels cost and give."""
from itertools import accumulate

LEVELS = range(1, 101)
SKILL_LEVELS = range(1, 11)
GRADES = range(1, 6)
ITEM = 6
SMALL_EXP_ITEM, SMALL_EXP = 22401001, 100
SMALL_SKILL_BOOK, SMALL_SKILL_EXP = 21001001, 20


def totals(steps):
    """The total at which each level is reached; the first level is free."""
    return list(accumulate(steps[1:], initial=0))


def refunds(first_id, reached, item, worth):
    """A rebirth gives back four fifths of the experience, in the smallest item."""
    return [{"id": first_id + level, "min_level": 1, "max_level": 100,
             "drop_data": [[ITEM, item, max(1, total * 4 // 5 // worth)]]} for level, total in enumerate(reached, 1) if total]


def tables():
    steps = [20 + 10 * level + level * level for level in LEVELS]
    skill_steps = [20 * level * level for level in SKILL_LEVELS]
    return {
        "attrtype": [{"id": 1000 + level, "str_fix": 40 + 8 * level, "int_fix": 40 + 8 * level, "dom_fix": 40 + 8 * level,
                      "hp_fix": 220 + 30 * level, "atk_fix": 45 + 5 * level} for level in LEVELS],
        "cardlevelupexp": [{"id": level, "level": level, "exp": step, "total_exp": total, "drop": [109001000 + level] if total else []}
                           for level, step, total in zip(LEVELS, steps, totals(steps))],
        "skillexp": [{"id": level, "skill_level": level, "skill_exp": step, "total_exp": total, "drop": [109002000 + level] if total else []}
                     for level, step, total in zip(SKILL_LEVELS, skill_steps, totals(skill_steps))],
        "drop": refunds(109001000, totals(steps), SMALL_EXP_ITEM, SMALL_EXP)
                + refunds(109002000, totals(skill_steps), SMALL_SKILL_BOOK, SMALL_SKILL_EXP),
        "cardgainexp": [{"id": top * 1000 + level, "gain_exp": total // 2, "coin_cost": 50 * top + 10 * level}
                        for top in GRADES for level, total in zip(LEVELS, totals(steps))],
        "cardsell": [{"id": top * 10000 + rank * 1000 + 1, "price": 200 * top * top * (rank + 1)} for top in GRADES for rank in range(top)],
        "cardskillfix": [{"id": top * 1000 + level, "fix_value": (10 + 5 * top) * level * (level + 3) // 4, "power_add": 8 * top * level}
                         for top in GRADES for level in SKILL_LEVELS],
    }
