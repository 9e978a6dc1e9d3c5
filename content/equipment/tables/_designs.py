"""Every design of equipment; each exists in all five grades."""
from typing import NamedTuple

# Slot (1 weapon, 2 armour, 3 accessory), name, icon, strength in percent, whom it suits, description.
_DESIGNS = """
1 环首刀     broad-dagger     80  步兵   汉军制式佩刀，直背单刃，柄首有环。
1 白蜡长枪   spear-hook       80  骑兵   白蜡为杆，柔韧难折，最宜马上突刺。
1 铁胎弓     pocket-bow       85  弓兵   弓背镶铁，非力士不能开。
1 九节杖     wizard-staff     90  张角   太平道的法器，持之可为人祝祷祛病。
1 双铁戟     crossed-axes     100 典韦   重八十斤，挟之上马，运使如飞。
1 古锭刀     crescent-blade   105 孙策   孙坚遗下的宝刀，曾随江东猛虎先入洛阳。
1 雌雄双股剑 hook-swords      110 刘备   涿郡良匠所铸，一鞘双剑，左右并用。
1 白羽扇     feather          115 诸葛亮 轻摇之间，三军进退皆有法度。
1 丈八蛇矛   barbed-spear     115 张飞   矛长丈八，刃曲如蛇。
1 龙胆亮银枪 spear-feather    115 赵云   枪出如梨花飞雪，长坂坡上无人能当。
1 倚天剑     shining-sword    120 曹操   与青釭剑齐名，镇威于内，削铁如泥。
1 青龙偃月刀 glaive           120 关羽   又名冷艳锯，重八十二斤。
1 方天画戟   sharp-halberd    125 吕布   戟杆彩绘，两侧月牙，虎牢关前所向披靡。
2 粗布战袍   robe             80  新兵   厚布密缝，聊胜于无。
2 犀皮甲     leather-armor    85  弓兵   以犀皮鞣制，轻便而不碍开弓。
2 藤甲       leather-vest     90  步兵   油浸日晒十余遍，刀箭难入，唯独怕火。
2 鱼鳞甲     scale-mail       100 骑兵   铁片层叠如鳞，转折自如。
2 环锁铠     chain-mail       105 武斗   铁环相扣，一环受镞，诸环拱护。
2 八卦鹤氅   wing-cloak       110 策士   鹤羽织成的道袍，飘飘然有神仙之概。
2 筒袖铠     lamellar         115 步兵   相传为诸葛亮所制，二十五石之弩不能入。
2 明光铠     breastplate      120 骑兵   胸前圆护打磨如镜，见日之光，天下大明。
2 兽面连环铠 layered-armor    125 弓骑   兽面吞头，连环相锁，温侯出阵所披。
3 平安玉佩   gem-pendant      80  新兵   家人所赠，系于腰间，盼早日还乡。
3 虎符       tiger            95  步兵   剖而为二，相合方可调兵。
3 焦尾琴     lyre             100 舞娘   蔡邕从火中救出的良桐所制，其尾犹焦。
3 青囊书     secret-book      105 风水师 华佗毕生医术，尽在此卷。
3 太平要术   spell-book       110 道士   南华老仙所授天书，能呼风唤雨。
3 孙子兵法   scroll-unfurled  115 策士   兵者诡道，十三篇道尽胜负之理。
3 的卢       horseshoe        115 弓骑   额生白点，人言妨主，却能一跃檀溪。
3 赤兔马     horse-head       125 骑兵   浑身火炭般赤，日行千里，渡水登山如履平地。
3 传国玉玺   stamper          125 主公   受命于天，既寿永昌。
"""


class Design(NamedTuple):
    number: int
    slot: int
    name: str
    icon: str
    strength: int
    suits: str
    description: str

    root = property(lambda self: 300000 + self.slot * 10000 + self.number)
    small_picture = property(lambda self: 3120000 + self.number)
    large_picture = property(lambda self: 1120000 + self.number)
    chip = property(lambda self: 20401000 + self.number)


def _design(number, line):
    slot, name, icon, strength, suits, description = line.split()
    return Design(number, int(slot), name, icon, int(strength), suits, description)


DESIGNS = [_design(number, line) for number, line in enumerate(_DESIGNS.strip().splitlines(), 1)]
