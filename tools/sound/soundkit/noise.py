# SPDX-License-Identifier: GPL-3.0-or-later
"""Seeded noise and the band-pass filter that colours it."""

import math
import zlib

from . import RATE

BLOCK = 32  # a swept filter takes new coefficients this often


class Noise:
    """A small linear congruential generator, so that a note's noise is the same on every run
    and every machine; seeded from the note itself, so editing one note leaves the rest alone."""

    def __init__(self, key):
        self.state = zlib.crc32(key.encode("utf-8"))

    def uniform(self):
        """A number in [0, 1)."""
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 4294967296.0

    def white(self, count):
        """count samples of white noise in [-1, 1)."""
        state = self.state
        out = [0.0] * count
        for i in range(count):
            state = (state * 1664525 + 1013904223) & 0xFFFFFFFF
            out[i] = state / 2147483648.0 - 1.0
        self.state = state
        return out


def band_pass(samples, centre, q, glide=1.0):
    """Two band-pass stages in a row, 0 dB at their centre and falling 12 dB an octave on
    either side, steep enough that a strike's noise stays a colour and not a hiss. The centre
    moves exponentially by the factor glide from the first sample to the last, which is a
    whoosh's rising air."""
    count = len(samples)
    out = [0.0] * count
    x1 = x2 = y1 = y2 = z1 = z2 = 0.0
    for start in range(0, count, BLOCK):
        hertz = min(centre * glide ** (start / count), 0.45 * RATE)
        omega = 2.0 * math.pi * hertz / RATE
        alpha = math.sin(omega) / (2.0 * q)
        b0 = alpha / (1.0 + alpha)
        a1 = -2.0 * math.cos(omega) / (1.0 + alpha)
        a2 = (1.0 - alpha) / (1.0 + alpha)
        for i in range(start, min(start + BLOCK, count)):
            x = samples[i]
            y = b0 * (x - x2) - a1 * y1 - a2 * y2
            z = b0 * (y - y2) - a1 * z1 - a2 * z2
            x2, x1, y2, y1, z2, z1 = x1, x, y1, y, z1, z
            out[i] = z
    return out
