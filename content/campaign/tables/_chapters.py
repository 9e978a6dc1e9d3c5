"""The story: each chapter's battles, in the order in which they are fought."""
from typing import NamedTuple

GENERALS = {
    "曹操": 110501, "司马懿": 110502, "张辽": 110503, "夏侯惇": 110504, "郭嘉": 110505, "典韦": 110401,
    "许褚": 110402, "夏侯渊": 110403, "甄姬": 110404, "刘晔": 110301, "于禁": 110302,
    "刘备": 120501, "关羽": 120502, "张飞": 120503, "诸葛亮": 120504, "马超": 120505, "黄忠": 120506,
    "庞统": 120507, "赵云": 120508, "黄月英": 120401, "魏延": 120402, "关平": 120301, "廖化": 120302,
    "孙权": 130501, "周瑜": 130502, "陆逊": 130503, "孙策": 130504, "甘宁": 130401, "太史慈": 130402,
    "孙尚香": 130403, "小乔": 130404, "黄盖": 130301, "程普": 130302,
    "吕布": 140501, "貂蝉": 140502, "左慈": 140503, "董卓": 140401, "张角": 140402, "袁绍": 140403,
    "华佗": 140404, "华雄": 140405, "张宝": 140301, "张梁": 140302, "李儒": 140303, "颜良": 140304,
    "力士": 140201, "铁骑": 140202, "弓骑": 140203, "霹雳车": 140204, "术士": 140205,
    "刀兵": 140101, "弓手": 140102, "乡勇": 140103,
}  # fmt: skip

PLAIN, HILLS, WOODS, FORT = 1, 2, 3, 4  # Rows of both the battletheme and the territory table.
CLOUD, THUNDER, RAIN = 1, 2, 3
NORMAL_TRACK, ELITE_TRACK = 1, 2  # The first digit of a stage id.


class Battle(NamedTuple):
    name: str
    ground: int
    enemies: str  # The leader first.
    elite: str  # Who leads on the elite track, and leaves chips there.
    recruit: str  # Who joins after the first win.
    story: str


class Chapter(NamedTuple):
    name: str
    weather: int
    first_level: int  # Of the first battle's enemies; each further battle adds one.
    battles: list
    hidden: Battle = None


CHAPTERS = {
    1: Chapter("黄巾之乱", CLOUD, 1, [
        Battle("涿郡起兵", PLAIN, "刀兵", "廖化", "乡勇", "黄巾流寇窜入涿郡，劫掠乡里。竖起义旗，先保一方平安。"),
        Battle("大兴山", HILLS, "刀兵 弓手", "关平", "廖化", "程远志率众进犯幽州，两军在大兴山下相遇。"),
        Battle("青州解围", WOODS, "力士 弓手", "于禁", "", "青州被围，太守告急。佯退诱敌，再以伏兵夹击。"),
        Battle("长社火攻", WOODS, "术士 刀兵 弓手", "黄盖", "于禁", "黄巾依草结营。今夜风起，正好纵火破敌。"),
        Battle("阳城破法", HILLS, "张宝 刀兵 弓手", "张宝", "", "地公将军张宝披发仗剑，呼风唤雨，据守阳城。"),
        Battle("曲阳之战", PLAIN, "张梁 力士 弓手", "张梁", "黄盖", "人公将军张梁收拢精锐，要在曲阳与官军一决高下。"),
        Battle("广宗决战", FORT, "张角 力士 术士 弓手", "张角", "刘晔", "天公将军张角坐镇广宗。攻下此城，黄巾可平。"),
    ]),
    2: Chapter("讨伐董卓", THUNDER, 8, [
        Battle("孟德献刀", FORT, "铁骑 刀兵 弓骑 弓手", "刘晔", "", "曹操行刺董卓不成，连夜出城，西凉追兵紧随其后。"),
        Battle("陈留举义", PLAIN, "铁骑 力士 弓骑 弓手", "于禁", "", "曹操散尽家财，招募义兵。董卓的游骑已到城外。"),
        Battle("酸枣会盟", PLAIN, "袁绍 乡勇 铁骑 弓手", "程普", "程普", "十八路诸侯齐聚酸枣。盟主袁绍要试一试你的兵马。"),
        Battle("梁东遇袭", WOODS, "李儒 铁骑 铁骑 弓骑", "黄盖", "", "孙坚军粮不继，又遭夜袭，速去梁东接应。"),
        Battle("温酒斩将", FORT, "华雄 铁骑 力士 弓骑", "华雄", "", "华雄在汜水关前连斩数将。酒且斟下，去去便来。"),
        Battle("虎牢雄关", FORT, "吕布 铁骑 铁骑 弓骑 弓骑", "太史慈", "关平", "人中吕布，马中赤兔。虎牢关前，谁敢出阵？"),
        Battle("火焚洛阳", FORT, "李儒 铁骑 力士 术士 霹雳车", "李儒", "", "董卓挟天子西迁，一把火烧了洛阳，百姓急待救援。"),
        Battle("荥阳追击", HILLS, "吕布 李儒 铁骑 弓骑 弓骑", "夏侯渊", "", "诸侯按兵不动，曹操孤军追击，在荥阳中了埋伏。"),
        Battle("凤仪亭", WOODS, "貂蝉 吕布 铁骑 力士 弓手", "甄姬", "", "王允巧施连环计。凤仪亭下，董卓父子反目。"),
        Battle("郿坞除奸", FORT, "董卓 李儒 华雄 铁骑 霹雳车", "董卓", "李儒", "郿坞城高粮足，国贼就在其中。成败在此一举。"),
    ], Battle("再战飞将", PLAIN, "吕布 貂蝉 张辽 铁骑 弓骑 弓骑", "", "貂蝉", "吕布败走长安，仍有并州精骑相随。胜了他，佳人自会来投。")),
    3: Chapter("官渡之战", RAIN, 18, [
        Battle("界桥扬威", PLAIN, "袁绍 颜良 乡勇 弓手 弓手", "颜良", "", "袁绍以先登死士大破白马义从，雄踞河北。"),
        Battle("迎驾许都", WOODS, "铁骑 铁骑 力士 弓骑 弓骑", "许褚", "", "天子东归，西凉残部穷追不舍。护送车驾前往许都。"),
        Battle("宛城夜战", FORT, "李儒 铁骑 力士 弓骑 术士", "典韦", "", "张绣降而复叛，深夜劫营。典韦死守寨门，快去相助。"),
        Battle("白门楼", FORT, "吕布 张辽 貂蝉 铁骑 弓骑", "张辽", "", "决沂水、泗水灌下邳，先除吕布，再图河北。"),
        Battle("土山三约", HILLS, "关羽 关平 廖化 乡勇 弓手", "魏延", "", "关羽被困土山，宁死不降，先要胜过他手中的刀。"),
        Battle("白马之围", PLAIN, "颜良 铁骑 力士 弓骑 弓手 弓手", "甘宁", "颜良", "颜良兵围白马。声东击西，于万军之中取其首级。"),
        Battle("延津诱敌", WOODS, "刘备 铁骑 铁骑 弓骑 弓骑 乡勇", "孙尚香", "", "袁军渡河追来。把辎重丢在路上，等他们阵脚自乱。"),
        Battle("霹雳破楼", HILLS, "袁绍 力士 铁骑 弓手 霹雳车 霹雳车", "黄月英", "", "袁军堆起土山，箭如雨下。须得毁掉那些高橹。"),
        Battle("夜袭乌巢", WOODS, "力士 力士 铁骑 术士 弓骑 弓手", "郭嘉", "", "许攸来投，献计乌巢。烧了屯粮，袁军不战自溃。"),
        Battle("官渡决胜", FORT, "袁绍 甄姬 颜良 铁骑 弓骑 霹雳车", "袁绍", "甄姬", "粮草已焚，军心已散。全军出击，一战定北方。"),
    ], Battle("千里单骑", HILLS, "关羽 张飞 刘备 赵云 关平 廖化", "", "关羽", "关羽挂印封金，过关斩将。到古城去，会一会重聚的兄弟。")),
}  # fmt: skip


def stage_id(track, chapter, point, difficulty=1):
    return track * 1000000 + chapter * 10000 + point * 10 + difficulty


def stages_giving(root):
    """The stages after which a general joins, and those that leave the general's chips."""
    cards, chips = [], []
    for number, chapter in CHAPTERS.items():
        for point, battle in enumerate(filter(None, (*chapter.battles, chapter.hidden)), 1):
            if GENERALS.get(battle.recruit) == root:
                cards.append(stage_id(NORMAL_TRACK, number, point))
                if battle is chapter.hidden:
                    chips.append(cards[-1])
            if GENERALS.get(battle.elite) == root:
                chips.append(stage_id(ELITE_TRACK, number, point))
    return cards, chips
