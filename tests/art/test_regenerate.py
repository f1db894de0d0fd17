#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The committed pictures, their high-density renderings and the desktop's icons are what their
drawings make today: a fresh run of build-art into temporary folders gives the same files with
the same pixels, and a second run gives the same bytes."""

import os
import tempfile
import unittest

import artcheck

# (committed folder, name of the fresh folder)
FOLDERS = ((artcheck.PICTURES, "pictures"), (artcheck.HIDPI, "hidpi"))


class Regenerate(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.temp = tempfile.TemporaryDirectory()
        cls.fresh = {name: os.path.join(cls.temp.name, name) for _, name in FOLDERS}
        cls.fresh["icons"] = os.path.join(cls.temp.name, "icons")
        artcheck.build_art(cls.fresh["pictures"], cls.fresh["hidpi"], cls.fresh["icons"])

    @classmethod
    def tearDownClass(cls):
        cls.temp.cleanup()

    def test_committed_pictures_match_a_fresh_build(self):
        for committed, name in FOLDERS:
            fresh = self.fresh[name]
            with self.subTest(name):
                made = sorted(os.listdir(fresh))
                self.assertEqual(made, sorted(os.listdir(committed)))
                stale = []
                for picture in made:
                    old = artcheck.rgba(picture, committed)
                    new = artcheck.rgba(picture, fresh)
                    if old.size != new.size or old.tobytes() != new.tobytes():
                        stale.append(picture)
                self.assertEqual(stale, [], "run tools/art/build-art and commit assets")

    def test_build_is_byte_for_byte_repeatable(self):
        with tempfile.TemporaryDirectory() as again:
            second = {name: os.path.join(again, name) for _, name in FOLDERS}
            artcheck.build_art(second["pictures"], second["hidpi"], os.path.join(again, "icons"))
            differing = []
            for _, name in FOLDERS:
                for picture in sorted(os.listdir(self.fresh[name])):
                    with open(os.path.join(self.fresh[name], picture), "rb") as a, \
                            open(os.path.join(second[name], picture), "rb") as b:
                        if a.read() != b.read():
                            differing.append(picture)
            self.assertEqual(differing, [])

    def test_committed_icons_match_a_fresh_build(self):
        fresh = self.fresh["icons"]
        self.assertEqual(sorted(os.listdir(fresh)), sorted(os.listdir(artcheck.ICONS)))
        differing = []
        for icon in sorted(os.listdir(fresh)):
            with open(os.path.join(fresh, icon), "rb") as a, \
                    open(os.path.join(artcheck.ICONS, icon), "rb") as b:
                if a.read() != b.read():
                    differing.append(icon)
        self.assertEqual(differing, [], "run tools/art/build-art and commit assets/icons")


if __name__ == "__main__":
    unittest.main()
