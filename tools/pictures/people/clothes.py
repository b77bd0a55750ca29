"""Shoulders and what is worn on them, under a face centred on the origin, down to y = 68."""

from palette import BLUE, GOLD, PAPER, RAISED, RED, WHITE, darker, lighter
from people.face import hair_behind, head, skin_shade
from svg import both_sides, circle, line, path, rect

SHOULDERS = "M-42 68C-42 48-32 41-11 37H11C32 41 42 48 42 68Z"


def _neckline(person):
    return path("M-11 36.5C-10 50 10 50 11 36.5Z", person.skin)


def _collar(person, colour):
    return [path("M-10 36H10L0 47Z", person.skin),
            both_sides(path("M0 47 10 34 16 39 9 53Z", colour))]


def tee(person, colour):
    return [_neckline(person), line("M-12 38C-10 51 10 51 12 38", darker(colour), 2.6)]


def stripes(person, colour):
    return [line("M-31 48H31M-37 56H37M-39.5 64H39.5", RAISED, 3), tee(person, colour)]


def shirt(person, colour):
    return [line("M0 48V67", darker(colour, 0.15), 1.2), _collar(person, darker(colour, 0.14)),
            [circle(3, y, 1.2, darker(colour, 0.45)) for y in (56, 63)]]


def jumper(person, colour):
    return [line("M-14 39 0 57 14 39", darker(colour), 4, PAPER), _collar(person, WHITE)]


def turtleneck(_person, colour):
    return [rect(-13, 31, 26, 14, darker(colour, 0.18), 5),
            line("M-9 39Q0 42 9 39", darker(colour, 0.35), 1.2)]


def hoodie(person, colour):
    return [path("M-12 30C-32 30-30 47 0 55C30 47 32 30 12 30L10 37H-10Z", darker(colour, 0.22)),
            path("M-10 35H10Q8 44 0 47Q-8 44-10 35Z", person.skin),
            both_sides(line("M7 52V63", WHITE, 1.7))]


def jacket(person, colour):
    return [path("M-13 37H13L9 68H-9Z", PAPER), _neckline(person),
            both_sides(path("M11 36 22 40 19 49 22 53 8 68Z", darker(colour, 0.2)))]


def suit(person, colour):
    return [path("M-13 37H13L5 68H-5Z", PAPER), path("M0 46 4 50 2 53 4.5 68H-4.5L-2 53-4 50Z", RED),
            _collar(person, WHITE), both_sides(path("M13 37 22 41 20 49 23 52 4 68Z", lighter(colour, 0.14)))]


def dungarees(person, colour):
    denim = darker(BLUE, 0.2)
    return [tee(person, colour), rect(-20, 56, 40, 12, denim),
            both_sides(path("M16 38 23 40 20 58H13Z", denim), circle(16, 59, 2, GOLD))]


STYLES = {style.__name__: style for style in (
    tee, stripes, shirt, jumper, turtleneck, hoodie, jacket, suit, dungarees)}


def bust(person, torso=SHOULDERS):
    """Head and dressed torso; a longer torso outline makes a half figure."""
    return [
        hair_behind(person),
        path(torso, person.clothes_colour),
        rect(-10, 20, 20, 19, person.skin),
        path("M-10 20H10V33Q0 39-10 31Z", skin_shade(person)),
        STYLES[person.clothes](person, person.clothes_colour),
        head(person),
    ]
