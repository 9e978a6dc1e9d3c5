"""Hair and headdresses. Each gives what lies behind the body and what lies over the face."""
from ..ornament import gem
from ..palette import clear, darker, lighter, metal
from ..svg import at, bezier, brush, clipped, disc, line, mirrored, oval, path, polar, rect, symmetric, through
from .face import taiji
from .look import OUTLINE, ball, gilt, lock, sheen, solid, stroke

PEARL = "#f6f0e4"
CREASE = clear(OUTLINE, 0.4)


def _hair(look):
    """Combed back from the brow."""
    strands = "".join(stroke(sheen(look.hair), 2, x, -56 + x * 0.1, x * 1.2, -74, x * 0.8, -90, x * 0.2, -98) for x in (8, 22, 36, 50))
    return solid(symmetric("M0-100C44-100 68-72 65-22L59 14L53-18Q50-40 42-54Q20-62 0-55"), look.hair, mirrored(strands))


def _parted(look):
    """A woman's hair, falling to both sides."""
    strands = "".join(stroke(sheen(look.hair), 2.2, 3, -68 - d, 30, -70 - d, 52 + d * 0.4, -52 - d, 58 + d * 0.4, -14) for d in (0, 11, 22))
    cap = solid(symmetric("M0-102C50-102 74-68 70-18C69 2 64 16 56 26C56-14 40-52 0-62"), look.hair, mirrored(strands))
    earrings = mirrored(line("M62 28V46", look.metal, 1.6) + ball(62, 50, 4.5, look.trim))
    return earrings + cap + mirrored(lock(look.hair, 8, 50, -30, 60, 20, 44, 60, 54, 112))


def _mane(look, length=190):
    return solid(symmetric(f"M0-96C60-96 80-50 78 10C78 70 104 {length - 70} 92 {length}L0 {length}"), darker(look.hair, 0.15))


def _tassel(x, y, length, color):
    return line(f"M{x} {y}v{length * 0.4}", "#e0b354", 2) + at(x, y + length * 0.4, solid(f"M-3 0H3L7 {length * 0.6}H-7Z", color, width=1.2) + ball(0, 0, 5, "gold"))


def _crest(look):
    """A spike with a plume of horsehair."""
    plume = "".join(lock(look.trim, 17, 0, -146, x * 0.5, -178, x, -172 + abs(x) * 0.2, x * 1.15, -112 - abs(x) * 0.1) for x in (-44, 44, -28, 28, -12, 12))
    return plume + gilt(symmetric("M0-196L7-168L3-158L4-132L14-118L0-116"), look.metal) + ball(0, -156, 7, look.metal)


def _flaps(look):
    rows = "".join(line(f"M50 {y}Q76 {y + 4} 104 {y - 8}", clear(OUTLINE, 0.5), 1.4) for y in range(-10, 100, 15))
    return mirrored(solid("M50-60L72-50C84-10 86 40 102 84Q74 106 40 100Z", look.hat_color, rows, line("M72-50C84-10 86 40 102 84Q74 106 40 100", look.metal, 9)))


def _dome(look):
    ribs = mirrored(line("M0-124Q28-104 30-56M0-124Q56-108 56-52", CREASE, 1.5)) + stroke("#ffffff70", 9, -14, -114, -34, -106, -46, -90, -48, -70)
    dome = solid(symmetric("M0-124C44-122 70-92 70-40L0-50"), look.metal, ribs)
    cheeks = mirrored(gilt("M56-44L72-46C76-16 72 14 60 40Q52 30 55 10Q60-14 56-44Z", look.metal) + disc(65, -8, 3, OUTLINE))
    brim = gilt(symmetric("M0-76Q16-62 36-68Q60-66 74-52L72-32Q54-50 32-49Q12-50 0-40"), look.metal)
    return cheeks + dome + brim + mirrored(line("M12-56Q36-62 66-44", look.hat_color, 4))


def _helmet(look):
    wings = mirrored("".join(at(68, -40, gilt(brush((0, 0, 14, -8, 24, -26, 22, -length), 19, 0.45), look.metal), turn=turn) for turn, length in ((48, 44), (24, 58), (0, 70))) + gem(68, -40, 7, look.trim))
    return _flaps(look), _crest(look) + _dome(look) + wings + gilt(symmetric("M0-112L8-92L20-96L16-72L0-54"), look.metal) + gem(0, -76, 8, look.trim)


def _horned(look):
    horns = mirrored(solid("M50-96C84-100 102-122 98-170C130-128 118-72 64-60Z", "#eadfc4", line("M78-104L90-76M94-118L110-100", CREASE, 1.5)))
    return _flaps(look), horns + _dome(look) + gilt(symmetric("M0-158L12-116L9-84L0-70"), look.metal) + gem(0, -70, 9, look.trim)


def _lion(look):
    mane = "".join(lock(look.hat_color, 42, *polar(40, a, 0, -40), *polar(96, a - 12, 0, -40), *polar(118, a, 0, -40), *polar(132 + a * 0.16, a + 14, 0, -40), peak=0.5) for a in range(140, -10, -18))
    beast = gilt(symmetric("M0-122Q16-124 24-116Q40-130 44-110Q52-84 34-62Q16-68 0-62"), look.metal)
    beast += mirrored(path("M8-96L30-106Q30-90 8-92Z", look.trim, OUTLINE, 1.4) + path("M16-66L22-44L28-64Z", PEARL, OUTLINE, 1.3) + line("M0-78Q10-68 24-76", OUTLINE, 1.6))
    return mirrored(mane), _dome(look) + beast + path("M-9-88H9L0-78Z", OUTLINE)


def _diadem(look):
    band = gilt(symmetric("M0-92Q14-72 34-78Q58-74 72-52L68-26Q56-50 32-52Q12-54 0-46"), look.metal)
    return band + mirrored("".join(ball(x, y, 3.4, PEARL) for x, y in ((16, -60), (27, -62), (38, -61), (49, -57), (58, -50)))) + gem(0, -68, 8, look.trim)


def _pompoms(look):
    shell = solid(symmetric("M0-132C50-130 84-96 82-36L0-50"), look.hat_color, mirrored("".join(line(through([(0, -40), polar(100, a, 0, -40)]), look.metal, 3) for a in range(11, 90, 22))))
    pearls = "".join(line(through([polar(84, a, 0, -44), polar(116, a, 0, -44)]), look.metal, 1.6) + ball(*polar(118, a, 0, -44), 5, PEARL) for a in range(11, 90, 22))
    balls = "".join(ball(*polar(92, a, 0, -44), 13, look.trim) for a in (88, 66, 44, 22))
    ears = gilt("M62-44Q92-50 94-22Q90 2 66 4Q58-20 62-44Z", look.metal) + gem(77, -22, 6, look.hat_color)
    return _flaps(look), mirrored(_tassel(86, -4, 110, look.trim) + pearls) + shell + mirrored(ears + balls) + ball(0, -140, 18, look.trim) + _diadem(look)


def _pheasant_feather():
    controls = (16, -104, 50, -222, 196, -196, 184, -30)
    shape = brush(controls, 15, 0.3, 40)
    bands = "".join(disc(*bezier(controls, i / 22), 7, None, "#3a2012", 2.6) for i in range(2, 22))
    return path(shape, "#e2b06a") + clipped(bands, path(shape, "#000")) + path(shape, None, OUTLINE, 1.4)


def _coronet(look):
    prongs = gilt(symmetric("M0-152L12-128L26-142L28-120L40-124L30-90L0-86"), look.metal)
    return prongs + gem(0, -112, 7, look.trim)


def _plumes(look):
    front = _hair(look) + _coronet(look) + _diadem(look) + mirrored(ball(46, -88, 10, look.trim) + ball(68, -66, 9, look.trim) + _tassel(72, -30, 120, look.trim))
    return mirrored(_pheasant_feather()) + _mane(look, 130), front


def _hood(look):
    drape = solid(symmetric("M0-110C60-110 82-60 84-10C86 40 100 90 118 130L0 130"), darker(look.hat_color, 0.15))
    folds = mirrored(line("M8-116Q44-104 58-62M4-100Q26-90 34-66", CREASE, 1.6))
    cap = solid(symmetric("M0-124C46-122 72-90 70-24L60 6Q58-30 46-48Q22-56 0-52"), look.hat_color, folds)
    knot = solid(symmetric("M0-156C24-156 34-134 24-114L0-110"), look.hat_color, line("M-8-152Q-14-132-8-114M10-152Q16-132 10-114", CREASE, 1.5)) + gilt("M-26-122Q0-130 26-122L24-112Q0-118-24-112Z", look.metal)
    band = gilt(symmetric("M0-66Q36-70 64-46L62-34Q36-56 0-53"), look.metal)
    return drape, cap + knot + band + gilt(symmetric("M0-96Q8-84 20-82Q22-62 0-54"), look.metal) + gem(0, -73, 7, look.trim)


def _headband(look, color):
    tails = lock(color, 22, 58, -52, 96, -76, 104, -30, 146, -52, peak=0.55) + lock(color, 20, 58, -48, 92, -40, 84, 6, 126, 16, peak=0.55)
    return tails, solid(symmetric("M0-72Q40-74 66-54L64-30Q38-50 0-48"), color, line("M-60-48Q0-72 60-46", CREASE, 1.4))


def _scarf(look):
    tails, band = _headband(look, look.hat_color)
    cloth = solid(symmetric("M0-108C44-108 68-84 66-46L0-56"), look.hat_color, line("M-50-70Q-20-104 20-104M-20-70Q10-94 44-92", CREASE, 1.5))
    knot = mirrored(lock(look.hat_color, 20, 0, -66, 12, -80, 22, -92, 38, -92, peak=0.55)) + ball(0, -66, 9, look.hat_color)
    return tails, _hair(look) + cloth + band + knot


def _wild(look):
    tails, band = _headband(look, look.hat_color)
    spikes = "".join(lock(look.hair, 40, *polar(30, a, 0, -34), *polar(70, a + 6, 0, -34), *polar(92, a + 2, 0, -34), *polar(118 - a % 3 * 9, a - 8, 0, -34), peak=0.5) for a in range(130, 0, -19))
    return mirrored(spikes) + tails, _hair(look) + band + gem(0, -60, 7, look.metal)


def _topknot(look):
    ribbons = mirrored(lock(look.hat_color, 13, 14, -110, 90, -110, 62, 0, 104, 90, peak=0.6))
    crown = gilt("M-54-119L50-123L60-120L50-116L-54-114Z", look.metal, 1.3) + gilt(symmetric("M0-146Q14-146 22-134L19-98L0-94"), look.metal) + gem(0, -118, 6, look.trim)
    wisps = lock(look.hair, 9, -4, -60, -34, -66, -52, -40, -50, 8) + lock(look.hair, 6, 2, -60, 30, -66, 50, -46, 53, -10)
    return ribbons + _mane(look, 120), _hair(look) + wisps + ball(0, -112, 24, look.hair) + crown


def _scholar(look):
    ribbons = mirrored(lock(look.hat_color, 20, 50, -90, 104, -50, 66, 50, 112, 150, peak=0.6))
    ridges = mirrored("".join(line(f"M{x} -58C{x * 1.1} -100 {x * 1.35} -140 {x * 0.9} -162", lighter(look.hat_color, 0.35), 2.4) for x in (9, 26, 42)))
    cap = solid(symmetric("M0-160C30-162 58-152 62-128C66-100 62-76 63-46L0-58"), look.hat_color, ridges)
    band = solid(symmetric("M0-76Q38-78 65-60L64-38Q38-56 0-54"), look.trim, line("M-64-49Q0-82 64-49", look.metal, 1.6))
    return ribbons, _hair(look) + cap + band + (taiji(0, -68, 12) if look.weapon == "fan" else rect(-9, -77, 18, 22, metal("#9fd8bc"), 4, OUTLINE, 1.4))


def _official(look):
    wings = mirrored(solid("M40-92C80-96 100-116 138-112C160-108 160-80 138-78C100-76 80-86 40-84Z", look.hat_color, oval(130, -95, 16, 9, None, look.metal, 2)))
    crown = solid(symmetric("M0-156C34-156 48-140 48-92L0-90"), look.hat_color, line("M0-156V-100", look.metal, 3))
    cap = solid(symmetric("M0-108C44-108 67-88 66-36Q38-56 0-54"), look.hat_color, line("M-66-41Q-38-61 0-59Q38-61 66-41", look.metal, 7))
    return wings, _hair(look) + crown + cap + gem(0, -82, 8, look.trim)


def _crown(look):
    body = solid(symmetric("M0-136L44-136L50-90Q64-74 65-42L0-56"), look.hat_color) + gilt("M-92-106H92V-99H-92Z", look.metal, 1.3)
    board = solid("M-74-160H74L96-136H-96Z", "#2a2226") + gilt("M-96-137H96V-127H-96Z", look.metal)
    beads = "".join(ball(x, y, 3.6, look.trim if (y // 9) % 3 == 0 else PEARL) for x in range(-88, 89, 22) for y in range(-122, -74, 9))
    return "", _hair(look) + mirrored(_tassel(86, -100, 150, look.trim)) + body + _diadem(look) + board + beads


def _lotus(look):
    petals = "".join(at(0, -92, gilt(symmetric("M0-62Q24-34 10 0L0 0"), look.metal), 1 - abs(turn) / 260, turn) for turn in (-48, 48, -24, 24, 0))
    _, band = _headband(look, look.hat_color)
    return _mane(look, 200), _hair(look) + mirrored(lock(look.hair, 18, 56, -40, 78, 20, 62, 80, 78, 160)) + petals + band + taiji(0, -62, 14)


def _cap(look):
    dome = solid(symmetric("M0-122C36-120 60-96 64-56L0-60"), look.metal, mirrored(line("M0-122Q28-100 30-60", CREASE, 1.5)))
    brim = solid(symmetric("M0-72Q50-74 84-48L78-38Q44-54 0-52"), darker(look.metal, 0.12), mirrored("".join(disc(x, -63 + x * x / 330, 2.4, PEARL) for x in (10, 30, 50, 68))))
    tuft = "".join(lock(look.trim, 13, 0, -126, x * 0.4, -150, x, -146, x * 1.2, -108) for x in (-26, 26, -10, 10))
    return _flaps(look), _hair(look) + dome + brim + tuft + ball(0, -134, 6, look.metal)


def _straw(look):
    weave = "".join(line(f"M0-136L{x} -30", "#7a5524", 1.2) for x in range(-150, 151, 20))
    return _mane(look, 110), _hair(look) + solid(symmetric("M0-136L142-52Q80-40 0-46"), "#d4ac60", weave, line("M-142-54Q0-42 142-54", look.hat_color, 7))


def _feathers(look):
    colors = (look.trim, PEARL, look.hat_color)
    fan = "".join(at(0, -50, solid(symmetric("M0-140Q22-112 8-30L0-30"), colors[i % 3], line("M0-136V-30", CREASE, 1.4), disc(0, -138, 22, "#231c22"), width=1.6), 1 - i * 0.05, i * 17) for i in range(4, -1, -1))
    teeth = mirrored("".join(at(x, -52 + x * x / 260, path("M-4 0L0 14L4 0Z", PEARL, OUTLINE, 1.1)) for x in (24, 38, 52)))
    hair = _parted(look) if look.shape == "fine" else _hair(look)
    return _mane(look, 160) + mirrored(fan), hair + _diadem(look) + teeth + mirrored(disc(68, 40, 13, None, OUTLINE, 6) + disc(68, 40, 13, None, look.metal, 3.5))


def _fur(look):
    tufts = "".join(lock(PEARL, 30, x, -84 + x * x / 260, x * 1.1, -74, x * 1.1, -56 + x * x / 260, x * 1.14, -42 + x * x / 200, peak=0.45) for x in (66, 52, 38, 23, 8))
    tails = mirrored(lock(PEARL, 34, 66, -50, 92, 0, 78, 70, 88, 140, peak=0.6))
    return tails, _hair(look) + solid(symmetric("M0-146C24-124 64-116 68-60L0-60"), look.hat_color, mirrored(line("M0-146Q26-110 28-60", look.metal, 2.4))) + mirrored(tufts) + ball(0, -146, 9, look.trim)


def _peony(x, y, r, color):
    rings = "".join(ball(*polar(r * reach, a + turn, x, y), r * size, lighter(color, light)) for reach, size, turn, light in ((0.62, 0.44, 0, 0.05), (0.3, 0.34, 30, 0.3)) for a in range(0, 360, 60))
    return rings + disc(x, y, r * 0.2, "#f3cf6a")


def _hairpin(look, x, y):
    drops = "".join(line(f"M{x + d} {y}v{length}", look.metal, 1.3) + ball(x + d, y + length, 3.6, PEARL) for d, length in ((-7, 34), (0, 50), (7, 38)))
    return line(f"M{x * 0.4} {y + 16}L{x} {y}", OUTLINE, 5) + line(f"M{x * 0.4} {y + 16}L{x} {y}", look.metal, 3) + drops + gem(x, y, 5, look.trim)


def _loops(look):
    loop = "M8-96C0-170 70-196 76-150C80-120 44-100 24-92"
    loops = mirrored(line(loop, OUTLINE, 24) + line(loop, look.hair, 20) + line(loop, sheen(look.hair), 1.6) + _hairpin(look, 96, -92))
    comb = gilt(symmetric("M0-130Q8-110 20-114Q22-100 38-98Q22-82 0-84"), look.metal) + gem(0, -100, 6, look.trim)
    return _mane(look, 230), loops + _parted(look) + comb + mirrored(_peony(56, -76, 15, look.hat_color))


def _bun(look):
    bun = solid("M-44-84C-70-140-10-170 30-152C68-136 62-96 44-80Z", look.hair, line("M-34-100C-44-140 10-156 36-132M-16-100C-20-128 14-136 34-112", sheen(look.hair), 2))
    return _mane(look, 230), _hairpin(look, 92, -112) + bun + _parted(look) + _peony(-50, -84, 29, look.hat_color) + _peony(-70, -52, 14, PEARL) + "".join(ball(x, -92 + x * x / 200, 3.6, PEARL) for x in range(-14, 50, 9))


def _phoenix(look):
    fan = "".join(at(0, -70, gilt(symmetric("M0-84Q18-66 6-10L0-10"), look.metal) + oval(0, -60, 5, 9, look.hat_color, OUTLINE, 1) + ball(0, -88, 4.5, PEARL), 1, turn) for turn in (80, 60, 40, 20, 0))
    return _mane(look, 210), mirrored(_hairpin(look, 94, -66) + fan) + _parted(look) + at(0, -22, _diadem(look), (0.9, 0.85)) + ball(0, -52, 4, look.trim)


def _ponytail(look):
    tail = "".join(lock(look.hair, 44, 4, -116, 70 + d, -200, 130 + d, -80, 96 + d * 2, 110 - d * 2, peak=0.4) for d in (16, 0))
    ribbon = mirrored(lock(look.hat_color, 18, 0, -110, 16, -126, 34, -134, 50, -116, peak=0.6))
    return tail + _mane(look, 90), ribbon + _parted(look) + gilt("M-15-98L-12-124H16L18-98Z", look.metal) + line("M-46-40Q0-62 46-40", look.metal, 3.5) + gem(0, -50, 5, look.trim)


HATS = {
    "helmet": _helmet, "horned": _horned, "lion": _lion, "pompoms": _pompoms, "plumes": _plumes, "hood": _hood, "scarf": _scarf,
    "wild": _wild, "topknot": _topknot, "scholar": _scholar, "official": _official, "crown": _crown, "lotus": _lotus, "cap": _cap,
    "straw": _straw, "feathers": _feathers, "fur": _fur, "loops": _loops, "bun": _bun, "phoenix": _phoenix, "ponytail": _ponytail,
}
