"""Gift codes, and the reward for sharing."""

COIN, GOLD, ITEM = 4, 5, 6
STAMINA, DRAW_BAG = 20801002, 21101001


def tables(rows):
    return {
        "award_code": [
            {"id": 1, "code": "WELCOME", "bonus": [[GOLD, 0, 100], [COIN, 0, 10000], [ITEM, STAMINA, 2]]},
            {"id": 2, "code": "TAOYUAN", "bonus": [[ITEM, DRAW_BAG, 3]]},
            {"id": 3, "code": "YUXI2026", "is_single_use": True, "bonus": [[GOLD, 0, 1000]]},
        ],
        "wechat": [{"id": row["id"], "bonus": [[COIN, 0, 2000 + 200 * row["id"]]]} for row in rows("charlevel")],
    }
