#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The committed sounds are what their scores make today: a fresh run of build-sounds into a
temporary folder gives the same files, byte for byte, and no file more or less."""

import os
import tempfile
import unittest

import soundcheck


class Regenerate(unittest.TestCase):
    def test_committed_sounds_match_a_fresh_build(self):
        with tempfile.TemporaryDirectory() as fresh:
            soundcheck.build_sounds(fresh)
            made = sorted(os.listdir(fresh))
            self.assertEqual(made, sorted(os.listdir(soundcheck.SOUNDS)))
            stale = []
            for sound in made:
                with open(os.path.join(fresh, sound), "rb") as new, \
                        open(os.path.join(soundcheck.SOUNDS, sound), "rb") as old:
                    if new.read() != old.read():
                        stale.append(sound)
            self.assertEqual(stale, [], "run tools/sound/build-sounds and commit assets/sounds")


if __name__ == "__main__":
    unittest.main()
