# SPDX-License-Identifier: GPL-3.0-or-later
"""The four kinds of instrument, each rendering one note into a list of samples from its start.

bell   struck metal or wood: inharmonic partials, each falling at its own rate, and a short
       burst of coloured noise for the mallet
shake  sleigh bells: many tiny bell strikes scattered in time and pitch
pad    a soft sustained chord tone: detuned voices of a few harmonics, slow to rise
whoosh a hiss whose colour sweeps, rising fast and dying away
"""

import cmath
import math
from functools import lru_cache
from itertools import accumulate, repeat
from operator import add, mul

from . import RATE
from .noise import band_pass

FLOOR = 80.0              # dB: a ringing partial is followed until it has fallen this far
HIGHEST = 0.45 * RATE     # partials above this would fold back as noise; they are left out
TABLE = 16384             # one period of a pad's waveform


def samples(seconds):
    return round(seconds * RATE)


def gain(db):
    return 10.0 ** (db / 20.0)


def add_into(target, addition, offset=0):
    end = min(len(target), offset + len(addition))
    target[offset:end] = map(add, target[offset:end], addition)


@lru_cache(maxsize=None)
def rise(count):
    return tuple(0.5 - 0.5 * math.cos(math.pi * i / count) for i in range(count))


def shape(sound, attack, hold, release):
    """Rise over attack; from hold on, fall to nothing over release and stop there."""
    start = min(samples(attack), len(sound))
    sound[:start] = map(mul, sound[:start], rise(start))
    end = samples(hold)
    if end < len(sound):
        fall = samples(release)
        del sound[end + fall:]
        sound[end:] = map(mul, sound[end:], reversed(rise(fall)))
    return sound


def ringing(hertz, level, ring, count):
    """A struck partial: a sine from zero that falls 60 dB in ring seconds, cut at FLOOR.
    Each sample is the last one turned and shrunk by one complex factor."""
    count = min(count, samples(ring * FLOOR / 60.0))
    step = cmath.rect(10.0 ** (-3.0 / (ring * RATE)), 2.0 * math.pi * hertz / RATE)
    return [z.imag for z in accumulate(repeat(step, count - 1), mul, initial=complex(gain(level)))]


def strike(instrument, level, noise):
    """The mallet: white noise falling 60 dB in its ring time, kept to its band."""
    strike_level, ring, low, high = instrument.strike
    count = samples(ring * FLOOR / 60.0)
    fall = accumulate(repeat(10.0 ** (-3.0 / (ring * RATE)), count - 1), mul,
                      initial=gain(level + strike_level))
    centre = math.sqrt(low * high)
    return band_pass(list(map(mul, noise.white(count), fall)), centre, centre / (high - low))


def struck(instrument, hertz, level, count, noise):
    sound = [0.0] * count
    for ratio, partial_level, ring in instrument.partials:
        if hertz * ratio < HIGHEST:
            add_into(sound, ringing(hertz * ratio, level + partial_level, ring, count))
    if instrument.strike:
        add_into(sound, strike(instrument, level, noise))
    return sound


def longest_ring(instrument):
    rings = [ring for _, _, ring in instrument.partials]
    if instrument.strike:
        rings.append(instrument.strike[1])
    return max(rings) * FLOOR / 60.0


def bell(note, noise):
    instrument = note.instrument
    count = samples(note.length + instrument.release)
    sound = struck(instrument, note.frequency, note.level, count, noise)
    return shape(sound, instrument.attack, note.length, instrument.release)


def shake(note, noise):
    """The first hit lands on the note's start, the others spread evenly over its length with
    some looseness, each a little off in pitch and loudness as a real shake is, and the last
    ones taper by the instrument's taper."""
    instrument = note.instrument
    hits = max(1, round(instrument.rate * note.length))
    each = samples(longest_ring(instrument))
    sound = [0.0] * (samples(note.length) + each)
    for k in range(hits):
        at = 0.0 if k == 0 else (k + 0.7 * (noise.uniform() - 0.5)) / hits * note.length
        cents = instrument.scatter * (2.0 * noise.uniform() - 1.0)
        level = (note.level - instrument.taper * k / max(hits - 1, 1)
                 + 3.0 * (noise.uniform() - 0.5))
        hertz = note.frequency * 2.0 ** (cents / 1200.0)
        hit = struck(instrument, hertz, level, each, noise)
        add_into(sound, shape(hit, instrument.attack, each, 0.0), samples(at))
    return sound


@lru_cache(maxsize=None)
def wavetable(harmonics):
    wave = [sum(gain(level) * math.sin(2.0 * math.pi * number * i / TABLE)
                for number, level in harmonics) for i in range(TABLE)]
    peak = max(map(abs, wave))
    return tuple(x / peak for x in wave)


def pad(note, noise):
    """Voices spread evenly in cents around the pitch, each from its own phase so that they
    drift in and out of step: the slow beating that makes a pad sound warm."""
    instrument = note.instrument
    table = wavetable(tuple(instrument.harmonics))
    count = samples(note.length + instrument.release)
    sound = [0.0] * count
    voices, spread = instrument.voices
    for v in range(voices):
        cents = spread * (v - (voices - 1) / 2.0)
        step = note.frequency * 2.0 ** (cents / 1200.0) / RATE * TABLE
        phase = noise.uniform() * TABLE
        add_into(sound, [table[int(phase + k * step) % TABLE] for k in range(count)])
    level = gain(note.level) / voices
    sound = [x * level for x in sound]
    return shape(sound, instrument.attack, note.length, instrument.release)


def whoosh(note, noise):
    instrument = note.instrument
    count = samples(note.length)
    low, high = instrument.sweep
    sound = band_pass(noise.white(count), low, instrument.q, high / low)
    top = samples(instrument.attack)
    level = gain(note.level)
    envelope = [level * x for x in rise(top)]
    envelope += [level * ((count - i) / (count - top)) ** 2 for i in range(top, count)]
    return list(map(mul, sound, envelope))


VOICES = {"bell": bell, "shake": shake, "pad": pad, "whoosh": whoosh}
