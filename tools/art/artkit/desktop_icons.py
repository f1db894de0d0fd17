# SPDX-License-Identifier: GPL-3.0-or-later
"""The game's icon for the desktop's menus: PNG renderings at the hicolor theme's sizes and the
drawing itself, made self-contained, as the scalable one."""

import os

ICON_DRAWING = "icon.svg"
SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def png_name(size):
    return f"icon-{size}.png"


SCALABLE_NAME = "icon.svg"


def make_icons(r):
    """{file name: PIL image or SVG text}: one PNG a size, and the scalable drawing."""
    icons = {png_name(size): r.render(ICON_DRAWING, size, size) for size in SIZES}
    with open(os.path.join(r.src_dir, ICON_DRAWING), encoding="utf-8") as f:
        icons[SCALABLE_NAME] = f.read()
    return icons


def write(icon, path):
    if isinstance(icon, str):
        with open(path, "w", encoding="utf-8") as f:
            f.write(icon)
    else:
        icon.save(path, "PNG")
