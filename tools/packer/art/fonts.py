"""Bitmap fonts."""
import math
import re

from ..chinese import traditional
from .lettering import BASELINE, ems, text
from .render import Atlas, Picture

PLAIN = "".join(map(chr, range(32, 127))) + "×万亿级"


def characters(sources, extra, database, texts, language):
    """`sources` lists table.field and @key-prefix, whose every character the font must hold."""
    words = [PLAIN, extra]
    for source in filter(None, sources.split(",")):
        if source.startswith("@"):
            words += [value for key, value in texts.items() if key.startswith(source[1:])]
        else:
            table, field = source.split(".")
            words += [str(row.get(field, "")) for row in database.rows(table)]
    joined = "\n".join(words)
    return sorted(set(joined + (traditional(joined) if language == "zhtw" else "")) - {"\n"})


def bitmap_font(name, size, color, alphabet):
    """Gives the description and the picture."""
    margin = math.ceil(1.5 + size * 0.08)
    height = round(size * 1.1) + 2 * margin
    glyphs = {}
    for character in alphabet:
        advance = round(ems(character) * size + size * 0.02)
        # A character reference keeps the glyph out of the conversion to traditional Chinese.
        body = text(f"&#{ord(character)};", margin + advance / 2, height / 2, size, color, weight=1.15, raw=True)
        glyphs[character] = Picture(advance + 2 * margin, height, body)
    atlas = Atlas(glyphs.values())
    face = re.sub(r".*/", "", name)
    lines = [
        f'info face="{face}" size={size}',
        f"common lineHeight={height} base={round(height / 2 + size * BASELINE)} scaleW={atlas.w} scaleH={atlas.h} pages=1",
        f'page id=0 file="{face}.png"',
        f"chars count={len(glyphs)}",
    ]
    for character, glyph in glyphs.items():
        x, y = atlas.spots[glyph]
        lines.append(
            f"char id={ord(character)} x={x} y={y} width={glyph.w} height={glyph.h} "
            f"xoffset={-margin} yoffset=0 xadvance={glyph.w - 2 * margin} page=0"
        )
    return "\n".join(lines) + "\n", atlas.as_picture()
