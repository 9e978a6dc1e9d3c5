"""Every headdress by name. Each gives what lies behind the body and what lies over the face."""

from ..ornament import gem
from ..palette import darker, lighter, metal
from ..svg import at, disc, line, mirrored, oval, path, polar, rect, symmetric
from .coiffures import bun, loops, phoenix, ponytail
from .face import taiji
from .hair import CREASE, PEARL, combed, diadem, mane, parted, tassel
from .helmets import helmet, horned, iron_cap, lion, plumes, pompoms
from .look import OUTLINE, ball, gilt, lock, solid


def _hood(look):
    drape = solid(symmetric("M0-110C60-110 82-60 84-10C86 40 100 90 118 130L0 130"), darker(look.hat_color, 0.15))
    folds = mirrored(line("M8-116Q44-104 58-62M4-100Q26-90 34-66", CREASE, 1.6))
    cap = solid(symmetric("M0-124C46-122 72-90 70-24L60 6Q58-30 46-48Q22-56 0-52"), look.hat_color, folds)
    knot = solid(
        symmetric("M0-156C24-156 34-134 24-114L0-110"),
        look.hat_color,
        line("M-8-152Q-14-132-8-114M10-152Q16-132 10-114", CREASE, 1.5),
    ) + gilt("M-26-122Q0-130 26-122L24-112Q0-118-24-112Z", look.metal)
    band = gilt(symmetric("M0-66Q36-70 64-46L62-34Q36-56 0-53"), look.metal)
    return drape, cap + knot + band + gilt(symmetric("M0-96Q8-84 20-82Q22-62 0-54"), look.metal) + gem(
        0, -73, 7, look.trim
    )


def _headband(look, color):
    tails = lock(color, 22, 58, -52, 96, -76, 104, -30, 146, -52, peak=0.55) + lock(
        color, 20, 58, -48, 92, -40, 84, 6, 126, 16, peak=0.55
    )
    return tails, solid(symmetric("M0-72Q40-74 66-54L64-30Q38-50 0-48"), color, line("M-60-48Q0-72 60-46", CREASE, 1.4))


def _scarf(look):
    tails, band = _headband(look, look.hat_color)
    cloth = solid(
        symmetric("M0-108C44-108 68-84 66-46L0-56"),
        look.hat_color,
        line("M-50-70Q-20-104 20-104M-20-70Q10-94 44-92", CREASE, 1.5),
    )
    knot = mirrored(lock(look.hat_color, 20, 0, -66, 12, -80, 22, -92, 38, -92, peak=0.55)) + ball(
        0, -66, 9, look.hat_color
    )
    return tails, combed(look) + cloth + band + knot


def _wild(look):
    tails, band = _headband(look, look.hat_color)
    spikes = "".join(
        lock(
            look.hair,
            40,
            *polar(30, a, 0, -34),
            *polar(70, a + 6, 0, -34),
            *polar(92, a + 2, 0, -34),
            *polar(118 - a % 3 * 9, a - 8, 0, -34),
            peak=0.5,
        )
        for a in range(130, 0, -19)
    )
    return mirrored(spikes) + tails, combed(look) + band + gem(0, -60, 7, look.metal)


def _topknot(look):
    ribbons = mirrored(lock(look.hat_color, 13, 14, -110, 90, -110, 62, 0, 104, 90, peak=0.6))
    crown = (
        gilt("M-54-119L50-123L60-120L50-116L-54-114Z", look.metal, 1.3)
        + gilt(symmetric("M0-146Q14-146 22-134L19-98L0-94"), look.metal)
        + gem(0, -118, 6, look.trim)
    )
    wisps = lock(look.hair, 9, -4, -60, -34, -66, -52, -40, -50, 8) + lock(
        look.hair, 6, 2, -60, 30, -66, 50, -46, 53, -10
    )
    return ribbons + mane(look, 120), combed(look) + wisps + ball(0, -112, 24, look.hair) + crown


def _scholar(look):
    ribbons = mirrored(lock(look.hat_color, 20, 50, -90, 104, -50, 66, 50, 112, 150, peak=0.6))
    ridges = mirrored(
        "".join(
            line(f"M{x} -58C{x * 1.1} -100 {x * 1.35} -140 {x * 0.9} -162", lighter(look.hat_color, 0.35), 2.4)
            for x in (9, 26, 42)
        )
    )
    cap = solid(symmetric("M0-160C30-162 58-152 62-128C66-100 62-76 63-46L0-58"), look.hat_color, ridges)
    band = solid(
        symmetric("M0-76Q38-78 65-60L64-38Q38-56 0-54"), look.trim, line("M-64-49Q0-82 64-49", look.metal, 1.6)
    )
    return ribbons, combed(look) + cap + band + (
        taiji(0, -68, 12) if look.weapon == "fan" else rect(-9, -77, 18, 22, metal("#9fd8bc"), 4, OUTLINE, 1.4)
    )


def _official(look):
    wings = mirrored(
        solid(
            "M40-92C80-96 100-116 138-112C160-108 160-80 138-78C100-76 80-86 40-84Z",
            look.hat_color,
            oval(130, -95, 16, 9, None, look.metal, 2),
        )
    )
    crown = solid(symmetric("M0-156C34-156 48-140 48-92L0-90"), look.hat_color, line("M0-156V-100", look.metal, 3))
    cap = solid(
        symmetric("M0-108C44-108 67-88 66-36Q38-56 0-54"),
        look.hat_color,
        line("M-66-41Q-38-61 0-59Q38-61 66-41", look.metal, 7),
    )
    return wings, combed(look) + crown + cap + gem(0, -82, 8, look.trim)


def _crown(look):
    body = solid(symmetric("M0-136L44-136L50-90Q64-74 65-42L0-56"), look.hat_color) + gilt(
        "M-92-106H92V-99H-92Z", look.metal, 1.3
    )
    board = solid("M-74-160H74L96-136H-96Z", "#2a2226") + gilt("M-96-137H96V-127H-96Z", look.metal)
    beads = "".join(
        ball(x, y, 3.6, look.trim if (y // 9) % 3 == 0 else PEARL)
        for x in range(-88, 89, 22)
        for y in range(-122, -74, 9)
    )
    return "", combed(look) + mirrored(tassel(86, -100, 150, look.trim)) + body + diadem(look) + board + beads


def _lotus(look):
    petals = "".join(
        at(0, -92, gilt(symmetric("M0-62Q24-34 10 0L0 0"), look.metal), 1 - abs(turn) / 260, turn)
        for turn in (-48, 48, -24, 24, 0)
    )
    _, band = _headband(look, look.hat_color)
    return mane(look, 200), combed(look) + mirrored(
        lock(look.hair, 18, 56, -40, 78, 20, 62, 80, 78, 160)
    ) + petals + band + taiji(0, -62, 14)


def _straw(look):
    weave = "".join(line(f"M0-136L{x} -30", "#7a5524", 1.2) for x in range(-150, 151, 20))
    return mane(look, 110), combed(look) + solid(
        symmetric("M0-136L142-52Q80-40 0-46"), "#d4ac60", weave, line("M-142-54Q0-42 142-54", look.hat_color, 7)
    )


def _feathers(look):
    colors = (look.trim, PEARL, look.hat_color)
    fan = "".join(
        at(
            0,
            -50,
            solid(
                symmetric("M0-140Q22-112 8-30L0-30"),
                colors[i % 3],
                line("M0-136V-30", CREASE, 1.4),
                disc(0, -138, 22, "#231c22"),
                width=1.6,
            ),
            1 - i * 0.05,
            i * 17,
        )
        for i in range(4, -1, -1)
    )
    teeth = mirrored(
        "".join(at(x, -52 + x * x / 260, path("M-4 0L0 14L4 0Z", PEARL, OUTLINE, 1.1)) for x in (24, 38, 52))
    )
    hair = parted(look) if look.shape == "fine" else combed(look)
    return mane(look, 160) + mirrored(fan), hair + diadem(look) + teeth + mirrored(
        disc(68, 40, 13, None, OUTLINE, 6) + disc(68, 40, 13, None, look.metal, 3.5)
    )


def _fur(look):
    tufts = "".join(
        lock(
            PEARL,
            30,
            x,
            -84 + x * x / 260,
            x * 1.1,
            -74,
            x * 1.1,
            -56 + x * x / 260,
            x * 1.14,
            -42 + x * x / 200,
            peak=0.45,
        )
        for x in (66, 52, 38, 23, 8)
    )
    tails = mirrored(lock(PEARL, 34, 66, -50, 92, 0, 78, 70, 88, 140, peak=0.6))
    return tails, combed(look) + solid(
        symmetric("M0-146C24-124 64-116 68-60L0-60"),
        look.hat_color,
        mirrored(line("M0-146Q26-110 28-60", look.metal, 2.4)),
    ) + mirrored(tufts) + ball(0, -146, 9, look.trim)


HATS = {
    "helmet": helmet,
    "horned": horned,
    "lion": lion,
    "pompoms": pompoms,
    "plumes": plumes,
    "hood": _hood,
    "scarf": _scarf,
    "wild": _wild,
    "topknot": _topknot,
    "scholar": _scholar,
    "official": _official,
    "crown": _crown,
    "lotus": _lotus,
    "cap": iron_cap,
    "straw": _straw,
    "feathers": _feathers,
    "fur": _fur,
    "loops": loops,
    "bun": bun,
    "phoenix": phoenix,
    "ponytail": ponytail,
}
