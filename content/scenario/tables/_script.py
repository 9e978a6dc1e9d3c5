"""The campaign's story: what opens each chapter, and what is said before and during its key battles."""
from typing import NamedTuple

FIRST_CHAPTER_PICTURE, FIRST_SCENE_PICTURE = 1171001, 1171101
ALLIES, ENEMIES = 0, 1
ATTACK, SKILL, TURN = 1, 2, 3  # A line is spoken at the speaker's first action of that kind.


class Prologue(NamedTuple):
    scenery: str
    looks: str  # The chapter's antagonist between two followers.
    text: str


class Scene(NamedTuple):
    stage: int
    scenery: str
    look: str
    text: str  # Two lines of twenty characters.


PROLOGUES = {
    1: Prologue("autumn features=sun,clouds,birds,tent,pine", "zhangbao zhangjiao zhangliang",
                "汉室倾颓，宦官弄权，连年灾荒，民不聊生。巨鹿人张角以符水聚众数十万，头裹黄巾，八州并起。\n"
                "官军望风而靡，朝廷只得出榜招兵。榜文行到涿郡，主公的大业，便从这里开始。"),
    2: Prologue("war features=clouds,wall,palace", "lvbu dongzhuo diaochan",
                "黄巾方平，祸起萧墙。董卓率西凉铁骑入京，废立天子，残害忠良，又得吕布为爪牙，满朝无人敢言。\n"
                "一纸檄文传遍关东，十八路诸侯歃血为盟，兵锋直指洛阳。"),
    3: Prologue("dusk features=sun,clouds,river,tower", "yanliang yuanshao zhenji",
                "董卓伏诛，群雄各据州郡。袁绍虎踞河北，带甲七十万；曹操奉迎天子，号令中原。\n"
                "黄河两岸，战云密布。北方归谁，就看官渡这一战。"),
}  # fmt: skip

SCENES = (
    Scene(1010011, "spring features=sun,clouds,cottage,blossom", "zhangfei", "张飞：贼寇已到村口！大丈夫不与国家出力，何故长叹？随俺杀贼去！"),
    Scene(1010021, "summer features=clouds,birds,pine", "liaohua", "廖化：某也曾头裹黄巾，深知底细。他们的弓手总藏在阵后，要当心。"),
    Scene(1010041, "night features=stars,tent,oak", "caocao", "曹操：依草结营，是自取灭亡。只等风起，一把火便叫他片甲不留。"),
    Scene(1010051, "marsh features=clouds,altar,stone", "zhangbao", "张宝：风来！沙起！尔等凡夫俗子，也敢闯我地公将军的法阵？"),
    Scene(1010071, "war features=clouds,wall,tower", "zhangjiao", "张角：岁在甲子，天下大吉。我为万民请命，你们为何还替汉家卖命？"),
    Scene(1020011, "night features=stars,gate,willow", "chengong", "陈宫：孟德行刺不成，追兵转眼就到。这县令我不做了，快随我出城！"),
    Scene(1020031, "autumn features=sun,clouds,tent,altar", "yuanshao", "袁绍：我家四世三公，帐下不收无名之辈。想入盟，先让我看看本事。"),
    Scene(1020051, "winter features=clouds,wall,pine", "guanyu", "关羽：华雄不过插标卖首之徒。酒且斟下，某去便来。"),
    Scene(1020061, "desert features=sun,wall,gate", "lvbu", "吕布：关外诸侯，我视之如草芥。有我在此，谁也过不了虎牢关！"),
    Scene(1020091, "dusk features=clouds,lake,pavilion,blossom", "diaochan", "貂蝉：妾身此去，只为汉室。这出戏还须演得真些，将军，得罪了。"),
    Scene(1020101, "war features=clouds,palace,granary", "dongzhuo", "董卓：郿坞存粮够吃三十年。事成雄踞天下，不成也足以终老。"),
    Scene(1030011, "winter features=sun,river,birds", "gongsunzan", "公孙瓒：我的白马义从竟折在强弩之下！袁本初势大，你千万不可轻敌。"),
    Scene(1030031, "night features=stars,tent,tower", "dianwei", "典韦：主公快走！只要俺还有一口气，谁也休想踏进这道寨门！"),
    Scene(1030061, "summer features=clouds,river,tent", "yanliang", "颜良：宋宪、魏续，都接不住我三刀。这白马城，今日是破定了！"),
    Scene(1030091, "night features=stars,granary,oak", "guojia", "郭嘉：袁军粮草尽在乌巢，守将又贪杯。人衔枚，马摘铃，今夜便动手。"),
    Scene(1030101, "dawn features=sun,clouds,river,wall", "xunyu", "荀彧：相持半年，敌势已竭。此乃用奇之时，万万不可错失！"),
)  # fmt: skip

# Stage, moment, the enemy who speaks, and the line.
BATTLE_LINES = (
    (1010051, SKILL, "张宝", "飞沙走石，急急如律令！"),
    (1010061, ATTACK, "张梁", "伤我二哥的就是你？吃我一拳！"),
    (1010071, TURN, "张角", "苍天已死，黄天当立！尔等逆天而行，还不束手？"),
    (1010071, SKILL, "张角", "雷公助我！"),
    (1020051, TURN, "华雄", "又来一个送死的！报上名来，我刀下不斩无名之将。"),
    (1020051, ATTACK, "华雄", "杀鸡焉用牛刀，有我华雄足矣！"),
    (1020061, TURN, "吕布", "一起上吧，省得我一个一个去寻！"),
    (1020071, SKILL, "李儒", "带不走的，便烧个干净。"),
    (1020101, TURN, "董卓", "顺我者生，逆我者死！郿坞岂是你们撒野的地方？"),
    (1020101, SKILL, "董卓", "吾儿奉先何在？罢了，老夫亲自动手！"),
    (1030041, TURN, "吕布", "我有赤兔画戟，区区大水，能奈我何！"),
    (1030051, ATTACK, "关羽", "关某视死如归，不必多言。"),
    (1030061, TURN, "颜良", "河北颜良在此！曹营之中，可还有敢战之人？"),
    (1030061, SKILL, "颜良", "挡我者死！"),
    (1030101, TURN, "袁绍", "我袁氏四世三公，带甲百万，岂会败在此地！"),
)

# By troop type: who shows it, its sign, and two lines on how it fights.
TROOPS = {
    1: ("rebel_blade", "swordman navy", "持刀结阵，皮糙肉厚|宜放在前排抵挡敌军"),
    2: ("rider", "cavalry red", "纵马直冲，来去如风|一有空隙便直扑城门"),
    3: ("rebel_archer", "bowman green", "箭射三格，先发制人|身板单薄，须有人掩护"),
    4: ("rebel_brawler", "fist crimson", "贴身肉搏，拳脚刚猛|专破摇扇的谋士"),
    5: ("nomad", "horse-head teal", "马上开弓，边走边射|两格之内皆是猎场"),
    6: ("liru", "feather blue", "运筹帷幄，以计伤敌|最怕被人欺到身前"),
    7: ("rebel_priest", "yin-yang purple", "画符念咒，隔阵降雷|应当尽早除去"),
    8: ("zhangbao", "compass jade", "堪舆布阵，扭转气运|善于助友弱敌"),
    9: ("diaochan", "handheld-fan pink", "长袖一舞，乱人心神|切莫因其柔弱而轻敌"),
    10: ("engineer", "catapult wood", "飞石四格，威力惊人|一旦被近身便不堪一击"),
}
