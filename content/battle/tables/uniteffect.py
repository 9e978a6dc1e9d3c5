"""Which troop has the advantage over which."""

# In each ring a troop type beats the next, and the last beats the first. Catapults stand outside.
RINGS = [(1, 2, 3), (4, 6, 5), (7, 9, 8)]
ADVANTAGE = 12500


def tables():
    pairs = [(troop, ring[(place + 1) % len(ring)]) for ring in RINGS for place, troop in enumerate(ring)]
    return {"uniteffect": [{"id": attacker * 100 + target, "attack_unit": attacker, "target_unit": target,
                            "atk_rate": ADVANTAGE} for attacker, target in pairs]}
