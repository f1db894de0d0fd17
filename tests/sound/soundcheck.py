# SPDX-License-Identifier: GPL-3.0-or-later
"""Shared helpers for the sound tests: where things are and how sox reads a sound."""

import os
import subprocess
import sys
from array import array

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SOUNDS = os.path.join(ROOT, "assets", "sounds")
BUILD_SOUNDS = os.path.join(ROOT, "tools", "sound", "build-sounds")
PYTHON = "/usr/bin/python3"
RATE = 48000
FULL_SCALE = 32768


def path(name, folder=SOUNDS):
    return os.path.join(folder, name + ".wav")


def build_sounds(out):
    subprocess.run([PYTHON, BUILD_SOUNDS, "--out", out], check=True)


def header(name):
    """What sox makes of the file's header: rate, channels, bits, encoding."""
    info = {}
    for field, option in (("rate", "-r"), ("channels", "-c"), ("bits", "-b"), ("encoding", "-e")):
        info[field] = subprocess.run(["soxi", option, path(name)], check=True,
                                     capture_output=True, text=True).stdout.strip()
    return info


def decode(name):
    """The samples as sox decodes them, as signed 16-bit integers."""
    raw = subprocess.run(["sox", path(name), "-t", "raw", "-e", "signed-integer", "-b", "16",
                          "-L", "-"], check=True, capture_output=True).stdout
    samples = array("h")
    samples.frombytes(raw)
    if sys.byteorder == "big":
        samples.byteswap()
    return samples
