"""The mentor, and a scene for each step of the first product."""

from illustrations import gadgets
from illustrations.things import (PLUS, badge, bars, coin, confetti, gear, ground, halo, person, sheet,
                                  sparkles, star, text_lines, trend)
from palette import (ACCENT, BLUE, CORAL, CREAM, GOLD, GREEN, INK, LILAC, MIST, OAK, ORANGE, PAPER, PINK,
                     RAISED, SKY, SLATE, STEEL, VIOLET, WHITE, darker, lighter)
from people.cast import MEN, MENTOR, REVIEWERS, WOMEN
from people.clothes import bust
from svg import both_sides, circle, diagonal, ellipse, line, linear, mirrored, path, place, rect, rounded

TORSO = "M-33 86-36 56C-36 44-28 40-11 37H11C28 40 36 44 36 56L33 86Z"
OPEN_HAND = "M-5-3-8-13M-2-4-2.5-16M2-4 3.5-15.5M5-2 8.5-11M-5 3-12-1"
POINTING_HAND = "M-3-3V-17M-5 2-9-2"
FIST = "M-4-4H4"


def _raised_arm(elbow, wrist, fingers, turn):
    hand = [line(fingers, MENTOR.skin, 4.2), circle(0, 0, 7.5, MENTOR.skin)]
    return [line(f"M29 50L{elbow[0]} {elbow[1]} {wrist[0]} {wrist[1]}", darker(MENTOR.clothes_colour, 0.12),
                 15),
            place(place([rect(-7, 5, 14, 5, PAPER, 2), hand], 0, -13), *wrist, turn=turn)]


def _mentor(mood, *arms):
    return place([arms, bust(MENTOR._replace(mood=mood), TORSO), path("M-9 67.5H9L7 86H-7Z", PAPER)], 0, -26,
                 1.7)


RESTING_ARM = mirrored(path("M26 41Q46 44 49 86H30Z", darker(MENTOR.clothes_colour, 0.12)))


def mentor_wave():
    return [halo(SKY), _mentor("happy", RESTING_ARM, _raised_arm((53, 60), (62, 32), OPEN_HAND, 16)),
            line("M134-30q9 8 10 20M142-42q12 11 14 27", SKY, 3)]


def mentor_point():
    return [halo(SKY), _mentor("content", RESTING_ARM, _raised_arm((46, 66), (64, 46), POINTING_HAND, 42)),
            sparkles((142, -8, 10), colour=GOLD)]


def mentor_cheer():
    return [halo(GOLD), confetti((PINK, SKY, GREEN, GOLD), 16, 138),
            _mentor("thrilled", both_sides(_raised_arm((54, 44), (60, 14), FIST, 10)))]


def hire():
    def application(who, stars):
        return sheet(112, 152, rect(-44, -64, 88, 78, who.backdrop, 7), person(who, 0, -33, 0.64),
                     text_lines(-44, 24, (88, 56), 12),
                     [star(-36 + 18 * i, 59, 6.5, GOLD if i < stars else MIST) for i in range(5)])

    return [halo(GREEN), ground(), place(application(MEN[4], 3), -58, 2, 0.92, -11),
            place(application(WOMEN[3], 4), 38, -4, 1.1, 5), badge(104, 66, GREEN, PLUS)]


def design():
    grid = "".join(f"M{x} -80V80" for x in range(-80, 81, 20)) + "".join(f"M-100 {y}H100"
                                                                         for y in range(-60, 61, 20))
    plan = [rect(-102, -82, 204, 164, diagonal(BLUE, darker(BLUE, 0.3)), 10),
            line(grid, WHITE, 1, opacity=0.16),
            rect(-66, -60, 62, 120, "none", 12, stroke=WHITE, stroke_width=3),
            line("M-43-50h16M-82-60v120M-87-60h10M-87 60h10", WHITE, 2)]
    pencil = [rect(-8, -66, 16, 18, PINK, 5), rect(-8, -54, 16, 90, linear(GOLD, ORANGE, towards=(1, 0))),
              path("M-8 36H8L0 58Z", CREAM), path("M-3 50H3L0 58Z", INK)]
    swatches = [circle(-66 + 27 * i, 84, 15, colour, stroke=WHITE, stroke_width=3)
                for i, colour in enumerate((CORAL, GOLD, GREEN))]
    return [halo(BLUE), place(plan, -10, -8, turn=-5), place(gadgets.phone(CORAL), 42, 6, 0.85),
            place(pencil, 112, 10, turn=20), swatches]


def production():
    arm = [rect(-116, -4, 34, 66, SLATE, 5), line("M-99-4-70-78-8-66", ORANGE, 17),
           line("M-8-66V-48", MIST, 8), line("M-26-26v-18h36v18", STEEL, 6),
           [[circle(x, y, 12, RAISED), circle(x, y, 4.5, MIST)]
            for x, y in ((-99, -4), (-70, -78), (-8, -66))]]
    belt = [rect(-128, 60, 256, 30, RAISED, 15, stroke=STEEL, stroke_width=4),
            [circle(x, 75, 7, STEEL) for x in range(-111, 112, 37)]]
    carton = [rect(52, 2, 64, 56, linear(OAK, darker(OAK)), 4), rect(77, 2, 14, 22, CREAM),
              text_lines(59, 44, (20,), colour=CREAM)]
    return [halo(ORANGE), ground(150, 98), gear(72, -62, 26, SKY), gear(108, -32, 16, LILAC),
            place(gadgets.phone(), -6, 4, 0.46), arm, belt, carton]


def reviews():
    def card(who, stars):
        return sheet(210, 70, rect(-97, -27, 54, 54, who.backdrop, 9), person(who, -70, -5, 0.44),
                     [star(-20 + 26 * i, -11, 9.5, GOLD if i < stars else MIST) for i in range(5)],
                     text_lines(-30, 8, (120, 78), 11))

    return [halo(GOLD), place(card(REVIEWERS[1]._replace(mood="thrilled"), 5), -18, -44, 1.08, -4),
            place(card(REVIEWERS[0], 4), 20, 46, 1.08, 3),
            sparkles((122, -70, 11), (-122, 56, 8), colour=GOLD)]


def sales():
    bag = [line("M-15-28C-15-58 15-58 15-28", PAPER, 5), rounded("M-30-32H30L35 34H-35Z", PINK, 6),
           star(0, 4, 14, WHITE)]
    return [halo(GREEN), ground(135), bars(-58, 92, (44, 70, 96, 134), 32, ACCENT),
            trend([(-92, -16), (-40, -50), (-10, -38), (56, -84)], GREEN),
            place(bag, -82, 56, turn=-5), coin(104, 72, 23)]


def research():
    flask = "M-17-78V-28L-62 66Q-70 90-46 90H46Q70 90 62 66L17-28V-78"
    orbits = [place(ellipse(0, 0, 32, 12, "none", stroke=SKY, stroke_width=3), turn=turn)
              for turn in (0, 60, 120)]
    bubbles = [circle(x, y, size, lighter(LILAC, 0.55), opacity=0.8)
               for x, y,
               size in ((-20, 62, 8), (18, 44, 6), (30, 70, 4), (-4, 8, 5), (4, -22, 6), (-2, -54, 4),
                        (8, -100, 7))]
    return [halo(LILAC), ground(), path(flask, WHITE, opacity=0.12),
            path("M-40 24Q-18 12 0 24T40 24L62 66Q70 90 46 90H-46Q-70 90-62 66Z", linear(LILAC, VIOLET)),
            bubbles, line(flask + "M-25-79H25", PAPER, 6), place([orbits, circle(0, 0, 6, GOLD)], 88, -46),
            gear(-86, -28, 23, GOLD), sparkles((-64, -78, 8), (104, 26, 7))]


SCENES = {scene.__name__: scene for scene in (
    mentor_wave, mentor_point, mentor_cheer, hire, design, production, reviews, sales, research)}
