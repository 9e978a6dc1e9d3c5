"""Builds the rows that make up a stage: the stage, its monsters and its drops."""
from collections import defaultdict

from _chapters import GENERALS

NORMAL, ELITE, HIDDEN, ACTIVITY, TOWER = 1, 2, 4, 6, 8
COIN, GOLD, ITEM, EQUIPMENT, CARD = 4, 5, 6, 7, 8
CERTAIN = 10000
EXPERIENCE_ITEMS = (22401001, 22401004, 22401008, 22401009)
FRONT_TROOPS = (1, 2, 4)  # Infantry, cavalry and martial artists.
# The enemy half of the field, from the middle columns outwards.
FRONT_CELLS = (17, 18, 16, 19, 21, 22, 20, 23)
REAR_CELLS = (21, 22, 20, 23, 25, 26, 24, 27)
LEVELS_PER_GRADE = 15


def card(name):
    return [CARD, GENERALS[name] * 100 + 1, 1]


def chips(name, count):
    root = GENERALS[name]
    return [ITEM, 20300000 + root // 10000 % 10 * 1000 + root % 1000, count]


def experience(size, count):
    return [ITEM, EXPERIENCE_ITEMS[size - 1], count]


def book(grade, count):
    return [ITEM, 21001000 + grade, count]


class Stages:
    """Collects rows by table. Drops are numbered from `first_drop` in the order in which they are made."""

    def __init__(self, rows, first_drop):
        self.made = defaultdict(list)
        self._first_drop = first_drop
        self._tables = {
            name: {row["id"]: row for row in rows(name)}
            for name in ("unit", "attrtype", "unitgrown", "unitinitdata", "charlevel")
        }

    def drop(self, *rewards):
        drop_id = self._first_drop + len(self.made["drop"])
        self.made["drop"].append({"id": drop_id, "min_level": 1, "max_level": 100, "drop_data": list(rewards)})
        return drop_id

    def add(self, stage_id, enemies, level, strength, ground, loot=(), first_win=(), endurance=1, **columns):
        """`strength` compares the monsters with a player's bare cards of that level; `loot` is (reward, chance).

        `endurance` trades their attack for hit points, which makes a fight longer but no harder.
        """
        units = [self._unit(name, level) for name in enemies]
        self._add_monsters(stage_id, units, level, strength * endurance, strength / endurance)
        lord = self._tables["charlevel"][level]
        shown = [config_id or kind for kind, config_id, _ in (*first_win, *(reward for reward, _ in loot))]
        self.made["stage"].append(
            {
                "id": stage_id,
                "difficulty_type": 1,
                "condition": 1,
                "day_enter_limit": -1,
                "stage_char_exp": min(lord["exp"], 120 + 20 * level),
                "stage_card_exp": 20 + 10 * level,
                "stage_coin": 200 + 60 * level,
                "gate_hp": round(lord["gate_hp"] * strength * endurance),
                "monster_group": stage_id,
                "background": ground,
                "territory": ground,
                "unit_head_pic": units[0]["unit_pic"],
                "first_drop": [self.drop(*first_win)] if first_win else [],
                "drop": [self.drop(reward) for reward, _ in loot],
                "drop_rate": [chance for _, chance in loot],
                "drop_show": list(dict.fromkeys(shown)),
                **columns,
            }
        )
        return stage_id

    def _unit(self, name, level):
        """The general in the grade that a player would have reached at that level."""
        grades = [unit for unit in self._tables["unit"].values() if unit["unit_root"] == GENERALS[name]]
        return [unit for unit in grades if unit.get("card_rank", 0) <= level // LEVELS_PER_GRADE][-1]

    def _stats(self, unit, level):
        curve = self._tables["attrtype"][unit["attr_type"] * 1000 + level]
        growth = self._tables["unitgrown"][unit["id"]]
        weights = self._tables["unitinitdata"][unit["config"]]

        def part(stat, gives):
            return curve[f"{stat}_fix"] * growth[f"{stat}_grown"] * weights.get(f"{stat}_{gives}", 0) / 10000**2

        return curve["hp_fix"] + part("dom", "hp"), curve["atk_fix"] + part("str", "atk") + part("int", "atk")

    def _add_monsters(self, stage_id, units, level, hp_factor, attack_factor):
        placed = {}
        for monster_id, unit in enumerate(units, stage_id * 10):
            hp, attack = self._stats(unit, level)
            self.made["monster"].append(
                {
                    "id": monster_id,
                    "unit": unit["id"],
                    "unit_type": unit["unit_type"],
                    "level": level,
                    "skill": unit["skill"],
                    "hp_fix": round(hp * hp_factor),
                    "atk_fix": round(attack * attack_factor),
                }
            )
            cells = FRONT_CELLS if unit["unit_type"] in FRONT_TROOPS else REAR_CELLS
            placed[next(cell for cell in cells if cell not in placed)] = monster_id
        self.made["monstergroup"].append({"id": stage_id, "monster_group": [list(entry) for entry in placed.items()]})
