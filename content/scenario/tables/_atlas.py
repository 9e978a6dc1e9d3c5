"""The lie of the land in each chapter. Places count from the map's bottom left corner."""
from typing import NamedTuple

HEIGHT = 900
EAST_MARGIN = 200
FIRST_MAP, FIRST_PATH, FIRST_BANNER = 1070001, 1070101, 3070000


class Site(NamedTuple):
    """A check point: its flag, and the landmark across the road from it."""

    name: str
    x: int
    y: int
    emblem: str
    # "thing dx dy scale [colour or word]", from the landmark's foot and from back to front.
    landmark: str


class Land(NamedTuple):
    season: str
    sky: dict  # In place of the season's own colours.
    plants: str
    cloth: str  # The enemy's colour.
    rivers: list  # (x, width)
    sites: list
    hidden: Site = None

    @property
    def flags(self):
        return [*self.sites, self.hidden] if self.hidden else self.sites

    @property
    def width(self):
        return self.flags[-1].x + EAST_MARGIN


# From the second chapter on, the upper row of flags stands lower than in the first, so that the marker over
# an open flag stays clear of the hidden stage's tip in the top right corner of the map window.
LANDS = {
    1: Land("spring", {}, "blossom,oak,willow,pine", "#d9a521", [(745, 40)], [
        Site("涿郡", 200, 450, "peach", "blossom -70 40 .7, blossom 50 46 .65, cottage -22 22 .6, blossom -88 0 .6, pennant 46 0 1.2 义, field 0 -26 1"),
        Site("大兴山", 410, 575, "mountains", "peak -30 20 1.1, peak 44 6 .8, pine -70 0 .55, camp 0 -6 .42, pennant 50 -8 1 黄"),
        Site("青州", 625, 435, "crossed-swords", "wall 0 14 1, gate 0 10 .6, camp -66 -18 .28, camp 62 -20 .28"),
        Site("长社", 870, 580, "flame", "smoke 0 50 1, bamboo -70 30 .6, camp -30 26 .45, camp 44 10 .4, fire -58 12 1.4, fire 6 4 1.7, fire 74 0 1.1, fence 0 -14 1"),
        Site("阳城", 1075, 445, "yin-yang", "peak -56 30 .9, peak 58 30 .75, altar 0 0 .68, pennant -84 -6 1.1 地"),
        Site("曲阳", 1290, 570, "spears", "tower -62 26 .5, camp 14 20 .62, pennant 76 6 1.2 人, fence 0 -8 1"),
        Site("广宗", 1515, 440, "wizard-staff", "pagoda 66 44 .48, wall 0 8 1.15, gate 0 0 .74 #c8961e, pennant -104 -8 1.4 天"),
    ]),
    2: Land("autumn", {"sky": "#40385c", "haze": "#e9b483", "peak": "#4c4460", "grass": "#b09a52"}, "oak,blossom,pine,stone", "#6d3a8c", [(950, 44), (1904, 36)], [
        Site("相府", 200, 450, "curvy-knife", "oak -80 26 .6, hall 0 8 .74 #5c3a70, pennant 74 -4 1.1 董"),
        Site("陈留", 410, 525, "flying-flag", "cottage -44 44 .5, forge 34 14 .55, tavern -42 0 .48, pennant 84 -6 1.2 曹"),
        Site("酸枣", 625, 435, "drum", "tent -62 40 .34 #34549c, tent 62 40 .34 #2f7068, arena 0 0 .6, pennant -90 -8 1.1 盟"),
        Site("梁东", 840, 530, "moon", "pine -66 40 .65, pine 50 46 .7, tent -6 14 .52, fire 52 0 1.2, pennant -72 -4 1.1 孙"),
        Site("汜水关", 1090, 445, "porcelain-vase", "peak 62 24 .85, wall 0 6 .9, gate -8 2 .56, pennant -84 -10 1.1 华"),
        Site("虎牢关", 1310, 525, "halberd", "peak -72 14 1.05, peak 74 14 1, gate 0 0 .66 #8c2a22, pennant 80 -12 1.2 吕"),
        Site("洛阳", 1545, 435, "burning-embers", "smoke -30 70 1.1, smoke 50 60 .9, palace 0 4 .7, fire -70 30 1.6, fire 26 74 1.3, fire 68 2 1.8, fire -22 -4 1.2"),
        Site("荥阳", 1785, 530, "arrow-cluster", "peak -44 24 1.1, peak 46 16 .95, pine -78 -4 .55, cart 0 -10 .9, pennant 62 -8 1 伏"),
        Site("凤仪亭", 2040, 445, "lotus-flower", "willow -66 26 .75, pond 10 -12 1, pavilion 6 8 .66, blossom 72 10 .55"),
        Site("郿坞", 2265, 520, "imperial-crown", "granary -62 62 .45, granary 64 62 .45, wall 0 8 1.15, gate 0 0 .72 #5c3a70, pennant 104 -10 1.3 董"),
    ], Site("长安", 2495, 455, "horse-head", "pagoda -60 24 .46, temple 22 4 .62, pennant 86 -6 1.1 吕")),
    3: Land("summer", {"sky": "#55707e", "haze": "#ccd8d2", "grass": "#6f9c5c"}, "willow,pine,bamboo,oak", "#2c5590", [(345, 38), (1460, 80)], [
        Site("界桥", 200, 450, "crossbow", "willow -76 24 .65, tent -6 10 .55 #2c5590, pennant 56 -2 1.2 袁, fence -10 -14 .9"),
        Site("许都", 490, 525, "chariot", "blossom -84 22 .5, palace 0 10 .64, cart -40 -18 .75, pennant 78 -12 1.1 汉"),
        Site("宛城", 705, 435, "battle-axe", "smoke 40 40 .8, tower -64 20 .5, tent 10 14 .55, fire 62 2 1.4, fence 0 -12 1"),
        Site("下邳", 920, 530, "big-wave", "pond 0 0 1.5, gate 0 6 .62 #d8dce0"),
        Site("土山", 1135, 445, "glaive", "peak -10 20 1.15, pine 62 6 .6, tent -30 -4 .4 #2f7f4a, pennant 24 -8 1.2 关"),
        Site("白马", 1335, 525, "mounted-knight", "tower 50 30 .46, wall -14 10 .75, gate -18 6 .48, pennant -82 -10 1.1 颜"),
        Site("延津", 1590, 440, "old-wagon", "willow 66 34 .7, cottage 0 34 .5, cart -34 0 .85, cart 40 -12 .85"),
        Site("高橹", 1805, 530, "catapult", "tower -58 24 .6, tower -6 44 .5, fire -58 96 .9, catapult 46 -4 1"),
        Site("乌巢", 2020, 445, "wheat", "smoke 0 60 1.2, granary -42 26 .58, granary 44 6 .62, fire -66 18 1.5, fire 54 54 1.4, fire -6 -4 1.6"),
        Site("官渡", 2240, 520, "crossed-sabres", "tent -66 56 .4 #2c5590, tent 66 56 .4 #2c5590, wall 0 8 1.1, gate 0 0 .7 #2c5590, pennant -102 -10 1.3 袁"),
    ], Site("古城", 2470, 455, "three-friends", "peak 50 26 .9, arch -14 0 .72, blossom -88 4 .5, pennant 70 -8 1.1 关")),
}  # fmt: skip


def banner_id(chapter, index):
    return FIRST_BANNER + 100 * chapter + index
