"""The body, and what flies behind it."""
from ..lettering import text
from ..ornament import cloud, gem, halo
from ..palette import clear, darker, lighter, metal
from ..svg import at, brush, clipped, disc, faded, line, mirrored, oval, path, pattern, polar, rect, symmetric
from .look import OUTLINE, ball, gilt, lock, shading, solid, stroke

FOLD = clear(OUTLINE, 0.32)
LINEN = "#f4ecdc"
TORSO = symmetric("M0 150L40 104C70 118 104 120 122 140C118 210 106 270 102 310L116 400L0 400")


def _all_over(paint):
    return rect(-240, 80, 480, 330, paint)


def _scales(color):
    scale = "".join(
        path(f"M{x - 9} {y}v5q0 9 9 11q9-2 9-11v-5z", metal(color), darker(color, 0.7), 1)
        for x, y in ((9, 22), (0, 11), (18, 11), (9, 0), (0, -11), (18, -11))
    )
    return _all_over(pattern(18, 22, scale))


def _brocade(color):
    return faded(
        _all_over(pattern(96, 76, cloud(28, 20, 0.36, None, color) + cloud(68, 58, 0.3, None, color, True), -12)), 0.55
    )


def _sleeves(look, color, reach=186):
    folds = stroke(FOLD, 7, 126, 190, 140, 250, 132, 320, 146, 396) + stroke(
        FOLD, 5, 150, 230, 166, 280, 160, 330, 174, 380
    )
    return mirrored(
        solid(
            f"M96 126C150 128 {reach - 26} 190 {reach - 14} 260C{reach - 6} 310 {reach} 360 {reach + 4} 400H90Z",
            color,
            _brocade(look.metal),
            folds,
        )
    )


def _belt(look, y=318):
    band = solid(
        f"M-106 {y}Q0 {y + 14} 106 {y}L110 {y + 34}Q0 {y + 50} -110 {y + 34}Z",
        look.trim,
        line(f"M-106 {y + 5}Q0 {y + 19} 106 {y + 5}M-110 {y + 29}Q0 {y + 45} 110 {y + 29}", look.metal, 2),
    )
    return band + at(
        0,
        y + 24,
        gilt(symmetric("M0-24Q14-26 22-16Q38-14 36 2Q34 18 18 18Q10 28 0 26"), look.metal) + gem(0, 0, 9, look.robe),
    )


def _pauldron(look):
    lames = "".join(
        at(
            x,
            y,
            solid(
                "M84 126C124 108 172 130 184 184Q150 204 112 190Z",
                look.robe,
                line("M184 184Q150 204 112 190", look.metal, 13),
            ),
        )
        for x, y in ((8, 52), (5, 26))
    )
    cap = gilt(
        "M78 122C116 98 160 112 176 150Q184 160 196 152Q194 184 166 188Q128 196 104 176Q84 154 78 122Z", look.metal, 2.2
    )
    beast = line("M98 128Q134 112 162 146M116 170Q140 184 168 174", darker(look.metal, 0.55), 2) + stroke(
        "#ffffff80", 5, 96, 120, 116, 110, 140, 114, 156, 128
    )
    return lames + cap + beast + gem(136, 150, 10, look.trim)


def _kerchief(color):
    wrap = solid(
        symmetric("M0 116Q30 112 40 88Q66 100 72 124Q46 160 0 162"),
        color,
        mirrored(line("M0 134Q36 132 54 104M0 148Q42 146 64 116", FOLD, 2)),
    )
    return mirrored(lock(color, 24, 0, 154, 16, 168, 26, 186, 22, 212, peak=0.55)) + wrap + ball(0, 158, 11, color)


def _armor(look):
    plate = solid(
        "M6 170L88 150Q106 190 98 236Q56 262 6 246Z",
        look.robe,
        _brocade(look.metal),
        line("M88 150Q106 190 98 236Q56 262 6 246", look.metal, 10),
    )
    mirror = disc(0, 236, 40, metal(look.metal), OUTLINE, 2.2) + "".join(
        disc(*polar(34, a, 0, 236), 2.2, darker(look.metal, 0.6)) for a in range(0, 360, 30)
    )
    mirror += ball(0, 236, 27, "#cfd8e0") + stroke("#fff", 5, -18, 236, -18, 224, -10, 217, 2, 216)
    torso = solid(
        TORSO,
        look.metal,
        _scales(look.metal),
        mirrored(stroke("#0006", 44, 112, 130, 116, 220, 104, 300, 112, 420, peak=0.5)),
    )
    return (
        _sleeves(look, look.robe)
        + torso
        + mirrored(plate)
        + mirror
        + _belt(look)
        + mirrored(_pauldron(look))
        + _kerchief(look.trim)
    )


def _mantle(look):
    edge = "M44 98C40 190-20 270-104 330"
    folds = "".join(stroke(FOLD, 7, 100 + d, 140 + d, 90 + d, 230, 30 + d, 300, -40 + d * 2, 350) for d in (0, 28, 56))
    cloth = solid(
        edge + "L-112 400H204C200 300 200 200 176 146C150 104 90 108 44 98Z",
        look.robe,
        _brocade(look.metal),
        folds,
        line(edge, OUTLINE, 31),
        line(edge, look.metal, 28),
    )
    return clipped(_armor(look), rect(-240, 0, 400, 420, "#000")) + cloth + _belt(look, 326)


def _lapels(look, width=24, low=236):
    def lapel(d):
        return (
            line(d, OUTLINE, width + 4, stroke_linecap="butt")
            + line(d, look.trim, width, stroke_linecap="butt")
            + line(d, look.metal, 2, stroke_dasharray="1 7")
        )

    lining = mirrored(path("M28 90L42 96L0 176V146Z", LINEN, OUTLINE, 1.6))
    return lining + lapel("M-46 98Q-34 150 6 190") + lapel(f"M46 98Q26 170 {-low * 0.36} {low + 50}")


def _robe(look):
    coat = mirrored(
        solid(
            "M58 104C84 116 110 118 128 138C112 220 112 320 124 400H78C70 300 76 190 58 104Z",
            darker(look.robe, 0.25),
            line("M58 104C76 190 70 300 78 400", look.metal, 7),
        )
    )
    return (
        _sleeves(look, look.robe, 204)
        + solid(TORSO, look.robe, _brocade(look.metal))
        + _lapels(look)
        + _belt(look, 306)
        + coat
    )


def _court(look):
    emblem = (
        disc(0, 240, 58, shading(look.trim), OUTLINE, 2)
        + disc(0, 240, 52, None, look.metal, 4)
        + ball(0, 226, 15, look.metal)
    )
    emblem += cloud(-8, 262, 0.55, metal(look.metal), OUTLINE) + mirrored(
        cloud(28, 222, 0.24, metal(look.metal), OUTLINE)
    )
    cape = solid(
        symmetric("M0 132Q34 128 42 96C80 112 124 112 156 132Q150 166 116 164Q104 194 68 184Q40 204 0 192"),
        look.trim,
        _brocade(look.metal),
    )
    hem = line("M156 132Q150 166 116 164Q104 194 68 184Q40 204 0 192", look.metal, 4)
    collar = solid(symmetric("M0 116Q28 112 34 88L46 98Q38 136 0 140"), LINEN)
    return (
        _sleeves(look, look.robe, 206)
        + solid(TORSO, look.robe, _brocade(look.metal))
        + emblem
        + cape
        + mirrored(hem)
        + collar
        + _belt(look)
    )


def _gown(look):
    torso = solid(
        symmetric("M0 178L34 108C58 122 92 122 108 146C104 210 84 260 78 300L104 400L0 400"), look.robe, _brocade(LINEN)
    )
    bodice = solid(
        symmetric("M0 196Q36 176 74 196L72 280L98 400L0 400"),
        lighter(look.robe, 0.6),
        line("M-74 200Q-36 180 0 200Q36 180 74 200", look.trim, 16),
        mirrored(line("M14 290L22 400M42 290L60 400", FOLD, 1.5)),
    )
    lapel = mirrored(
        solid(
            "M28 102L48 110Q74 200 62 280L46 280Q54 190 28 102Z",
            look.trim,
            line("M38 106Q64 196 54 280", look.metal, 2, stroke_dasharray="1 7"),
            width=1.6,
        )
    )
    sash = (
        solid("M-78 266Q0 278 78 266L78 296Q0 308-78 296Z", look.trim)
        + mirrored(lock(look.metal, 15, 0, 288, 30, 310, 6, 350, 30, 400, peak=0.6))
        + gem(0, 286, 9, "jade")
    )
    necklace = "".join(ball(*polar(36, a, 0, 106), 3, LINEN) for a in range(130, 231, 10)) + gem(0, 150, 5, look.trim)
    return at(0, 4, _sleeves(look, look.robe, 200), (0.84, 1)) + torso + bodice + lapel + sash + necklace


def _tunic(look):
    slats = _all_over(
        pattern(
            15,
            26,
            rect(0.5, 0.5, 14, 25, shading(look.metal), 3, darker(look.metal, 0.7), 1) + disc(7.5, 6, 1.4, OUTLINE),
        )
    )
    vest = solid(symmetric("M0 192L62 186L66 114L92 120Q92 190 108 220L104 330L0 330"), look.metal, slats)
    return _sleeves(look, look.robe, 176) + solid(TORSO, look.robe) + vest + _belt(look) + _kerchief(look.trim)


def _pelt(look):
    muscles = mirrored(
        line("M6 170V226Q50 250 92 216M20 140Q50 130 76 136M6 274Q30 280 46 270", darker(look.flesh, 0.5), 2.2)
    )
    arms = mirrored(
        solid(
            "M96 124C160 118 182 170 176 220C192 270 186 340 182 400H104Z",
            look.flesh,
            line("M124 206Q150 226 176 216", darker(look.flesh, 0.5), 2),
            line("M110 262Q150 276 192 256", look.metal, 18),
        )
    )
    stripes = "".join(
        stroke(
            OUTLINE,
            10,
            170 - i * 22,
            110 + i * 40,
            130 - i * 22,
            130 + i * 36,
            110 - i * 24,
            110 + i * 36,
            56 - i * 22,
            112 + i * 38,
        )
        for i in range(6)
    )
    hide = solid(
        "M48 100L100 108L160 130L150 150L158 176L132 186L112 250L108 400H-110L-104 324L-60 296L-56 276L-10 242L-8 220L30 180L26 160Z",
        look.robe,
        stripes,
    )
    fangs = "".join(
        at(
            *polar(68, a, 0, 96),
            path("M-6 0Q-4 16 2 26Q6 12 6 0Z", LINEN, OUTLINE, 1.3) + ball(0, 0, 5, look.trim),
            turn=a - 180,
        )
        for a in range(126, 235, 18)
    )
    return arms + solid(TORSO, look.flesh, muscles) + hide + fangs + _belt(look)


DRESSES = {
    "armor": _armor,
    "mantle": _mantle,
    "robe": _robe,
    "court": _court,
    "gown": _gown,
    "tunic": _tunic,
    "pelt": _pelt,
}


def _flags(look):
    cloth = "M0-330C34-322 62-290 104-276C70-256 40-226 0-214Z"
    flag = (
        line("M0 0V-340", OUTLINE, 7)
        + line("M0 0V-340", look.metal, 4)
        + path(cloth, None, OUTLINE, 13, stroke_dasharray="0.1 11")
        + path(cloth, None, look.trim, 10, stroke_dasharray="0.1 11")
    )
    flag += solid(
        cloth, look.robe, path(cloth, None, look.metal, 8), cloud(36, -272, 0.36, look.metal, None), width=1.4
    ) + gilt("M0-366L7-344L0-336L-7-344Z", look.metal, 1.3)
    return mirrored(at(20, 200, flag, 0.98, 13) + at(36, 236, flag, 0.8, 30))


def _cape(look):
    folds = "".join(stroke("#0005", 14, 120, 150, 150 + d, 220, 170 + d, 280, 160 + d, 390) for d in (14, 44))
    return mirrored(
        solid("M0 90L60 76C130 84 190 120 206 200C216 260 236 300 230 400H0Z", darker(look.trim, 0.12), folds)
    )


def _silk(look):
    band = brush((-180, 400, -300, 130, -170, -120, 0, -60), 34, 0.55, 40)
    return faded(
        mirrored(
            path(band, shading(lighter(look.trim, 0.3)), darker(look.trim, 0.3), 1.4)
            + lock(lighter(look.trim, 0.3), 26, 150, 330, 260, 300, 150, 190, 228, 120, peak=0.5)
        ),
        0.85,
    )


def _ring(look):
    trigrams = "".join(
        at(
            *polar(150, i * 45, 0, -10),
            "".join(
                line(f"M-17 {y}H17" if i >> bit & 1 else f"M-17 {y}H-4M4 {y}H17", lighter(look.metal, 0.4), 4.5)
                for bit, y in enumerate((-9, 0, 9))
            ),
            turn=i * 45,
        )
        for i in range(8)
    )
    return halo(0, -10, 215, look.trim, 0.6) + faded(
        disc(0, -10, 172, None, look.metal, 3) + disc(0, -10, 128, None, look.metal, 2) + trigrams, 0.9
    )


def _standard(look):
    cloth = "M112-186Q170-196 228-180Q218-100 230-16Q170-30 112-20Z"
    pole = (
        line("M110 200V-204", OUTLINE, 9)
        + line("M110 200V-204", "#8a5a30", 5.5)
        + gilt("M110-228L118-206L110-198L102-206Z", look.metal)
    )
    return (
        solid(
            cloth,
            look.robe,
            path(cloth, None, look.trim, 20),
            oval(170, -104, 40, 44, LINEN, look.metal, 3),
            text(look.banner, 170, -106, 58, "ink"),
        )
        + pole
    )


def _quiver(look):
    arrow = (
        line("M0 0V-170", OUTLINE, 5)
        + line("M0 0V-170", "#c9a060", 2.6)
        + solid(symmetric("M0-166L11-180L11-140L0-124"), LINEN, rect(-12, -156, 24, 9, look.trim), width=1.3)
    )
    return _cape(look) + "".join(at(84, 160, arrow, 1, turn) for turn in (10, 19, 28, 37))


BACKS = {
    "none": lambda look: "",
    "flags": _flags,
    "cape": _cape,
    "silk": _silk,
    "ring": _ring,
    "standard": _standard,
    "quiver": _quiver,
}
