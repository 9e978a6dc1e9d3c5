"""The activity stages: three that belong to every week, and one for each week of the four."""
from _chapters import FORT, HILLS, PLAIN, WOODS
from _stages import ACTIVITY, CERTAIN, COIN, Stages, book, chips, experience

FIRST_ICON, FIRST_NAME = 3130001, 3130011
# The columns of the four difficulties, and the level that each asks for.
DIFFICULTIES = {"stage_id_eary": 13, "stage_id_normal": 25, "stage_id_hard": 40, "stage_id_higher": 60}
EVERY_DAY = (1, 2, 3, 4, 5, 6, 0)


def coins(difficulty):
    return [([COIN, 0, 10000 * difficulty**2], CERTAIN), (experience(difficulty, 1), 3000)]


def training(difficulty):
    return [(experience(difficulty, 4), CERTAIN), (experience(difficulty, 2), 5000)]


def books(difficulty):
    return [(book(difficulty, 3), CERTAIN), (book(difficulty + 1, 1), 3000)]


def generals(names):
    return lambda difficulty: [(chips(name, difficulty), 4000) for name in names.split()]


# Name, weekly set, days, ground, enemies, loot by difficulty, story.
CHECK_POINTS = (
    ("劫取军资", 0, (1, 3, 5, 0), WOODS, "董卓 铁骑 力士 弓骑 弓手", coins, "董卓搜刮的钱财正运往郿坞，半路截下它。"),
    ("校场演武", 0, (2, 4, 6, 0), PLAIN, "黄忠 魏延 乡勇 乡勇 弓手", training, "老将亲自下场操练，胜者有赏。"),
    ("仙山求书", 0, (3, 6, 0), HILLS, "左慈 华佗 力士 术士 术士", books, "峨眉山中藏有天书，须先过了仙人这一关。"),
    ("魏武雄风", 1, EVERY_DAY, FORT, "曹操 夏侯惇 典韦 郭嘉 夏侯渊", generals("夏侯惇 典韦 夏侯渊"), "铜雀台前，曹营众将比武夺袍。"),
    ("蜀汉五虎", 2, EVERY_DAY, HILLS, "关羽 张飞 赵云 马超 黄忠", generals("张飞 黄忠 魏延"), "五虎上将齐聚汉中，等人前来讨教。"),
    ("江东英杰", 3, EVERY_DAY, WOODS, "孙权 周瑜 甘宁 太史慈 小乔", generals("孙策 甘宁 小乔"), "群英会上，江东豪杰摆下阵势。"),
    ("群雄逐鹿", 4, EVERY_DAY, PLAIN, "吕布 袁绍 董卓 张角 貂蝉", generals("左慈 华佗 华雄"), "汉失其鹿，天下共逐之。"),
)  # fmt: skip


def days_in_words(days):
    return "本周每天" if days == EVERY_DAY else "周" + "、".join("日一二三四五六"[day] for day in days)


def tables(rows):
    stages = Stages(rows, first_drop=101100001)
    points = []
    for index, (name, weekly_set, days, ground, enemies, loot, story) in enumerate(CHECK_POINTS):
        point = {
            "id": index + 1,
            "stage_type": weekly_set,
            "open_date": 20000101,
            "close_date": 29991231,
            "week_date": list(days),
            "open_time": 0,
            "close_time": 24 * 60,
            "open_week_show": days_in_words(days),
            "resource_id": FIRST_ICON + index,
            "stage_name": FIRST_NAME + index,
        }
        for difficulty, (column, level) in enumerate(DIFFICULTIES.items(), 1):
            point[column] = stages.add(
                ACTIVITY * 1000000 + point["id"] * 10 + difficulty,
                enemies.split(),
                level,
                0.6 + 0.15 * difficulty,
                ground,
                loot(difficulty),
                stage_name=name,
                stage_desc=story,
                stage_type=ACTIVITY,
                difficulty_type=difficulty,
                required_char_level=level,
                cost=4 + 2 * difficulty,
                day_enter_limit=2,
                permit_buy=1,
                vip_buy_count=3,
                enter_cd=300,
            )
        points.append(point)
    return {
        "activity_stage": points,
        "stage": stages.made["stage"],
        "monster": stages.made["monster"],
        "monstergroup": stages.made["monstergroup"],
        "drop": stages.made["drop"],
    }
