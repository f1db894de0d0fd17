#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every picture the window loads: format, exact size, and see-through or solid where the game
relies on it."""

import os
import unittest

from PIL import Image

import artcheck

SYMBOL = (73, 145)
WIDE, NARROW = (166, 33), (81, 33)
BANNER = (219, 50)

# name: (format, size, transparency)
#   "around"  transparent somewhere along the edges (symbol views, pills, logos)
#   "corners" transparent in the four corners (the oval medallions)
#   "opaque"  no transparent pixel at all
#   "some"    at least one transparent pixel
EXPECTED = {}
for n in range(10):
    EXPECTED[f"Image{n}.gif"] = ("GIF", SYMBOL, "around")
    EXPECTED[f"ImageA{n + 1}.gif"] = ("GIF", SYMBOL, "around")
    EXPECTED[f"ImageB{n + 1}.gif"] = ("GIF", SYMBOL, "corners")
EXPECTED.update({
    "Image14.jpg": ("JPEG", SYMBOL, "opaque"),
    "Blur_A.gif": ("GIF", SYMBOL, "opaque"),
    "Blur_B.gif": ("GIF", SYMBOL, "opaque"),
    "ImageA11.jpg": ("JPEG", SYMBOL, "opaque"),
    "ImageA12.jpg": ("JPEG", SYMBOL, "opaque"),
    "ImageB11.gif": ("GIF", SYMBOL, "corners"),
    "ImageB12.gif": ("GIF", SYMBOL, "corners"),
    "ImageC10.gif": ("GIF", WIDE, "around"),
    "ImageC11.gif": ("GIF", WIDE, "around"),
    "ImageC1na.gif": ("GIF", WIDE, "around"),
    "ImageNG0.gif": ("GIF", WIDE, "around"),
    "ImageNG1.gif": ("GIF", WIDE, "around"),
    "ImageC70.gif": ("GIF", NARROW, "around"),
    "ImageC71.gif": ("GIF", NARROW, "around"),
    "ImageC7na.gif": ("GIF", NARROW, "around"),
    "ImageC80.gif": ("GIF", NARROW, "around"),
    "ImageC81.gif": ("GIF", NARROW, "around"),
    "ImageC8na.gif": ("GIF", NARROW, "around"),
    "ImageShop0.gif": ("GIF", NARROW, "around"),
    "ImageShop1.gif": ("GIF", NARROW, "around"),
    "ImageCool.gif": ("GIF", BANNER, "some"),
    "ImageBang.gif": ("GIF", BANNER, "some"),
    "ImageSuper.gif": ("GIF", BANNER, "some"),
    "ImageS.bmp": ("BMP", (80, 78), "opaque"),
    "ImageR.jpg": ("JPEG", (90, 90), "opaque"),
    "Image15.gif": ("GIF", (313, 126), "around"),
    "Image10.jpg": ("JPEG", (336, 237), "opaque"),
    "Image16.gif": ("GIF", (209, 273), "corners"),
    "Image11.gif": ("GIF", (681, 340), "around"),
    "Image13.gif": ("GIF", (102, 95), "around"),
})


def corners(size):
    w, h = size
    return [(0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)]


def edge_points(size):
    w, h = size
    return ([(x, 0) for x in range(w)] + [(x, h - 1) for x in range(w)]
            + [(0, y) for y in range(h)] + [(w - 1, y) for y in range(h)])


class PictureFiles(unittest.TestCase):
    def test_format_size_and_transparency(self):
        for name, (fmt, size, transparency) in sorted(EXPECTED.items()):
            with self.subTest(name), Image.open(artcheck.path(name)) as image:
                self.assertEqual(image.format, fmt)
                self.assertEqual(image.size, size)
                alpha = artcheck.rgba(name).getchannel("A")
                clear = [xy for xy in edge_points(size) if alpha.getpixel(xy) == 0]
                if transparency == "opaque":
                    self.assertEqual(alpha.getextrema(), (255, 255), "has see-through pixels")
                elif transparency == "corners":
                    self.assertTrue(all(alpha.getpixel(xy) == 0 for xy in corners(size)))
                elif transparency == "around":
                    self.assertGreater(len(clear), len(edge_points(size)) // 4)
                else:
                    self.assertEqual(alpha.getextrema()[0], 0)
                if transparency != "opaque":
                    # Solid where drawn: the symbol, pill or lettering is there.
                    self.assertGreater(sum(1 for a in alpha.getdata() if a == 255),
                                       size[0] * size[1] // 10)

    def test_gifs_are_gif89a_with_at_most_one_transparent_index(self):
        for name in sorted(n for n in EXPECTED if n.endswith(".gif")):
            with self.subTest(name), Image.open(artcheck.path(name)) as image:
                with open(artcheck.path(name), "rb") as f:
                    signature = f.read(6)
                self.assertEqual(image.mode, "P")
                self.assertEqual(getattr(image, "n_frames", 1), 1)
                transparency = image.info.get("transparency")
                if EXPECTED[name][2] == "opaque":
                    self.assertIsNone(transparency)
                else:
                    self.assertEqual(signature, b"GIF89a")
                    self.assertIsInstance(transparency, int)
                    solid = set(range(256)) - {transparency}
                    used = {i for _, i in image.getcolors(256)}
                    self.assertTrue(used & solid)

    def test_portraits_are_24_bit_and_plain(self):
        with Image.open(artcheck.path("ImageS.bmp")) as bmp:
            self.assertEqual(bmp.mode, "RGB")
            self.assertEqual(bmp.info.get("compression", 0), 0)
        with open(artcheck.path("ImageS.bmp"), "rb") as f:
            header = f.read(30)
        self.assertEqual(int.from_bytes(header[28:30], "little"), 24)

    def test_no_stray_files(self):
        wanted = set(EXPECTED) | {"Form1.ico", "PointerWindow.cur", "PointerButton.cur"}
        self.assertEqual(set(os.listdir(artcheck.PICTURES)), wanted)


# The pictures that stretched images show at another size than their own, and that size.
SHOWN = {"Image10.jpg": (335, 236), "Image11.gif": (145, 73), "Image15.gif": (313, 137),
         "ImageS.bmp": (113, 105), "ImageR.jpg": (113, 105)}
DENSITIES = ("1.25", "1.5", "2")


def dense_name(name, density):
    stem, extension = name.rsplit(".", 1)
    return f"{stem}@{density}x.{'jpg' if extension == 'jpg' else 'png'}"


class HighDensityRenderings(unittest.TestCase):
    def test_every_picture_has_a_rendering_at_every_density_at_the_size_it_is_shown(self):
        wanted = set()
        for name, (fmt, size, transparency) in sorted(EXPECTED.items()):
            for density in DENSITIES:
                dense = dense_name(name, density)
                wanted.add(dense)
                shown = SHOWN.get(name, size)
                with self.subTest(dense), Image.open(artcheck.path(dense, artcheck.HIDPI)) as image:
                    self.assertEqual(image.format, "JPEG" if name.endswith(".jpg") else "PNG")
                    self.assertEqual(image.size, tuple(round(s * float(density)) for s in shown))
                    alpha = artcheck.rgba(dense, artcheck.HIDPI).getchannel("A")
                    if transparency == "opaque":
                        self.assertEqual(alpha.getextrema(), (255, 255))
                    else:
                        self.assertEqual(alpha.getextrema()[0], 0, "no see-through pixels")
        self.assertEqual(set(os.listdir(artcheck.HIDPI)), wanted)

    def test_a_rendering_shows_what_its_picture_shows(self):
        # Shrunk to the picture's size, a rendering is close to the picture itself: the same
        # drawing, not a neighbour's or a placeholder.
        for name in ("Image1.gif", "Image8.gif", "ImageC10.gif", "Image16.gif", "ImageB5.gif"):
            picture = artcheck.rgba(name)
            for density in DENSITIES:
                dense = artcheck.rgba(dense_name(name, density), artcheck.HIDPI)
                with self.subTest(name=name, density=density):
                    shrunk = dense.resize(picture.size, Image.BOX)
                    solid = [(a, b) for a, b in zip(picture.getdata(), shrunk.getdata())
                             if a[3] == 255 and b[3] == 255]
                    difference = sum(abs(x - y) for a, b in solid for x, y in zip(a[:3], b[:3]))
                    self.assertLess(difference / (3 * len(solid)), 20, "mean difference of a channel")


class WindowIconAndPointers(unittest.TestCase):
    def test_icon_is_32_by_32_in_16_colours(self):
        header = artcheck.icon_header("Form1.ico")
        self.assertEqual((header["type"], header["count"]), (1, 1))
        self.assertEqual((header["width"], header["height"], header["bits"]), (32, 32, 4))
        self.assertEqual(header["dib"], (40, 32, 64, 1))
        self.assertEqual(header["end"], header["length"])
        image = artcheck.rgba("Form1.ico")
        self.assertEqual(image.size, (32, 32))
        solid = [p[:3] for p in image.getdata() if p[3] == 255]
        self.assertLessEqual(len(set(solid)), 16)
        self.assertTrue(any(a == 0 for *_, a in image.getdata()), "no see-through pixels")

        def has(test):
            return any(test(*p) for p in solid)
        self.assertTrue(has(lambda r, g, b: b > 150 and r < 100), "no blue")
        self.assertTrue(has(lambda r, g, b: r > 180 and g < 90 and b < 90), "no red")
        self.assertTrue(has(lambda r, g, b: g > 120 and r < 100 and b < 120), "no green")
        self.assertTrue(has(lambda r, g, b: min(r, g, b) > 230), "no white snow")

    def test_pointers_are_black_and_white_with_the_hot_spot_at_the_tip(self):
        # (file, colour of the ball at its centre)
        for name, ball in (("PointerWindow.cur", (0, 0, 0, 255)),
                           ("PointerButton.cur", (255, 255, 255, 255))):
            with self.subTest(name):
                header = artcheck.icon_header(name)
                self.assertEqual((header["type"], header["count"]), (2, 1))
                self.assertEqual((header["width"], header["height"]), (32, 32))
                self.assertEqual((header["field1"], header["field2"]), (0, 0), "hot spot")
                self.assertEqual(header["bits"], 1)
                self.assertEqual(header["dib"], (40, 32, 64, 1))
                self.assertEqual(header["end"], header["length"])
                image = artcheck.rgba(name)
                colours = {p for p in image.getdata() if p[3]}
                self.assertEqual(colours, {(0, 0, 0, 255), (255, 255, 255, 255)})
                self.assertEqual(image.getpixel((0, 0)), (0, 0, 0, 255), "tip on the hot spot")
                self.assertEqual(image.getpixel((31, 31))[3], 0)
                self.assertEqual(image.getpixel((16, 20)), ball)


if __name__ == "__main__":
    unittest.main()
