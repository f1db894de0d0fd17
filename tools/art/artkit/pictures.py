"""Every picture of the game: which drawing it comes from, its size, format and treatment.

make_all() returns {file name: Picture}; build-art writes them. The reel views are cut from
one rendering of a whole circular strip, so a symbol's neighbours are right by construction.
"""

from dataclasses import dataclass

from PIL import Image

from . import encode

# Reel strip order from top to bottom; symbol k is listed at row 9 - k, so the symbol above
# k is k + 1 and the one below is k - 1, both modulo 10.
SYMBOLS = ["Ring", "Bar", "Spin", "Pompel", "Lirra", "Grumbo", "Velto", "Zorvo", "Team", "Emerald"]
REEL = (73, 145)
CELL = 73          # one symbol's height on the traditional strip
PLATE_PITCH = 21   # one name plate's height on the "Надписи" column


@dataclass
class Picture:
    kind: str      # gif, jpeg, bmp, ico, cur
    image: Image.Image
    hotspot: tuple = (0, 0)
    colours: tuple = ()   # an icon's fixed palette


def strip_row(symbol):
    return len(SYMBOLS) - 1 - symbol


def cut_views(strip, pitch):
    """One reel view per symbol from a circular strip: its row centred in a 145-pixel window."""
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
        top = round(centre - REEL[1] / 2)
        view = loop.crop((0, top, width, top + REEL[1]))
        if strip.mode == "P":
            view.info = dict(strip.info)
        views.append(view)
    return views


def gif(image, matte):
    return Picture("gif", encode.to_indexed(image, matte))


def opaque_gif(image):
    return Picture("gif", encode.to_indexed(image, (0, 0, 0)))


def reel_pictures(r, out):
    reel_matte = r.rgb("reel-mid")
    strip = encode.to_indexed(r.render("reel-strip.svg", REEL[0], CELL * 10), reel_matte)
    for symbol, view in enumerate(cut_views(strip, CELL)):
        out[f"Image{symbol}.gif"] = Picture("gif", view)
    out["Image14.jpg"] = Picture("jpeg", r.render("reel-background.svg", *REEL))
    out["Blur_A.gif"] = opaque_gif(r.render("reel-blur.svg", *REEL, variant="phase-a"))
    out["Blur_B.gif"] = opaque_gif(r.render("reel-blur.svg", *REEL, variant="phase-b"))


def names_pictures(r, out):
    column = encode.to_indexed(r.render("names-column.svg", REEL[0], PLATE_PITCH * 10),
                               r.rgb("reel-mid"))
    for symbol, view in enumerate(cut_views(column, PLATE_PITCH)):
        out[f"ImageA{symbol + 1}.gif"] = Picture("gif", view)
    out["ImageA11.jpg"] = Picture("jpeg", r.render("names-blur.svg", *REEL, variant="phase-a"))
    out["ImageA12.jpg"] = Picture("jpeg", r.render("names-blur.svg", *REEL, variant="phase-b"))


ADVANCE = ["ring", "bar", "spin", "pompel", "lirra", "grumbo", "velto", "zorvo", "team",
           "emerald", "question", "exclaim"]


def advance_pictures(r, out):
    for number, name in enumerate(ADVANCE, start=1):
        out[f"ImageB{number}.gif"] = gif(r.render(f"advance-{name}.svg", *REEL),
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
            out[f"{stem}{state}.gif"] = gif(image, r.rgb("window"))


def banner_pictures(r, out):
    for name, drawing in (("ImageCool", "banner-cool.svg"), ("ImageBang", "banner-bang.svg"),
                          ("ImageSuper", "banner-super.svg")):
        out[f"{name}.gif"] = gif(r.render(drawing, 219, 50), r.rgb("reel-light"))


def portrait_pictures(r, out):
    out["ImageS.bmp"] = Picture("bmp", r.render("portrait-hero.svg", 80, 78))
    out["ImageR.jpg"] = Picture("jpeg", r.render("portrait-rival.svg", 90, 90))


def decoration_pictures(r, out, prize_rows):
    from .prize_table import prize_table_svg
    window = r.rgb("window")
    out["Image15.gif"] = gif(r.render("title-logo.svg", 313, 126), window)
    out["Image10.jpg"] = Picture("jpeg", r.render("new-year.svg", 336, 237))
    table = r.write_svg("_prize-table.svg", prize_table_svg(r, prize_rows))
    out["Image16.gif"] = gif(r.render(table, 209, 273), window)
    out["Image11.gif"] = gif(r.render("maker-logo.svg", 681, 340), window)
    out["Image13.gif"] = gif(r.render("club-emblem.svg", 102, 95), window)


ICON_COLOURS = ["white", "ink", "blue-deep", "blue-dark", "blue", "blue-mid", "blue-light",
                "blue-pale", "red", "red-dark", "green", "gold", "gold-dark", "grey-dark",
                "grey-light"]


def window_pictures(r, out):
    out["Form1.ico"] = Picture("ico", r.render("icon.svg", 32, 32),
                               colours=tuple(r.rgb(c) for c in ICON_COLOURS))
    out["PointerWindow.cur"] = Picture("cur", r.render("pointer.svg", 32, 32, variant="window"))
    out["PointerButton.cur"] = Picture("cur", r.render("pointer.svg", 32, 32, variant="button"))


def make_all(r, prize_rows):
    out = {}
    reel_pictures(r, out)
    names_pictures(r, out)
    advance_pictures(r, out)
    button_pictures(r, out)
    banner_pictures(r, out)
    portrait_pictures(r, out)
    decoration_pictures(r, out, prize_rows)
    window_pictures(r, out)
    return out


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
    else:
        raise ValueError(picture.kind)
