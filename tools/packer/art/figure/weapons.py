"""What a general holds. Each is drawn upright with its grip at the origin."""
from ..ornament import gem, halo
from ..palette import choose, clear, darker
from ..svg import across, at, disc, line, mirrored, oval, path, polar, rect, symmetric
from .look import OUTLINE, ball, gilt, lock, solid, stroke

STEEL = across("#ffffff", (0.48, "#d5dee8"), (0.52, "#8f9cad"), "#c3ccd6")
LINEN, TIMBER = "#f4ecdc", "#7a4526"


def _blade(d):
    return path(d, STEEL, OUTLINE, 2.2)


def _pole(look, top, color="#6a2018"):
    rings = "".join(rect(-8, y, 16, 8, look.metal, 2, OUTLINE, 1.3) for y in (top + 4, top + 70, -60))
    return rect(-6.5, top, 13, 150 - top, across(color, darker(color, 0.5)), 3, OUTLINE, 2) + rings


def _horsehair(look, y):
    return "".join(
        lock(look.trim, 16, 0, y, x * 0.8, y + 8, x, y + 34, x * 0.8 - 8, y + 72 - abs(x) * 0.5)
        for x in (-26, 26, -12, 12, 0)
    ) + ball(0, y, 10, look.metal)


def _spear(look):
    return (
        _pole(look, -350, "#8f98a4")
        + _horsehair(look, -346)
        + _blade(symmetric("M0-470Q8-424 19-392L6-366L7-354L0-354"))
    )


def _serpent(look):
    wave = "M-8-350C-26-372 4-384-12-406C-22-422 2-432-8-448L-14-474L2-456L16-474L12-446C20-428 0-422 10-404C24-382-4-372 8-350Z"
    return _pole(look, -350, "#3a3236") + _horsehair(look, -342) + _blade(wave)


def _glaive(look):
    blade = "M-6-290C-50-310-66-380-40-430C-28-452-8-468 14-476C4-446 8-420 12-404L30-398L14-380L12-290Z"
    dragon = stroke(look.robe, 9, 0, -296, -40, -330, 10, -366, -22, -414, peak=0.2) + disc(8, -394, 3, OUTLINE)
    jaws = gilt("M-22-304L-8-294L0-308L10-294L24-304Q24-276 9-264H-9Q-24-276-22-304Z", look.metal) + gem(
        0, -281, 5, look.trim
    )
    return (
        _pole(look, -280, darker(look.robe, 0.3))
        + lock(look.trim, 15, 10, -394, 40, -380, 22, -350, 38, -316)
        + _blade(blade)
        + dragon
        + jaws
    )


def _halberd(look):
    crescent = gilt("M4-384H30V-376H4ZM4-350H30V-342H4Z", look.metal, 1.4) + _blade(
        "M52-422C16-400 16-326 52-304C36-340 36-386 52-422Z"
    )
    return (
        _pole(look, -390)
        + _horsehair(look, -318)
        + mirrored(crescent)
        + _blade(symmetric("M0-474L13-412L5-390L0-390"))
        + gem(0, -363, 6, look.trim)
    )


def _axe(look):
    head = (
        _blade("M-4-372Q-30-376-44-412C-76-380-76-314-44-284Q-30-320-4-324Z")
        + _blade("M4-364L44-348L4-332Z")
        + _blade(symmetric("M0-432L10-392L0-378"))
    )
    return (
        _pole(look, -384, "#3a3236")
        + head
        + gilt("M-24-372H12V-324H-24Q-34-348-24-372Z", look.metal)
        + gem(-8, -348, 8, look.trim)
    )


def _staff(look):
    rings = mirrored(
        "".join(
            disc(x, y, 9, None, OUTLINE, 5) + disc(x, y, 9, None, look.metal, 2.6) for x, y in ((36, -344), (22, -326))
        )
    )
    return (
        _pole(look, -336, TIMBER)
        + halo(0, -372, 70, look.trim)
        + disc(0, -372, 38, None, OUTLINE, 11)
        + disc(0, -372, 38, None, look.metal, 7)
        + rings
        + ball(0, -372, 19, look.trim)
        + gilt("M0-440L9-410H-9Z", look.metal)
    )


def _hilt(look):
    return (
        lock(look.trim, 14, 0, 44, -22, 60, -6, 90, -22, 120, peak=0.6)
        + rect(-7, -34, 14, 76, "#3a2420", 3, OUTLINE, 2)
        + ball(0, 44, 10, look.metal)
    )


def _sword(look):
    guard = gilt(symmetric("M0-58Q14-44 34-52Q32-30 10-28L0-24"), look.metal) + gem(0, -40, 5, look.trim)
    return _hilt(look) + _blade(symmetric("M0-330L12-300L13-44L0-44")) + guard


def _sabre(look):
    return (
        _hilt(look)
        + _blade("M-12-40C-18-130-44-210-30-262Q-14-296 22-316Q12-280 22-256C6-190 10-110 10-40Z")
        + oval(0, -36, 27, 9, look.metal, OUTLINE, 2)
    )


def _mace(look):
    ribs = mirrored(line("M0-262Q26-220 0-174M0-262Q56-220 0-174", clear(OUTLINE, 0.5), 1.6))
    spikes = "".join(at(*polar(42, a, 0, -218), _blade("M-8 0L0-20L8 0Z"), turn=a) for a in range(-135, 136, 45))
    return (
        rect(-7, -180, 14, 240, "#3a3236", 3, OUTLINE, 2)
        + spikes
        + ball(0, -218, 44, look.metal)
        + ribs
        + gilt("M-16-178H16L9-158H-9Z", look.metal)
    )


def _bow(look):
    limb = "M0 0C-6-70-36-110-18-190C-8-236 36-262 30-310"
    half = (
        line(limb, OUTLINE, 15)
        + line(limb, darker(look.trim, 0.2), 11)
        + line(limb, look.metal, 11, stroke_dasharray="5 46", stroke_linecap="butt")
        + ball(30, -310, 7, look.metal)
    )
    return line("M32-300V300", LINEN, 1.8) + half + at(0, 0, half, (1, -1))


def _fan(look):
    feather = solid(
        symmetric("M0-150Q24-126 10-20L0-10"),
        LINEN,
        line("M0-146V-10", "#b5aa98", 1.4),
        disc(0, -156, 24, "#59606c"),
        width=1.5,
    )
    spread = "".join(at(0, -34, feather, 1 - abs(turn) / 190, turn) for turn in (-42, 42, -28, 28, -14, 14, 0))
    return (
        rect(-6, -40, 12, 92, TIMBER, 4, OUTLINE, 2)
        + spread
        + gilt(symmetric("M0-78Q26-74 24-52Q14-34 0-30"), look.metal)
        + gem(0, -55, 7, "jade")
    )


def _moonfan(look):
    twig = line("M-34-78Q-10-104 28-132M-6-106Q8-98 26-100", TIMBER, 2.4) + "".join(
        ball(x, y, 6, look.trim) for x, y in ((-20, -96), (2, -118), (24, -130), (22, -100), (-8, -126))
    )
    return (
        rect(-3.5, -60, 7, 110, TIMBER, 3, OUTLINE, 1.6)
        + disc(0, -110, 56, "#fff8ea", OUTLINE, 7)
        + disc(0, -110, 56, None, look.metal, 4)
        + twig
    )


def _scroll(look):
    slips = "".join(
        rect(x, -140, 13, 150, across("#e6c684", "#b98f4c"), 3, OUTLINE, 1.4)
        + line(f"M{x + 6.5}-108v84", "#4a2c1a", 3, stroke_dasharray=f"5 6 2 {5 + x % 3}")
        for x in range(-32, 34, 13)
    )
    return slips + line("M-32-122H46M-32-10H46", look.trim, 3)


def _whisk(look):
    hairs = "".join(lock(LINEN, 20, 0, -168, -20 - d, -230, -70 - d, -170, -50 - d, -20 - d) for d in (22, 10, -4))
    return rect(-5, -168, 10, 220, TIMBER, 4, OUTLINE, 2) + hairs + ball(0, -168, 9, look.metal)


def _lute(look):
    body = solid(
        symmetric("M0-210L9-210C10-120 62-60 62 20C62 70 30 90 0 90"),
        "#d9a860",
        "".join(line(f"M-22 {y}H22", TIMBER, 3) for y in range(-180, -60, 18)),
    )
    pegs = mirrored(line("M6-226L30-234M6-212L30-214", OUTLINE, 6) + line("M6-226L30-234M6-212L30-214", LINEN, 3))
    return (
        pegs
        + body
        + solid("M-10-206V-246Q0-268 10-246V-206Z", TIMBER)
        + rect(-22, 48, 44, 9, TIMBER, 3)
        + line("M-5-206L-12 50M0-206V50M5-206L12 50", LINEN, 1)
    )


def _gourd(look):
    body = solid(symmetric("M0-136L9-136C10-122 30-120 30-98C30-84 18-80 16-74C56-62 56 4 0 4"), "#d9962a")
    return (
        rect(-7, -150, 14, 18, TIMBER, 3, OUTLINE, 1.6)
        + body
        + line("M-17-76H17", look.trim, 6)
        + lock(look.trim, 11, 12, -76, 44, -70, 44, -40, 58, -14)
    )


POLE, SIDE, CHEST = (-166, 254, -1), (-146, 272, -7), (-112, 296, -10)
# name: (drawing, the grip's x, y and lean)
WEAPONS = {
    "spear": (_spear, POLE),
    "serpent": (_serpent, POLE),
    "glaive": (_glaive, POLE),
    "halberd": (_halberd, POLE),
    "axe": (_axe, (-160, 254, 0)),
    "staff": (_staff, POLE),
    "bow": (_bow, (-176, 236, 3)),
    "sword": (_sword, SIDE),
    "sabre": (_sabre, SIDE),
    "mace": (_mace, SIDE),
    "fan": (_fan, CHEST),
    "moonfan": (_moonfan, CHEST),
    "scroll": (_scroll, CHEST),
    "whisk": (_whisk, CHEST),
    "lute": (_lute, CHEST),
    "gourd": (_gourd, CHEST),
}


def _fist(look):
    fingers = "".join(rect(-15, y, 36 - abs(y + 6) * 0.25, 12, look.flesh, 6, OUTLINE, 1.6) for y in (11, 0, -11, -22))
    return (
        solid("M-8-22Q-32-20-32 4Q-32 26-8 24Z", look.flesh)
        + fingers
        + solid("M-26-12Q-22-34 2-32Q14-28 6-20Q-8-20-12-10", look.flesh, width=1.6)
    )


def held(look):
    """The weapon with the forearm that holds it."""
    if look.weapon == "none":
        return ""
    draw, (x, y, lean) = choose(WEAPONS, look.weapon, "weapon")
    if look.dress in ("robe", "court", "gown"):
        arm = solid(
            "M-34-6Q-6 0 10 24C22 70 10 110 0 150H-74C-76 80-60 30-34-6Z",
            look.robe,
            line("M-40-4Q-6 4 10 34", LINEN, 26),
            stroke("#0004", 8, -30, 40, -36, 80, -40, 110, -36, 150),
        )
    else:
        arm = solid(
            "M-36 4L-2 20L22 150H-46Z",
            darker(look.robe, 0.2),
            line("M-42 12L4 32M-46 84L16 92", look.metal, 13),
            disc(-17, 56, 6, look.metal, OUTLINE, 1.2),
        )
    return at(x, y, arm + at(0, 0, draw(look) + at(0, 0, _fist(look), 0.8 if look.shape == "fine" else 1), turn=lean))
