# SPDX-License-Identifier: GPL-3.0-or-later
"""The prize table picture: rows laid out from the game's own prize table.

The numbers are never typed into a drawing: build-art compiles prize_rows.cpp against
src/game/prize_table.h and this module lays out what it prints. The panel itself is the
drawing prize-table.svg; its empty <g id="rows"/> is filled here.
"""

from collections import namedtuple

from .pictures import SYMBOLS

PrizeRow = namedtuple("PrizeRow", "symbol reels prize")

# Top to bottom. Zorvo and Ring pay for one, two or three from the left: those rows carry a
# line for each count.
DISPLAY = ["Emerald", "Team", "Zorvo", "Velto", "Grumbo", "Lirra", "Pompel", "Spin", "Bar",
           "Ring"]
COUNTED = {"Zorvo", "Ring"}

WIDTH, HEIGHT = 209, 273
TOP = 7
ROW = 22            # a row with one prize
COUNTED_ROW = 42    # a row with a line for each count
BADGE = 21
BADGE_X = (8, 31, 54)
PRIZE_RIGHT = 199
PIPS_X = (100, 109, 118)


def parse_prize_rows(text):
    rows = []
    for line in text.split("\n"):
        if line.strip():
            symbol, reels, prize = (int(v) for v in line.split())
            rows.append(PrizeRow(symbol, reels, prize))
    return rows


def prize_lookup(rows):
    table = {}
    for row in rows:
        key = (SYMBOLS[row.symbol], row.reels)
        if key in table:
            raise SystemExit(f"prize table lists {key} twice")
        table[key] = row.prize
    return table


def display_lines(rows):
    """[(symbol, [(reels, prize), ...])] in the picture's order, top to bottom."""
    table = prize_lookup(rows)
    lines = []
    for symbol in DISPLAY:
        counts = (1, 2, 3) if symbol in COUNTED else (3,)
        missing = [n for n in counts if (symbol, n) not in table]
        if missing:
            raise SystemExit(f"prize table has no prize for {symbol} x{missing}")
        lines.append((symbol, [(n, table[(symbol, n)]) for n in counts]))
    shown = {(s, n) for s, prizes in lines for n, _ in prizes}
    extra = set(table) - shown
    if extra:
        raise SystemExit(f"prize table rows without a place in the picture: {sorted(extra)}")
    return lines


def _badge(symbol, x, y):
    scale = BADGE / 40
    return (f'<use xlink:href="lib-badges.svg#badge-{symbol.lower()}" '
            f'transform="translate({x} {y:.1f}) scale({scale:.4f})"/>')


def _prize_text(x, y, prize, top):
    cls = "prize-top" if top else "prize"
    return f'<text class="{cls}" x="{x}" y="{y:.1f}">x{prize}</text>'


def rows_markup(rows):
    parts = []
    y = TOP
    for index, (symbol, prizes) in enumerate(display_lines(rows)):
        height = COUNTED_ROW if len(prizes) > 1 else ROW
        if index:
            parts.append(f'<path class="separator" d="M10 {y:.1f}H199"/>')
        badge_y = y + (height - BADGE) / 2
        parts += [_badge(symbol, x, badge_y) for x in BADGE_X]
        if len(prizes) == 1:
            parts.append(_prize_text(PRIZE_RIGHT, y + height / 2 + (6 if index == 0 else 4.5),
                                     prizes[0][1], index == 0))
        else:
            line = (height - 3) / len(prizes)
            for n, (reels, prize) in enumerate(prizes):
                middle = y + 1.5 + line * (n + 0.5)
                for pip, px in enumerate(PIPS_X):
                    cls = "pip-on" if pip < reels else "pip-off"
                    parts.append(f'<circle class="{cls}" cx="{px}" cy="{middle:.1f}" r="3"/>')
                parts.append(_prize_text(PRIZE_RIGHT, middle + 4, prize, False))
        y += height
    return "\n    ".join(parts)


def prize_table_svg(renderer, rows):
    with open(f"{renderer.art_dir}/prize-table.svg", encoding="utf-8") as f:
        template = f.read()
    slot = '<g id="rows"/>'
    if slot not in template:
        raise SystemExit("prize-table.svg: no <g id=\"rows\"/> to fill")
    return template.replace(slot, f'<g id="rows">\n    {rows_markup(rows)}\n  </g>')
