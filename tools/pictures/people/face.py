"""A head seen from the front, centred on the origin, in one of several moods."""

from palette import GOLD, INK, RED, WHITE, darker, mix
from people import hair
from people.extras import BEARDS, EXTRAS
from svg import both_sides, circle, ellipse, line, path, rounded, star_outline

OUTLINE = "M-24-4C-24-36 24-36 24-4V4C24 20 12 30 0 30S-24 20-24 4Z"
LIPS = "#7A2A33"

OPEN_EYE = [ellipse(10, 2, 2.7, 3.3, INK), circle(10.7, 0.8, 0.95, WHITE)]
NARROW_EYE = [path("M7.2 1h5.6a2.8 3.4 0 0 1-5.6 0Z", INK), line("M6.3 .8h7.4", INK, 1.4)]
STAR_EYE = line(star_outline(10.3, 2, 6.4, 3.1), INK, 1, GOLD)

SMILE = line("M-6 18Q0 23.5 6 18", LIPS, 2)
FLAT = line("M-5 20 5 19.3", LIPS, 2)
FROWN = line("M-6 22Q0 16.5 6 22", LIPS, 2)
GRIN = [path("M-8 16.5H8C7 27-7 27-8 16.5Z", LIPS), path("M-6.8 17.3H6.8L5.6 20.2H-5.6Z", WHITE)]
CHEER = [path("M-9 16H9C9 30-9 30-9 16Z", LIPS), ellipse(0, 24, 4.4, 2.2, "#F07A80"),
         rounded("M-7 17.2H7L6.5 18.8H-6.5Z", WHITE, 1)]
SHOUT = [path("M-8 24C-8 13.5 8 13.5 8 24Q0 26-8 24Z", LIPS), path("M-5.5 18.8Q0 14.6 5.5 18.8Z", WHITE)]

# The right eyebrow, the right eye and the mouth.
MOODS = {
    "furious": ("M4.5-3.5 15.5-9", OPEN_EYE, SHOUT),
    "sad": ("M5-9.5Q10-6 15.5-5.5", OPEN_EYE, FROWN),
    "unsure": ("M5.5-6H15", NARROW_EYE, FLAT),
    "content": ("M5.5-6.5Q10-9 15-6.5", OPEN_EYE, SMILE),
    "happy": ("M5.5-7Q10-9.8 15-7", OPEN_EYE, GRIN),
    "thrilled": ("M5.5-8.5Q10-12 15-8.5", STAR_EYE, CHEER),
}


def skin_shade(person):
    return mix(person.skin, "#7A3524", 0.26)


def hair_behind(person):
    return hair.STYLES[person.hair](person.hair_colour)[0]


def head(person):
    """Everything of the head that lies in front of the body."""
    brow, eye, mouth = MOODS[person.mood]
    extras = person.extras.split()
    return [
        _skin(person),
        [EXTRAS[name](person) for name in extras if name in BEARDS],
        mouth,
        both_sides(eye, line(brow, darker(person.hair_colour, 0.35), 2)),
        hair.STYLES[person.hair](person.hair_colour)[1],
        [EXTRAS[name](person) for name in extras if name not in BEARDS],
    ]


def _skin(person):
    skin = mix(person.skin, RED, 0.2) if person.mood == "furious" else person.skin
    shade = skin_shade(person)
    return [
        both_sides(ellipse(24, 4, 4.6, 6, skin), ellipse(25, 4, 1.8, 3, shade)),
        path(OUTLINE, skin),
        path("M16-22Q24-15 24-4V4C24 20 12 30 0 30C16 24 23 4 16-22Z", shade, opacity=0.35),
        both_sides(ellipse(14.5, 11.5, 4.6, 3, RED, opacity=0.16)),
        line("M-2.6 10Q0 12.4 2.6 10", shade, 1.8),
    ]
