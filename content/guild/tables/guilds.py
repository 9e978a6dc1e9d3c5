"""Guild levels and the parts of a flag."""

LEVELS = range(1, 11)
COLOUR, BORDER, EMBLEM = 1, 2, 3
# In the order of their pictures in art.txt.
FLAG_PARTS = {
    COLOUR: "赤焰 玄青 翠微 紫气 明黄 墨色",
    BORDER: "金边 银边 火焰 流苏",
    EMBLEM: "青龙 白虎 雄鹰 战马 苍狼 双剑 烈日 莲华",
}


def tables():
    return {
        "guild_level": [{"id": level, "guild_exp": 500 * level * (level - 1), "max_member": 18 + 2 * level} for level in LEVELS],
        "guild_flag": [
            {"id": 20 * (kind - 1) + n, "type": kind, "name": name, "color": 3150000 + 100 * kind + n}
            for kind, names in FLAG_PARTS.items()
            for n, name in enumerate(names.split(), 1)
        ],
    }
