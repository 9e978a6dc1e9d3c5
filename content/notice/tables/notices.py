"""What the ticker says. Its strip is light, so the colours are dark."""

# A player, an item, and what is blue, purple or orange.
COLOURS = (0xB3150F, 0x1C7034, 0x1558A8, 0x7A24A8, 0xB84A00)

HINTS = (
    "体力会随时间慢慢恢复，别让它白白溢出。",
    "主将阵亡则全军怒气大减，布阵时记得护好主将。",
    "兵种相生相克，开战前先看清敌军的阵容。",
    "主公等级越高，能够上阵的武将就越多。",
    "战役受阻时，不妨先为武将升级、穿戴装备。",
    "集满章节的星星，可以开启宝箱领取奖励。",
    "完成任务可以获得大量经验与铜钱。",
    "点击物品的图标，可以查看它的说明。",
)


def numbered(field, values):
    return [{"id": number, field: value} for number, value in enumerate(values, 1)]


def tables():
    return {
        "colour": numbered("word_colour", (f"<color><value>{rgb}</>{{^s}}</>" for rgb in COLOURS)),
        "help_notice": numbered("desc", HINTS),
    }
