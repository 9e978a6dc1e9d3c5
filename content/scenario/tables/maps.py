"""Gives each chapter of the campaign its map and its flags."""
from _atlas import FIRST_MAP, FIRST_PATH, LANDS, banner_id


def columns(rows):
    return {
        "chapter": {
            number: {
                "map_res": FIRST_MAP + number - 1,
                "map_line_res": FIRST_PATH + number - 1,
                "checkpoint_pos": [[site.x, site.y] for site in land.flags],
                "checkpoint_icons": [banner_id(number, index) for index in range(1, len(land.flags) + 1)],
            }
            for number, land in LANDS.items()
        }
    }
