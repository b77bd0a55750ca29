"""Beards, glasses and jewellery, in the coordinates of the face."""

from palette import CORAL, GOLD, INK, PAPER, RED, SKY, WHITE, darker, mix
from svg import both_sides, circle, line, path, rect, ring

JAW = "M-24 2C-25 24-13 {0} 0 {0}S25 24 24 2L21 3C20 12 16 15 11 14Q0 9-11 14C-16 15-20 12-21 3Z"
LENS = {"fill_opacity": 0.18, "stroke_width": 1.9}


def beard(person):
    return [path(JAW.format(37), person.hair_colour), rect(-9, 15.5, 18, 9, person.skin, 4.5)]


def stubble(person):
    return path(JAW.format(30), person.hair_colour, opacity=0.25)


def moustache(person):
    return both_sides(path("M-.3 12C5 9.5 11 12 13 17Q5 18-.3 15Z", person.hair_colour))


def goatee(person):
    return [rect(-11.5, 12.5, 23, 20, person.hair_colour, 9), rect(-8.5, 15.5, 17, 9, person.skin, 4.5)]


def freckles(person):
    spot = mix(person.skin, "#A5502A", 0.5)
    return both_sides([circle(x, y, 0.8, spot) for x, y in ((11, 9), (15, 8), (14, 11.5), (18, 10))])


def lashes(_person):
    return both_sides(line("M11.5 0l3.2-1.8", INK, 1.4))


def round_glasses(_person):
    return both_sides(circle(10.5, 2, 7.8, SKY, stroke=INK, **LENS), line("M0 0 2.6 1M18.5 0 24-2", INK, 1.7))


def square_glasses(_person):
    return both_sides(rect(2.8, -4, 16.5, 12, WHITE, 3.5, stroke=INK, **LENS),
                      line("M0 0H2.5M20-1 24-2", INK, 1.9))


def hoops(_person):
    return both_sides(ring(25, 14.5, 5, GOLD, 1.8))


def studs(_person):
    return both_sides(circle(25, 9.5, 2.1, GOLD))


def headset(_person):
    return [line("M-28 0C-34-47 34-47 28 0", PAPER, 4),
            both_sides(rect(22, -7, 10, 20, darker(RED, 0.1), 5), rect(28.5, -3, 5, 12, CORAL, 2.5))]


EXTRAS = {extra.__name__: extra for extra in (
    beard, stubble, moustache, goatee, freckles, lashes, round_glasses, square_glasses, hoops,
    studs, headset)}
BEARDS = {"beard", "stubble", "goatee"}  # the mouth is drawn over these, and under the others
