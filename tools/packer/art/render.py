"""From SVG to PNG files, loose or gathered on a sheet."""
import base64
import os
from collections import namedtuple
from concurrent.futures import ThreadPoolExecutor

from ..cache import Job, digest, run_tool
from ..chinese import traditional
from ..problems import Fault
from .svg import document, el

GAP = 2
MAX_SIDE = 4096

Picture = namedtuple("Picture", "w h body")


def png_job(picture, zoom=1, language="zhcn"):
    svg = document(*picture)
    convert = language == "zhtw" and not svg.isascii()
    return Job(digest("png", svg, zoom, convert), lambda: rasterise(traditional(svg) if convert else svg, zoom))


def rasterise(svg, zoom=1):
    return run_tool(["rsvg-convert", "--unlimited", f"--zoom={zoom}"], svg.encode())


def embedded(png, x, y, w, h):
    return el("image", x=x, y=y, width=w, height=h, href="data:image/png;base64," + base64.b64encode(png).decode())


def results(jobs):
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        return list(pool.map(Job.result, jobs))


class Atlas:
    """Pictures laid on shelves, tallest first. Equal pictures share their spot."""

    def __init__(self, pictures):
        pictures = sorted(dict.fromkeys(pictures), key=lambda picture: (-picture.h, -picture.w))
        area = sum((picture.w + GAP) * (picture.h + GAP) for picture in pictures)
        limit = max(int(area**0.5 * 1.15), *(picture.w + 2 * GAP for picture in pictures))
        self.spots = {}
        x = y = self.w = self.h = GAP
        for picture in pictures:
            if x + picture.w + GAP > limit:
                x, y = GAP, self.h
            self.spots[picture] = x, y
            x += picture.w + GAP
            self.w, self.h = max(self.w, x), max(self.h, y + picture.h + GAP)
        if max(self.w, self.h) > MAX_SIDE:
            raise Fault(f"the sheet would be {self.w}x{self.h}; make its largest pictures loose files")

    def as_picture(self):
        """For small plain pictures, which are cheaper drawn together than one by one."""
        parts = (
            el("svg", picture.body, x=x, y=y, width=picture.w, height=picture.h)
            for picture, (x, y) in self.spots.items()
        )
        return Picture(self.w, self.h, "".join(parts))

    def job(self, zoom, language):
        """Each picture is drawn and cached by itself, so that a change redraws only that one."""
        jobs = [png_job(picture, zoom, language) for picture in self.spots]

        def make():
            images = (
                embedded(png, *spot, picture.w, picture.h)
                for png, (picture, spot) in zip(results(jobs), self.spots.items())
            )
            return rasterise(document(self.w, self.h, "".join(images)), zoom)

        return Job(digest("atlas", [job.key for job in jobs], list(self.spots.values())), make)
