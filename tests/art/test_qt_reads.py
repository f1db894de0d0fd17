#!/usr/bin/python3
"""Qt's image plugins, which the window uses, read every picture: the same size, and the same
see-through pixels, as the files hold. Run with the path of the built qt_read_check."""

import os
import subprocess
import sys
import unittest

import artcheck

CHECKER = None


class QtReads(unittest.TestCase):
    def test_qt_sees_every_picture_as_drawn(self):
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        result = subprocess.run([CHECKER, artcheck.PICTURES], capture_output=True, text=True,
                                env=env)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        seen = {}
        for line in result.stdout.splitlines():
            name, width, height, clear = line.split()
            seen[name] = ((int(width), int(height)), int(clear))
        self.assertEqual(sorted(seen), sorted(os.listdir(artcheck.PICTURES)))
        for name, (size, clear) in sorted(seen.items()):
            with self.subTest(name):
                image = artcheck.rgba(name)
                self.assertEqual(size, image.size)
                self.assertEqual(clear, sum(1 for a in image.getchannel("A").getdata() if a == 0))


if __name__ == "__main__":
    CHECKER = sys.argv.pop(1)
    unittest.main()
