# SPDX-License-Identifier: GPL-3.0-or-later
"""Lays a sound's notes on one track, brings it to its loudness and makes 16-bit samples."""

import math
from itertools import accumulate
from operator import mul

from . import RATE
from .noise import Noise
from .score import ScoreError
from .voices import VOICES, add_into, gain, samples

FULL_SCALE = 32768
# The loudest sample stays this far under full scale, so that neither rounding to 16 bits
# nor a player's resampling can push a bell's first strike into clipping.
CEILING = -1.5
# A struck bell is loudest for a moment at each strike, many decibels over its average; the
# limiter lowers those moments by at most this much. A score that needs more is asking for
# more loudness than bells have, and would sound squeezed.
MOST_SQUEEZE = 3.0
LOOK_AHEAD = 0.0015   # s: the limiter's gain is down before the strike it makes room for
RECOVERY = 0.06       # s: and comes back up this slowly, too slowly to be heard as a wobble
LEVELLING_ROUNDS = 6
CLOSE_ENOUGH = gain(0.02)
# A low partial struck from zero leans to one side while it dies away; the track is kept
# centred by a gentle high-pass this low, far under any note.
DC_CUT = 40.0


def render(sound):
    """The sound's samples as integers, at the score's loudness, its peaks under the ceiling."""
    count = samples(sound.length)
    track = [0.0] * count
    for note in sound.notes:
        start = samples(note.at)
        if start >= count:
            raise ScoreError(f"{sound.name}: a note at {note.at} s starts after the end")
        add_into(track, VOICES[note.instrument.kind](note, Noise(note.key)), start)
    track = block_dc(track)
    fade_out(track, samples(sound.fade))
    track, squeeze = bring_to(sound.loudness, track)
    if squeeze > MOST_SQUEEZE:
        raise ScoreError(f"{sound.name}: at loudness {sound.loudness} dBFS its peaks need "
                         f"{squeeze:.1f} dB of limiting, more than {MOST_SQUEEZE}: "
                         "lower its loudness or soften its strikes")
    return [round(x * FULL_SCALE) for x in track]


def rms(track):
    return math.sqrt(math.fsum(map(mul, track, track)) / len(track))


def bring_to(loudness, track):
    """The track at an RMS of loudness (dBFS) with its peaks under the ceiling, and the
    limiter's deepest cut. Limiting takes a little of the level back, so the gain is raised
    by what went missing until the limited track has the loudness asked for."""
    target = gain(loudness)
    level = target / rms(track)
    for _ in range(LEVELLING_ROUNDS):
        limited, squeeze = limit([x * level for x in track], gain(CEILING))
        shortfall = target / rms(limited)
        if shortfall < CLOSE_ENOUGH:
            break
        level *= shortfall
    return limited, squeeze


def block_dc(track):
    pole = 1.0 - 2.0 * math.pi * DC_CUT / RATE
    out = []
    before = after = 0.0
    for x in track:
        after = x - before + pole * after
        before = x
        out.append(after)
    return out


def fade_out(track, count):
    """The last count samples fall to exactly nothing, steeply at the very end, so that a sound
    cut short by its length ends without a click."""
    fall = [((count - 1 - i) / count) ** 3 for i in range(count)]
    track[-count:] = map(mul, track[-count:], fall)


def limit(track, ceiling):
    """The track with every sample at most ceiling, and the most it was lowered anywhere (dB).

    Each sample over the ceiling asks for a gain that would bring it down; that gain is taken
    a little ahead of it, let go slowly after it, and the result averaged over the look-ahead,
    which turns each step into a ramp that still reaches the asked gain at the loud sample."""
    ahead = samples(LOOK_AHEAD)
    wanted = [1.0] * len(track)
    for i, x in enumerate(track):
        if abs(x) > ceiling:
            for j in range(max(0, i - ahead + 1), i + 1):
                wanted[j] = min(wanted[j], ceiling / abs(x))
    recovery = 1.0 - math.exp(-1.0 / samples(RECOVERY))
    held = []
    level = 1.0
    for want in wanted:
        level = min(want, level + (1.0 - level) * recovery)
        held.append(level)
    total = list(accumulate(held, initial=0.0))
    smooth = [(total[i + 1] - total[max(0, i - ahead + 1)]) / (i + 1 - max(0, i - ahead + 1))
              for i in range(len(track))]
    return list(map(mul, track, smooth)), -20.0 * math.log10(min(smooth))
