#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every sound the game plays, as sox decodes it: the plain form the game's reader takes, its
length, headroom, a start the player hears at once, a clean end, and the frequent sounds well
under the wins they share the evening with."""

import math
import os
import struct
import unittest

import soundcheck

FREQUENT, WIN, OTHER = "frequent", "win", "other"

# name: (shortest s, longest s, how it is heard)
#   FREQUENT  many times a second or for minutes on end: must stay soft
#   WIN       the rewards the frequent sounds must never rival
SOUNDS = {
    "spin": (0.25, 0.6, OTHER),
    "rattle": (0.03, 0.09, FREQUENT),
    "stop1": (0.15, 0.4, OTHER),
    "stop2": (0.15, 0.4, OTHER),
    "stop3": (0.15, 0.4, OTHER),
    "win-small": (0.4, 0.9, WIN),
    "win-medium": (0.8, 1.6, WIN),
    "win-big": (1.8, 3.5, WIN),
    "count": (0.05, 0.15, FREQUENT),
    "paid": (0.2, 0.6, OTHER),
    "flip-hero": (0.02, 0.06, FREQUENT),
    "flip-rival": (0.02, 0.06, FREQUENT),
    "gamble-won": (0.5, 1.0, OTHER),
    "gamble-lost": (0.5, 1.0, OTHER),
    "purchase": (0.4, 0.9, OTHER),
    "game-over": (1.0, 2.0, OTHER),
    "new-game": (0.6, 1.2, OTHER),
    "click": (0.02, 0.06, FREQUENT),
}

HEADER = struct.Struct("<4sI4s4sIHHIIHH4sI")
PEAK_LIMIT = -1.0        # dBFS
DC_LIMIT = 0.001         # of full scale
ONSET = 0.003            # s: by then the sound is within 20 dB of its peak
TAIL = 0.010             # s: the last stretch, which must be all but silent
TAIL_LIMIT = -60.0       # dBFS
QUIETER_BY = 8.0         # dB of RMS between the loudest frequent sound and the softest win


def dbfs(value):
    return 20.0 * math.log10(max(value, 0.5) / soundcheck.FULL_SCALE)


def rms(samples):
    return math.sqrt(math.fsum(float(x) * x for x in samples) / len(samples))


class SoundFiles(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.samples = {name: soundcheck.decode(name) for name in SOUNDS}

    def test_the_sounds_are_exactly_these(self):
        self.assertEqual(sorted(os.listdir(soundcheck.SOUNDS)),
                         sorted(name + ".wav" for name in SOUNDS))

    def test_plain_16_bit_mono_pcm_at_48_khz_with_a_44_byte_header(self):
        for name in SOUNDS:
            with self.subTest(name), open(soundcheck.path(name), "rb") as f:
                data = f.read()
            body = len(data) - HEADER.size
            self.assertEqual(HEADER.unpack_from(data),
                             (b"RIFF", len(data) - 8, b"WAVE", b"fmt ", 16, 1, 1,
                              soundcheck.RATE, 2 * soundcheck.RATE, 2, 16, b"data", body))
            self.assertEqual(soundcheck.header(name), {
                "rate": "48000", "channels": "1", "bits": "16",
                "encoding": "Signed Integer PCM"})
            stored = struct.unpack(f"<{body // 2}h", data[HEADER.size:])
            self.assertEqual(tuple(self.samples[name]), stored, "sox reads other samples")

    def test_length_fits_its_moment(self):
        for name, (shortest, longest, _) in SOUNDS.items():
            with self.subTest(name):
                seconds = len(self.samples[name]) / soundcheck.RATE
                self.assertGreaterEqual(seconds, shortest)
                self.assertLessEqual(seconds, longest)

    def test_headroom_no_clipping_and_centred(self):
        for name, samples in self.samples.items():
            with self.subTest(name):
                self.assertLessEqual(dbfs(max(map(abs, samples))), PEAK_LIMIT)
                self.assertNotIn(32767, samples)
                self.assertNotIn(-32768, samples)
                mean = math.fsum(samples) / len(samples) / soundcheck.FULL_SCALE
                self.assertLess(abs(mean), DC_LIMIT)

    def test_starts_at_once_from_silence(self):
        for name, samples in self.samples.items():
            with self.subTest(name):
                peak = max(map(abs, samples))
                self.assertLessEqual(abs(samples[0]), peak / 100, "a click at the start")
                onset = next(i for i, x in enumerate(samples) if abs(x) >= peak / 10)
                self.assertLess(onset / soundcheck.RATE, ONSET)

    def test_ends_in_silence(self):
        tail = round(TAIL * soundcheck.RATE)
        for name, samples in self.samples.items():
            with self.subTest(name):
                self.assertLessEqual(dbfs(max(map(abs, samples[-tail:]))), TAIL_LIMIT)

    def test_frequent_sounds_are_clearly_quieter_than_wins(self):
        level = {name: dbfs(rms(samples)) for name, samples in self.samples.items()}
        loudest = max((level[n], n) for n, (_, _, heard) in SOUNDS.items() if heard == FREQUENT)
        softest = min((level[n], n) for n, (_, _, heard) in SOUNDS.items() if heard == WIN)
        self.assertLessEqual(loudest[0] + QUIETER_BY, softest[0],
                             f"{loudest[1]} at {loudest[0]:.1f} dBFS RMS is too close to "
                             f"{softest[1]} at {softest[0]:.1f}")


if __name__ == "__main__":
    unittest.main()
