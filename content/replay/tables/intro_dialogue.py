"""What is said in the intro battle. Its cast is in src/standin/battle/Showpiece.cpp."""

INTRO_STAGE, FIRST_ID, IN_BATTLE = 9999999, 999901, 2
ATTACK, SKILL, TURN, END = 1, 2, 3, 4
ALLIES, TYRANTS = 0, 1

# Whose first what sets the line off, who speaks it, and the line.
LINES = (
    ("关羽", TURN, "吕布", "虎牢关前，谁敢与我一战？"),
    ("关羽", TURN, "张飞", "三姓家奴休走！燕人张飞在此！"),
    ("关羽", SKILL, "关羽", "插标卖首之辈，看刀！"),
    ("貂蝉", SKILL, "貂蝉", "将军，何苦对妾身刀兵相向呢？"),
    ("吕布", SKILL, "吕布", "方天画戟在手，天下谁能挡我！"),
    ("刘备", SKILL, "刘备", "二弟、三弟，随我并力向前！"),
    ("吕布", END, "吕布", "好个刘关张……来日再战！"),
    ("刘备", END, "刘备", "这乱世，还在等一位明主。"),
)
SIDES = {"刘备": ALLIES, "关羽": ALLIES, "张飞": ALLIES, "吕布": TYRANTS, "貂蝉": TYRANTS}


def tables(rows):
    units = {unit["unit_name"]: unit for unit in rows("unit")}
    return {
        "dialogue": [
            {
                "id": FIRST_ID + order,
                "stage_id": INTRO_STAGE,
                "type": IN_BATTLE,
                "time": moment,
                "side": SIDES[actor],
                "card_id": units[actor]["unit_root"],
                "order": order,
                "name": speaker,
                "desc": line,
                "portrait_pic": units[speaker]["battle_pic"],
                "direction": 1 + SIDES[speaker],
            }
            for order, (actor, moment, speaker, line) in enumerate(LINES)
        ]
    }
