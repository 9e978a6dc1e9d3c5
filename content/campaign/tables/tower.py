"""The tower's floors. No unit stands twice on a floor, since wounds are kept by unit."""
from _chapters import FORT
from _stages import COIN, GOLD, ITEM, TOWER, Stages

TOWER_POINTS, REVIVE_ITEM = 27, 22401013
GUARDIANS = """
    张梁 张宝 廖化 于禁 张角 程普 颜良 李儒 华雄 董卓 魏延 甘宁 许褚 袁绍 典韦
    黄忠 陆逊 夏侯惇 孙策 张辽 庞统 马超 周瑜 张飞 司马懿 赵云 曹操 关羽 诸葛亮 吕布
""".split()
ESCORTS = ("力士 刀兵 弓手 术士", "铁骑 力士 弓骑 霹雳车", "乡勇 铁骑 术士 弓骑")


def tables(rows):
    stages = Stages(rows, first_drop=101200001)
    floors = []
    for floor, guardian in enumerate(GUARDIANS, 1):
        earlier = GUARDIANS[max(0, floor - 1 - floor // 10) : floor - 1]
        stage = stages.add(
            TOWER * 1000000 + floor * 10 + 1,
            [guardian, *earlier, *ESCORTS[floor % len(ESCORTS)].split()],
            level=18 + 2 * floor,
            strength=0.8 + 0.02 * floor,
            ground=FORT,
            stage_name=f"{guardian}镇守",
            stage_type=TOWER,
            stage_char_exp=0,
        )
        bonus = [[TOWER_POINTS, 0, 20 + 5 * floor], [COIN, 0, 2000 * floor]]
        if floor % 5 == 0:
            bonus += [[GOLD, 0, 2 * floor], [ITEM, REVIVE_ITEM, 1]]
        floors.append({"id": floor, "stage_id": stage, "bonus": [stages.drop(*bonus)]})
    rules = {"id": 1, "card_level": 14, "friend_count": 3, "friend_award": 20, "cost": 50}
    rules["daily_award_bonus"] = [stages.drop([TOWER_POINTS, 0, 100])]
    return {
        "bable": floors,
        "bable_init": [rules],
        "stage": stages.made["stage"],
        "monster": stages.made["monster"],
        "monstergroup": stages.made["monstergroup"],
        "drop": stages.made["drop"],
    }
