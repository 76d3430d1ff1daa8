#!/usr/bin/python3
"""Draws every image under web/sorvanereportviewers/images/.

The images are kept in the repository, so this only needs to run after a change here:

    source tools/packages.sh && need_packages "${IMAGE_PACKAGES[@]}" && tools/draw_images.py
"""

import math
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageFont

IMAGES = Path(__file__).resolve().parent.parent / "web/sorvanereportviewers/images"

# The palette of css/default.css.
PAGE = "#ffffff"
TOOLBAR = "#f3f5f8"
RULE = "#d5dbe3"
TEXT = "#1d2733"
ACCENT = "#1f5f99"
INK = "#42546a"
MUTED = "#8593a5"
GREYED = "#bcc5d0"
HOVER = "#d9e7f5"
TAB = "#e4e9f0"

LIBERATION = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"
NOTO_REGULAR = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
NOTO_BOLD = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
NOTO_JAPANESE, NOTO_KOREAN, NOTO_CHINESE = range(3)  # the faces of a Noto collection


class Canvas:
    """A picture that is drawn large and saved small, which smooths its edges. Coordinates are final pixels.

    A GIF pixel is either clear or solid, so edges are blended with the matte: the colour that the image will stand on.
    """

    SCALE = 16

    def __init__(self, width, height, matte, ink=INK):
        self.matte = matte
        self.ink = ink
        self._image = Image.new("RGB", (width * self.SCALE, height * self.SCALE), matte)
        self._draw = ImageDraw.Draw(self._image)

    def _points(self, coordinates):
        scaled = [value * self.SCALE for value in coordinates]
        return list(zip(scaled[::2], scaled[1::2]))

    def box(self, left, top, right, bottom, radius=0, colour=None):
        start, (x, y) = self._points((left, top, right, bottom))
        self._draw.rounded_rectangle((*start, x - 1, y - 1), round(radius * self.SCALE), fill=colour or self.ink)

    def dot(self, x, y, radius, colour=None):
        start, end = self._points((x - radius, y - radius, x + radius, y + radius))
        self._draw.ellipse((*start, end[0] - 1, end[1] - 1), fill=colour or self.ink)

    def line(self, *coordinates, width=2, colour=None):
        """A stroke through x, y, x, y, ... with round ends and corners."""
        self._draw.line(self._points(coordinates), fill=colour or self.ink, width=round(width * self.SCALE))
        for x, y in zip(coordinates[::2], coordinates[1::2]):
            self.dot(x, y, width / 2, colour)

    def arc(self, x, y, radius, start=0, end=360, width=2, colour=None):
        """Clockwise, in degrees from three o'clock."""
        coordinates = []
        for angle in map(math.radians, range(start, end + 1, 5)):
            coordinates += [x + radius * math.cos(angle), y + radius * math.sin(angle)]
        self.line(*coordinates, width=width, colour=colour)

    def polygon(self, *coordinates):
        self._draw.polygon(self._points(coordinates), fill=self.ink)

    def text(self, x, y, words, font, colour, anchor="ls"):
        """Lettering is set at its final size, where the font's hints keep it sharp."""
        small = Image.new("L", [side // self.SCALE for side in self._image.size])
        ImageDraw.Draw(small).text((x, y), words, fill=255, font=font, anchor=anchor)
        self._image.paste(colour, mask=small.resize(self._image.size, Image.Resampling.NEAREST))

    def turn_left(self):
        self._image = self._image.transpose(Image.Transpose.ROTATE_90)
        self._draw = ImageDraw.Draw(self._image)

    def save(self, name, clear_matte=True):
        picture = self._image.reduce(self.SCALE)
        clear = 255
        indexed = picture.quantize(clear, dither=Image.Dither.NONE)
        if clear_matte:
            difference = ImageChops.difference(picture, Image.new("RGB", picture.size, self.matte))
            indexed.paste(clear, mask=difference.convert("L").point(lambda level: 0 if level else 255))
        path = IMAGES / f"{name}.gif"
        path.parent.mkdir(parents=True, exist_ok=True)
        indexed.save(path, transparency=clear, interlace=False)


# The glyphs, on a grid of 24. Upright and level strokes lie on whole pixels, so that they stay sharp.


def first_page(c):
    c.line(7, 7, 7, 17)
    c.line(17, 7, 12, 12, 17, 17)


def previous_page(c):
    c.line(14, 7, 9, 12, 14, 17)


def next_page(c):
    c.line(10, 7, 15, 12, 10, 17)


def last_page(c):
    c.line(7, 7, 12, 12, 7, 17)
    c.line(17, 7, 17, 17)


def go_to_page(c):
    c.line(13, 5, 19, 5, 19, 19, 13, 19)
    c.line(5, 12, 14, 12)
    c.line(10.5, 8.5, 14, 12, 10.5, 15.5)


def group_tree(c):
    c.line(5, 6, 15, 6)
    c.line(7, 6, 7, 18)
    for y in (12, 18):
        c.line(7, y, 10, y)
        c.line(14, y, 19, y)


def export(c):
    c.line(12, 5, 12, 14)
    c.line(8, 10.5, 12, 14.5, 16, 10.5)
    c.line(5, 15, 5, 19, 19, 19, 19, 15)


def printer(c):
    c.line(8, 9, 8, 5, 16, 5, 16, 9)
    c.line(8, 16, 4, 16, 4, 9, 20, 9, 20, 16, 16, 16)
    c.line(8, 14, 16, 14, 16, 19, 8, 19, 8, 14)


def search(c):
    c.arc(10.5, 10.5, 5.5)
    c.line(14.7, 14.7, 19, 19)


def zoom(c):
    c.arc(10.5, 10.5, 6, width=1.8)
    c.line(15, 15, 19.5, 19.5)
    c.box(8, 10, 13, 11)
    c.box(10, 8, 11, 13)


def refresh(c):
    c.arc(12, 12, 6.7, 30, 325)
    c.polygon(19.8, 4, 19.8, 11, 12.8, 11)


def help_mark(c):
    c.arc(12, 12, 8.2, width=1.6)
    c.arc(12, 9.9, 2.4, 190, 420, width=1.7)
    c.line(13.2, 12, 12, 12.8, 12, 13.3, width=1.7)
    c.dot(12, 16.3, 1.15)


def close(c):
    c.line(7, 7, 17, 17)
    c.line(17, 7, 7, 17)


def funnel(c):
    c.line(5, 6, 19, 6, 14, 12.5, 14, 19, 10, 17, 10, 12.5, 5, 6)


def table(c):
    c.line(5, 6, 19, 6, 19, 18, 5, 18, 5, 6)
    c.box(5, 6, 19, 9)
    c.box(5, 13, 19, 14)
    c.box(10, 8, 11, 18)


def views(c):
    c.line(5, 9, 15, 9, 15, 19, 5, 19, 5, 9)
    c.line(9, 5, 19, 5, 19, 15)


def level_up(c):
    c.line(10, 6, 10, 15.5, 10.7, 17.3, 12.5, 18, 18, 18)
    c.line(5.5, 10, 10, 5.5, 14.5, 10)


# Glyph: its plain images, its images under the pointer, its greyed images.
BUTTONS = {
    first_page: ("first mfirst", "mfirstover", "firstd mfirstgrey"),
    previous_page: ("prev mprev", "mprevover", "prevd mprevgrey"),
    next_page: ("next mnext", "mnextover", "nextd mnextgrey"),
    last_page: ("last mlast", "mlastover", "lastd mlastgrey"),
    refresh: ("refresh mrefresh", "mrefreshover", "refreshd mrefreshgrey"),
    go_to_page: ("gotopage mgotopage", "mgotopageover", ""),
    group_tree: ("grouptree mgrouptree", "mgrouptreeover", ""),
    export: ("export mexport", "mexportover", ""),
    printer: ("print mprint", "mprintover", ""),
    search: ("search msearch", "msearchover", ""),
    funnel: ("closed mwizardnext", "mwizardnextover", ""),
    close: ("mclosedd", "mcloseddover", ""),
    help_mark: ("mhelp", "mhelpover", ""),
    table: ("mexporttable", "mexporttableover", ""),
    level_up: ("up", "", "upd"),
    views: ("mviewlist", "", ""),
    zoom: ("mzoom", "", ""),
}

LATIN = (LIBERATION, 11)

# File suffix: the font, and the captions of the fields, condition and results tabs.
TAB_CAPTIONS = {
    "de": (LATIN, "Felder", "Bedingung", "Ergebnisse"),
    "en": (LATIN, "Fields", "Conditions", "Results"),
    "es": (LATIN, "Campos", "Condición", "Resultados"),
    "fr": (LATIN, "Champs", "Conditions", "Résultats"),
    "it": (LATIN, "Campi", "Condizioni", "Risultati"),
    "ja": ((NOTO_REGULAR, 12, NOTO_JAPANESE), "フィールド", "条件", "結果"),
    "ko": ((NOTO_REGULAR, 12, NOTO_KOREAN), "필드", "조건", "결과"),
    "zh": ((NOTO_REGULAR, 12, NOTO_CHINESE), "字段", "条件", "结果"),
}


def draw_buttons():
    for glyph, forms in BUTTONS.items():
        for names, ink, plate in zip(forms, (INK, ACCENT, GREYED), (TOOLBAR, HOVER, TOOLBAR)):
            c = Canvas(24, 24, TOOLBAR, ink)
            c.box(0, 0, 24, 24, radius=4, colour=plate)
            glyph(c)
            for name in names.split():
                c.save(f"toolbar/{name}")


def draw_tab(name, caption, font, current):
    # The current tab is open at the bottom, to join the page below it.
    c = Canvas(70, 23, TOOLBAR)
    c.box(1, 0, 69, 30, radius=4, colour=ACCENT if current else RULE)
    if current:
        c.box(1, 2, 69, 23, colour=RULE)
        c.box(2, 2, 68, 23, colour=PAGE)
    else:
        c.box(2, 1, 68, 30, radius=3, colour=TAB)
        c.box(1, 22, 69, 23, colour=RULE)
    c.text(35, 16, caption, font, ACCENT if current else TEXT, anchor="ms")
    c.save(f"toolbar/{name}")


def draw_tabs():
    for suffix, (font, *captions) in TAB_CAPTIONS.items():
        face = ImageFont.truetype(*font, layout_engine=ImageFont.Layout.BASIC)
        for page, caption in zip(("field", "condition", "results"), captions):
            draw_tab(f"m{page}tab_{suffix}", caption, face, current=False)
            draw_tab(f"m{page}tabsel_{suffix}", caption, face, current=True)


def draw_field_movers():
    for name, tip, tail in (("mupfield", 8.5, 12.5), ("mdownfield", 12.5, 8.5)):
        c = Canvas(19, 21, PAGE)
        c.box(0, 0, 19, 21, radius=4, colour=GREYED)
        c.box(1, 1, 18, 20, radius=3, colour=TOOLBAR)
        c.line(5.5, tail, 9.5, tip, 13.5, tail)
        c.save(f"toolbar/{name}")


def emblem(c, left, top, size, disc, bars):
    """The O of Orvelline, filled in, with a rising bar chart in it."""
    unit = size / 16
    c.dot(left + 8 * unit, top + 8 * unit, 8 * unit, disc)
    for x, y in ((4, 8), (7, 6), (10, 4)):
        c.box(left + x * unit, top + y * unit, left + (x + 2) * unit, top + 12 * unit, radius=unit / 2, colour=bars)


def draw_logos():
    c = Canvas(80, 24, TOOLBAR)
    emblem(c, 1, 4, 16, ACCENT, PAGE)
    c.text(20, 17, "Orvelline", ImageFont.truetype(NOTO_BOLD, 13), TEXT)
    c.save("toolbar/srlogo")

    c = Canvas(144, 40, PAGE)
    emblem(c, 2, 4, 32, ACCENT, PAGE)
    c.text(41, 28, "Orvelline", ImageFont.truetype(NOTO_BOLD, 22), TEXT)
    c.save("toolbar/mlogo")

    # The search wizard's spine. It is the same in every language, so it bears only the name.
    c = Canvas(205, 25, ACCENT)
    c.text(32, 17, "Orvelline", ImageFont.truetype(NOTO_BOLD, 14), PAGE)
    c.turn_left()
    emblem(c, 4, 180, 16, PAGE, ACCENT)
    c.save("toolbar/mtitleimage", clear_matte=False)


def draw_tree():
    for name in ("plus", "minus"):
        c = Canvas(16, 16, PAGE)
        c.box(2, 2, 13, 13, radius=2.5, colour=MUTED)
        c.box(3, 3, 12, 12, radius=1.5, colour=PAGE)
        c.box(5, 7, 10, 8, colour=TEXT)
        if name == "plus":
            c.box(7, 5, 8, 10, colour=TEXT)
        c.save(f"tree/{name}")

    c = Canvas(16, 16, PAGE)
    c.dot(7.5, 7.5, 1.8, MUTED)
    c.save("tree/leaf")


if __name__ == "__main__":
    draw_buttons()
    draw_tabs()
    draw_field_movers()
    draw_logos()
    draw_tree()
