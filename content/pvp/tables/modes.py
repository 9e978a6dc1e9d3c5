"""The rules and awards of the expedition, the ranked ladder and the arena."""

COIN, GOLD, ITEM, LADDER_POINTS = 4, 5, 6, 25
TOKEN, DRAW_BAG = 20901001, 21101001
FIRST_DROP = 102000001
FIRST_BADGE, FIRST_NUMERAL = 3130101, 3130111
UNBOUNDED = 2**31 - 1
# Each title has three classes, the third the lowest.
TITLES = ("伍长", "都伯", "校尉", "中郎将", "将军", "大将军")
CLASSES = ("三等", "二等", "一等")


def brackets(starts, end=UNBOUNDED):
    """Numbers from 1 the ranges that begin at `starts`."""
    return [(n, low, high - 1) for n, (low, high) in enumerate(zip(starts, (*starts[1:], end + 1)), 1)]


def military_ranks(drop):
    ranks = []
    for rank, low, high in brackets([20 * n * (n + 2) for n in range(len(TITLES) * len(CLASSES))]):
        title, grade = divmod(rank - 1, len(CLASSES))
        ranks.append(
            {
                "id": rank,
                "sub_rank": rank,
                "sub_rank_name": CLASSES[grade] + TITLES[title],
                "min_point": low,
                "max_point": high,
                "rank_pic": FIRST_BADGE + title,
                "rank_number": FIRST_NUMERAL + grade,
                "rob_desc": f"掠夺铜钱+{2 * rank}%",
                "rob_bonus": 200 * rank,
                "first_get_bonus": drop([COIN, 0, 3000 * rank], [GOLD, 0, 10 * rank]),
                "daily_bonus": drop([COIN, 0, 1000 * rank], [GOLD, 0, 2 * rank]),
            }
        )
    return ranks


def tables():
    drops = []

    def drop(*rewards):
        drops.append({"id": FIRST_DROP + len(drops), "min_level": 1, "max_level": 100, "drop_data": list(rewards)})
        return [drops[-1]["id"]]

    return {
        "battleinitdata": [{"id": 1, "search_cost": 1, "battle_cost": 1, "challenge": 3, "revenge_cost": 2}],
        "rank": military_ranks(drop),
        "stopwinbonus": [
            {"id": n, "min_win": low, "max_win": high, "bonus": [[COIN, 0, 500 * low]]}
            for n, low, high in brackets((3, 5, 10, 20, 50))
        ],
        "pvpscorebonus": [
            {
                "id": n,
                "type": 1,
                "score_min": low,
                "score_max": high,
                "drops": drop([COIN, 0, 4000 * n], [GOLD, 0, 10 * n], [ITEM, TOKEN, (n + 1) // 2]),
            }
            for n, low, high in brackets((20, 50, 100, 200, 400))
        ],
        "rank_match": [{"id": 1, "fight_cd": 300, "clear_cd_cost": 20, "buy_count_cost": 50, "daily_count": 5}],
        "rank_match_award": [
            {
                "id": n,
                "type": 1,
                "min_rank": low,
                "max_rank": high,
                "award": drop([COIN, 0, 60000 // n], [GOLD, 0, 300 // n], [LADDER_POINTS, 0, 900 - 80 * n]),
            }
            for n, low, high in brackets((1, 2, 3, 4, 11, 21, 51, 101, 501))
        ],
        "arena_rank": [
            {"id": n, "rank_min_lv": low, "rank_max_lv": high, "search_max_count": 10, "search_add_cost": 20}
            for n, low, high in brackets((24, 40, 60, 80), end=100)
        ],
        "arena_top": [
            {
                "id": n,
                "min_rank": low,
                "max_rank": high,
                "drop": drop([GOLD, 0, 300 // n], [COIN, 0, 60000 // n], [ITEM, DRAW_BAG, max(1, 4 - n)]),
            }
            for n, low, high in brackets((1, 2, 3, 4, 11), end=50)
        ],
        "drop": drops,
    }
