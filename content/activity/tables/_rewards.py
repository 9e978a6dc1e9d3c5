"""Reward triples by name, and the drop rows that hand them out."""


def coins(count):
    return [4, 0, count]


def gold(count):
    return [5, 0, count]


def souls(count):
    return [20, 0, count]


def item(config_id):
    return lambda count: [6, config_id, count]


def general(root):
    return [8, root * 100 + 1, 1]


def chips(root, count):
    return [6, 20300000 + root // 10000 % 10 * 1000 + root % 1000, count]


def book(grade, count):
    return [6, 21001000 + grade, count]


def experience(size, count):
    return [6, (22401001, 22401004, 22401008, 22401009)[size - 1], count]


stamina = item(20801002)
tokens = item(20901001)
pouches = item(21101001)
tickets = item(21701001)
merits = item(21901001)
mooncakes = item(21901002)


class Drops:
    """Numbers drop rows in the order in which they are made."""

    def __init__(self, first_id):
        self.first_id = first_id
        self.rows = []

    def __call__(self, *rewards):
        drop_id = self.first_id + len(self.rows)
        self.rows.append({"id": drop_id, "min_level": 1, "max_level": 100, "drop_data": list(rewards)})
        return drop_id
