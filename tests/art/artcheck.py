# SPDX-License-Identifier: GPL-3.0-or-later
"""Shared helpers for the picture tests: where things are and how to read a picture."""

import os
import struct
import subprocess

from PIL import Image

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PICTURES = os.path.join(ROOT, "assets", "pictures")
ICONS = os.path.join(ROOT, "assets", "icons")
HIDPI = os.path.join(ROOT, "assets", "hidpi")
BUILD_ART = os.path.join(ROOT, "tools", "art", "build-art")
PYTHON = "/usr/bin/python3"


def path(name, folder=PICTURES):
    return os.path.join(folder, name)


def rgba(name, folder=PICTURES):
    if name.endswith((".ico", ".cur")):
        return decode_icon(name, folder)
    with Image.open(path(name, folder)) as image:
        image.seek(0)
        return image.convert("RGBA")


def build_art(out, dense_out, icons):
    subprocess.run([PYTHON, BUILD_ART, "--out", out, "--dense-out", dense_out, "--icons", icons],
                   check=True)


def rows(image, top, bottom):
    return image.crop((0, top, image.width, bottom)).tobytes()


def icon_header(name):
    """(type, count, width, height, field1, field2, bits per pixel, palette colours)
    of a one-image .ico or .cur; field1/field2 are the hot spot of a .cur."""
    with open(path(name), "rb") as f:
        data = f.read()
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    width, height, colours, _, field1, field2, size, offset = struct.unpack_from(
        "<BBBBHHII", data, 6)
    header_size, dib_w, dib_h, planes, bits = struct.unpack_from("<IiiHH", data, offset)
    return {"reserved": reserved, "type": kind, "count": count, "width": width or 256,
            "height": height or 256, "field1": field1, "field2": field2, "bits": bits,
            "dib": (header_size, dib_w, dib_h, planes), "end": offset + size,
            "length": len(data)}


def decode_icon(name, folder=PICTURES):
    """RGBA of the first image of an .ico or .cur with a palette (1, 4 or 8 bits a pixel),
    read the way Windows does: colour bitmap and AND mask, both stored bottom-up."""
    with open(path(name, folder), "rb") as f:
        data = f.read()
    offset = struct.unpack_from("<I", data, 18)[0]
    _, width, height2, _, bits, _, _, _, _, used, _ = struct.unpack_from("<IiiHHIIiiII",
                                                                          data, offset)
    height = height2 // 2
    colours = used or (1 << bits)
    table = offset + 40
    palette = [tuple(data[table + 4 * i + 2 - c] for c in range(3)) for i in range(colours)]
    xor_start = table + 4 * colours
    xor_row = ((width * bits + 31) // 32) * 4
    and_start = xor_start + xor_row * height
    and_row = ((width + 31) // 32) * 4

    def bit_field(start, row_bytes, row, x, size):
        byte = data[start + row_bytes * (height - 1 - row) + (x * size) // 8]
        return (byte >> (8 - size - (x * size) % 8)) & ((1 << size) - 1)

    image = Image.new("RGBA", (width, height))
    for y in range(height):
        for x in range(width):
            if bit_field(and_start, and_row, y, x, 1):
                image.putpixel((x, y), (0, 0, 0, 0))
            else:
                image.putpixel((x, y), palette[bit_field(xor_start, xor_row, y, x, bits)] + (255,))
    return image
