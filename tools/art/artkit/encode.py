# SPDX-License-Identifier: GPL-3.0-or-later
"""Writers for the picture formats the window loads: GIF with one transparent colour,
JPEG, 24-bit BMP, a 16-colour icon and black-and-white pointers, and for high-density
screens PNG with full alpha.

Every writer is byte-for-byte deterministic: no timestamps, no metadata, fixed settings.
"""

import struct

from PIL import Image

# Half-covered edge pixels are kept and blended with the colour that will lie beneath
# them in the window; fainter ones become see-through. A GIF has no partial transparency.
ALPHA_CUT = 128
TRANSPARENT = 255
JPEG_QUALITY = 92


def flatten(image, matte):
    """RGBA -> RGB over a solid matte colour."""
    rgb = Image.new("RGB", image.size, matte)
    rgb.paste(image, mask=image.getchannel("A"))
    return rgb


def to_indexed(image, matte):
    """RGBA -> palette image whose index TRANSPARENT marks every see-through pixel.

    Images without see-through pixels get no transparent index at all.
    """
    alpha = image.getchannel("A")
    clear = alpha.point(lambda a: 255 if a < ALPHA_CUT else 0)
    has_clear = clear.getbbox() is not None
    rgb = flatten(image, matte)
    # libimagequant (a dependency of Debian's python3-pil) keeps small saturated details,
    # such as the badges on the big blue prize panel, that median cut washes out.
    indexed = rgb.quantize(colors=255 if has_clear else 256,
                           method=Image.Quantize.LIBIMAGEQUANT)
    if has_clear:
        palette = indexed.getpalette()[:255 * 3]
        palette += [0] * (255 * 3 - len(palette)) + list(matte)
        indexed.putpalette(palette)
        indexed.paste(TRANSPARENT, mask=clear)
        indexed.info["transparency"] = TRANSPARENT
    else:
        indexed.info.pop("transparency", None)
    return indexed


def save_gif(indexed, path):
    if indexed.mode != "P":
        raise ValueError(f"{path}: GIF needs a palette image")
    options = {"optimize": False}
    if "transparency" in indexed.info:
        options["transparency"] = indexed.info["transparency"]
    indexed.save(path, "GIF", **options)


def save_jpeg(image, path):
    image.convert("RGB").save(path, "JPEG", quality=JPEG_QUALITY, subsampling=0,
                              optimize=False, progressive=False)


def save_png(image, path):
    """Full alpha where the picture has any see-through pixel, plain RGB where it has none."""
    if image.mode == "RGBA" and image.getchannel("A").getextrema() == (255, 255):
        image = image.convert("RGB")
    image.save(path, "PNG", optimize=True)


def save_bmp24(image, path):
    image.convert("RGB").save(path, "BMP")


def _dib_header(width, height, bits, image_bytes, colours):
    # The height counts the colour bitmap and the transparency mask stacked together.
    return struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, bits, 0, image_bytes, 0, 0,
                       colours, 0)


def _rows_bottom_up(width, height, pixel_bits, bits):
    """Packs a row-major list of small integers into padded, bottom-up DIB rows."""
    row_bytes = ((width * bits + 31) // 32) * 4
    out = bytearray()
    for y in reversed(range(height)):
        row = bytearray(row_bytes)
        for x in range(width):
            value = pixel_bits[y * width + x]
            bit = x * bits
            row[bit // 8] |= value << (8 - bits - bit % 8)
        out += row
    return bytes(out)


def _icon_file(kind, width, height, field1, field2, colour_count, bits, palette, xor, mask):
    body = (_dib_header(width, height, bits, len(xor) + len(mask), len(palette))
            + b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette) + xor + mask)
    directory = struct.pack("<HHH", 0, kind, 1)
    entry = struct.pack("<BBBBHHII", width % 256, height % 256, colour_count, 0, field1,
                        field2, len(body), 6 + 16)
    return directory + entry + body


def save_ico16(image, path, colours):
    """A one-image .ico with a 4-bit palette and a transparency mask.

    colours: the 15 colours the icon is drawn in; a fixed list keeps small details (one red
    bar of three pixels) that an adaptive palette would merge away.
    """
    if len(colours) != 15:
        raise ValueError("an icon palette has 15 colours besides black")
    width, height = image.size
    alpha = list(image.getchannel("A").getdata())
    # Index 0 is black: a masked pixel XORs nothing onto the screen.
    palette = [(0, 0, 0)] + list(colours)
    chooser = Image.new("P", (1, 1))
    chooser.putpalette([c for rgb in palette for c in rgb] * 16)
    indexes = list(flatten(image, (0, 0, 0)).quantize(palette=chooser,
                                                      dither=Image.Dither.NONE).getdata())
    indexes = [0 if a < ALPHA_CUT else i for i, a in zip(indexes, alpha)]
    mask = [1 if a < ALPHA_CUT else 0 for a in alpha]
    with open(path, "wb") as f:
        f.write(_icon_file(1, width, height, 1, 4, 16, 4, palette,
                           _rows_bottom_up(width, height, indexes, 4),
                           _rows_bottom_up(width, height, mask, 1)))


def save_cur_mono(image, path, hotspot):
    """A one-image .cur, black and white with a transparency mask."""
    width, height = image.size
    pixels = list(image.getdata())
    see_through = [a < ALPHA_CUT for _, _, _, a in pixels]
    white = [not clear and (r + g + b) >= 3 * 128 for (r, g, b, _), clear in
             zip(pixels, see_through)]
    with open(path, "wb") as f:
        f.write(_icon_file(2, width, height, hotspot[0], hotspot[1], 2, 1,
                           [(0, 0, 0), (255, 255, 255)],
                           _rows_bottom_up(width, height, [int(w) for w in white], 1),
                           _rows_bottom_up(width, height, [int(c) for c in see_through], 1)))
