"""The timberwork of dialogs."""
from packer.art.ornament import fret, mount
from packer.art.palette import GOLD, INK, clear, darker, enamel, metal
from packer.art.studio import recipe
from packer.art.svg import corners, inset, linear, rect

LACQUER = "#8f2a1c"


@recipe
def lintel(w, h, color="#a82a1c"):
    """A lacquered title bar that stretches to any width."""
    body = inset(w, h, 1, enamel(color), 9, INK, 2) + inset(w, h, 3.5, None, 7, metal(), 2.5)
    return body + rect(8, 7, w - 16, 3, "#fff3", 1.5) + corners(w, h, fret(10, 10, 11, clear(GOLD, 0.7)))


@recipe
def open_frame(w, h):
    """The rim of a framed panel, without its paper."""
    rim = inset(w, h, 6, None, 6, INK, 12) + inset(w, h, 6, None, 6, linear(LACQUER, darker(LACQUER, 0.5)), 9)
    rim += inset(w, h, 3, None, 7, clear(GOLD, 0.75), 1.2) + inset(w, h, 18, None, 2, "#b98a3c90", 1)
    return rim + corners(w, h, mount(42))
