"""A contact sheet: many pictures with their names, to look over at once."""
import re

from ..problems import Fault
from .render import embedded, png_job, rasterise, results
from .svg import document, el, rect

WIDTH, MAX_HEIGHT, MIN_CELL, CAPTION, GAP = 1560, 480, 76, 14, 6


def contact_sheet(project, exhibits, what):
    """`what` is the name of a feature, or a regular expression for names."""
    chosen = [(name, picture) for place, name, picture in exhibits if place.file.parent.name == what]
    chosen = chosen or [(name, picture) for _, name, picture in exhibits if re.search(what, name)]
    if not chosen:
        raise Fault(f"{what} is no feature with art and matches no name")
    zoom = 2 if project.dense else 1
    body, x, y, bottom = "", GAP, GAP, 0
    for (name, picture), png in zip(chosen, results(png_job(picture, zoom, project.language) for _, picture in chosen)):
        scale = min(zoom, MAX_HEIGHT / picture.h)
        w, h = round(picture.w * scale), round(picture.h * scale)
        cell = max(w, MIN_CELL)
        if x + cell > WIDTH:
            x, y = GAP, bottom
        caption = el(
            "text",
            name.removesuffix(".png")[-cell // 6 :],
            x=x,
            y=y + h + 11,
            font_size=11,
            fill="#fff",
            font_family="sans-serif",
        )
        body += embedded(png, x, y, w, h) + caption
        x, bottom = x + cell + GAP, max(bottom, y + h + CAPTION + GAP)
    return rasterise(document(WIDTH, bottom, rect(0, 0, WIDTH, bottom, "#5b5650") + body))
