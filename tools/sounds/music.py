"""The music: a theme, its livelier answer and a bridge that leads back to the start."""

import random
from dataclasses import dataclass

from synth import Track, bass, brush, glide, keys, pad, vibes

# The game filters out what lies above 5 kHz, so a higher rate would only make the file larger.
RATE = 16000
BEAT = 0.8
BAR = 4 * BEAT
SWING = 0.06

# The bass's root and fifth, then the notes of the right hand.
CHORDS = {
    "C": "C2 G2 G3 B3 D4 E4",
    "Dm": "D2 A2 F3 A3 C4 E4",
    "Em": "E2 B2 G3 B3 D4 E4",
    "F": "F2 C3 F3 A3 C4 E4",
    "G": "G2 D2 G3 B3 D4 E4",
    "Gsus": "G2 D2 F3 A3 C4 D4",
    "Am": "A2 E2 G3 A3 C4 E4",
}


@dataclass
class Section:
    chords: str
    # Bars of note:beats, where "-" is a rest.
    melody: str
    # Which note of the chord the keys play on each half beat.
    figure: str
    drums: float


SECTIONS = [
    Section(
        "C Am F G Em Am Dm Gsus",
        """-:1 E5:.5 G5:.5 D5:1.5 E5:.5 | C5:3 -:1 | -:1 C5:.5 E5:.5 A4:1.5 C5:.5 | D5:3 -:1 |
           -:1 E5:.5 G5:.5 B5:1.5 G5:.5 | A5:1 E5:2 C5:1 | D5:1.5 E5:.5 F5:1 E5:1 | D5:3 -:1""",
        "0-2-13--", 0),
    Section(
        "C Am F G Em Dm Gsus C",
        """-:.5 C5:.5 E5:.5 G5:.5 D5:1 E5:.5 G5:.5 | A5:1 G5:.5 E5:.5 C5:2 |
           -:.5 A4:.5 C5:.5 E5:.5 A5:1 G5:.5 E5:.5 | G5:1 E5:.5 D5:2.5 |
           -:.5 B4:.5 E5:.5 G5:.5 B5:1 A5:.5 G5:.5 | A5:1.5 F5:.5 E5:1 D5:1 |
           F5:1 E5:.5 D5:1.5 A4:1 | C5:3 -:1""",
        "0-213-21", 0.7),
    Section(
        "F G Em Am Dm Em F Gsus",
        """A5:1.5 G5:.5 A5:1 C6:1 | B5:1.5 G5:.5 D5:2 | G5:1.5 E5:.5 G5:1 B5:1 | A5:1.5 E5:.5 C5:2 |
           F5:1 A5:1 D6:1.5 C6:.5 | B5:1 G5:1 E5:2 | A5:1 G5:.5 E5:.5 C5:1 A4:1 | D5:2 -:2""",
        "01232132", 1),
]


class Band:
    def __init__(self):
        self.track = Track(RATE, channels=2)
        self.chance = random.Random(1)

    def play(self, beat, voice, *arguments, gain, pan=0.0):
        """Off-beats come a little late, and no two notes are equally loud."""
        late = SWING if beat % 1 else 0
        touch = self.chance.uniform(0.85, 1)
        self.track.add((beat + late) * BEAT, voice, *arguments, gain=gain * touch, pan=pan)

    def melody(self, start, bars):
        for number, bar in enumerate(bars.split("|")):
            beat = start + 4 * number
            for note, beats in (item.split(":") for item in bar.split()):
                if note != "-":
                    self.play(beat, vibes, note, float(beats) * BEAT, gain=0.5, pan=0.1)
                beat += float(beats)
            assert beat == start + 4 * (number + 1), f"not four beats: {bar}"

    def harmony(self, start, chord, figure):
        root, fifth, *hand = CHORDS[chord].split()
        for beat, note, beats in ((0, root, 2.25), (2.5, fifth, 0.85), (3.5, root, 0.3)):
            self.play(start + beat, bass, note, beats * BEAT, gain=0.42)
        for note, pan in zip(hand, (-0.6, 0.6, -0.3, 0.3)):
            self.play(start, pad, note, BAR - 0.3, gain=0.1, pan=pan)
        for half, finger in enumerate(figure):
            if finger != "-":
                self.play(start + half / 2, keys, hand[int(finger)], BEAT, gain=0.22, pan=0.15 * int(finger) - 0.45)

    def drums(self, start, gain):
        for beat in (0, 2.5):
            self.play(start + beat, glide, 110, 45, 0.2, gain=0.4 * gain)
        for half in range(8):
            backbeat = half % 4 == 2
            self.play(start + half / 2, brush, 0.2 if backbeat else 0.07, gain=0.11 * gain, pan=0.35)


def music():
    band = Band()
    beat = 0
    for section in SECTIONS:
        band.melody(beat, section.melody)
        for chord in section.chords.split():
            band.harmony(beat, chord, section.figure)
            band.drums(beat, section.drums)
            beat += 4
    band.track.reverberate(0.35, tail=3)
    band.track.loop(beat * BEAT)
    return band.track
