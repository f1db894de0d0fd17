#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Qt's image plugins, which the window uses, read every picture and every high-density
rendering: the same size, and the same see-through pixels, as the files hold. Run with the path of the built qt_read_check."""

import os
import subprocess
import sys
import unittest

import artcheck

CHECKER = None


class QtReads(unittest.TestCase):
    def test_qt_sees_every_picture_as_drawn(self):
        for folder in (artcheck.PICTURES, artcheck.HIDPI):
            with self.subTest(folder):
                self.check_folder(folder)

    def check_folder(self, folder):
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        result = subprocess.run([CHECKER, folder], capture_output=True, text=True, env=env)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        seen = {}
        for line in result.stdout.splitlines():
            name, width, height, clear = line.split()
            seen[name] = ((int(width), int(height)), int(clear))
        self.assertEqual(sorted(seen), sorted(os.listdir(folder)))
        for name, (size, clear) in sorted(seen.items()):
            with self.subTest(name):
                image = artcheck.rgba(name, folder)
                self.assertEqual(size, image.size)
                self.assertEqual(clear, sum(1 for a in image.getchannel("A").getdata() if a == 0))

if __name__ == "__main__":
    CHECKER = sys.argv.pop(1)
    unittest.main()
