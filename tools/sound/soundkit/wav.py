# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the one WAVE form the game reads: 16-bit PCM, mono, 48 kHz, a plain 44-byte header."""

import struct
import sys
from array import array

from . import RATE

BYTES_PER_SAMPLE = 2


def write(path, pcm):
    data = array("h", pcm)
    if sys.byteorder == "big":
        data.byteswap()
    body = data.tobytes()
    header = struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + len(body), b"WAVE",
                         b"fmt ", 16, 1, 1, RATE, RATE * BYTES_PER_SAMPLE, BYTES_PER_SAMPLE, 16,
                         b"data", len(body))
    with open(path, "wb") as f:
        f.write(header + body)
