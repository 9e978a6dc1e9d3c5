"""Active skills, troop traits and bonds."""
from _roster import BONDS, GENERALS

# In the order of the rows of skilleffect, from 1.
LOOKS = ["slash", "thrust", "smash", "flurry", "arrows", "rock", "fire", "water", "lightning", "poison", "heal",
         "shield", "chain", "charm"]
# Whom a skill reaches, and the share of attack that each of them takes. In the order of the range pictures.
REACHES = {
    "SINGLE": ("最近的敌人", 2.2), "COLUMN": ("前方一列敌人", 1.7), "ROW": ("前方一排敌人", 1.4),
    "CROSS": ("十字范围内的敌人", 1.4), "WEAKEST": ("生命最低的敌人", 2.1), "RANDOM_THREE": ("随机三名敌人", 1.2),
    "ALL_ENEMIES": ("全体敌人", 0.8), "WEAKEST_ALLY": ("伤势最重的友军", 2.4), "ALL_ALLIES": ("全体友军", 0.9),
}
RIDERS = {
    "NOTHING": ("", 0), "BURN": ("，有60%的几率灼烧", 6000), "POISON": ("，并使其中毒", 10000),
    "STUN": ("，有35%的几率眩晕", 3500), "CHARM": ("，有60%的几率使其倒戈", 6000), "CHAIN": ("，并使其无法移动", 10000),
    "SHIELD": ("，并附上护盾", 10000), "RALLY": ("，并提升攻击", 10000), "WEAKEN": ("，并降低其攻击", 10000),
    "DRAIN_RAGE": ("，并削减其怒气", 10000), "MEND_WALL": ("，并修补城墙", 10000),
}
TRAITS = [("坚盾", "格挡"), ("冲阵", "暴击"), ("鹰眼", "破击"), ("铁骨", "韧性"), ("游骑", "闪避"), ("妙算", "伤害加成"),
          ("引雷", "暴击"), ("地利", "伤害减免"), ("轻盈", "闪避"), ("攻坚", "破击")]
BOND_PROPERTIES = {9: "生命", 10: "攻击"}
# The rows by which the choice of a first general describes their skills, before there is a card to give numbers.
STARTER_SKILLS = {"马超": 3, "太史慈": 4, "张辽": 5}
ACTIVE, PASSIVE, COMBINED = 1, 2, 3


def active(general):
    whom, share = REACHES[general.reach]
    rider, chance = RIDERS[general.rider]
    ratio = round(share * 10000)
    effect = f"为{whom}恢复%d1点生命" if "友军" in whom else f"对{whom}造成%d1点伤害"
    return {"id": general.skill, "skill_name": general.skill_name, "skill_description": f"{effect}{rider}。",
            "skill_type": ACTIVE, "d1": f"n1*10000+n2*{ratio}", "card_value_rank": general.top_grade - 1,
            "skill_range": 3112001 + list(REACHES).index(general.reach), "skill_ratio": ratio,
            "skill_effect_id": LOOKS.index(general.look) + 1, "reach": general.reach, "rider": general.rider,
            "rider_chance": chance}


def preview(general):
    skill = active(general)
    words = skill["skill_description"].replace("%d1点", "")
    return {**skill, "id": STARTER_SKILLS[general.name], "skill_description": f"【{general.skill_name}】\n{words}"}


def bond(leader, name, prop, partners):
    general = next(general for general in GENERALS if general.root == leader)
    return {"id": 300000 + general.number, "skill_name": name, "skill_type": COMBINED,
            "skill_description": f"与{'、'.join(['%s'] * len(partners))}一同上阵，{BOND_PROPERTIES[prop]}提升。",
            "combine_effect_id": 1, "buffs": [300000 + prop], **{f"n{n}": root for n, root in enumerate(partners, 1)}}


def tables():
    return {
        "cardskill": [active(general) for general in GENERALS] + [bond(*entry) for entry in BONDS]
                     + [preview(general) for general in GENERALS if general.name in STARTER_SKILLS]
                     + [{"id": 200000 + troop, "skill_name": name, "skill_type": PASSIVE, "skill_level": 1,
                         "skill_description": f"每一星级提升2%的{rate}。"} for troop, (name, rate) in enumerate(TRAITS, 1)],
        "skillbuff": [{"id": 300000 + prop, "buff_type": prop} for prop in BOND_PROPERTIES],
        "combineskillgrow": [{"id": prop * 10 + count, "buff_type": prop, "active_card_counts": count,
                              "value_revise": [[prop, 500 * count]], "percent_constant": 1}
                             for prop in BOND_PROPERTIES for count in range(2, 6)],
    }
