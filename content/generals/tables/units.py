"""One unit per general and grade, with its stats, its price and the way to the next grade."""
import runpy
from pathlib import Path

from _roster import BONDS, GENERALS

COIN, ITEM, SOUL = 4, 6, 5
SURMOUNT_STONE = 20101001
# By grade, from 1.
MAX_LEVEL = [20, 40, 60, 80, 100]
GROWTH = [1, 1.25, 1.55, 1.9, 2.3]
# By top grade, from 1.
TALENT = [0.7, 0.8, 0.9, 1, 1.15]
LEAD_COST = [4, 6, 8, 11, 14]
CHIPS_PER_CARD = [5, 10, 15, 30, 50]
SOUL_PER_CARD = [0, 0, 30, 120, 400]
# A rebirth costs coins, or gold for the generals of five stars.
REBIRTH_COINS, REBIRTH_GOLD = 1000, 50
# The bonus rate that each troop type is born with.
TROOP_RATE = ["block", "cri", "precision", "toughness", "evade", "damage_increase", "cri", "damage_reduce",
              "evade", "precision"]
# Sources in the order of SourceType, from 1. The stages are added in content/cards.
CARD_STAGES, CHIP_STAGES, LOTTERY, SOUL_SHOP, SOURCE_COUNT = 1, 2, 3, 6, 14
# The stage table is made from the units, so the story itself is asked.
stages_giving = runpy.run_path(Path(__file__).parents[2] / "campaign/tables/_chapters.py")["stages_giving"]


def sources(general, of_chip=False):
    cards, chips = stages_giving(general.root)
    stages = {CARD_STAGES: [] if of_chip else cards, CHIP_STAGES: chips}
    shops = {LOTTERY: general.top_grade >= 3, SOUL_SHOP: general.top_grade >= 4}
    return [stages.get(source) or [int(shops.get(source, 0))] for source in range(1, SOURCE_COUNT + 1)]


def unit(general, grade, weapons, skills):
    top = general.top_grade
    partners = next((partners for leader, _, _, partners in BONDS if leader == general.root), [])
    weapon = weapons.get(general.name)
    return {
        "id": general.root * 100 + grade, "unit_root": general.root, "unit_name": general.name,
        "unit_cardname": general.name, "description": general.life,
        "card_rank": grade - 1, "card_max_rank": top - 1, "card_improve": 0, "country1": general.country,
        "unit_type": general.troop, "max_level": MAX_LEVEL[grade - 1], "lead_cost": LEAD_COST[top - 1],
        "attr_type": 1, "config": (1 if general.is_melee else 3) + general.is_thinker,
        "skill": general.skill, "skill_level_max": 2 * grade,
        # A general's own weapon names his talent, on his card as on his detail; the others' talent is their troop's.
        "talent": 200000 + general.troop if top >= 3 else 0,
        "equip_name": (weapon[1] if weapon else skills[200000 + general.troop]) if top >= 3 else "",
        "active_equipment": weapon[0] if weapon else 0,
        "combined_skill": 300000 + general.number if partners else 0, "activate_units": partners,
        "unit_head_pic": general.head_picture, "unit_pic": general.card_picture,
        "battle_pic": general.card_picture, "battle_head": general.token_picture, "unit_xy": [7000, 0, 0],
        "unit_show": int(top == 5), "gain_exp": 50 * top * grade, "can_dismantle": int(top >= 3),
        "dismantle_data": [109000000 + grade] if grade > 1 else [],
        "card_puzzle_drop": [ITEM, general.chip, CHIPS_PER_CARD[top - 1] // 3],
        "dismantle_cost": REBIRTH_GOLD * grade if top == 5 else REBIRTH_COINS * top * grade,
        "currency_type": 2 if top == 5 else 1,
        "group": {5: 1, 4: 2, 3: 3}.get(top, 0), "card_droup": sources(general),
        "unit_dubbing": general.voices,
    }


def growth(general, grade):
    factor = 100 * GROWTH[grade - 1] * TALENT[general.top_grade - 1]
    rates = {"hit": 10000, "evade": 300, "cri": 500, "toughness": 0, "block": 300, "precision": 0,
             "damage_increase": 0, "damage_reduce": 0}
    rates[TROOP_RATE[general.troop - 1]] += 200 * grade if general.top_grade >= 3 else 0
    return {
        "id": general.root * 100 + grade, "str_grown": round(general.strength * factor),
        "int_grown": round(general.intelligence * factor), "dom_grown": round(general.dominance * factor),
        "location": 1 if general.is_melee else 3 if general.reach.endswith(("ALLY", "ALLIES")) else 2,
        "recommend_attribute": [2 if general.is_thinker else 1, 3 if general.is_melee else 13], **rates,
    }


def stones_for(grade):
    """What raising a card from this grade to the next takes."""
    return 5 * grade * grade


def recipes(general):
    yield {"id": general.chip, "consume": [[ITEM, general.chip, CHIPS_PER_CARD[general.top_grade - 1]]],
           "target_type": 8, "target_item": general.root * 100 + 1, "count": 1}
    for grade in range(1, general.top_grade):
        card = general.root * 100 + grade
        chips = [[ITEM, general.chip, 10 * (grade - 1)]] if grade > 1 else []
        yield {"id": card, "consume": [[ITEM, SURMOUNT_STONE, stones_for(grade)], *chips, [COIN, 0, 5000 * grade * grade]],
               "target_type": 8, "target_item": card + 1, "count": 1}


def melting(thing, soul, coins):
    if soul:
        return {"id": thing, "cost": 10 * soul, "currency_type": SOUL, "currency": soul}
    return {"id": thing, "cost": 0, "currency_type": 1, "currency": coins}


def chip(general):
    top = general.top_grade
    text = f"集齐{CHIPS_PER_CARD[top - 1]}个可合成{general.name}，也可用于突破。"
    return {"id": general.chip, "item_name": f"{general.name}碎片", "item_desc": text, "tips_desc": text,
            "item_type": 3, "item_seqence": 1000 + general.number, "rare": top, "item_resource": general.head_picture,
            "sell_state": 1, "sell_price": 50 * top * top, "item_unit_id": general.root * 100 + 1,
            "card_drop": sources(general, of_chip=True)}


def tables(rows):
    weapons = {piece["relate_unit"]: (piece["equip_root"], piece["root_name"])
               for piece in rows("equipment") if piece["equip_type"] == 1}
    skills = {skill["id"]: skill.get("skill_name") for skill in rows("cardskill")}
    cards = [(general, grade) for general in GENERALS for grade in range(1, general.top_grade + 1)]
    return {
        "unit": [unit(general, grade, weapons, skills) for general, grade in cards],
        "unitgrown": [growth(general, grade) for general, grade in cards],
        "item": [chip(general) for general in GENERALS],
        "cardcombine": [{"id": general.chip, "target_card": general.root * 100 + 1} for general in GENERALS],
        "combinesummary": [recipe for general in GENERALS for recipe in recipes(general)],
        "jianghun": [melting(g.root * 100 + grade, SOUL_PER_CARD[g.top_grade - 1] * grade, 200 * g.top_grade * grade)
                     for g, grade in cards]
                    + [melting(g.chip, SOUL_PER_CARD[g.top_grade - 1] // CHIPS_PER_CARD[g.top_grade - 1], 40) for g in GENERALS],
        "drop": [{"id": 109000000 + grade, "min_level": 1, "max_level": 100,
                  "drop_data": [[ITEM, SURMOUNT_STONE, sum(map(stones_for, range(1, grade)))]]} for grade in range(2, 6)],
    }
