"""The marks of the twelve advertising channels, and the podiums of the presentation."""

from palette import (BLUE, CORAL, GOLD, GREEN, MIST, NIGHT, ORANGE, PAPER, PINK, RED, SKY, SLATE, TEAL, VIOLET,
                     WHITE, darker, lighter)
from svg import (both_sides, circle, diagonal, document, ellipse, glow, line, linear, path, place, rect, ring,
                 rounded, star_outline)


def television(ink):
    return [line("M-9-22 0-13 9-22", WHITE, 3), rect(-21, -13, 42, 31, WHITE, 5), rect(-17, -9, 27, 23, ink, 3),
            circle(15.5, -4, 2, ink), circle(15.5, 3, 2, ink)]


def radio(ink):
    return [line("M-14-9 13-21", WHITE, 3), rect(-21, -10, 42, 29, WHITE, 5), circle(-8, 5, 8, ink),
            circle(-8, 5, 3, WHITE), line("M6-2h9M6 5h9M6 12h9", ink, 3)]


def billboard(ink):
    return [line("M-10 8v13M10 8v13", WHITE, 4), rect(-22, -19, 44, 28, WHITE, 3),
            path("M-17 5-7-9 1 0 6-4 17 5Z", ink), circle(12, -11, 3.5, ink)]


def newspaper(ink):
    return [rect(-18, -20, 36, 40, WHITE, 4), rect(-13, -15, 26, 6, ink, 1), rect(-13, -4, 11, 12, ink, 1),
            line("M3-3h9M3 2h9M3 7h9M-12 14h24", ink, 2.4)]


def search(_):
    return [ring(-4, -4, 13, WHITE, 5), line("M7 7 18 18", WHITE, 6)]


def banner(ink):
    return [rect(-21, -18, 42, 33, WHITE, 4), line("M-15-11h14M-15-4h8M-15 3h8", ink, 3),
            line("M3-4v24l6-6 5 9 4-2-5-9h8Z", ink, 2.5, WHITE)]


def social(ink):
    return [rect(-21, -19, 42, 31, WHITE, 8), path("M-12 10v12L2 10Z", WHITE),
            path("M0 6C-17-5-7-16 0-9 7-16 17-5 0 6Z", ink)]


def video(ink):
    return [rect(-21, -19, 42, 30, WHITE, 5), rounded("M-4-11v14L8-4Z", ink, 2), line("M-19 18h38", WHITE, 3),
            circle(-5, 18, 4, WHITE)]


def applications(ink):
    return [rect(-14, -22, 28, 44, WHITE, 6),
            [rect(x, y, 8, 8, ink, 2) for x in (-9.5, 1.5) for y in (-16, -5, 6)]]


def trophy(ink):
    return [both_sides(line("M11-14h8q0 13-11 14", WHITE, 3)), path("M-13-20h26v12a13 13 0 0 1-26 0Z", WHITE),
            rect(-3, 2, 6, 14, WHITE), rect(-11, 14, 22, 6, WHITE, 2), path(star_outline(0, -9, 7, 3), ink)]


def bulb(ink):
    return [circle(0, -7, 15, WHITE), rect(-7, 2, 14, 11, WHITE, 2), line("M-5 18h10", WHITE, 4),
            line("M-5-7 0-2 5-7M0-2v10", ink, 2.5)]


def influencer(_):
    return [circle(-5, -7, 9, WHITE), path("M-21 20c0-21 32-21 32 0Z", WHITE),
            path(star_outline(14, -12, 10, 4.4), lighter(GOLD, 0.4))]


# In the order of a company's channels.
CHANNELS = [(television, BLUE), (radio, ORANGE), (billboard, GREEN), (newspaper, SLATE), (search, TEAL),
            (banner, VIOLET), (social, PINK), (video, RED), (applications, darker(SKY, 0.15)),
            (trophy, darker(GOLD, 0.12)), (bulb, CORAL), (influencer, VIOLET)]


def _drum(radius, y, height, colour, light):
    depth = radius * 0.17
    side = f"M{-radius} {y}v{height}a{radius} {depth:g} 0 0 0 {2 * radius} 0v{-height}Z"
    return [path(side, linear(darker(colour, 0.55), colour, darker(colour, 0.65), towards=(1, 0))),
            ellipse(0, y, radius, depth, linear(darker(colour, 0.15), lighter(colour, 0.25)), stroke=light,
                    stroke_width=2)]


PODIUMS = [(SLATE, SKY), (VIOLET, GOLD), (MIST, PAPER)]


def pictures():
    for index, (mark, colour) in enumerate(CHANNELS):
        tile = rect(0, 0, 64, 64, diagonal(lighter(colour, 0.12), darker(colour, 0.18)), 16)
        yield f"marketing/channel-{index:02}.svg", document(64, 64, tile, place(mark(darker(colour)), 32, 32))
    for index, (colour, light) in enumerate(PODIUMS):
        podium = [ellipse(0, 68, 160, 28, glow(NIGHT, 0.9)), _drum(136, 48, 14, colour, light),
                  _drum(108, 22, 24, colour, light)]
        yield f"marketing/podium-{index}.svg", document(320, 96, place(podium, 160))
