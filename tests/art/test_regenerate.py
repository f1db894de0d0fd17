#!/usr/bin/python3
"""The committed pictures and desktop icons are what their drawings make today: a fresh run of
build-art into temporary folders gives the same files with the same pixels."""

import os
import subprocess
import tempfile
import unittest

import artcheck


class Regenerate(unittest.TestCase):
    def test_committed_pictures_match_a_fresh_build(self):
        with tempfile.TemporaryDirectory() as fresh, tempfile.TemporaryDirectory() as icons:
            subprocess.run([artcheck.PYTHON, artcheck.BUILD_ART, "--out", fresh, "--icons", icons],
                           check=True)
            self.assertEqual(sorted(os.listdir(icons)), sorted(os.listdir(artcheck.ICONS)))
            self.assertEqual(self.differing(icons, artcheck.ICONS), [],
                             "run tools/art/build-art and commit assets/icons")
            made = sorted(os.listdir(fresh))
            self.assertEqual(made, sorted(os.listdir(artcheck.PICTURES)))
            stale = []
            for name in made:
                old = artcheck.rgba(name)
                new = artcheck.rgba(name, fresh)
                if old.size != new.size or old.tobytes() != new.tobytes():
                    stale.append(name)
            self.assertEqual(stale, [], "run tools/art/build-art and commit assets/pictures")

    def test_build_is_byte_for_byte_repeatable(self):
        with tempfile.TemporaryDirectory() as one, tempfile.TemporaryDirectory() as two:
            for out in (one, two):
                subprocess.run([artcheck.PYTHON, artcheck.BUILD_ART, "--out", out,
                                "--icons", os.path.join(out, "icons")], check=True)
            self.assertEqual(self.differing(one, two), [])

    @staticmethod
    def differing(one, two):
        """The files of folder `one`, and of its subfolders, that `two` lacks or holds otherwise."""
        differing = []
        for folder, _, names in os.walk(one):
            for name in sorted(names):
                path = os.path.relpath(os.path.join(folder, name), one)
                other = os.path.join(two, path)
                with open(os.path.join(one, path), "rb") as a:
                    if not os.path.exists(other) or open(other, "rb").read() != a.read():
                        differing.append(path)
        return differing


if __name__ == "__main__":
    unittest.main()
