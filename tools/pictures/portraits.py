"""Square portraits of the staff and the press."""

from palette import WHITE, darker, lighter
from people.cast import REVIEWERS, STAFF
from people.clothes import bust
from svg import circle, document, linear, place, rect

# One for each band of grades: 0-2, 3-4, 5-6, 7-8 and 9-10.
BAND_MOODS = ("furious", "sad", "unsure", "content", "thrilled")


def portrait(person):
    backdrop = linear(lighter(person.backdrop, 0.18), darker(person.backdrop, 0.16))
    return document(128, 128, rect(0, 0, 128, 128, backdrop, 20),
                    circle(64, 62, 52, WHITE, opacity=0.16), place(bust(person), 64, 56.6, 1.05))


def pictures():
    for name, person in STAFF.items():
        yield f"portraits/{name}.svg", portrait(person)
    for index, reviewer in enumerate(REVIEWERS):
        for band, mood in enumerate(BAND_MOODS):
            yield f"reviewers/reviewer-{index}-{band}.svg", portrait(reviewer._replace(mood=mood))
