"""Lays each guild chapter on one of the campaign's lands: its five flags stand at five of that land's sites."""
from _atlas import FIRST_MAP, FIRST_PATH, LANDS, banner_id

GUILD_CHAPTERS = range(101, 106)
# The sites that hold a flag, the last of them the boss's, on lands of seven and of ten sites.
SITES = {7: [1, 2, 4, 6, 7], 10: [1, 3, 5, 8, 10]}


def columns(rows):
    lands = sorted(LANDS)
    chapters = {}
    for number, chapter in enumerate(GUILD_CHAPTERS):
        land_number = lands[number % len(lands)]
        land = LANDS[land_number]
        sites = SITES[len(land.sites)]
        chapters[chapter] = {
            "map_res": FIRST_MAP + land_number - 1,
            "map_line_res": FIRST_PATH + land_number - 1,
            "checkpoint_pos": [[land.sites[i - 1].x, land.sites[i - 1].y] for i in sites],
            "checkpoint_icons": [banner_id(land_number, i) for i in sites],
        }
    return {"chapter": chapters}
