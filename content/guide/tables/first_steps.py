"""The new player's guides, in the order in which they play. See docs/guide.md for the rules of a step."""

HOME, BATTLE, CAMPAIGN = 2, 5, 8
AT_LEVEL, AFTER_STAGE = 0, 2
CIRCLE, RECTANGLE = 1, 2

FIRST_FLAG, FIGHT_BUTTON = 108101, 108002
START_BUTTON, EDIT_BUTTON, SAVE_BUTTON, SECOND_CANDIDATE = 105001, 105106, 105101, 105002
ACTIVITY_GATE = 102010


def stressed(words):
    return f"<color><value>11736335</>{words}</>"


def say(screens, words, **more):
    return {"ui_id": screens, "range_type": 2, "desciption": words, "desciption2": "点击屏幕继续", **more}


def point(screen, component, words, tip, effect=RECTANGLE, **more):
    return {"ui_id": [screen], "component_id": component, "effect": effect, "desciption": words, "desciption2": tip, **more}


def to_campaign(words):
    return {"ui_id": [HOME, CAMPAIGN], "skip_ui_id": CAMPAIGN, "range_type": 1, "global_range_id": 2, "effect": CIRCLE,
            "desciption": words, "desciption2": "点击战役", "is_weak": 1}


def drag(from_cell, to_cell):
    return {"ui_id": [BATTLE], "range_type": 3, "range_pos_offset": [from_cell, to_cell]}


def new_feature(title, icon, words):
    return {"ui_id": [HOME, CAMPAIGN], "frame_type": 1, "range_type": 2, "newsystem_jump": 1,
            "newsystem_title": title, "newsystem_icon": icon, "newsystem_text": words}


GUIDES = [
    (AT_LEVEL, 1, [
        say([HOME], "主公，这便是我们的城池。妾身愿随军左右，助主公招贤纳士，平定天下！"),
        to_campaign(f"黄巾流寇已窜入涿郡，请主公{stressed('即刻出征')}！"),
        point(CAMPAIGN, FIRST_FLAG, f"贼军就在{stressed('涿郡')}，竖起义旗的时候到了。", "点击关卡", CIRCLE),
        point(CAMPAIGN, FIGHT_BUTTON, "区区流寇，不足为惧。得胜后还会有武将来投。", "点击挑战", is_weak=1),
        say([BATTLE], f"战前可以调整站位：{stressed('按住武将')}，拖到最前排去。"),
        drag(9, 13),
        point(BATTLE, START_BUTTON, "阵势已成！击败所有敌人或攻破城门，便是胜利。", "点击开战", is_weak=1),
    ]),
    (AFTER_STAGE, 1010011, [
        to_campaign("涿郡已定，大兴山却又告急，请主公再度出征。"),
        point(CAMPAIGN, FIRST_FLAG + 1, f"旗开得胜！{stressed('乡勇')}慕名来投，正好随军前往大兴山。", "点击关卡", CIRCLE),
        point(CAMPAIGN, FIGHT_BUTTON, "这一路贼军带着弓手，不可轻敌。", "点击挑战", is_weak=1),
        point(BATTLE, EDIT_BUTTON, f"新来的武将要{stressed('编入阵型')}，才会上场作战。", "点击布阵", CIRCLE),
        point(BATTLE, SECOND_CANDIDATE, f"点一下{stressed('乡勇')}，让他上阵。", "点击武将"),
        point(BATTLE, SAVE_BUTTON, "保存阵型，就可以开战了。", "点击保存", is_weak=1),
    ]),
    (AFTER_STAGE, 1010021, [
        say([CAMPAIGN], f"前路的敌人会越来越强。每逢新将来投，主公都别忘了{stressed('布阵')}。", is_weak=1),
    ]),
    (AT_LEVEL, 13, [
        new_feature("活动副本", 3079001, "活动副本每日轮换，可以赢得大量铜钱、经验与稀有的材料。"),
        point(HOME, ACTIVITY_GATE, f"从这座关门出城，便是{stressed('活动副本')}。", "点击进入", CIRCLE, is_weak=1),
    ]),
]


def tables():
    guides, steps = [], []
    for number, (condition, value, course) in enumerate(GUIDES, 1):
        rows = [{"id": number * 100 + place, **step} for place, step in enumerate(course, 1)]
        guides.append({"id": number, "condition_type": condition, "value": value, "close": 0,
                       "stepid": [row["id"] for row in rows]})
        steps += rows
    return {"guide": guides, "course": steps}
