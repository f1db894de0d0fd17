# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the score text format: the sound's length and loudness, its instruments and its notes.

Every line is a keyword and its values; '#' starts a comment. A property line belongs to the
instrument named last above it, so indenting it is only for the eye. Mistakes stop the build
with the file and line, since a sound that quietly plays something else is worse than none.
"""

import math
import re
from dataclasses import dataclass, field

# The kinds of instrument the voices know, and the properties each one takes.
PROPERTIES = {
    "bell": {"partial", "strike", "attack", "release"},
    "shake": {"partial", "strike", "attack", "release", "rate", "scatter", "taper"},
    "pad": {"harmonic", "voices", "attack", "release"},
    "whoosh": {"sweep", "q", "attack"},
}
UNPITCHED = {"whoosh"}
# What an instrument must have been given before it can play a note.
NEEDS = {"bell": "partials", "shake": "partials", "pad": "harmonics", "whoosh": "sweep"}
# The values that divide or count: which of a property's values must be above zero.
MUST_BE_POSITIVE = {"partial": (0, 2), "strike": (1, 2, 3), "harmonic": (0,), "voices": (0,),
                    "sweep": (0, 1), "q": (0,)}
NOTE_NAME = re.compile(r"^([A-G])(#|b)?(-?\d)$")
SEMITONE = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


class ScoreError(Exception):
    pass


@dataclass
class Instrument:
    name: str
    kind: str
    partials: list = field(default_factory=list)   # (ratio, level dB, ring s)
    harmonics: list = field(default_factory=list)  # (number, level dB)
    strike: tuple = None                            # (level dB, ring s, low Hz, high Hz)
    attack: float = 0.001
    release: float = 0.03
    rate: float = 0.0         # hits a second; a note always has its first
    scatter: float = 0.0      # cents either way
    taper: float = 0.0        # dB from the first hit to the last
    voices: tuple = (1, 0.0)  # (count, cents between neighbours)
    sweep: tuple = None       # (from Hz, to Hz)
    q: float = 1.0


@dataclass
class Note:
    at: float
    instrument: Instrument
    frequency: float  # None for an unpitched instrument
    length: float
    level: float
    key: str          # seeds the note's noise: the same note always sounds the same


@dataclass
class Sound:
    name: str
    length: float = None
    loudness: float = None
    fade: float = 0.04
    notes: list = field(default_factory=list)


def frequency(pitch):
    """'A4' is 440 Hz; 'C#5', 'Bb3' and a plain number of hertz are also pitches."""
    match = NOTE_NAME.match(pitch)
    if match:
        letter, accidental, octave = match.groups()
        semitones = SEMITONE[letter] + {"#": 1, "b": -1, None: 0}[accidental]
        return 440.0 * 2.0 ** ((int(octave) - 4) + semitones / 12.0)
    try:
        hertz = float(pitch)
    except ValueError:
        hertz = math.nan
    if not 0 < hertz < math.inf:
        raise ValueError(f"no pitch {pitch!r}")
    return hertz


def read_lines(path):
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            words = line.split("#", 1)[0].split()
            if words:
                yield number, words


class Reader:
    def __init__(self, instruments=None):
        self.instruments = dict(instruments or {})
        self.current = None

    def read_kit(self, path):
        """Instrument definitions shared by every score."""
        for number, words in read_lines(path):
            self.at(path, number, lambda: self.kit_line(words))
        return self.instruments

    def read_sound(self, path, name):
        sound = Sound(name)
        for number, words in read_lines(path):
            self.at(path, number, lambda: self.sound_line(sound, words))
        if sound.length is None or sound.loudness is None:
            raise ScoreError(f"{path}: a sound needs its length and loudness")
        if not 0 < sound.fade <= sound.length:
            raise ScoreError(f"{path}: the fade must be within the sound's length")
        return sound

    @staticmethod
    def at(path, number, read):
        try:
            read()
        except (ValueError, KeyError, IndexError, TypeError) as error:
            raise ScoreError(f"{path}:{number}: {error}") from None

    def kit_line(self, words):
        if words[0] == "instrument":
            self.define(*words[1:])
        else:
            self.property(words)

    def sound_line(self, sound, words):
        keyword, values = words[0], words[1:]
        if keyword in ("length", "loudness", "fade"):
            (value,) = values
            setattr(sound, keyword, float(value))
        elif keyword == "instrument":
            self.define(*values)
        elif keyword == "at":
            sound.notes.append(self.note(sound, values))
        else:
            self.property(words)

    def define(self, name, kind):
        if kind not in PROPERTIES:
            raise ValueError(f"no instrument kind {kind!r}")
        if name in self.instruments:
            raise ValueError(f"instrument {name!r} is already defined")
        self.current = self.instruments[name] = Instrument(name, kind)

    def property(self, words):
        keyword, values = words[0], [float(v) for v in words[1:]]
        instrument = self.current
        if instrument is None or keyword not in PROPERTIES[instrument.kind]:
            raise ValueError(f"{keyword!r} is not a property here")
        if keyword in MUST_BE_POSITIVE and min(values[i] for i in MUST_BE_POSITIVE[keyword]) <= 0:
            raise ValueError(f"{keyword} needs a length of time, a pitch or a count above zero")
        if keyword == "partial":
            ratio, level, ring = values
            instrument.partials.append((ratio, level, ring))
        elif keyword == "harmonic":
            number, level = values
            instrument.harmonics.append((int(number), level))
        elif keyword == "strike":
            level, ring, low, high = values
            if low >= high:
                raise ValueError("a strike's band runs from low to high")
            instrument.strike = (level, ring, low, high)
        elif keyword == "voices":
            count, cents = values
            instrument.voices = (int(count), cents)
        elif keyword == "sweep":
            low, high = values
            instrument.sweep = (low, high)
        else:
            (value,) = values
            setattr(instrument, keyword, value)

    def note(self, sound, values):
        at, name, pitch, length, level = values
        if name not in self.instruments:
            raise ValueError(f"no instrument {name!r}")
        instrument = self.instruments[name]
        if not getattr(instrument, NEEDS[instrument.kind]):
            raise ValueError(f"{name} has no {NEEDS[instrument.kind]}")
        if (pitch == "-") != (instrument.kind in UNPITCHED):
            raise ValueError(f"{name} takes {'a' if pitch == '-' else 'no'} pitch")
        hertz = None if pitch == "-" else frequency(pitch)
        if float(at) < 0 or float(length) <= 0:
            raise ValueError("a note starts at 0 s or later and lasts a while")
        return Note(float(at), instrument, hertz, float(length), float(level),
                    f"{sound.name} {' '.join(values)}")
