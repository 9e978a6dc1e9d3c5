"""The three talent trees and the bank.

A root id is the tree, 0, the column and a serial; a talent id is root x 100 + level. Level 1 is where
a talent starts, and gives nothing.
"""

import math

TOP_LEVEL = 10
BANK_LEVELS = 15
CARD_PROPERTY, OTHER_EFFECT = 4, 5
RATE = 0
STAND_BY_SKILL = 530101

# Root, name, description, card property type, gain per level, required (root, level).
# A description that ends in "%" has its gain in 1/10000.
TALENTS = [
    (1011, "厉兵", "全体武将攻击提高%", 10, 100, None),
    (1012, "百步穿杨", "全体武将命中提高%", 11, 80, None),
    (1021, "势如破竹", "全体武将暴击提高%", 13, 80, (1011, 3)),
    (1022, "攻其不备", "全体武将精准提高%", 16, 80, (1012, 3)),
    (1031, "雷霆万钧", "全体武将暴击伤害提高%", 24, 200, (1021, 4)),
    (1041, "所向披靡", "全体武将造成的伤害提高%", 17, 100, (1031, 5)),
    (2011, "秣马", "全体武将兵力提高%", 9, 100, None),
    (2012, "避实就虚", "全体武将闪避提高%", 12, 60, None),
    (2021, "坚壁清野", "全体武将韧性提高%", 14, 80, (2011, 3)),
    (2022, "严阵以待", "全体武将格挡提高%", 15, 80, (2012, 3)),
    (2031, "令行禁止", "全体武将统率提高%", 8, 100, (2021, 4)),
    (2041, "固若金汤", "全体武将受到的伤害降低%", 18, 100, (2031, 5)),
    (3013, "灵光乍现", "收集天赋点时获得双倍的几率为%", None, 300, None),
    (3022, "调兵遣将", "军令上限增加", None, 1, (3013, 2)),
    (3041, "养精蓄锐", "体力上限增加", None, 3, (3022, 3)),
    (3042, "知人善任", "统御力增加", None, 2, (3022, 3)),
]


def skill_id(root, level):
    return 500000 + root // 1000 * 10000 + root % 100 * 100 + level


def talent_row(root, level, required):
    column = root // 10 % 10
    points = (3 + 2 * column) * level + level * level
    seconds = 60 * column * level * level
    price = 500 * (column + 1) * level * level
    return {
        "id": root * 100 + level, "talent_root": root, "level": level, "max_level": TOP_LEVEL, "type": root // 1000,
        "skill": skill_id(root, level), "next_id": root * 100 + level + 1 if level < TOP_LEVEL else 0,
        "talent_point": points, "point_cost": 2 * points, "cost": price, "coin_cost": math.ceil(price / 500),
        "talent_next_level_time": seconds, "clear_cd_cost": math.ceil(seconds / 120),
        "player_level": 6 * column + 5 * (level - 1), "total_talent_point": 15 * (column - 1) ** 2,
        "condition_talent": required[0] * 100 + required[1] if required else 0, "background": column,
    }


def bank_row(level):
    seconds = 300 * level * level
    return {
        "id": level, "player_lv": 8 + 5 * level, "money_cost": 5000 * level * level, "next_level_time": seconds,
        "clear_cd_cost": math.ceil(seconds / 120), "max_point": 60 + 40 * level, "bank_max_rate": 2500 + 350 * level,
    }


def tables():
    talents, skills, buffs, effects = [], [], [], [{"id": STAND_BY_SKILL, "para": 0}]
    for root, name, text, card_property, gain, required in TALENTS:
        for level in range(1, TOP_LEVEL + 1):
            value = gain * (level - 1)
            skill = {
                "id": skill_id(root, level), "skill_name": name, "skill_description": text.rstrip("%") + "%d1",
                "d1": f"{value / 100:g}%" if text.endswith("%") else str(value), "skill_type": OTHER_EFFECT,
            }
            if card_property:
                skill |= {"skill_type": CARD_PROPERTY, "talent_info": [RATE, card_property], "buffs": [skill["id"]]}
                buffs.append({"id": skill["id"], "para": [value]})
            else:
                effects.append({"id": skill["id"], "para": value})
            skills.append(skill)
            talents.append(talent_row(root, level, required))
    return {
        "talent": talents,
        "talent_initial_id": [{"id": root, "start_id": root * 100 + 1} for root, *_ in TALENTS],
        "cardskill": skills,
        "skillbuff": buffs,
        "talentskill": effects,
        "bank_levelup_time": [bank_row(level) for level in range(1, BANK_LEVELS + 1)],
    }
