"""Equipment by grade and quality, its attributes, and what improving it costs.

A piece's id is its design's root x 100 + grade x 10 + quality.
"""
from _designs import DESIGNS

COIN, ITEM, EQUIPMENT = 4, 6, 7
BLACK_IRON, WASH_STONE = 22001001, 22301001
# Grade and quality, in the order in which a piece climbs them.
STEPS = [(1, 0), (2, 0), *[(grade, quality) for grade in (3, 4) for quality in range(4)], (5, 0)]
RANDOM_ATTRIBUTES = {1: 0, 2: 0, 3: 2, 4: 3, 5: 4}
# By slot: the base attribute's property type, and its value on an ordinary piece of the first grade.
BASE = {1: (5, 24), 2: (4, 140), 3: (3, 10)}
# The property types that a piece can roll, with their largest values for each grade above 2.
ROLLS = {1: 16, 2: 16, 3: 16, 9: 200, 10: 200, 11: 150, 12: 120, 13: 150, 14: 150, 15: 150, 16: 150, 24: 400}
CHIPS_PER_PIECE = 20


def piece_id(design, step):
    grade, quality = STEPS[step]
    return design.root * 100 + grade * 10 + quality


def roll_group(grade, count):
    return grade * 10 + count if count else 0


def piece(design, step):
    grade, quality = STEPS[step]
    base = round(BASE[design.slot][1] * design.strength / 100 * (1 + 0.45 * step))
    attributes = RANDOM_ATTRIBUTES[grade]
    gained = attributes - RANDOM_ATTRIBUTES[STEPS[max(step - 1, 0)][0]]
    return {
        "id": piece_id(design, step), "equip_root": design.root, "name": design.name + (f"+{quality}" if quality else ""),
        "root_name": design.name, "card_name": design.name, "description": design.description,
        "relate_unit": design.suits,
        "equip_type": design.slot, "equip_rank": grade - 1, "quality": quality, "rare": grade,
        "equip_icon": design.small_picture, "equip_pic": design.large_picture, "sell_price": 3 * design.strength * (step + 1),
        "total_need_exp": 100 * (step + 1), "upgrade_equip_id": piece_id(design, step + 1) if grade < 5 else 0,
        "base_attr": base, "improve_attr": max(1, base // 8), "base_prop": design.slot,
        "random_prop": roll_group(grade, attributes), "depend_prop": roll_group(grade, gained),
        "xilian_prop": roll_group(grade, attributes), "can_smelt": 1, "smelt_data": [109003000 + step], "currency_type": 1,
    }


def chip(design):
    text = f"集齐{CHIPS_PER_PIECE}个可合成三星{design.name}。"
    return {"id": design.chip, "item_name": f"{design.name}碎片", "item_desc": text, "tips_desc": text, "item_type": 4,
            "item_seqence": 2000 + design.number, "rare": 3, "item_resource": design.small_picture, "sell_state": 1,
            "sell_price": design.strength, "card_drop": [[0]] * 14}


def tables():
    rare = [design for design in DESIGNS if design.strength > 100]
    rolling_grades = [grade for grade, count in RANDOM_ATTRIBUTES.items() if count]
    return {
        "equipment": [piece(design, step) for design in DESIGNS for step in range(len(STEPS))],
        "equipmentcombine": [{"id": piece_id(design, step), "consume": [[ITEM, BLACK_IRON, 3 * (step + 1)], [COIN, 0, 2000 * (step + 1)]]}
                             for design in DESIGNS for step in range(len(STEPS) - 1)],
        "equipmentimprovecost": [{"id": level, **{f"{slot}_cost": share * level * (level + 9) if level < 100 else -1
                                                  for slot, share in (("weapon", 10), ("armor", 8), ("decoration", 9))}}
                                 for level in range(1, 101)],
        "prop": [{"id": slot, "type": kind, "min": value * 4 // 5, "max": value * 100} for slot, (kind, value) in BASE.items()]
                + [{"id": grade * 100 + kind, "type": kind, "min": most * (grade - 2) // 4, "max": most * (grade - 2)}
                   for grade in rolling_grades for kind, most in ROLLS.items()],
        "propgroup": [{"id": slot, "prop_id": [[slot, 1]], "count": 1} for slot in BASE]
                     + [{"id": roll_group(grade, count), "prop_id": [[grade * 100 + kind, 1] for kind in ROLLS], "count": count}
                        for grade in rolling_grades for count in range(1, RANDOM_ATTRIBUTES[grade] + 1)],
        "xilian": [{"id": grade * 100 + quality * 10 + locks, "equip_rank": grade - 1, "quality": quality, "lock_count": locks,
                    "consume": [[ITEM, WASH_STONE, (grade - 2) * 2**locks], [COIN, 0, 1000 * grade]]}
                   for grade, quality in STEPS for locks in range(RANDOM_ATTRIBUTES[grade])],
        "drop": [{"id": 109003000 + step, "min_level": 1, "max_level": 100, "drop_data": [[ITEM, BLACK_IRON, 1 + step * (step + 1)]]}
                 for step in range(len(STEPS))],
        "item": [chip(design) for design in rare],
        "combinesummary": [{"id": design.chip, "consume": [[ITEM, design.chip, CHIPS_PER_PIECE]], "target_type": EQUIPMENT,
                            "target_item": piece_id(design, STEPS.index((3, 0))), "count": 1} for design in rare],
    }
