#!/usr/bin/env python3
"""Writes content/sounds/*.wav, the same on every run, and prints each file's length and level.

Run it after changing clips.py or music.py, and commit what it writes. It needs only Python 3.9.
"""

import array
import math
import wave
from pathlib import Path

from clips import clips
from music import music

FOLDER = Path(__file__).resolve().parents[2] / "content" / "sounds"


def describe(path):
    """The seam is the jump from the last sample to the first, which should be no more than a usual step."""
    with wave.open(str(path)) as file:
        samples = array.array("h", file.readframes(file.getnframes()))[::file.getnchannels()]
        seconds = len(samples) / file.getframerate()
    peak = 20 * math.log10(max(map(abs, samples)) / 32768)
    mean = 10 * math.log10(sum(sample * sample for sample in samples) / len(samples) / 32768**2)
    step = sum(abs(after - before) for before, after in zip(samples, samples[1:])) / len(samples)
    return (f"{path.name:18} {seconds:5.2f} s  peak {peak:5.1f} dB  mean {mean:5.1f} dB  "
            f"seam {abs(samples[0] - samples[-1]):3} (usual step {step:.0f})")


if __name__ == "__main__":
    FOLDER.mkdir(exist_ok=True)
    for name, (track, peak) in {**clips(), "music": (music(), -14)}.items():
        track.save(FOLDER / f"{name}.wav", peak)
        print(describe(FOLDER / f"{name}.wav"))
