"""Small functions that give SVG text. Paints, clips and filters are named by their content."""
import functools
import hashlib
import math
import re

_definitions = {}


def el(tag, body="", **attributes):
    text = "".join(
        f' {name.replace("_", "-")}="{round(value, 3) if isinstance(value, float) else value}"'
        for name, value in attributes.items()
        if value is not None
    )
    return f"<{tag}{text}>{body}</{tag}>" if body else f"<{tag}{text}/>"


def define(tag, body, **attributes):
    """Gives a url(#…) that any document may use."""
    name = "d" + hashlib.sha256(el(tag, body, **attributes).encode()).hexdigest()[:12]
    _definitions[name] = el(tag, body, id=name, **attributes)
    return f"url(#{name})"


def document(w, h, body):
    used, pending = {}, [body]
    while pending:
        for name in re.findall(r"url\(#(\w+)\)", pending.pop()):
            if name not in used and name in _definitions:
                used[name] = _definitions[name]
                pending.append(used[name])
    return el("svg", el("defs", "".join(used.values())) + body, xmlns="http://www.w3.org/2000/svg", width=w, height=h)


def _stops(stops):
    """Colours are spread evenly unless given as (offset, colour)."""
    pairs = [stop if isinstance(stop, tuple) else (i / (len(stops) - 1), stop) for i, stop in enumerate(stops)]
    return "".join(el("stop", offset=offset, stop_color=color) for offset, color in pairs)


def linear(*stops, to=(0, 1), span=None):
    """Runs across the shape towards `to`, or along `span` (x1, y1, x2, y2) in the drawing's own points."""
    if span:
        return define(
            "linearGradient", _stops(stops), gradientUnits="userSpaceOnUse", **dict(zip(("x1", "y1", "x2", "y2"), span))
        )
    return define("linearGradient", _stops(stops), x2=to[0], y2=to[1])


def across(*stops):
    return linear(*stops, to=(1, 0))


def radial(*stops, center=(0.5, 0.5), r=0.5):
    return define("radialGradient", _stops(stops), cx=center[0], cy=center[1], r=r)


def pattern(w, h, body, turn=0):
    return define("pattern", body, width=w, height=h, patternUnits="userSpaceOnUse", patternTransform=f"rotate({turn})")


def _shape(tag, fill, stroke, thickness, **attributes):
    if stroke:
        attributes = {
            "stroke": stroke,
            "stroke_width": thickness,
            "stroke_linejoin": "round",
            "stroke_linecap": "round",
        } | attributes
    return el(tag, fill=fill or "none", **attributes)


def path(d, fill=None, stroke=None, width=1.5, **attributes):
    return _shape("path", fill, stroke, width, d=d, **attributes)


def line(d, stroke, width=1.5, **attributes):
    return path(d, None, stroke, width, **attributes)


def rect(x, y, w, h, fill=None, r=0, stroke=None, width=1.5, **attributes):
    r = max(0, min(r, w / 2, h / 2))
    return _shape("rect", fill, stroke, width, x=x, y=y, width=max(w, 0), height=max(h, 0), rx=r or None, **attributes)


def inset(w, h, by, fill=None, r=0, stroke=None, width=1.5, **attributes):
    """The rectangle that lies `by` inside a picture's edge."""
    return rect(by, by, w - 2 * by, h - 2 * by, fill, r, stroke, width, **attributes)


def disc(x, y, r, fill=None, stroke=None, width=1.5, **attributes):
    return _shape("circle", fill, stroke, width, cx=x, cy=y, r=max(r, 0), **attributes)


def oval(x, y, rx, ry, fill=None, stroke=None, width=1.5, **attributes):
    return _shape("ellipse", fill, stroke, width, cx=x, cy=y, rx=max(rx, 0), ry=max(ry, 0), **attributes)


def through(points, close=False):
    """Path data of straight lines."""
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z" * close


def curve(points, close=False):
    """Path data of a smooth curve through the points."""
    ring = [points[-1], *points, *points[:2]] if close else [points[0], *points, points[-1]]
    d = f"M{points[0][0]:.1f} {points[0][1]:.1f}"
    for a, b, c, e in zip(ring, ring[1:], ring[2:], ring[3:]):
        d += (
            f"C{b[0] + (c[0] - a[0]) / 6:.1f} {b[1] + (c[1] - a[1]) / 6:.1f} "
            f"{c[0] - (e[0] - b[0]) / 6:.1f} {c[1] - (e[1] - b[1]) / 6:.1f} {c[0]:.1f} {c[1]:.1f}"
        )
    return d + "Z" * close


def bezier(controls, t):
    """The point at t of the curve whose control points are x0, y0, x1, y1, …"""
    points = list(zip(controls[::2], controls[1::2]))
    while len(points) > 1:
        points = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(points, points[1:])]
    return points[0]


@functools.cache
def brush(controls, width, peak=0.35, steps=22):
    """Path data of a stroke along that curve, pointed at its ends and widest at `peak`."""
    left, right = [], []
    for step in range(steps + 1):
        t = step / steps
        (x, y), (x2, y2) = bezier(controls, t), bezier(controls, t + 0.001)
        swell = t / peak if t < peak else (1 - t) / (1 - peak)
        half = width / 2 * math.sin(swell * math.pi / 2) / (math.hypot(x2 - x, y2 - y) or 1)
        left.append((x + (y2 - y) * half, y - (x2 - x) * half))
        right.append((x - (y2 - y) * half, y + (x2 - x) * half))
    return through(left + right[::-1], True)


def polar(radius, degrees, x=0, y=0):
    """Clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star_points(x, y, outer, inner, points=5):
    return [polar(inner if i % 2 else outer, i * 180 / points, x, y) for i in range(2 * points)]


def at(x, y, body, scale=1, turn=0):
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    if not body or abs(sx * sy) < 1e-7:
        return ""
    return el("g", body, transform=f"translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({sx:.4f} {sy:.4f})")


def fitted(w, h, box, body):
    """Centres the part `box` (x, y, w, h) of a drawing in a picture, as large as fits."""
    scale = min(w / box[2], h / box[3])
    return at(w / 2 - (box[0] + box[2] / 2) * scale, h / 2 - (box[1] + box[3] / 2) * scale, body, scale)


def mirrored(half, x=0):
    return half + at(2 * x, 0, half, (-1, 1))


def symmetric(d):
    """Closes absolute path data (M, L, Q, C), which runs down the right from x = 0 to x = 0, with its mirror image."""
    steps = [
        (op, re.findall(r"(-?[\d.]+)[ ,]*(-?[\d.]+)", numbers)) for op, numbers in re.findall(r"([MLQC])([^MLQC]+)", d)
    ]
    back = ""
    for (_, before), (op, points) in zip(steps, steps[1:]):
        back = op + " ".join(f"{-float(x):g} {y}" for x, y in [*reversed(points[:-1]), before[-1]]) + back
    return d + back + "Z"


def corners(w, h, body):
    """Repeats a drawing of the top left corner in all four."""
    top = mirrored(body, w / 2)
    return top + at(0, h, top, (1, -1))


def faded(body, opacity):
    return body if opacity >= 1 else el("g", body, opacity=max(0.0, float(opacity)))


def clipped(body, shape):
    return el("g", body, clip_path=define("clipPath", shape))


def masked(body, shape):
    """Keeps the body where the shape is white."""
    return el(
        "g", body, mask=define("mask", shape, maskUnits="userSpaceOnUse", x=-2000, y=-2000, width=4000, height=4000)
    )


def filtered(body, *steps):
    effect = define(
        "filter", "".join(steps), x="-50%", y="-50%", width="200%", height="200%", color_interpolation_filters="sRGB"
    )
    return el("g", body, filter=effect)


def blurred(body, radius):
    return filtered(body, el("feGaussianBlur", stdDeviation=radius))


def shadowed(body, color="#0009", radius=2, down=2):
    """With `down` 0 and a bright colour, a glow."""
    return filtered(
        body,
        el("feGaussianBlur", stdDeviation=radius, **{"in": "SourceAlpha"}),
        el("feOffset", dy=down, result="shape"),
        el("feFlood", flood_color=color),
        el("feComposite", operator="in", in2="shape"),
        el("feComposite", operator="over", **{"in": "SourceGraphic"}),
    )


def toned(body, saturation=1.0, brightness=1.0):
    dim = "".join(el(f"feFunc{channel}", type="linear", slope=brightness) for channel in "RGB")
    return filtered(body, el("feColorMatrix", type="saturate", values=saturation), el("feComponentTransfer", dim))


def grain(w, h, strength=0.12, frequency="0.04", seed=1):
    """Brown mottling to lay over paper, wood or earth."""
    noise = el("feTurbulence", type="fractalNoise", baseFrequency=frequency, numOctaves=3, seed=seed)
    stain = el(
        "feColorMatrix", values=f"0 0 0 0 .25 0 0 0 0 .14 0 0 0 0 .04 {strength * 3:.3f} 0 0 0 {-strength * 1.1:.3f}"
    )
    return rect(
        0,
        0,
        w,
        h,
        "#000",
        filter=define("filter", noise + stain, x=0, y=0, width=1, height=1, color_interpolation_filters="sRGB"),
    )
