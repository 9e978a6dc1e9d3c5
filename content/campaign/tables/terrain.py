"""What each troop type gains from the ground that it stands on."""

HILL, FOREST, TOWER = 2, 3, 4
ATTACK, EVADE, DAMAGE_REDUCE = 10, 12, 18
FOOT_SOLDIERS = (1, 4)
RANGED_ON_FOOT = (3, 6, 7, 8, 9, 10)
HORSE_ARCHERS = (5,)

GAINS = (
    (HILL, FOOT_SOLDIERS, [[DAMAGE_REDUCE, 1000]]),
    (HILL, RANGED_ON_FOOT + HORSE_ARCHERS, [[ATTACK, 1500]]),
    (FOREST, FOOT_SOLDIERS + RANGED_ON_FOOT, [[EVADE, 1500]]),
    (TOWER, RANGED_ON_FOOT, [[ATTACK, 2000], [DAMAGE_REDUCE, 1000]]),
)


def tables():
    return {
        "territoryeffect": [
            {"id": terrain * 1000 + troop, "prop": gains} for terrain, troops, gains in GAINS for troop in troops
        ]
    }
