# SPDX-License-Identifier: GPL-3.0-or-later
"""An overview of all pictures at twice their size, on a checkerboard that shows where they
are see-through, each with its file name underneath."""

import os

from PIL import Image, ImageDraw, ImageFont

SCALE = 2
GAP = 16
LABEL = 18
WIDTH = 1400


def checkerboard(size, square=8):
    board = Image.new("RGB", size, (255, 255, 255))
    draw = ImageDraw.Draw(board)
    for y in range(0, size[1], square):
        for x in range((y // square % 2) * square, size[0], square * 2):
            draw.rectangle((x, y, x + square - 1, y + square - 1), fill=(204, 204, 204))
    return board


def contact_sheet(folder, names, fonts_dir, path):
    font = ImageFont.truetype(os.path.join(fonts_dir, "PTSans-Regular.ttf"), 13)
    tiles = []
    for name in names:
        image = Image.open(os.path.join(folder, name))
        image.seek(0)
        image = image.convert("RGBA")
        tiles.append((name, image.resize((image.width * SCALE, image.height * SCALE),
                                         Image.NEAREST)))
    # Shelf packing, rows left to right.
    placed, x, y, shelf = [], GAP, GAP, 0
    for name, image in tiles:
        w, h = image.width, image.height + LABEL
        if x + w + GAP > WIDTH and x > GAP:
            x, y, shelf = GAP, y + shelf + GAP, 0
        placed.append((name, image, x, y))
        x += max(w, 90) + GAP
        shelf = max(shelf, h)
    sheet = Image.new("RGB", (WIDTH, y + shelf + GAP), (60, 64, 80))
    draw = ImageDraw.Draw(sheet)
    for name, image, x, y in placed:
        board = checkerboard(image.size)
        board.paste(image, mask=image.getchannel("A"))
        sheet.paste(board, (x, y))
        draw.text((x, y + image.height + 2), name, font=font, fill=(255, 255, 255))
    sheet.save(path, "PNG", optimize=True)
