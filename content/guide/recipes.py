"""The adviser who leads a new player, and the hand that points the way."""
from packer.art.palette import INK, enamel, metal
from packer.art.studio import recipe
from packer.art.svg import at, blurred, inset, line, linear, masked, path, rect, shadowed


@recipe
def guide_scroll(w, h):
    return shadowed(inset(w, h, 5, enamel("#8f2a1c"), 20, INK, 2)) + (
        inset(w, h, 10, linear("#fdf6de", "#ecd9a8"), 15, metal(), 2.5)
    )


@recipe
def finger(w, h):
    """A hand in a red sleeve, whose fingertip is at the top left corner."""
    hand = (
        "M-8 8Q-8 0 0 0Q8 0 8 8V30Q14 24 20 32Q27 28 31 37Q39 35 40 45V60Q40 72 33 80H-3"
        "Q-12 70 -22 54Q-27 45 -20 43Q-14 42 -8 52Z"
    )
    body = path(hand, linear("#fff6e4", "#f3c998"), INK, 3) + line("M8 30V44M20 32V45M31 37V47", "#a8683c", 2)
    body += rect(-8, 77, 46, 17, enamel("#c4382a"), 4, INK, 2.5) + rect(-6, 79, 42, 4, metal())
    return shadowed(at(9, 7, body, 0.88, -28))


@recipe
def soft_hole(w, h):
    """Black that fades to nothing towards the middle; for nine-slicing."""
    return masked(rect(0, 0, w, h, "#000"), rect(0, 0, w, h, "#fff") + blurred(inset(w, h, 10, "#000", 14), 3))
