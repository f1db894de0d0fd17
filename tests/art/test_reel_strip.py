#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Each reel view shows the strip around its symbol: the symbols above and below are the strip
neighbours, exactly as the neighbours' own pictures show them, and each picture shows its own
symbol (not, say, every picture one place off)."""

import unittest

import artcheck

# Strip order top to bottom: Emerald, Team, Zorvo, Velto, Grumbo, Lirra, Pompel, Spin, Bar,
# Ring, then Emerald again: symbol k has k + 1 above and k - 1 below.
# (name of symbol k, step between neighbouring symbols in pixels)
STYLES = [
    ("traditional", [f"Image{k}.gif" for k in range(10)], 73),
    ("Надписи", [f"ImageA{k + 1}.gif" for k in range(10)], 21),
]


def colour_class(r, g, b):
    if max(r, g, b) - min(r, g, b) < 40:
        return "grey"
    if r > 200 and g > 150 and b < 150:
        return "gold"
    if g > r + 30 and g > b:
        return "green"
    if r > g + 60 and r > b + 60:
        return "red"
    if b > r + 20 and b >= g - 10:
        return "blue"
    return "other"


def dominant(image, box):
    counts = {}
    for r, g, b, a in image.crop(box).getdata():
        if a == 255:
            c = colour_class(r, g, b)
            counts[c] = counts.get(c, 0) + 1
    counts.pop("grey", None)
    counts.pop("other", None)
    return max(counts, key=counts.get)


class ReelStrip(unittest.TestCase):
    def test_neighbour_bands_match_the_neighbours_own_pictures(self):
        for style, names, step in STYLES:
            views = [artcheck.rgba(n) for n in names]
            for k in range(10):
                above, below = views[(k + 1) % 10], views[(k - 1) % 10]
                with self.subTest(style=style, symbol=k):
                    # Row y of view k is row y + step of the view of the symbol above it.
                    self.assertEqual(artcheck.rows(views[k], 0, 145 - step),
                                     artcheck.rows(above, step, 145))
                    self.assertEqual(artcheck.rows(views[k], step, 145),
                                     artcheck.rows(below, 0, 145 - step))

    def test_neighbouring_symbols_differ(self):
        # Guards the test above against a strip of identical cells.
        for style, names, step in STYLES:
            views = [artcheck.rgba(n) for n in names]
            middle = (72 - step // 2, 73 + step // 2)
            for k in range(10):
                with self.subTest(style=style, symbol=k):
                    self.assertNotEqual(artcheck.rows(views[k], *middle),
                                        artcheck.rows(views[(k + 1) % 10], *middle))

    def test_each_picture_shows_its_own_symbol(self):
        # (file, dominant colour of the middle cell)
        cases = [("Image0.gif", "gold"), ("Image1.gif", "green"), ("Image2.gif", "red"),
                 ("Image3.gif", "blue"), ("Image5.gif", "red"), ("Image6.gif", "gold"),
                 ("Image9.gif", "green"),
                 ("ImageA1.gif", "gold"), ("ImageA2.gif", "green"), ("ImageA3.gif", "red"),
                 ("ImageA4.gif", "blue"), ("ImageA6.gif", "red"), ("ImageA8.gif", "blue"),
                 ("ImageA10.gif", "green")]
        for name, colour in cases:
            step = 21 if name.startswith("ImageA") else 73
            box = (4, 72 - step // 2 + 2, 69, 73 + step // 2 - 2)
            with self.subTest(name):
                self.assertEqual(dominant(artcheck.rgba(name), box), colour)

    def test_spinning_frames_differ_clearly(self):
        for a, b in (("Blur_A.gif", "Blur_B.gif"), ("ImageA11.jpg", "ImageA12.jpg")):
            with self.subTest(a):
                first, second = artcheck.rgba(a), artcheck.rgba(b)
                difference = sum(abs(p - q) for p, q in zip(first.tobytes(), second.tobytes()))
                self.assertGreater(difference / len(first.tobytes()), 20)


if __name__ == "__main__":
    unittest.main()
