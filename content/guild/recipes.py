"""The layers of a guild's flag, drawn for 120 x 140 points."""
from packer.art.studio import recipe
from packer.art.svg import disc, line, linear, path, rect, through

CLOTH = [(20, 16), (100, 16), (100, 104), (60, 128), (20, 104)]
INNER = [(26, 22), (94, 22), (94, 100), (60, 121), (26, 100)]
OUTLINE = "#2a160c"


def along_the_hem(count):
    """Points spread evenly over the cloth's sides and its pointed foot."""
    hem = CLOTH[1:] + CLOTH[:1]
    for (x0, y0), (x1, y1) in zip(hem, hem[1:]):
        steps = count if x0 == x1 else count // 2
        yield from ((x0 + (x1 - x0) * (i + 0.5) / steps, y0 + (y1 - y0) * (i + 0.5) / steps) for i in range(steps))


@recipe
def flag_pole(w, h):
    knobs = "".join(disc(x, 12, 6, "#f0c75a", OUTLINE) for x in (8, w - 8))
    return rect(8, 8, w - 16, 8, linear("#9a6a38", "#5a3718"), 3, OUTLINE) + knobs


@recipe
def flag_cloth(w, h, color="#b3261e"):
    shape = through(CLOTH, close=True)
    return path(shape, color, OUTLINE) + path(shape, linear("#ffffff30", "#00000050"))


@recipe
def flag_border(w, h, color="#f0c75a", style="plain"):
    trim = ""
    if style == "double":
        trim = line(through(INNER, close=True), color, 1.5)
    elif style == "flames":
        for x, y in along_the_hem(6):
            out = 10 if x > w / 2 else -10
            tip = (x + out, y + 5) if y < 104 else (x + out / 2, y + 10)
            base = [(x, y - 7), (x, y + 7)] if y < 104 else [(x - 6, y + out * 0.36), (x + 6, y - out * 0.36)]
            trim += path(through([base[0], tip, base[1]], close=True), color, OUTLINE, 1)
    elif style == "tassels":
        trim = "".join(line(through([(x, y), (x, y + 9)]), color, 2.5) for x, y in along_the_hem(12) if y > 104)
    return trim + line(through(CLOTH, close=True), color, 4)
