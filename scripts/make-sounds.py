#!/usr/bin/env python3
"""Synthesises the game's sound effects as small WAV files under assets/sounds/.

Every sound is built from sine tones, envelopes and a seeded noise source, so running the script
again writes byte-identical files. Usage: scripts/make-sounds.py [OUTPUT_FOLDER]
"""

import math
import struct
import sys
import wave
from pathlib import Path

SAMPLE_RATE = 22050
PEAK = 0.8  # headroom below full scale, so mixed effects clip less


class Noise:
    """A small linear congruential generator: white noise that is the same on every run."""

    def __init__(self, seed):
        self._state = seed

    def next(self):
        self._state = (self._state * 1103515245 + 12345) & 0x7FFFFFFF
        return self._state / 0x3FFFFFFF - 1.0


def samples(seconds):
    return range(int(seconds * SAMPLE_RATE))


def decay(t, seconds):
    """An exponential fade that is nearly silent at `seconds`."""
    return math.exp(-5.0 * t / seconds)


def attack(t, seconds=0.005):
    """A few milliseconds of fade-in, so a sound starts without a click."""
    return min(1.0, t / seconds)


def tone(frequency, t):
    return math.sin(2.0 * math.pi * frequency * t)


def button_click():
    """A very short, bright tick."""
    length = 0.06
    out = []
    for i in samples(length):
        t = i / SAMPLE_RATE
        out.append(attack(t, 0.001) * decay(t, length) * (0.7 * tone(1800, t) + 0.3 * tone(3600, t)))
    return out


def kill():
    """A soft pop: a falling tone over a burst of noise."""
    length = 0.3
    noise = Noise(7)
    out = []
    phase = 0.0
    for i in samples(length):
        t = i / SAMPLE_RATE
        frequency = 420.0 * math.exp(-6.0 * t) + 90.0
        phase += 2.0 * math.pi * frequency / SAMPLE_RATE
        body = math.sin(phase) * decay(t, length)
        burst = noise.next() * decay(t, 0.06)
        out.append(attack(t) * (0.75 * body + 0.25 * burst))
    return out


def damage():
    """A dull, short thud."""
    length = 0.18
    noise = Noise(11)
    out = []
    for i in samples(length):
        t = i / SAMPLE_RATE
        out.append(attack(t) * decay(t, length) * (0.6 * tone(140, t) + 0.4 * noise.next() * decay(t, 0.04)))
    return out


def melody(notes, note_seconds, tail_seconds):
    """Notes (in Hz) one after another, each ringing on under the next, then a tail to silence."""
    length = note_seconds * len(notes) + tail_seconds
    out = [0.0] * int(length * SAMPLE_RATE)
    for index, frequency in enumerate(notes):
        start = int(index * note_seconds * SAMPLE_RATE)
        ring = note_seconds + tail_seconds if index == len(notes) - 1 else note_seconds * 2
        for i in samples(ring):
            if start + i >= len(out):
                break
            t = i / SAMPLE_RATE
            voice = 0.7 * tone(frequency, t) + 0.2 * tone(2 * frequency, t) + 0.1 * tone(3 * frequency, t)
            out[start + i] += 0.5 * attack(t, 0.01) * decay(t, ring) * voice
    return out


def win():
    """A rising major arpeggio, C E G C."""
    return melody([523.25, 659.25, 783.99, 1046.50], 0.16, 0.8)


def lose():
    """A falling minor line, G E-flat C, ending low."""
    return melody([392.00, 311.13, 261.63, 196.00], 0.22, 0.7)


SOUNDS = {
    "ButtonClick.wav": button_click,
    "Kill.wav": kill,
    "Damage.wav": damage,
    "Win.wav": win,
    "Lose.wav": lose,
}


def write_wav(path, values):
    """Writes mono 16-bit PCM, normalised so the loudest sample sits at PEAK."""
    loudest = max(abs(v) for v in values) or 1.0
    scale = PEAK * 32767 / loudest
    frames = b"".join(struct.pack("<h", int(round(v * scale))) for v in values)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(SAMPLE_RATE)
        out.writeframes(frames)


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets" / "sounds"
    folder.mkdir(parents=True, exist_ok=True)
    for name, make in SOUNDS.items():
        values = make()
        write_wav(folder / name, values)
        print(f"{folder / name}: {len(values) / SAMPLE_RATE:.2f} s")


if __name__ == "__main__":
    main()
