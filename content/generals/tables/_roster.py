"""Every general of the game. The tables beside this file are derived from it."""
from typing import NamedTuple

TROOPS = ["infantry", "cavalry", "archer", "martial", "horse_archer", "counsellor", "taoist", "geomancer",
          "dancer", "catapult"]
WOMEN = {"zhenji", "huangyueying", "sunshangxiang", "xiaoqiao", "diaochan"}

# root, name, face, troop, strength / intelligence / dominance, skill: name, reach, look, rider; life in a line.
# A root is 1, the country, 0, the top grade and a serial number.
# Pictures and skills are numbered by the line, so a new general goes at the end.
_ROSTER = """
110501 曹操   caocao       infantry     72/94/99 魏武挥鞭 ALL_ENEMIES  slash     WEAKEN     字孟德。治世之能臣，乱世之奸雄。挟天子以令诸侯，官渡一战而定北方。
110502 司马懿 simayi       taoist       63/98/96 鹰视狼顾 RANDOM_THREE lightning DRAIN_RAGE 字仲达。深沉多谋，最能隐忍，与诸葛亮相持于渭南，终使三分归晋。
110503 张辽   zhangliao    cavalry      93/78/95 威震逍遥 ROW          slash     WEAKEN     字文远。五子良将之首，逍遥津以八百破十万，江东小儿闻名不敢夜啼。
110504 夏侯惇 xiahoudun    infantry     91/60/90 拔矢啖睛 SINGLE       smash     STUN       字元让。随曹操起兵，阵中左目中箭，拔矢啖睛，复挺枪再战。
110505 郭嘉   guojia       counsellor   15/99/70 十胜十败 CROSS        water     WEAKEN     字奉孝。才策谋略，世之奇士。以十胜十败之论坚曹操之志，遗计定辽东。
110401 典韦   dianwei      martial      96/35/78 古之恶来 CROSS        flurry    NOTHING    膂力过人，使一双铁戟。宛城之变死守寨门，身死而敌不敢入。
110402 许褚   xuchu        martial      96/36/82 虎痴裸衣 SINGLE       smash     STUN       字仲康，人称虎痴。曾倒曳牛尾行百余步，渭水裸衣大战马超。
110403 夏侯渊 xiahouyuan   horse_archer 90/55/84 神速奔袭 WEAKEST      arrows    NOTHING    字妙才。用兵神速，三日五百，六日一千，虎步关右，所向无前。
110404 甄姬   zhenji       dancer       20/82/66 洛水惊鸿 ROW          water     DRAIN_RAGE 中山无极人，才貌双全。翩若惊鸿，婉若游龙，后世传为洛水之神。
110301 刘晔   liuye        catapult     35/90/55 霹雳飞石 CROSS        rock      NOTHING    字子扬，汉室宗亲。官渡之战献发石车，尽破袁军楼橹。
110302 于禁   yujin        archer       76/68/82 毅重坚垒 WEAKEST_ALLY shield    MEND_WALL  字文则。治军严整，乱中能安营垒，曹操赞其有不可动之节。
120501 刘备   liubei       infantry     75/80/92 仁德济世 ALL_ALLIES   heal      RALLY      字玄德，中山靖王之后。桃园结义，三顾茅庐，以仁德得人，开蜀汉基业。
120502 关羽   guanyu       cavalry      98/76/95 青龙偃月 COLUMN       slash     NOTHING    字云长。温酒斩华雄，千里走单骑，水淹七军，威震华夏，后世尊为武圣。
120503 张飞   zhangfei     martial      98/40/88 当阳怒吼 ROW          smash     STUN       字翼德。豹头环眼，声若巨雷，长坂桥头一声断喝，独退曹家百万兵。
120504 诸葛亮 zhugeliang   counsellor   38/100/94 八阵风雷 ALL_ENEMIES lightning NOTHING    字孔明，号卧龙。未出茅庐而知三分天下，六出祁山，鞠躬尽瘁，死而后已。
120505 马超   machao       cavalry      97/46/88 铁骑破阵 COLUMN       thrust    NOTHING    字孟起，人称锦马超。率西凉铁骑出潼关，杀得曹操割须弃袍。
120506 黄忠   huangzhong   archer       94/62/85 百步穿杨 WEAKEST      arrows    NOTHING    字汉升。年近七旬，能开二石之弓，定军山一战斩夏侯渊。
120507 庞统   pangtong     geomancer    34/97/80 铁索连环 RANDOM_THREE chain     CHAIN      字士元，号凤雏，与卧龙齐名。赤壁献连环之计，佐刘备取西川。
120508 赵云   zhaoyun      cavalry      97/76/91 七进七出 RANDOM_THREE flurry    NOTHING    字子龙，常山真定人。长坂坡单骑救主，汉水空营退敌，一身都是胆。
120401 黄月英 huangyueying catapult     30/93/62 机关连弩 ROW          arrows    NOTHING    沔南名士黄承彦之女，诸葛亮之妻。上通天文，下察地理，尤精机巧。
120402 魏延   weiyan       infantry     91/68/84 子午奇袭 WEAKEST      slash     NOTHING    字文长。善养士卒，勇猛过人，镇守汉中十余年，曾献子午谷之谋。
120301 关平   guanping     infantry     82/66/77 随父陷阵 ROW          slash     NOTHING    关羽长子。自幼随父征战，镇守荆州，麦城之败，同死不屈。
120302 廖化   liaohua      infantry     75/60/76 先锋突进 SINGLE       thrust    NOTHING    字元俭。起于黄巾，终于汉亡，千里负母归蜀，年过古稀犹作先锋。
130501 孙权   sunquan      horse_archer 70/84/90 坐断东南 ALL_ALLIES   shield    SHIELD     字仲谋。承父兄之业，举贤任能，据江东而成鼎足。生子当如孙仲谋。
130502 周瑜   zhouyu       counsellor   70/97/96 火烧赤壁 ALL_ENEMIES  fire      BURN       字公瑾。雄姿英发，精通音律，赤壁谈笑之间，樯橹灰飞烟灭。
130503 陆逊   luxun        taoist       68/96/95 火烧连营 ROW          fire      BURN       字伯言。书生拜将，白衣取荆州，夷陵一炬，烧尽连营七百里。
130504 孙策   sunce        cavalry      94/70/93 霸王扫江 CROSS        thrust    NOTHING    字伯符。挟死一将，喝死一将，数年间横扫江东，人称小霸王。
130401 甘宁   ganning      martial      93/72/84 百骑劫营 RANDOM_THREE flurry    NOTHING    字兴霸。少为锦帆游侠，濡须口百骑夜劫曹营，不折一人一骑。
130402 太史慈 taishici     cavalry      93/66/82 单骑突围 RANDOM_THREE flurry    NOTHING    字子义。北海单骑突围求援，神亭岭与孙策马上酣斗，夺其手戟，终归江东。
130403 孙尚香 sunshangxiang horse_archer 86/68/74 枭姬箭雨 ROW         arrows    NOTHING    孙权之妹。才捷刚猛，有诸兄之风，侍婢百余人皆执刀而立。
130404 小乔   xiaoqiao     dancer       16/76/64 天香曼舞 ALL_ALLIES   heal      NOTHING    乔公次女，周瑜之妻。有国色，与姊并称江东二乔。
130301 黄盖   huanggai     infantry     83/66/80 苦肉火船 COLUMN       fire      BURN       字公覆。历仕孙氏三世，赤壁甘受苦肉之刑，驾火船直冲曹营。
130302 程普   chengpu      cavalry      80/76/84 铁脊蛇矛 SINGLE       thrust    NOTHING    字德谋。江东诸将中最为年长，人称程公，赤壁与周瑜同为都督。
140501 吕布   lvbu         horse_archer 100/30/92 天下无双 CROSS       flurry    STUN       字奉先。人中吕布，马中赤兔。虎牢关独战三英，辕门一箭射戟。
140502 貂蝉   diaochan     dancer       26/86/72 闭月连环 SINGLE       charm     CHARM      司徒王允府中歌伎。有闭月之貌，舍身行连环计，离间董卓与吕布。
140503 左慈   zuoci        taoist       20/96/76 遁甲天雷 CROSS        lightning STUN       字元放，号乌角先生。得遁甲天书三卷，掷杯化鸠，戏弄曹操。
140401 董卓   dongzhuo     infantry     86/68/88 火焚洛阳 CROSS        fire      BURN       字仲颖。率西凉兵入京，废立天子，焚洛阳而迁长安，天下共讨之。
140402 张角   zhangjiao    taoist       25/88/86 黄天当立 RANDOM_THREE lightning NOTHING    巨鹿人，创太平道，自号天公将军。一声苍天已死，八州并起。
140403 袁绍   yuanshao     archer       72/70/86 万箭齐发 ALL_ENEMIES  arrows    NOTHING    字本初。四世三公，为讨董盟主，虎踞河北四州，惜乎多谋少断。
140404 华佗   huatuo       geomancer    22/92/68 青囊回春 WEAKEST_ALLY heal      NOTHING    字元化。创麻沸散与五禽戏，曾为关羽刮骨疗毒，世称神医。
140405 华雄   huaxiong     cavalry      90/54/80 汜水扬威 ROW          slash     NOTHING    董卓帐下骁将。汜水关前连斩诸侯数将，盟军为之失色。
140301 张宝   zhangbao     geomancer    60/80/72 飞沙走石 ROW          rock      WEAKEN     张角之弟，号地公将军。披发仗剑，能兴风雷，飞沙走石。
140302 张梁   zhangliang   martial      80/58/74 人公破阵 SINGLE       smash     NOTHING    张角之弟，号人公将军。骁勇敢战，据广宗力拒皇甫嵩。
140303 李儒   liru         counsellor   24/91/60 鸩酒毒计 CROSS        poison    POISON     董卓谋主。废立迁都，多出其计，曾奉命鸩杀少帝。
140304 颜良   yanliang     cavalry      92/40/82 勇冠三军 COLUMN       slash     NOTHING    袁绍麾下上将。白马连斩宋宪、魏续，曹营诸将皆惧。
140201 黄巾力士 rebel_brawler     martial      64/20/58 蛮力猛击 SINGLE       smash     NOTHING    黄巾军中挑出的壮士，力能扛鼎，每战当先。
140202 西凉铁骑 rider     cavalry      62/24/60 铁蹄冲锋 SINGLE       thrust    NOTHING    久在边塞的重甲骑兵，人马俱悍，惯于长驱直入。
140203 西凉弓骑 nomad    horse_archer 60/28/50 回马骑射 SINGLE       arrows    NOTHING    自幼长在马背上的射手，来去如风，左右开弓。
140204 霹雳车 engineer        catapult     30/62/42 抛石轰城 SINGLE       rock      NOTHING    以机发石的攻城重器，其声如雷，故名霹雳。
140205 黄巾术士 rebel_priest    taoist       20/60/44 符水咒雷 SINGLE       lightning NOTHING    太平道的祭酒，以符水咒语聚众，阵前亦能作法。
140101 黄巾刀兵 rebel_blade   infantry     44/16/44 挥刀乱砍 SINGLE       slash     NOTHING    头裹黄巾的流民，持刀而起，只为一口饱饭。
140102 黄巾弓手 rebel_archer  archer       44/20/36 冷箭伤人 SINGLE       arrows    NOTHING    猎户出身的黄巾兵，惯在阵后施放冷箭。
140103 乡勇   spearman   infantry     46/24/50 保境安民 SINGLE       thrust    NOTHING    应募守土的乡里子弟，兵甲虽陋，士气可用。
110101 青州兵 qingzhou_soldier infantry 46/18/46 青州死士 SINGLE slash NOTHING 曹操收降青州黄巾三十余万，选其精锐编为一军，自此兵势大振。
110102 屯田弩手 tuntian_archer archer 42/22/40 屯田强弩 SINGLE arrows NOTHING 农时耕作、闲时习射的屯田兵。许下积谷百万，也养出一手好弩。
110103 孔秀 kongxiu infantry 48/20/44 东岭拦关 SINGLE slash NOTHING 东岭关守将。引五百兵拦阻关羽过关，交马只一合，便被斩于马下。
110104 韩福 hanfu archer 40/30/42 暗箭伤人 SINGLE arrows NOTHING 洛阳太守。以鹿角拦住关口，自在门首暗放冷箭，射中关羽左臂。
110105 卞喜 bianxi martial 50/24/40 流星飞锤 SINGLE smash NOTHING 汜水关守将，善使流星锤。在镇国寺中伏下刀斧手，欲害关羽。
120101 白毦兵 baier_guard infantry 48/20/48 白毦宿卫 SINGLE thrust NOTHING 刘备的亲兵，以白毦为饰，由陈到统领，号为蜀中精锐。
120102 无当飞军 wudang_soldier infantry 46/18/44 翻山奇袭 SINGLE thrust NOTHING 南中板楯子弟编成的山地兵，翻山越岭如履平地，由王平统领。
120103 连弩手 liannu_archer archer 44/22/40 元戎连发 SINGLE arrows NOTHING 诸葛亮损益连弩，名曰元戎，一弩十矢俱发，蜀军以此守险。
120104 周仓 zhoucang martial 52/16/46 扛刀随侍 SINGLE smash NOTHING 本为黄巾余党，在卧牛山下拜投关羽，替他扛刀随侍，至死相从。
120105 简雍 jianyong counsellor 20/58/40 谈笑说降 SINGLE water NOTHING 字宪和，刘备同乡。性简傲跌宕，奉使入成都，说得刘璋开城出降。
130101 解烦兵 jiefan_guard infantry 46/20/46 解烦卫主 SINGLE slash NOTHING 孙权亲掌的精兵，临阵解危纾难，故名解烦。
130102 丹阳兵 danyang_soldier infantry 48/16/44 山越锐卒 SINGLE thrust NOTHING 丹阳山险，民多果劲，好武习战，募为兵卒，号为天下精兵。
130103 楼船弓手 louchuan_archer archer 42/22/38 船头劲射 SINGLE arrows NOTHING 江上操舟的水军射手，登楼船高处张弓，居高临下，箭无虚发。
130104 潘璋 panzhang infantry 50/22/46 麦城设伏 SINGLE slash NOTHING 字文珪。好酒贪财，作战却极勇猛。麦城之役伏兵于夹石，擒获关羽。
130105 蒋钦 jiangqin martial 48/28/44 江淮游侠 SINGLE flurry NOTHING 字公奕，出身江淮游侠，随孙策渡江。折节读书，孙权称其贵而能降。
110106 秦琪 qinqi cavalry 50/18/44 黄河拦渡 SINGLE thrust NOTHING 夏侯惇部将，把守黄河渡口。不肯放关羽渡河，被一刀斩于马下。
110107 刀盾手 daodun_soldier infantry 46/16/48 刀盾结阵 SINGLE slash NOTHING 左持圆盾、右执环首刀的步卒，结阵而进，最耐久战。
110108 王植 wangzhi counsellor 22/56/40 馆驿纵火 SINGLE fire NOTHING 荥阳太守，韩福的姻亲。假意款待关羽，夜里命人围住馆驿放火。
110109 孟坦 mengtan cavalry 48/18/42 诈败诱敌 SINGLE slash NOTHING 韩福部将。出马诈败，欲诱关羽入伏，反被追上一刀斩了。
110110 斥候骑 chihou_scout horse_archer 44/24/38 探马飞报 SINGLE arrows NOTHING 往来军前打探消息的轻骑，弓马娴熟，一日能驰数百里。
120106 傅彤 futong infantry 50/20/46 断后死战 SINGLE slash NOTHING 夷陵之战为刘备断后。吴兵劝降，骂道汉将岂有降者，力战而死。
120107 张南 zhangnan cavalry 46/22/42 夷陵先锋 SINGLE thrust NOTHING 字文进，本为刘璋部将。归蜀后随刘备东征，夷陵一役战死军中。
120108 冯习 fengxi infantry 48/24/44 连营前督 SINGLE slash NOTHING 字休元。夷陵之战统领前部诸营，营寨被焚，死于乱军之中。
120109 长枪兵 shu_spearman infantry 46/16/46 长枪列阵 SINGLE thrust NOTHING 巴蜀子弟编成的长枪兵，守关据险，列阵如林。
120110 孙乾 sunqian counsellor 20/56/42 奔走说和 SINGLE water NOTHING 字公祐。随刘备辗转四方，奉使袁绍、刘表，每能不辱使命。
130106 陈武 chenwu cavalry 50/20/46 奋命死战 SINGLE thrust NOTHING 字子烈，庐江松滋人。随孙策起于江东，合肥之役奋命死战，力尽而亡。
130107 董袭 dongxi martial 50/18/44 断绁破阵 SINGLE smash NOTHING 字元代，身长八尺。征黄祖时率敢死百人，亲手砍断蒙冲的绁索。
130108 马忠 mazhong archer 42/22/40 绊马擒将 SINGLE arrows NOTHING 潘璋部下司马。麦城之役伏兵以绊马索拿住关羽，夺得赤兔马。
130109 走舸水卒 wu_sailor infantry 44/18/44 跃舟接舷 SINGLE slash NOTHING 生长水乡，惯驾走舸。两船接舷，便挥刀跃上敌舟。
130110 阚泽 kanze counsellor 22/58/40 献诈降书 SINGLE water NOTHING 字德润，家贫好学。赤壁之战前扮作渔翁，为黄盖往曹营献诈降书。
"""

# The leader, the bond's name, the property that it raises, and his partners.
BONDS = [
    (120501, "桃园结义", 9, [120502, 120503]),
    (120502, "五虎上将", 10, [120503, 120508, 120505, 120506]),
    (120504, "卧龙凤雏", 10, [120507]),
    (120401, "琴瑟同心", 9, [120504]),
    (120301, "上阵父子", 9, [120502]),
    (110501, "魏武霸业", 10, [110504, 110403, 110505]),
    (110401, "虎卫双雄", 9, [110402]),
    (110503, "五子良将", 10, [110302]),
    (130501, "江东基业", 9, [130504, 130403]),
    (130502, "顾曲周郎", 10, [130404]),
    (130402, "神亭酣斗", 10, [130504]),
    (130301, "三世老臣", 9, [130302]),
    (140501, "英雄美人", 10, [140502]),
    (140402, "天地人公", 10, [140301, 140302]),
    (140401, "西凉权柄", 9, [140303, 140405]),
]


class General(NamedTuple):
    root: int
    name: str
    face: str
    troop: int
    strength: int
    intelligence: int
    dominance: int
    skill_name: str
    reach: str
    look: str
    rider: str
    life: str
    number: int  # The place in the roster, from 1; picture and skill ids count by it.

    country = property(lambda self: self.root // 10000 % 10)
    top_grade = property(lambda self: self.root // 100 % 10)
    chip = property(lambda self: 20300000 + self.country * 1000 + self.root % 1000)
    is_melee = property(lambda self: self.troop in (1, 2, 4))
    is_thinker = property(lambda self: self.troop >= 6)
    card_picture = property(lambda self: 1110000 + self.number)
    head_picture = property(lambda self: 3110000 + self.number)
    token_picture = property(lambda self: 3111000 + self.number)
    is_woman = property(lambda self: self.face in WOMEN)
    voices = property(lambda self: [1000 + 200 * self.is_woman + 10 * self.troop + line for line in (1, 2)])
    skill = property(lambda self: 100000 + self.number)


def _general(number, line):
    root, name, face, troop, ratings, *rest = line.split()
    return General(int(root), name, face, TROOPS.index(troop) + 1, *map(int, ratings.split("/")), *rest, number)


GENERALS = [_general(number, line) for number, line in enumerate(_ROSTER.strip().splitlines(), 1)]
