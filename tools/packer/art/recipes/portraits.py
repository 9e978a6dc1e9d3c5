"""A general's card figure, head and battle token, all from one drawing."""
import dataclasses

from ..figure.beards import BEARDS
from ..figure.dress import BACKS, DRESSES
from ..figure.face import face, neck
from ..figure.hats import HATS
from ..figure.look import Look
from ..figure.weapons import held
from ..ornament import sunburst
from ..palette import choose, darker, lighter, mix
from ..studio import recipe
from ..svg import at, clipped, fitted, inset, linear, masked, radial, rect, shadowed

HEAD_SCALE = 1.12
CHIN = 84


def _figure(look, whole):
    def on_neck(body):
        return at(0, CHIN + 7, at(0, -CHIN, body), HEAD_SCALE if whole else 1, look.tilt)

    behind, hat = choose(HATS, look.hat, "hat")(look)
    head = face(look) + choose(BEARDS, look.beard, "beard")(look) + hat
    body = (
        on_neck(behind)
        + neck(look)
        + choose(DRESSES, look.dress, "dress")(look)
        + on_neck(shadowed(head, "#40140a70", 4, 5))
    )
    return choose(BACKS, look.back, "back")(look) + body + held(look) if whole else body


def _card(w, h, look):
    fading = rect(-260, -260, 520, 640, linear("#fff", "#000", span=(0, 335, 0, 372)))
    return fitted(w, h, (-244, -238, 488, 610), masked(_figure(look, True), fading))


def _head(w, h, look):
    color = mix(look.ground, "#c9b58c", 0.3)
    ground = rect(0, 0, w, h, radial(lighter(color, 0.45), darker(color, 0.45), r=0.75)) + sunburst(
        w / 2, h / 2, w * 0.8, "cream", 14, 0.4
    )
    return clipped(ground + fitted(w, h, (-124, -128, 248, 248), _figure(look, False)), inset(w, h, 0, "#000", w / 14))


def _token(w, h, look):
    """For a square frame of two thirds the size at the foot of the picture, over which the headdress rises."""
    window = rect(w * 0.19, 0, w * 0.62, h * 0.94, "#000", w / 37.5) + rect(0, 0, w, h * 0.3, "#000")
    return clipped(at(w / 2, h * 0.585, _figure(look, False), w / 380), window)


@recipe
def portrait(w, h, view="card", **options):
    for name in options:
        choose({field.name: field for field in dataclasses.fields(Look)}, name, "portrait option")
    return choose({"card": _card, "head": _head, "token": _token}, view, "view")(w, h, Look(**options))
