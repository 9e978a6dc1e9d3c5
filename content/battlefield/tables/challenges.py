"""What famous enemies call out at their first turn, until their stage has been passed."""

FIRST_ID, IN_BATTLE, FIRST_TURN, ENEMY, ON_THE_RIGHT = 999001, 2, 3, 1, 2

LINES = (
    (1010071, "张角", "苍天已死，黄天当立！尔等逆天而行，还不束手？"),
    (1020051, "华雄", "又来一个送死的！报上名来，我刀下不斩无名之将。"),
    (1020061, "吕布", "一起上吧，省得我一个一个去寻！"),
    (1020101, "董卓", "顺我者生，逆我者死！郿坞岂是你们撒野的地方？"),
    (1030041, "吕布", "我有赤兔画戟，区区大水，能奈我何！"),
    (1030061, "颜良", "河北颜良在此！曹营之中，可还有敢战之人？"),
    (1030101, "袁绍", "我袁氏四世三公，带甲百万，岂会败在此地！"),
)


def tables(rows):
    units = {unit["unit_name"]: unit for unit in rows("unit")}
    return {"dialogue": [{"id": FIRST_ID + number, "stage_id": stage, "type": IN_BATTLE, "time": FIRST_TURN,
                          "side": ENEMY, "card_id": units[name]["unit_root"], "name": name, "desc": line,
                          "portrait_pic": units[name]["battle_pic"], "direction": ON_THE_RIGHT}
                         for number, (stage, name, line) in enumerate(LINES)]}
