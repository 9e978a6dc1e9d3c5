"""The gold that each further try of a day costs."""

STAGE_TRY, ACTIVITY_TRY = 15, 17
MOST_PURCHASES = 13


def tables():
    return {
        "cost": [
            {"id": kind * 1000 + n, "type": kind, "min_count": n, "max_count": n, "cost": step * ((n + 1) // 2)}
            for kind, step in ((STAGE_TRY, 20), (ACTIVITY_TRY, 50))
            for n in range(1, MOST_PURCHASES + 1)
        ]
    }
