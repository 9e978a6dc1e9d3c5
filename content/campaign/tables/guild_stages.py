"""The guild chapters: five bosses each, whom a whole guild wears down together."""
from _chapters import CLOUD, FORT, HILLS, PLAIN, RAIN, THUNDER, WOODS
from _stages import CERTAIN, Stages, book, chips, experience

GUILD_STAGE, GUILD_CHAPTER = 7, 2
FIRST_CHAPTER, FIRST_PICTURE = 101, 3150001
DAYS_OPEN = 7
# How many times the hit points of ordinary enemies a boss and his guards have.
ENDURANCE = 12
FLAG_POSITIONS = [[130, 330], [310, 520], [490, 360], [670, 560], [850, 400]]

# Name, weather, and each battle's name, ground, enemies and story.
CHAPTERS = [
    ("赤壁鏖兵", CLOUD, [
        ("三江口", PLAIN, "于禁 乡勇 弓手", "曹军水师顺流而下，先在三江口挫其锐气。"),
        ("草船借箭", WOODS, "刘晔 弓手 弓骑", "大雾锁江，曹营万箭齐发，正好满载而归。"),
        ("连环铁索", FORT, "许褚 力士 霹雳车", "战船首尾相连，虎痴亲自把守水寨。"),
        ("乌林纵火", WOODS, "张辽 铁骑 弓骑", "东风已起，张辽拼死为大军断后。"),
        ("华容道", HILLS, "曹操 许褚 张辽", "曹操败走华容，残兵虽少，皆是死士。"),
    ]),
    ("潼关风云", THUNDER, [
        ("长安失守", FORT, "铁骑 力士 弓骑", "西凉铁骑倾巢而出，长安十日而陷。"),
        ("割须弃袍", PLAIN, "马超 铁骑 弓骑", "锦马超直冲中军，无人能挡。"),
        ("渭水冰城", FORT, "夏侯渊 弓骑 霹雳车", "泼水成冰，一夜筑城，渭北营垒坚不可摧。"),
        ("裸衣恶斗", PLAIN, "许褚 力士 铁骑", "许褚卸甲上阵，要再战二百回合。"),
        ("渭南决战", HILLS, "马超 铁骑 霹雳车", "两雄相争，关中归属在此一战。"),
    ]),
    ("汉中争锋", CLOUD, [
        ("落凤坡", WOODS, "庞统 乡勇 弓手", "山路狭窄，林木丛杂，凤雏早已布下奇阵。"),
        ("葭萌关", FORT, "张飞 力士 弓骑", "点起火把，猛张飞要挑灯夜战。"),
        ("定军山", HILLS, "黄忠 魏延 弓手", "老将军占住对山，以逸待劳。"),
        ("汉水空营", PLAIN, "赵云 弓手 铁骑", "营门大开，偃旗息鼓，子龙一身是胆。"),
        ("阳平关", FORT, "刘备 诸葛亮 马超", "蜀中精锐尽聚阳平关，汉中已成鸡肋。"),
    ]),
    ("夷陵烽火", RAIN, [
        ("水淹七军", PLAIN, "关羽 关平 廖化", "汉水暴涨，关羽乘船而来，威震华夏。"),
        ("白衣渡江", WOODS, "甘宁 乡勇 弓手", "商船之中尽是精兵，烽火台已悄然失守。"),
        ("秭归水寨", FORT, "孙尚香 程普 黄盖", "江东宿将扼住峡口，寸步不让。"),
        ("猇亭对峙", HILLS, "孙权 太史慈 甘宁", "两军相持半年，吴主亲临前线督战。"),
        ("火烧连营", WOODS, "陆逊 甘宁 术士", "七百里连营一夜化为火海，书生拜将，一战成名。"),
    ]),
    ("六出祁山", THUNDER, [
        ("街亭要道", HILLS, "魏延 铁骑 弓骑", "街亭虽小，干系甚重，两军志在必得。"),
        ("陈仓坚城", FORT, "夏侯惇 霹雳车 弓手", "云梯冲车轮番上阵，陈仓依旧屹立。"),
        ("木牛流马", WOODS, "黄月英 霹雳车 力士", "剑阁道上粮车不绝，机关暗藏其中。"),
        ("上方谷", HILLS, "司马懿 铁骑 术士", "谷口火起，天降大雨，仲达命不该绝。"),
        ("五丈原", PLAIN, "诸葛亮 魏延 廖化", "秋风五丈原，卧龙摆下最后一座八阵图。"),
    ]),
]  # fmt: skip


def add_chapter(stages, number, name, weather, battles):
    chapter_id = FIRST_CHAPTER + number - 1
    ids = []
    for point, (title, ground, enemies, story) in enumerate(battles, 1):
        is_last = point == len(battles)
        loot = [(experience(min(4, 1 + number), 1), CERTAIN), (book(number, 1), 3000)]
        if is_last:
            loot.append((chips(enemies.split()[0], 1), 3000))
        stage_id = GUILD_STAGE * 1000000 + number * 10000 + point * 10 + 1
        stages.add(
            stage_id,
            enemies.split(),
            level=18 + 12 * number + 2 * point,
            strength=1,
            ground=ground,
            loot=loot,
            stage_name=title,
            stage_desc=story,
            chapter_id=chapter_id,
            chapter_name=name,
            stage_type=GUILD_STAGE,
            pre_stage=ids[-1] if ids else 0,
            next_stage=0 if is_last else stage_id + 10,
            required_char_level=1,
            cost=6,
            day_enter_limit=3,
        )
        ids.append(stage_id)
    stages.made["chapter"].append(
        {
            "id": chapter_id,
            "chapter_name": name,
            "stage_effect": weather,
            "stage_type": GUILD_CHAPTER,
            "chapter_res": FIRST_PICTURE + number - 1,
            "stage_type1_order": [[stage_id] for stage_id in ids],
            "checkpoint_pos": FLAG_POSITIONS,
        }
    )
    return {"id": chapter_id, "money": 200 * number**2, "open_lv": 2 * number - 1, "duration": DAYS_OPEN * 24 * 3600}


def tables(rows):
    stages = Stages(rows, first_drop=105100001)
    openings = [add_chapter(stages, number, *chapter) for number, chapter in enumerate(CHAPTERS, 1)]
    return {
        "guild_instance": openings,
        "chapter": stages.made["chapter"],
        "stage": stages.made["stage"],
        "monster": [{**monster, "hp_fix": monster["hp_fix"] * ENDURANCE} for monster in stages.made["monster"]],
        "monstergroup": stages.made["monstergroup"],
        "drop": stages.made["drop"],
    }
