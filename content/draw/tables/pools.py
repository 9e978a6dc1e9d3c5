"""The pools of the draw hall's two draws, the generals each alone gives, and the limited-time pools."""
import runpy
from pathlib import Path

GENERALS = runpy.run_path(str(Path(__file__).parents[2] / "generals/tables/_roster.py"))["GENERALS"]

CARD = 8
DRAW_BAG = 21101001
LOYALTY_DROPS, ITEM_DROPS, GREAT_DROPS = 107000000, 107100000, 107200000
# The level windows of the draws' pools: better generals join as the lord grows.
LEVEL_WINDOWS = [(1, 100), (15, 100)]
# The gold price of one limited-time draw and of ten, and every how many draws the star comes.
GREAT_ONE, GREAT_TEN, GUARANTEE = 288, 2588, 10
WEEKDAYS = 7
FEATURED = 3  # Beside the star of the day.


def drawn(general):
    """A draw gives a general at its first grade."""
    return general.root * 100 + 1


def by_grades(grades):
    return [g for g in GENERALS if g.top_grade in grades and g.top_grade >= 2]


def pool(first_drop, pools):
    """One drop row per level window, each with the generals that join at that level."""
    return [
        {"id": first_drop + place, "min_level": low, "max_level": high,
         "drop_data": [[CARD, drawn(g), 1] for g in generals]}
        for place, ((low, high), generals) in enumerate(zip(LEVEL_WINDOWS, pools))
    ]


def great_pools(country):
    """A star of the day and its featured generals, turning through the country's best."""
    best = sorted((g for g in GENERALS if g.country == country and g.top_grade >= 3),
                  key=lambda g: (-g.top_grade, g.root))
    stars = [g for g in best if g.top_grade >= 4]
    for day in range(WEEKDAYS):
        star = stars[day % len(stars)]
        others = [g for g in best if g is not star]
        featured = [others[(day + step) % len(others)] for step in range(FEATURED)]
        yield [star, *featured]


def tables():
    loyalty = pool(LOYALTY_DROPS, [by_grades({2, 3}), by_grades({4})])
    item = pool(ITEM_DROPS, [by_grades({3, 4}), by_grades({5})])
    great_drops, great_rows = [], []
    for country in range(1, 5):
        days = []
        for day, generals in enumerate(great_pools(country)):
            drop = GREAT_DROPS + country * 10 + day
            days.append(drop)
            great_drops.append({"id": drop, "min_level": 1, "max_level": 100,
                                "drop_data": [[CARD, drawn(g), 1] for g in generals]})
        great_rows += [
            {"id": country * 10 + 1, "country": country, "drop_count": 1, "cost": GREAT_ONE,
             "replace_count": GUARANTEE, "drops": days},
            {"id": country * 10 + 2, "country": country, "drop_count": 10, "cost": GREAT_TEN, "drops": days},
        ]
    loyalty_ids = [row["id"] for row in loyalty]
    item_ids = [row["id"] for row in item]
    return {
        "erniebonus": [{"id": 1, "cost": 100, "drop_data": loyalty_ids},
                       {"id": 2, "cost": 900, "drop_data": loyalty_ids}],
        "guidebonus": [{"id": 1, "item_id": DRAW_BAG, "cost": 1, "quick_money_cost": 200, "drop_data": item_ids},
                       {"id": 2, "item_id": DRAW_BAG, "cost": 9, "quick_money_cost": 200, "drop_data": item_ids}],
        "ernieshow": [
            {"id": 1, "type": 1, "card_show": 110401}, {"id": 2, "type": 1, "card_show": 120401},
            {"id": 3, "type": 2, "card_show": 120504}, {"id": 4, "type": 2, "card_show": 140501},
        ],
        "greatbonus": great_rows,
        "drop": loyalty + item + great_drops,
    }
