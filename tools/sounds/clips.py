"""The short sounds. They keep to the music's key, C major, except where the news is bad."""

from synth import Track, bell, brush, glide, keys, marimba, reed, vibes

RATE = 32000


def phrase(voice, notes, step, ring):
    """Notes `step` seconds apart, the last held for `ring`. A "+" joins notes that sound together."""
    track = Track(RATE)
    chords = notes.split()
    for index, chord in enumerate(chords):
        seconds = ring if index == len(chords) - 1 else step * 1.2
        for note in chord.split("+"):
            track.add(index * step, voice, note, seconds)
    return track


def blip(start, end, seconds):
    track = Track(RATE)
    track.add(0, glide, start, end, seconds)
    track.add(0, glide, start * 2, end * 2, seconds / 3, gain=0.2)
    return track


def cash():
    track = phrase(bell, "G5 C6 E6+G6", 0.055, 0.35)
    track.add(0, brush, 0.06, gain=0.5)
    return track


def clips():
    """Each name's track and its peak in decibels. The game plays "button" at 50 % and "cash" at 16 %."""
    return {
        "button": (blip(720, 520, 0.06), -8),
        "bubble": (blip(380, 980, 0.09), -19),
        "cash": (cash(), -1),
        "notification": (phrase(bell, "E5 A5", 0.12, 0.4), -13),
        "fail": (phrase(keys, "G4 Eb4 C4+C3", 0.17, 0.4), -12),
        "review": (phrase(vibes, "C5 E5 G5 E5+G5+C6", 0.1, 0.55), -11),
        "vacation": (phrase(marimba, "G4 C5 E5 G5 E5 A5 G5+C6", 0.1, 0.35), -12),
        "sickness-0": (phrase(reed, "E4 Eb4 D4", 0.19, 0.35), -15),
        "sickness-1": (phrase(reed, "A4 Ab4 A4 F4", 0.13, 0.35), -15),
        "conflict-0": (phrase(marimba, "F4+B4 F4+B4 E4+Bb4", 0.13, 0.25), -11),
        "conflict-1": (phrase(marimba, "A4 Eb4 Bb4 E4 F4+B4", 0.09, 0.25), -11),
        "dismissal-0": (phrase(keys, "E5 C5 A4+A3", 0.2, 0.45), -13),
        "dismissal-1": (phrase(keys, "D5 A4 F4+D4", 0.2, 0.45), -13),
    }
