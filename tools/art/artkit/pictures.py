# SPDX-License-Identifier: GPL-3.0-or-later
"""Every picture of the game: which drawing it comes from, its size, format and treatment.

make_all() returns {file name: Picture}; build-art writes them. The reel views are cut from
one rendering of a whole circular strip, so a symbol's neighbours are right by construction.

make_dense() draws the same pictures again for high-density screens, once for each of
DENSITIES, at the size the window shows them times the density: full-alpha PNG for the
see-through pictures and JPEG for the photographs, named like `Image10@1.5x.jpg`. The window
picks them by its device pixel ratio.
"""

from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass

from PIL import Image

from . import encode

# Reel strip order from top to bottom; symbol k is listed at row 9 - k, so the symbol above
# k is k + 1 and the one below is k - 1, both modulo 10.
SYMBOLS = ["Ring", "Bar", "Spin", "Pompel", "Lirra", "Grumbo", "Velto", "Zorvo", "Team", "Emerald"]
REEL = (73, 145)
CELL = 73          # one symbol's height on the traditional strip
PLATE_PITCH = 21   # one name plate's height on the "Надписи" column
# The screen scales that get renderings of their own; src/qt/qt_pictures.cpp lists the same.
DENSITIES = (1.25, 1.5, 2)


@dataclass
class Picture:
    kind: str      # gif, jpeg, bmp, ico, cur, png
    image: Image.Image
    hotspot: tuple = (0, 0)
    colours: tuple = ()   # an icon's fixed palette


def strip_row(symbol):
    return len(SYMBOLS) - 1 - symbol


def cut_views(strip, pitch, scale=1):
    """One reel view per symbol from a circular strip: its row centred in a 145-pixel window."""
    pitch *= scale
    reel_height = round(REEL[1] * scale)
    width, height = strip.size
    loop = Image.new(strip.mode, (width, height * 3))
    if strip.mode == "P":
        loop.putpalette(strip.getpalette())
        loop.info = dict(strip.info)
    for i in range(3):
        loop.paste(strip, (0, height * i))
    views = []
    for symbol in range(len(SYMBOLS)):
        centre = height + strip_row(symbol) * pitch + pitch / 2
        top = round(centre - reel_height / 2)
        view = loop.crop((0, top, width, top + reel_height))
        if strip.mode == "P":
            view.info = dict(strip.info)
        views.append(view)
    return views


def gif(r, image, matte):
    """A GIF with one see-through colour; at a high density, a PNG with full alpha."""
    if r.scale != 1:
        return Picture("png", image)
    return Picture("gif", encode.to_indexed(image, matte))


def opaque_gif(r, image):
    return gif(r, image, (0, 0, 0))


def column_views(r, drawing, pitch):
    """The reel views cut from one circular column of cells `pitch` pixels high."""
    column = r.render(drawing, REEL[0], pitch * 10)
    if r.scale == 1:
        column = encode.to_indexed(column, r.rgb("reel-mid"))
    kind = "gif" if r.scale == 1 else "png"
    return [Picture(kind, view) for view in cut_views(column, pitch, r.scale)]


def reel_pictures(r, out):
    for symbol, view in enumerate(column_views(r, "reel-strip.svg", CELL)):
        out[f"Image{symbol}.gif"] = view
    out["Image14.jpg"] = Picture("jpeg", r.render("reel-background.svg", *REEL))
    out["Blur_A.gif"] = opaque_gif(r, r.render("reel-blur.svg", *REEL, variant="phase-a"))
    out["Blur_B.gif"] = opaque_gif(r, r.render("reel-blur.svg", *REEL, variant="phase-b"))


def names_pictures(r, out):
    for symbol, view in enumerate(column_views(r, "names-column.svg", PLATE_PITCH)):
        out[f"ImageA{symbol + 1}.gif"] = view
    out["ImageA11.jpg"] = Picture("jpeg", r.render("names-blur.svg", *REEL, variant="phase-a"))
    out["ImageA12.jpg"] = Picture("jpeg", r.render("names-blur.svg", *REEL, variant="phase-b"))


ADVANCE = ["ring", "bar", "spin", "pompel", "lirra", "grumbo", "velto", "zorvo", "team",
           "emerald", "question", "exclaim"]


def advance_pictures(r, out):
    for number, name in enumerate(ADVANCE, start=1):
        out[f"ImageB{number}.gif"] = gif(r, r.render(f"advance-{name}.svg", *REEL),
                                         r.rgb("reel-mid"))


# (file stem, drawing, caption, states)
BUTTONS = [
    ("ImageC1", "button-wide.svg", "БРОСИТЬ КОЛЬЦО", ["0", "1", "na"]),
    ("ImageNG", "button-wide.svg", "НОВАЯ ИГРА", ["0", "1"]),
    ("ImageC7", "button-narrow.svg", "ПРОБИТЬ", ["0", "1", "na"]),
    ("ImageC8", "button-narrow.svg", "ДЕНЬГИ >>>", ["0", "1", "na"]),
    ("ImageShop", "button-narrow.svg", "МАГАЗИН", ["0", "1"]),
]
BUTTON_STATES = {"0": "normal", "1": "pressed", "na": "unavailable"}
BUTTON_SIZES = {"button-wide.svg": (166, 33), "button-narrow.svg": (81, 33)}


def button_pictures(r, out):
    for stem, drawing, caption, states in BUTTONS:
        for state in states:
            image = r.render(drawing, *BUTTON_SIZES[drawing], variant=BUTTON_STATES[state],
                             texts={"caption": caption})
            out[f"{stem}{state}.gif"] = gif(r, image, r.rgb("window"))


def banner_pictures(r, out):
    for name, drawing in (("ImageCool", "banner-cool.svg"), ("ImageBang", "banner-bang.svg"),
                          ("ImageSuper", "banner-super.svg")):
        out[f"{name}.gif"] = gif(r, r.render(drawing, 219, 50), r.rgb("reel-light"))


# The portraits flip in the gamble panel's stretched image, 1695 by 1575 twips.
PORTRAIT_SHOWN = (113, 105)


def portrait_pictures(r, out):
    hero = r.render("portrait-hero.svg", 80, 78, shown=PORTRAIT_SHOWN)
    out["ImageS.bmp"] = Picture("bmp", hero) if r.scale == 1 else Picture("png", hero)
    out["ImageR.jpg"] = Picture("jpeg", r.render("portrait-rival.svg", 90, 90,
                                                 shown=PORTRAIT_SHOWN))


def decoration_pictures(r, out, prize_rows):
    from .prize_table import prize_table_svg
    window = r.rgb("window")
    # The sizes after `shown` are those of the stretched images that show these pictures.
    out["Image15.gif"] = gif(r, r.render("title-logo.svg", 313, 126, shown=(313, 137)), window)
    out["Image10.jpg"] = Picture("jpeg", r.render("new-year.svg", 336, 237, shown=(335, 236)))
    table = r.write_svg("_prize-table.svg", prize_table_svg(r, prize_rows))
    out["Image16.gif"] = gif(r, r.render(table, 209, 273), window)
    out["Image11.gif"] = gif(r, r.render("maker-logo.svg", 681, 340, shown=(145, 73)), window)
    out["Image13.gif"] = gif(r, r.render("club-emblem.svg", 102, 95), window)


ICON_COLOURS = ["white", "ink", "blue-deep", "blue-dark", "blue", "blue-mid", "blue-light",
                "blue-pale", "red", "red-dark", "green", "gold", "gold-dark", "grey-dark",
                "grey-light"]


def window_pictures(r, out):
    out["Form1.ico"] = Picture("ico", r.render("icon.svg", 32, 32),
                               colours=tuple(r.rgb(c) for c in ICON_COLOURS))
    out["PointerWindow.cur"] = Picture("cur", r.render("pointer.svg", 32, 32, variant="window"))
    out["PointerButton.cur"] = Picture("cur", r.render("pointer.svg", 32, 32, variant="button"))


def make_pictures(r, prize_rows):
    out = {}
    reel_pictures(r, out)
    names_pictures(r, out)
    advance_pictures(r, out)
    button_pictures(r, out)
    banner_pictures(r, out)
    portrait_pictures(r, out)
    decoration_pictures(r, out, prize_rows)
    return out


def make_all(r, prize_rows):
    out = make_pictures(r, prize_rows)
    window_pictures(r, out)
    return out


def dense_name(name, scale):
    stem, extension = name.rsplit(".", 1)
    return f"{stem}@{scale:g}x.{'jpg' if extension == 'jpg' else 'png'}"


def make_dense(r, prize_rows):
    """{file name: Picture} of every window picture at every high density. The icon and the
    pointers are the desktop's business, and stay as they are."""
    # The renderings are drawn by rsvg-convert processes, so threads draw side by side.
    with ThreadPoolExecutor(len(DENSITIES)) as pool:
        made = pool.map(lambda scale: make_pictures(r.at(scale), prize_rows), DENSITIES)
    return {dense_name(name, scale): picture
            for scale, pictures in zip(DENSITIES, made) for name, picture in pictures.items()}


def write(picture, path):
    if picture.kind == "gif":
        encode.save_gif(picture.image, path)
    elif picture.kind == "jpeg":
        encode.save_jpeg(picture.image, path)
    elif picture.kind == "bmp":
        encode.save_bmp24(picture.image, path)
    elif picture.kind == "ico":
        encode.save_ico16(picture.image, path, picture.colours)
    elif picture.kind == "cur":
        encode.save_cur_mono(picture.image, path, picture.hotspot)
    elif picture.kind == "png":
        encode.save_png(picture.image, path)
    else:
        raise ValueError(picture.kind)
