#!/usr/bin/env python3
"""Writes every effect and music loop into assets/sounds/. The output is the same on every run.

A sound is a list of samples; a score is a list of (start in seconds, sound, gain).
"""

import random
import struct
import wave
from functools import cache
from math import exp, pi, sin
from pathlib import Path

RATE = 22050
OUTPUT = Path(__file__).resolve().parent.parent / "assets" / "sounds"

# Semitones above the tonic. The halves are the koron quarter-tones.
MAHUR = (0, 2, 4, 5, 7, 9, 11)
SHUR = (0, 1.5, 3, 5, 7, 8, 10)
ESFAHAN = (0, 2, 3, 5, 7, 8.5, 11)


def pitch(degree, mode=MAHUR):
    """The frequency of a scale degree, counted from the D above middle C."""
    octave, step = divmod(degree, 7)
    return 293.66 * 2 ** (octave + mode[step] / 12)


def times(seconds):
    return [i / RATE for i in range(round(seconds * RATE))]


def mix(score):
    out = [0.0] * max(round(start * RATE) + len(sound) for start, sound, _ in score)
    for start, sound, gain in score:
        for i, sample in enumerate(sound, round(start * RATE)):
            out[i] += sample * gain
    return out


def faded(sound, seconds=0.03):
    return [sample * min(1, (len(sound) - i) / (seconds * RATE)) for i, sample in enumerate(sound)]


def looped(score, seconds):
    """Folds whatever rings past the end back onto the start, so that the seam cannot be heard."""
    out = [0.0] * round(seconds * RATE)
    for i, sample in enumerate(mix(score)):
        out[i % len(out)] += sample
    return out


def in_room(score):
    dry = mix(score)
    return [(delay, dry, gain) for delay, gain in ((0, 1), (0.043, 0.2), (0.097, 0.14), (0.171, 0.08))]


# Instruments


def struck(partials, seconds):
    """Decaying sines, each (frequency, gain, decay per second)."""
    audible = [partial for partial in partials if partial[0] < RATE * 0.45]
    return faded([
        min(1, t / 0.0015) * sum(gain * exp(-decay * t) * sin(2 * pi * hz * t) for hz, gain, decay in audible)
        for t in times(seconds)
    ])


@cache
def santur(hz, seconds=1.3):
    # Each note is a course of strings slightly out of tune, which gives the shimmer.
    return struck([
        (hz * n * (1 + 0.0002 * n * n) * detune, gain * sin(n * pi / 9) / n**1.3, (3.4 + 0.9 * n) / seconds)
        for n in range(1, 9)
        for detune, gain in ((1, 0.8), (1.003, 0.45))
    ], seconds)


def pluck(hz):
    return santur(hz, 0.5)


@cache
def bell(hz, seconds=0.4):
    modes = ((1, 0.7, 4.5), (2, 0.2, 6), (2.76, 0.15, 9), (5.4, 0.06, 14))
    return struck([(hz * ratio, gain, decay / seconds) for ratio, gain, decay in modes], seconds)


@cache
def noise(seconds, start_hz, end_hz, decay=None):
    """A gliding band of noise: a hit when it has a decay, otherwise a whoosh."""
    dice = random.Random(start_hz)
    low = band = 0.0
    out = []
    for t in times(seconds):
        tuning = 2 * sin(pi * start_hz * (end_hz / start_hz) ** (t / seconds) / RATE)
        low += tuning * band
        band += tuning * (dice.uniform(-1, 1) - low - 0.7 * band)
        out.append(band * (exp(-decay * t) if decay else sin(pi * t / seconds) ** 2))
    return faded(out, 0.005)


@cache
def glide(seconds, start_hz, end_hz, decay, reed=0.0):
    """A sliding tone; reed adds the overtones that make it nasal."""
    phase = 0.0
    out = []
    for t in times(seconds):
        phase += 2 * pi * start_hz * (end_hz / start_hz) ** (t / seconds) / RATE
        out.append(sin(phase + reed * sin(phase)) * exp(-decay * t) * min(1, t / 0.003))
    return faded(out)


def knock(hz):
    body = struck([(hz, 0.7, 70), (hz * 1.62, 0.4, 100), (hz * 2.9, 0.2, 150)], 0.08)
    return mix([(0, body, 1), (0, noise(0.03, 2600, 1800, 180), 0.5)])


def tom():
    """The tombak's deep centre stroke."""
    return mix([(0, glide(0.32, 135, 88, 12, 0.7), 1), (0, noise(0.05, 500, 300, 70), 0.6)])


def bak():
    """The tombak's dry rim stroke."""
    return mix([(0, struck([(430, 0.5, 45), (760, 0.3, 60)], 0.1), 1), (0, noise(0.06, 2200, 1600, 70), 0.5)])


# Phrases


def run(instrument, degrees, step, start=0.0, gain=1.0, mode=MAHUR):
    return [(start + i * step, instrument(pitch(degree, mode)), gain) for i, degree in enumerate(degrees)]


def scatter(instrument, count, seconds, low_hz, high_hz, start=0.0, fall=0.75):
    """Many small things landing, each quieter than the one before."""
    dice = random.Random(count)
    return [
        (start + (i + dice.random() * 0.7) * seconds / count, instrument(dice.uniform(low_hz, high_hz)),
         dice.uniform(0.6, 1) * (1 - fall * i / count))
        for i in range(count)
    ]


def fanfare(degrees, step, chord):
    end = len(degrees) * step
    ring = [(end + i * 0.015, santur(pitch(degree), 0.8), 0.7) for i, degree in enumerate(chord)]
    return run(pluck, degrees, step) + ring + [(end, tom(), 0.6), (end, bell(pitch(chord[-1] + 7)), 0.3)]


def melody(bars, mode, beat):
    """One character a beat: a digit is a scale degree, '~' a tremolo on the last note, '.' a rest."""
    score = []
    for i, sign in enumerate(bars.replace(" ", "")):
        if sign.isdigit():
            note = santur(pitch(int(sign), mode))
            score.append((i * beat, note, 1 if i % 3 == 0 else 0.72))
        elif sign == "~":
            score += [((i + stroke / 3) * beat, note, 0.36 - 0.06 * stroke) for stroke in range(3)]
    return score


def drums(pattern, bars, beat, gain):
    """'T' is the centre stroke, 'b' the rim stroke and 'r' a finger roll."""
    strokes = {"T": [(0, tom(), 1)], "b": [(0, bak(), 0.6)], ".": [],
               "r": [(i / 3, bak(), 0.25 + 0.05 * i) for i in range(3)]}
    return [
        ((i + offset) * beat, sound, gain * accent)
        for i, sign in enumerate((pattern * bars).replace(" ", "")[:bars * 6])
        for offset, sound, accent in strokes[sign]
    ]


def music(bars, roots, rhythm, mode, beat):
    """A loop in six-eight: the tune, a broken chord on each bar's root, and the tombak."""
    score = melody(bars, mode, beat) + drums(rhythm, len(roots), beat, 0.3)
    for bar, root in enumerate(roots):
        for at, degree, gain in ((0, -7, 0.6), (3, -3, 0.3), (5, 0, 0.16)):
            score.append(((bar * 6 + at) * beat, santur(pitch(root + degree, mode)), gain))
    return looped(in_room(score), len(roots) * 6 * beat)


def loops():
    """Name: (peak level, samples)."""
    return {
        "MenuMusic": (0.5, music(
            "0.4434 5.4~~. 345432 1.2~~. 0.4434 5.7~~6 543212 0~~~.. "
            "7.7767 8.7~~. 678765 4.5~~. 7.6545 6.5434 543212 0~~~..",
            (0, 0, 3, -1, 0, 3, -1, 0, 0, 3, -1, 3, 0, -1, -1, 0), "T..b.b T.rb..", SHUR, 0.205)),
        "BackgroundMusic": (0.4, music(
            "4.42.4 3.2~.. 3.31.3 2.1~.. 024754 3.5~.4 3.2121 0~~... "
            "7.74.7 8.7~.. 987654 5.4~.. 345.43 234.32 1.2321 0~~...",
            (0, 0, 3, -3, 0, 3, -3, 0, 0, 0, 0, 0, 3, 0, -3, 0), "T.bTb. T.bTbr", ESFAHAN, 0.18)),
        "searchRival": (0.45, music("040434 040545 040434 321~~~", (0, 0, 0, -1), "TbbTbr", SHUR, 0.16)),
        "piggy_drums": (0.7, looped(drums("TrbTbr", 2, 0.15, 1), 1.8)),
        "piggy_melody": (0.6, looped(melody("024745 798754", MAHUR, 0.15), 1.8)),
        "time_warning": (0.5, looped([(0, knock(1250), 1), (0.25, knock(940), 0.8)], 0.5)),
        "wick": (0.2, looped([(i * 0.2, noise(0.4, 3000 + i, 3300), 0.5) for i in range(4)]
                             + scatter(knock, 13, 0.8, 2200, 3600, fall=0), 0.8)),
    }


def effects():
    """Name: (peak level, score)."""
    thud = [(0, tom(), 1), (0, knock(240), 0.8)]
    return {
        "Click": (0.45, [(0, glide(0.07, 520, 900, 45), 1), (0, knock(1100), 0.4)]),
        "Wrong": (0.5, [(0, glide(0.13, 220, 208, 6, 2), 1), (0.15, glide(0.24, 165, 147, 7, 2), 1)]),
        "tick": (0.35, [(0, knock(1400), 1)]),
        "message": (0.45, run(bell, (11, 14), 0.09)),
        "loading": (0.55, fanfare((0, 2, 4), 0.09, (0, 4, 7))),
        "curtain_in": (0.5, [(0, noise(0.42, 300, 900), 1.6), (0.36, tom(), 0.8), (0.36, knock(210), 0.8)]),
        "curtain_out": (0.4, [(0, knock(420), 0.4), (0.02, noise(0.45, 1000, 320), 1.5)]),
        "dice_pick": (0.5, [(0, knock(1250), 1), (0.035, knock(1700), 0.4)]),
        "cup_shake": (0.55, [hit for i in range(3)
                             for hit in scatter(knock, 5 + i, 0.1, 550, 1300, i * 0.16)]),
        "dice_roll": (0.7, scatter(knock, 17, 0.5, 800, 2100) + scatter(knock, 5, 0.3, 220, 380)),
        "bank": (0.6, thud + run(bell, (11, 14, 18), 0.06, 0.03, 0.8)),
        "scoreGain": (0.5, run(bell, (7, 9, 11, 14), 0.05)),
        "roundMultiplier": (0.55, [(0, glide(0.2, 330, 990, 6), 0.5)] + run(bell, (11, 15), 0.08, 0.12)),
        "tumbik": (0.65, thud + [(0.05, glide(0.2, 294, 277, 3, 1.6), 0.5),
                                 (0.27, glide(0.5, 247, 165, 4, 1.6), 0.6)]),
        "untumbik": (0.6, [(0, glide(0.3, 165, 440, 2, 1.2), 0.5)] + run(bell, (7, 11, 14), 0.07, 0.24)),
        "resetRound": (0.55, [(0, noise(0.35, 2600, 400), 0.8)] + run(pluck, (11, 9, 7, 4, 7), 0.055)),
        "extraDice": (0.6, [(0, glide(0.1, 300, 900, 18), 1), (0.1, knock(1300), 0.8)]
                      + run(bell, (11, 16), 0.08, 0.13)),
        "hot_dice": (0.75, [(0, noise(0.5, 300, 2600), 1.2)] + fanfare((4, 5, 6, 7, 9), 0.055, (4, 7, 11))),
        "hotdiceBonusStart": (0.5, [(0, noise(0.3, 900, 3200), 0.5)] + run(bell, (4, 7, 9, 11), 0.05)),
        "hotdiceBonusFinish": (0.6, run(pluck, (7, 11, 14), 0.02) + scatter(bell, 6, 0.25, 1900, 3000)),
        "bonus": (0.5, run(bell, (9, 11, 16), 0.07)),
        "SectionBonus": (0.55, run(pluck, (4, 7, 9), 0.06) + run(bell, (11, 14), 0.03, 0.18)),
        "CheckPoint": (0.6, fanfare((4, 4), 0.09, (7, 9, 11))),
        "LostTime": (0.6, thud + run(bell, (4, 1, -1), 0.13, mode=SHUR)),
        "matchMade": (0.7, thud + [(0.12, bak(), 1)] + fanfare((0, 4), 0.12, (0, 7, 11))),
        "win": (0.75, drums("TbbTbr", 1, 0.11, 0.5) + fanfare((0, 2, 4, 7, 4, 6), 0.11, (0, 4, 7, 9))),
        "lose": (0.55, run(pluck, (4, 3, 2, 1), 0.17, mode=SHUR) + [(0.68, santur(pitch(0), 0.8), 1)]),
        "levelUp": (0.7, fanfare((0, 2, 4, 7, 9, 11), 0.07, (7, 11, 14))),
        "reward": (0.65, fanfare((4, 7, 9), 0.07, (7, 11)) + run(bell, (14, 16, 18, 21), 0.07, 0.3, 0.3)),
        "coin": (0.4, [(0, bell(1760, 0.1), 0.8), (0.05, bell(2349, 0.22), 1)]),
        "card_flip": (0.45, [(0, noise(0.14, 900, 3200), 1), (0.12, knock(800), 0.5)]),
        "chest_drop": (0.7, thud + [(0.13, knock(300), 0.5), (0.21, knock(340), 0.25)]),
        "GetChest": (0.65, thud + run(pluck, (4, 7, 11), 0.07, 0.08)),
        "OpenChest": (0.65, [(0, knock(700), 1), (0.05, glide(0.2, 110, 190, 3, 5), 0.25)]
                      + run(bell, (7, 9, 11, 14, 16, 18), 0.05, 0.22, 0.7)),
        "layer": (0.5, scatter(knock, 4, 0.12, 500, 900) + [(0.1, bell(pitch(11), 0.25), 0.7)]),
        "explosion": (0.85, [(0, noise(0.8, 900, 60, 4.5), 3), (0, glide(0.6, 120, 38, 6, 1), 1),
                             (0, noise(0.15, 3000, 900, 25), 1)]),
        "HammerWhoosh": (0.5, [(0, noise(0.28, 350, 2200), 1)]),
        "HammerZarbat": (0.75, thud + [(0, bell(1320, 0.22), 0.7)]),
        "PiggyBreak": (0.8, thud + [(0, noise(0.3, 3200, 1800, 14), 1.2)]
                       + scatter(knock, 12, 0.3, 1600, 3400) + scatter(bell, 8, 0.35, 1900, 3300, 0.12)),
        "DiceInNotFullPiggy": (0.45, [(0, knock(1000), 0.8), (0.03, bell(1568, 0.2), 1)]),
        "DiceInFullPiggy": (0.45, [(0, knock(480), 1), (0.08, knock(400), 0.5)]),
        "PiggyInEndPage": (0.5, [(0, glide(0.12, 190, 290, 8, 3), 0.8),
                                 (0.15, glide(0.16, 220, 370, 8, 3), 1)]),
    }


def write(name, level, sound):
    scale = level * 32767 / max(map(abs, sound))
    with wave.open(str(OUTPUT / f"{name}.wav"), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(sound)}h", *(round(sample * scale) for sample in sound)))


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for name, (level, sound) in loops().items():
        write(name, level, sound)
    for name, (level, score) in effects().items():
        write(name, level, mix(score))


if __name__ == "__main__":
    main()
