"""The 43 property types."""

# Name and icon, from type 1. A name that ends in % is a rate.
_TYPES = """
武力 biceps|智力 brain|统率 flying-flag|生命 hearts|攻击 broadsword|武力% muscle-up|智力% brainstorm|统率% rally-the-troops
生命% heart-plus|攻击% sword-brandish|命中% bullseye|闪避% dodging|暴击% saber-slash|韧性% bordered-shield|格挡% shield
破击% broken-shield|伤害加成% swords-power|伤害减免% armor-upgrade|反弹伤害 shield-bounces|反弹比例% shield-reflect
吸血 bloody-sword|嗜血伤害% dripping-blade|嗜血回复% bleeding-heart|暴击伤害% punch-blast|暴伤减免% shield-impact
治疗 healing|治疗效果% health-increase|混乱% vortex|附加伤害 sword-wound|最终伤害% sword-array|对魏伤害% eagle-emblem
对蜀伤害% dragon-head|对吴伤害% tiger-head|对群伤害% wolf-head|受到治疗 heart-bottle|受疗效果% heart-wings|盛怒攻击% enrage
潮湿增伤% water-drop|地形效果% hills|克制效果% crossed-swords|技能减伤% magic-shield|怒气保持% fire-silhouette|反击% sword-clash
"""
TYPES = [entry.split() for entry in _TYPES.strip().replace("\n", "|").split("|")]
TIPS = {
    1: "提升武将型兵种的攻击。", 2: "提升谋士型兵种的攻击。", 3: "提升生命上限。", 4: "生命耗尽，武将便退出战斗。",
    5: "决定普通攻击与技能的伤害。", 11: "降低攻击被闪避的几率。", 12: "完全躲开一次攻击的几率。", 13: "打出暴击的几率。",
    14: "降低受到暴击的几率。", 15: "格挡成功时，所受伤害减半。", 16: "降低攻击被格挡的几率。", 17: "按比例提升造成的伤害。",
    18: "按比例降低受到的伤害。", 24: "暴击时额外造成的伤害。",
}


def proptype(number, name):
    is_rate = name.endswith("%")
    shown = "%.1f%%" if is_rate else "%d"
    return {"id": number, "name": name.rstrip("%"), "imageid": 3113000 + number, "showformat": shown, "showformat1": shown,
            "rate": 100 if is_rate else 1}


def tables():
    return {"proptype": [proptype(number, name) for number, (name, _) in enumerate(TYPES, 1)],
            "attributetips": [{"id": number, "tips": text} for number, text in TIPS.items()]}
