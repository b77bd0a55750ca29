"""A workplace, and the figure that the game lays over it when somebody sits there.

The figure ends exactly at the far edge of the desk and brings its own open laptop, so nothing
has to be drawn in front of it.
"""

from iso import at, box, cylinder, disc, face, on_front, on_top, project, table
from offices.prop import Prop
from palette import (CORAL, GOLD, GREEN, INK, MIST, RAISED, RED, SKY, SLATE, STEEL, VIOLET, WALNUT, WHITE,
                     darker, lighter)
from people.clothes import STYLES
from people.face import hair_behind, head, skin_shade
from svg import circle, ellipse, line, matrix, path, place, rect

SITTER = (62, 34)  # the point of the footprint under the person
DESK_EDGE, DESK_HEIGHT = 22, 70  # from here on all is measured from that point
FIGURE_BOX = (-44, -88, 88, 88)  # x, y, width and height on the screen
HEAD = (0, -60)
BUBBLE = (0, -84)
BADGE = (0, -44)


def _mug(x, y, colour):
    return [cylinder(x, y, DESK_HEIGHT, 6, 11, colour), disc(x, y, DESK_HEIGHT + 11, 4, darker(WALNUT, 0.4))]


def _papers(x, y):
    return on_top(DESK_HEIGHT, rect(x, y, 22, 30, SKY),
                  line(f"M{x + 5} {y + 8}h12m-12 7h12m-12 7h8", WHITE, 2))


def _books(x, y):
    return [box(x, y, DESK_HEIGHT, 22, 28, 5, VIOLET), box(x + 2, y + 2, DESK_HEIGHT + 5, 19, 24, 5, GOLD)]


def _succulent(x, y):
    leaves = [place(ellipse(0, -4, 2, 4.5, lighter(GREEN, abs(turn) / 300)), turn=turn)
              for turn in (-45, 45, 0)]
    return [cylinder(x, y, DESK_HEIGHT, 7, 10, CORAL), at(x, y, DESK_HEIGHT + 9, leaves)]


def _phone(x, y):
    return on_top(DESK_HEIGHT, rect(x, y, 14, 26, INK, 3), rect(x + 2, y + 2, 10, 22, SKY, 2))


CLUTTER = [
    [_mug(-45, 68, RED), _papers(33, 44)],
    [_books(-56, 50), _mug(44, 62, SKY)],
    [_succulent(-46, 70), _phone(38, 48)],
    [_papers(-55, 48), _succulent(47, 70)],
    [_phone(-50, 52), _mug(45, 66, GOLD)],
]


def _chair(colour, height):
    return [
        disc(0, -4, 0, 27, INK, opacity=0.18),
        on_top(4, line("M-21-25 21 17M21-25-21 17", INK, 6)),
        cylinder(0, -4, 4, 4, 36, STEEL),
        [on_front(-24, y, height, rect(0, 0, 48, height - 42, tone, 13))
         for y, tone in ((-31, darker(colour, 0.35)), (-28, darker(colour, 0.35)), (-25, colour))],
        [on_top(z, rect(-24, -25, 48, 46, tone, 10))
         for z, tone in ((39, darker(colour, 0.35)), (45, lighter(colour, 0.12)))],
    ]


def workplace(top, chair, clutter=0, chair_height=98):
    drawing = [_chair(chair, chair_height), table(124, 64, DESK_HEIGHT, top, RAISED, -62, DESK_EDGE),
               box(-22, 42, DESK_HEIGHT, 44, 30, 2.5, STEEL), CLUTTER[clutter % len(CLUTTER)]]
    return Prop(124, 120, at(*SITTER, 0, drawing), is_seat=True)


def founder():
    return workplace(WALNUT, darker(RED, 0.2), chair_height=122)


def desks(x, y, columns, rows, top, chair, turned=False):
    """A block of workplaces with its far corner at x, y; columns count along x."""
    step_x, step_y = (172, 130) if turned else (130, 172)
    block = []
    for row in range(rows):
        for column in range(columns):
            desk = workplace(top, chair, column + 2 * row + x)
            block.append((desk.turned() if turned else desk).at(x + column * step_x, y + row * step_y))
    return block


def figure(person):
    return [place(hair_behind(person), *HEAD, 0.5), _torso(person), _arms(person),
            place(head(person), *HEAD, 0.5), _open_laptop()]


def _torso(person):
    left, right = ("{:.1f} {:.1f}".format(*project(x, DESK_EDGE, DESK_HEIGHT)) for x in (-10, 44))
    outline = f"M{left}L-13-38Q-12-46-4-47H4Q12-46 13-38L13-20Q13-16 {right}Z"
    return [path(outline, person.clothes_colour), rect(-3.5, -50, 7, 5, skin_shade(person)),
            matrix(STYLES[person.clothes](person, person.clothes_colour), 0.3, 0, 0, 0.5, 0, -65)]


def _arms(person):
    sleeve = darker(person.clothes_colour, 0.16)
    return [line("M-10.5-40-15-32-19-28.5", sleeve, 6), line("M10.5-40 7-27-6-21.5", sleeve, 6.4),
            circle(-20.5, -27, 3.2, person.skin), circle(-9, -20.5, 3.2, person.skin)]


def _open_laptop():
    deck = [(-23, 52, 73), (23, 52, 73), (23, 73, 73), (-23, 73, 73)]
    return [face(deck, SLATE), on_front(-23, 71, 100, rect(0, 0, 46, 30, SKY, 3)),
            on_front(-23, 74, 100, rect(0, 0, 46, 31, MIST, 3), circle(23, 15, 4.5, WHITE))]
