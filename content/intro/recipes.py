from packer.art.palette import INK, metal
from packer.art.studio import recipe
from packer.art.svg import across, linear, rect


@recipe
def nightfall(w, h, color="#160b09", depth=130):
    """Darkness that is complete `depth` points below its top edge."""
    return rect(0, 0, w, h, linear((0, color + "00"), (depth / h / 2, color + "b0"), (depth / h, color), (1, color)))


@recipe
def pillar(w, h):
    """A lacquered column with gilt bands."""
    shaft = rect(0, -2, w, h + 4, across("#3c0c08", "#b3301f", "#7c1d14", "#2a0805"), 0, INK, 2)
    return shaft + "".join(rect(0, h * y, w, 14, metal(), 0, INK, 1.5) for y in (0.14, 0.16, 0.84, 0.86))
