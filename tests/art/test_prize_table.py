#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The prize table picture is drawn from the game's own prize table, never from typed numbers."""

import os
import re
import subprocess
import sys
import unittest

import artcheck

sys.path.insert(0, os.path.join(artcheck.ROOT, "tools", "art"))
from artkit import prize_table  # noqa: E402

HEADER = os.path.join(artcheck.ROOT, "src", "game", "prize_table.h")
SYMBOLS = ["Ring", "Bar", "Spin", "Pompel", "Lirra", "Grumbo", "Velto", "Zorvo", "Team",
           "Emerald"]


def header_rows():
    """The rows of PrizeTable as written in the header, read without the compiler."""
    with open(HEADER, encoding="utf-8") as f:
        text = f.read()
    body = text[text.index("PrizeTable"):]
    body = body[:body.index("}};")]
    return [(SYMBOLS.index(name), int(reels), int(prize))
            for name, reels, prize in re.findall(r"\{(\w+),\s*(\d+),\s*(\d+)\}", body)]


def drawn_prizes(rows):
    """The "x" numbers of the laid-out picture, top to bottom."""
    markup = prize_table.rows_markup([prize_table.PrizeRow(*r) for r in rows])
    return [int(n) for n in re.findall(r">x(\d+)</text>", markup)]


class PrizeTable(unittest.TestCase):
    def test_generator_reads_the_rows_of_the_header(self):
        output = subprocess.run([artcheck.PYTHON, artcheck.BUILD_ART, "--print-prize-rows"],
                                check=True, capture_output=True, text=True).stdout
        printed = [tuple(int(v) for v in line.split()) for line in output.splitlines()]
        self.assertEqual(len(header_rows()), 14)
        self.assertEqual(printed, header_rows())

    def test_rows_are_drawn_top_to_bottom_in_the_picture_order(self):
        prize = {(SYMBOLS[s], n): p for s, n, p in header_rows()}
        order = [("Emerald", 3), ("Team", 3), ("Zorvo", 1), ("Zorvo", 2), ("Zorvo", 3),
                 ("Velto", 3), ("Grumbo", 3), ("Lirra", 3), ("Pompel", 3), ("Spin", 3),
                 ("Bar", 3), ("Ring", 1), ("Ring", 2), ("Ring", 3)]
        self.assertEqual(drawn_prizes(header_rows()), [prize[key] for key in order])

    def test_a_changed_prize_changes_the_drawing(self):
        rows = header_rows()
        changed = [(s, n, 4321 if (s, n) == (SYMBOLS.index("Velto"), 3) else p)
                   for s, n, p in rows]
        self.assertIn(4321, drawn_prizes(changed))
        self.assertNotIn(4321, drawn_prizes(rows))

    def test_a_table_that_does_not_fit_the_picture_is_refused(self):
        rows = header_rows()
        cases = {
            "missing row": rows[:-1],
            "duplicate row": rows + [rows[0]],
            "row without a place": rows + [(SYMBOLS.index("Bar"), 2, 5)],
        }
        for label, table in cases.items():
            with self.subTest(label), self.assertRaises(SystemExit):
                drawn_prizes(table)

    def test_top_prize_is_larger_and_yellow(self):
        markup = prize_table.rows_markup([prize_table.PrizeRow(*r) for r in header_rows()])
        classes = re.findall(r'<text class="([\w-]+)"', markup)
        self.assertEqual(classes[0], "prize-top")
        self.assertEqual(set(classes[1:]), {"prize"})


if __name__ == "__main__":
    unittest.main()
