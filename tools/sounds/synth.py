"""Instruments, a room and a stereo track. A sound is a list of samples between -1 and 1."""

import array
import math
import random
import wave
from functools import cache

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hertz(note):
    """The pitch of a name such as "A4" or "Eb5"."""
    semitone = SEMITONES[note[0]] - note.count("b") + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def ramp(progress):
    """A smooth step from 0 to 1."""
    return 1 if progress >= 1 else 0.5 - 0.5 * math.cos(math.pi * max(progress, 0))


def shaped(signal, rate, seconds, attack, release):
    """Samples a function of time, faded in and out so that it cannot click."""
    times = (index / rate for index in range(int((seconds + release) * rate)))
    return [signal(t) * ramp(t / attack) * (1 - ramp((t - seconds) / release)) for t in times]


def instrument(partials, attack, release):
    """Each partial is (multiple of the pitch, strength, decay per second)."""

    @cache
    def play(rate, note, seconds):
        audible = [(math.tau * hertz(note) * multiple, strength, decay)
                   for multiple, strength, decay in partials if hertz(note) * multiple < 0.4 * rate]

        def signal(t):
            return sum(strength * math.exp(-decay * t) * math.sin(speed * t) for speed, strength, decay in audible)

        return shaped(signal, rate, seconds, attack, release)

    return play


keys = instrument([(1, 1, 1.1), (2, 0.35, 2.2), (3, 0.12, 3.5), (4, 0.05, 6), (7, 0.02, 18)], 0.006, 0.3)
vibes = instrument([(1, 1, 1.2), (2, 0.12, 2.5), (4, 0.16, 7)], 0.005, 0.45)
marimba = instrument([(1, 1, 8), (4, 0.2, 30)], 0.003, 0.1)
bell = instrument([(1, 1, 5), (2, 0.25, 8), (2.76, 0.14, 14)], 0.002, 0.25)
pad = instrument([(0.998, 0.5, 0), (1.002, 0.3, 0), (2.001, 0.2, 0), (2.997, 0.07, 0)], 0.9, 1.1)
bass = instrument([(1, 1, 0.9), (2, 0.45, 1.8), (3, 0.15, 3.5)], 0.012, 0.12)
reed = instrument([(1, 1, 2), (2, 0.4, 3), (3, 0.3, 4), (5, 0.08, 7)], 0.018, 0.08)


@cache
def glide(rate, start, end, seconds):
    """A dying tone that slides between two pitches in hertz: a tap, a bubble or a drum."""
    growth = math.log(end / start) / seconds

    def signal(t):
        return math.sin(math.tau * start * math.expm1(growth * t) / growth) * math.exp(-4 * t / seconds)

    return shaped(signal, rate, seconds * 0.7, 0.002, seconds * 0.3)


@cache
def brush(rate, seconds):
    """A breath of noise with the bass taken out."""
    chance = random.Random(seconds)
    noise = [chance.uniform(-0.5, 0.5) for _ in range(int(seconds * rate) + 3)]

    def signal(t):
        return (noise[int(t * rate) + 2] - noise[int(t * rate)]) * math.exp(-4 * t / seconds)

    return shaped(signal, rate, seconds * 0.7, 0.008, seconds * 0.3)


def echoes(samples, delay, feedback):
    """Repeats that grow duller each time."""
    out = [0.0] * delay + samples[:-delay]
    dull = 0
    for index in range(delay, len(out)):
        dull += 0.6 * (out[index - delay] - dull)
        out[index] += feedback * dull
    return out


def diffused(samples, delay):
    """An all-pass filter, which smears echoes into a wash."""
    out = [-0.6 * sample for sample in samples]
    for index in range(delay, len(out)):
        out[index] += samples[index - delay] + 0.6 * out[index - delay]
    return out


def room(samples, rate, size):
    walls = [echoes(samples, int(delay * size * rate), 0.8) for delay in (0.0437, 0.0531, 0.0619, 0.0713)]
    wash = [sum(parts) / len(walls) for parts in zip(*walls)]
    return diffused(diffused(wash, int(0.0113 * rate)), int(0.0037 * rate))


class Track:
    """Sounds laid out in time, in one channel or two."""

    def __init__(self, rate, channels=1):
        self.rate = rate
        self.channels = [[] for _ in range(channels)]

    def add(self, at, voice, *arguments, gain=1.0, pan=0.0):
        """Plays `voice` with its arguments, `at` seconds in. `pan` runs from -1 (left) to 1."""
        sound = voice(self.rate, *arguments)
        start = round(at * self.rate)
        for channel, side in zip(self.channels, (1 - pan, 1 + pan)):
            channel.extend([0.0] * (start + len(sound) - len(channel)))
            for index, sample in enumerate(sound, start):
                channel[index] += sample * gain * side

    def reverberate(self, amount, tail):
        """The room differs a little for each ear, which makes it wide."""
        for channel, size in zip(self.channels, (1, 1.09)):
            channel.extend([0.0] * int(tail * self.rate))
            channel[:] = [dry + amount * wet for dry, wet in zip(channel, room(channel, self.rate, size))]

    def loop(self, seconds):
        """Lays all that rings past the end over the beginning, so the loop has no seam."""
        length = round(seconds * self.rate)
        self.channels = [[sum(channel[index::length]) for index in range(length)] for channel in self.channels]

    def save(self, path, peak_decibels):
        samples = [sample for frame in zip(*self.channels) for sample in frame]
        scale = 32767 * 10 ** (peak_decibels / 20) / max(map(abs, samples))
        with wave.open(str(path), "wb") as file:
            file.setparams((len(self.channels), 2, self.rate, 0, "NONE", ""))
            file.writeframes(array.array("h", (round(sample * scale) for sample in samples)).tobytes())
