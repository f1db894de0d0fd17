#!/usr/bin/python3
"""The committed pictures are what their drawings make today: a fresh run of build-art into a
temporary folder gives the same files with the same pixels."""

import os
import subprocess
import tempfile
import unittest

import artcheck


class Regenerate(unittest.TestCase):
    def test_committed_pictures_match_a_fresh_build(self):
        with tempfile.TemporaryDirectory() as fresh:
            subprocess.run([artcheck.PYTHON, artcheck.BUILD_ART, "--out", fresh], check=True)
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
                subprocess.run([artcheck.PYTHON, artcheck.BUILD_ART, "--out", out], check=True)
            differing = []
            for name in sorted(os.listdir(one)):
                with open(os.path.join(one, name), "rb") as a, \
                        open(os.path.join(two, name), "rb") as b:
                    if a.read() != b.read():
                        differing.append(name)
            self.assertEqual(differing, [])


if __name__ == "__main__":
    unittest.main()
